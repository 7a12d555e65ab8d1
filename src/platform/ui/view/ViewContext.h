#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "ui/view/MissingOpenGLReport.h"

class QOffscreenSurface;
class QOpenGLContext;
class QWidget;
class TViewRenderer;
class TViewSurface;

// The OpenGL context a 3D view draws with, and its renderer, made before the view's window
// is first shown. How frames reach the window is chosen then, from the driver: on a
// software rasteriser the view draws with an off-screen context into its own targets and
// reads the result back into its picture; on a GPU it draws whole frames with the context
// of an OpenGL widget laid under its children (TViewSurface). Needs OpenGL 3.3 core and a
// renderer that builds; without them (on either path), or when the renderer cannot make a
// framebuffer object, the user is told once and the view draws no frame. A context lost to a
// reset of the graphics card (or destroyed by Qt, as when the OpenGL widget changes window)
// is made anew with its renderer, which uploads what it draws again.
class TViewContext : public QObject {
  Q_OBJECT

 public:
  enum class TFrameDelivery { ReadBack, OpenGL };

  explicit TViewContext(QWidget& view);
  ~TViewContext() override;

  // Forces the delivery of the views that open their context afterwards (tests and
  // benchmarks); nullopt lets the driver decide again.
  static void ForceFrameDelivery(std::optional<TFrameDelivery> delivery);
  // ReadBack until the OpenGL widget is made.
  TFrameDelivery FrameDelivery() const;

  // Makes the context, and on a software rasteriser its renderer, at the first call: best
  // before the view's window is first shown, which then gets a native window fit for the
  // OpenGL widget on a GPU.
  void Open();
  // Whether a frame may still be drawn: before Open, with a renderer, or while the OpenGL
  // widget or a lost context is being made.
  bool CanDraw() const;
  TViewRenderer* Renderer() const { return FRenderer.get(); }
  // The OpenGL widget on a GPU, else null.
  TViewSurface* Surface() const { return FSurface; }
  // Null before Open or when none could be made.
  QOpenGLContext* Context() const;

  // After Open; false when the context cannot be made current this time.
  bool MakeCurrent();
  void DoneCurrent();

  // Whether the context was lost to a reset of the graphics card: as Qt found when it made
  // the context current, or, with the context current, as the driver says now.
  bool WasReset() const;
  // After drawing, the context current: whether what was drawn stands. Not after a reset,
  // when the context and its renderer are made anew; nor when the renderer could not make a
  // framebuffer object, when it goes as if there were no OpenGL 3.3. Both from the event
  // loop, RendererMade or NoRenderer following.
  bool FrameStands();
  // Makes the context and its renderer anew, from the event loop.
  void RenewLater();

 signals:
  // A renderer is made, its context current.
  void RendererMade();
  // No renderer will ever be made.
  void NoRenderer();
  // On a GPU: a frame is to be drawn into the OpenGL widget's framebuffer, its context
  // current; and that frame has reached the window.
  void SurfaceFrameWanted();
  void SurfaceFrameShown();

 private:
  void OpenOffscreen();
  void StartSurface();
  void UseSurfaceContext();
  void DropSurface();
  bool MakeRenderer();
  void ReleaseRenderer();
  void Renew();
  void DropRenderer();

  QWidget& FView;
  std::unique_ptr<QOffscreenSurface> FOffscreen;
  std::unique_ptr<QOpenGLContext> FContext;
  bool FOpened = false;
  std::unique_ptr<TViewRenderer> FRenderer;
  TViewSurface* FSurface = nullptr;
  bool FSurfaceComing = false;
  bool FRenewing = false;
  // The driver's reset status of the context the renderer was made with, where it has one.
  using TResetStatus = unsigned int (*)();
  TResetStatus FResetStatus = nullptr;
  TMissingOpenGLReport FMissingOpenGL;
};
