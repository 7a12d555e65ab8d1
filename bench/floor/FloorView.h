#pragma once

#include <QImage>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions_3_3_Core>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QOpenGLVertexArrayObject>
#include <QOpenGLWidget>
#include <memory>

// A full-window OpenGL view: the background picture stretched over it, then one globe
// with the map, lit from the viewer's side. Pictures are premultiplied ARGB32.
class TFloorView : public QOpenGLWidget, private QOpenGLFunctions_3_3_Core {
 public:
  TFloorView(QImage map, QImage background);
  ~TFloorView() override;

 protected:
  void initializeGL() override;
  void paintGL() override;

 private:
  void ReleaseGL();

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
