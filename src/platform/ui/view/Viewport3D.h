#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QMatrix4x4>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <optional>

#include "render/plan/EdgeSmoothing.h"
#include "scene/MaterialSource.h"
#include "scene/PictureHandle.h"
#include "scene/Scene3D.h"
#include "ui/view/FrameSchedule.h"
#include "ui/view/UploadAhead.h"
#include "ui/view/ViewContext.h"

class QOpenGLContext;
class TCamera;
class TViewRenderer;

// The 3D view: draws the window's background picture stretched over the whole view,
// then its scene, rendered off-screen with 4 samples per pixel and composed with
// premultiplied source-over. Drawing happens in device pixels (logical size times the
// display scale). Redraw requests merge into one frame, drawn from the event loop, never
// more often than the screen refreshes (see TFrameSchedule). How a frame reaches the window
// is chosen once, when the view is polished before its window is first shown, from the
// OpenGL driver (see TViewContext): on a software rasteriser the
// view keeps its picture and a frame draws again only what the scene covered or covers (see
// TViewRenderer), read back and painted as a widget's painting: the child widgets over
// the view paint over it, and the window shows just the changed area; a child's own
// repaint draws no 3D frame. On a GPU the whole frame is drawn into an OpenGL widget under
// the children (TViewSurface) and nothing is read back. After the first frame, the
// pictures its window may show later are uploaded ahead (see TUploadAhead). While the
// window is not exposed nothing is drawn; the first frame after its exposure shows the
// scene as it is then. Needs OpenGL 3.3 core; without it the user is told once in an error
// box and the view shows the background picture alone.
class TViewport3D : public QWidget, private TUploadTarget {
  Q_OBJECT

 public:
  explicit TViewport3D(QWidget* parent = nullptr);

  // Root of the 3D elements; their redraw requests end in Repaint().
  TScene3D& Scene() { return FScene; }

  void SetCamera(TCamera* camera);
  TCamera* Camera() const { return FCamera; }

  // Colour the scene's target is cleared to; claNull lets the background show.
  void SetColor(TAlphaColor color);
  TAlphaColor Color() const { return FColor; }

  // The window's fill, drawn stretched behind the scene (not tiled, aspect not kept).
  void SetBackground(const TPictureHandle& picture);
  void SetBackground(const QImage& picture) { SetBackground(TPictureHandle(picture)); }
  const TPictureHandle& Background() const { return FBackground; }

  // Asks for a frame; requests merge, nothing is drawn while nothing changes.
  void Repaint();

  // After the first frame, uploads picture a band at a time between frames as soon as it
  // is decoded, so that the frame that first shows it does not wait for its upload.
  void UploadAhead(const TPictureHandle& picture);
  // Whether the picture's texture is made and whole, so that drawing it uploads nothing.
  bool HasTexture(const TPictureHandle& picture) const;

  // A new picture of the view's device-pixel size: transparent, the scene rendered anew,
  // then the visible child widgets over it. No background picture. A null picture while
  // the view has no area.
  QImage MakeScreenshot();

  // How the read-back path's frames, and WholeFrame on either path, smooth the scene's
  // edges: unless told otherwise Band on the read-back path and four samples on the OpenGL
  // widget's, whose own frames always have four.
  void SetEdgeSmoothing(TEdgeSmoothing smoothing);

  // How frames reach the window: read back into the view's kept picture (software
  // rasterisers), or drawn on the GPU into an OpenGL widget under the view's children.
  using TFrameDelivery = TViewContext::TFrameDelivery;
  // Chosen when a view is polished (before its window is first shown): as the driver says,
  // unless forced (for tests and benchmarks) for the views polished afterwards.
  static void ForceFrameDelivery(std::optional<TFrameDelivery> delivery) {
    TViewContext::ForceFrameDelivery(delivery);
  }
  // The delivery this view chose; ReadBack before it chose, or while its OpenGL widget
  // is being made in a window already shown.
  TFrameDelivery FrameDelivery() const { return FContext.FrameDelivery(); }

  // 3D frames drawn so far, and bands of pictures uploaded ahead so far.
  int FramesDrawn() const override { return FFramesDrawn; }
  int UploadSteps() const { return FUploads.Steps(); }

  // The view's picture as the window shows it once at rest, device pixels, after drawing
  // what is asked for; a null picture without OpenGL 3.3 or area.
  QImage GrabFrame();
  // A whole frame drawn anew, into a new picture, the view's own left as it is: what the
  // view's picture must equal; at another size of the same shape when asked (for finer
  // references).
  QImage WholeFrame(QSize size = {});

  // The OpenGL context the view draws with: null before the view's first frame or when
  // none could be made.
  QOpenGLContext* Context() const { return FContext.Context(); }

 signals:
  // The frame drawn for a change has reached the window.
  void FrameShown();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Makes the view's context current on its surface; false when that fails this time.
  virtual bool MakeContextCurrent();

 private:
  void UseRenderer();
  void PassBackground(TViewRenderer& renderer);
  void PrepareFrame();
  void StartUploadsAhead();
  QRect DrawFrame();
  void DrawAndShowFrame();
  QRect UpdateFrame(TViewRenderer& renderer);
  void RingRests();
  void ShowFrame();
  void DrawSurfaceFrame();
  bool IsSeen() const;
  void WatchWindowExposure();
  void PaintBackgroundPicture();
  bool MakeCurrent() override;
  void DoneCurrent() override;
  TViewRenderer* UploadRenderer() override { return FContext.Renderer(); }
  bool CameraRests() override;
  QSize DevicePixelSize() const;
  void DrawChildWidgets(QImage& picture);

  TScene3D FScene;
  TCamera* FCamera = nullptr;
  TAlphaColor FColor = claNull;
  // As told by SetEdgeSmoothing; none: as the frame path has them.
  std::optional<TEdgeSmoothing> FEdgeSmoothing;
  TPictureHandle FBackground;
  bool FBackgroundChanged = false;
  QImage FFrame;
  bool FSceneChanged = true;
  bool FShowPending = false;
  bool FShownBefore = false;
  QPointer<QWidget> FWatchedWidget;
  QPointer<QWindow> FWatchedWindow;
  int FFramesDrawn = 0;
  // A ring's layer made while the view moves is quick; once the view has not changed for a
  // while, the next frame makes it whole.
  QTimer FRingRest;
  bool FRingRests = false;
  // Where CameraRests last found the camera, and since when it has been there.
  QMatrix4x4 FCameraAt;
  QElapsedTimer FCameraStill;
  // Declared last, so destroyed first: the OpenGL context and its renderer go while the
  // view is whole.
  TViewContext FContext{*this};
  TUploadAhead FUploads{*this};
  TFrameSchedule FSchedule{*this};
};
