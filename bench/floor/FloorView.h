#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <QTimer>
#include <memory>

// A full-window OpenGL view: the background picture stretched over it, then one globe
// with the map, lit from the viewer's side. Pictures are premultiplied ARGB32. When it
// spins, the globe turns about its axis at the viewer's rate (3 degrees a second) on a
// 10 ms timer, and every tick asks for a whole new frame.
class TFloorView : public QOpenGLWidget, private QOpenGLFunctions_3_3_Core {
 public:
  TFloorView(QImage map, QImage background, bool spin = false);
  ~TFloorView() override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void ReleaseGL();

  QTimer FSpinTimer;
  QElapsedTimer FSpinClock;
  QImage FMap;
  QImage FBackground;
  QOpenGLShaderProgram FGlobeProgram;
  QOpenGLShaderProgram FQuadProgram;
  QOpenGLVertexArrayObject FGlobeArray;
  QOpenGLVertexArrayObject FQuadArray;
  QOpenGLBuffer FGlobeBuffer;
  int FGlobeVertices = 0;
  std::unique_ptr<QOpenGLTexture> FMapTexture;
  std::unique_ptr<QOpenGLTexture> FBackgroundTexture;
};
