#pragma once

#include <QOpenGLWidget>

// Where a 3D view's frames reach the window on a GPU: an OpenGL widget filling the view,
// laid under its other children, which Qt composes with them on the GPU, so that no frame
// is read back. It draws nothing of its own: it tells the view when its context is made
// (or could not be) and when a frame is to be drawn into its framebuffer (the context
// current for both), and lets input through to the view.
class TViewSurface : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit TViewSurface(QWidget* view);

 signals:
  void ContextMade();
  // Qt tried to make the context, shown in a window and with an area, and could not.
  void ContextFailed();
  void FrameWanted();

 protected:
  bool event(QEvent* event) override;
  void initializeGL() override { emit ContextMade(); }
  void paintGL() override { emit FrameWanted(); }

 private:
  bool FFailed = false;
};
