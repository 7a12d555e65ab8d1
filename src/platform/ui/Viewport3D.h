#pragma once

#include <QImage>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <memory>
#include <vector>

#include "scene/MaterialSource.h"
#include "scene/PictureHandle.h"
#include "scene/Scene3D.h"

class TCamera;
class TViewRenderer;

// The 3D view: draws the window's background picture stretched over the whole view,
// then its scene, rendered off-screen with 4 samples per pixel and composed with
// premultiplied source-over. Drawing happens in device pixels (logical size times the
// display scale). Redraw requests merge into one frame at the next paint. Needs OpenGL
// 3.3 core; without it the user is told once in an error box and the view draws nothing.
class TViewport3D : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit TViewport3D(QWidget* parent = nullptr);
  ~TViewport3D() override;

  // The surface format every 3D view asks for; the application makes it the default
  // before Qt's application object exists.
  static QSurfaceFormat ViewFormat();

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

  // Frames painted so far.
  int FramesDrawn() const { return FFramesDrawn; }

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void ReleaseGL();
  QSize DevicePixelSize() const;
  void DrawChildWidgets(QImage& picture);
  void ReportMissingOpenGL(const QString& offered);
  void UploadAheadStep();

  TScene3D FScene;
  bool FMissingOpenGLReported = false;
  TCamera* FCamera = nullptr;
  TAlphaColor FColor = claNull;
  TPictureHandle FBackground;
  bool FBackgroundChanged = false;
  std::unique_ptr<TViewRenderer> FRenderer;
  std::vector<TPictureHandle> FToUpload;
  bool FUploadStepQueued = false;
  int FFramesDrawn = 0;
};
