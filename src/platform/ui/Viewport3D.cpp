#include "Viewport3D.h"

#include "Camera.h"
#include "SceneRenderer.h"

TViewport3D::TViewport3D(QWidget* parent) : QOpenGLWidget(parent) {
  FScene.SetRedrawHandler([this] { Repaint(); });
}

TViewport3D::~TViewport3D() = default;

void TViewport3D::SetCamera(TCamera* camera) {
  if (FCamera == camera) return;
  FCamera = camera;
  Repaint();
}

void TViewport3D::SetColor(TAlphaColor color) {
  if (FColor == color) return;
  FColor = color;
  Repaint();
}

void TViewport3D::SetBackground(const QImage& picture) {
  FBackground = picture;
  FBackgroundChanged = true;
  Repaint();
}

void TViewport3D::Repaint() { update(); }

QImage TViewport3D::MakeScreenshot() {
  QImage picture(DevicePixelSize(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  return picture;
}

void TViewport3D::initializeGL() {}

void TViewport3D::paintGL() { ++FFramesDrawn; }

void TViewport3D::ReleaseGL() { FRenderer.reset(); }

QSize TViewport3D::DevicePixelSize() const {
  return (QSizeF(size()) * devicePixelRatioF()).toSize();
}
