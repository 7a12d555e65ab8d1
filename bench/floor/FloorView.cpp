#include "FloorView.h"

#include <QMatrix4x4>

#include "FloorSphere.h"

namespace {

const char* const kGlobeVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uMeshToClip;
out float vLight;
out vec2 vTexCoord;
void main() {
  gl_Position = uMeshToClip * vec4(aPosition, 1.0);
  vLight = min(1.0, 0.345 + 0.643 * max(0.0, -aNormal.z));
  vTexCoord = aTexCoord;
}
)";

const char* const kGlobeFragment = R"(#version 330 core
in float vLight;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vec4(vec3(vLight), 1.0) * texture(uTexture, vTexCoord); }
)";

const char* const kQuadVertex = R"(#version 330 core
out vec2 vTexCoord;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
  vTexCoord = vec2(corner.x, 1.0 - corner.y);
}
)";

const char* const kQuadFragment = R"(#version 330 core
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vTexCoord); }
)";

// Premultiplied ARGB32 goes up as it is, as BGRA packed in 32 bits; bilinear, no mipmaps.
std::unique_ptr<QOpenGLTexture> Upload(const QImage& picture) {
  auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
  texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
  texture->setSize(picture.width(), picture.height());
  texture->setMipLevels(1);
  texture->allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev);
  texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  texture->setWrapMode(QOpenGLTexture::ClampToEdge);
  texture->setData(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev, picture.constBits());
  return texture;
}

void Build(QOpenGLShaderProgram& program, const char* vertex, const char* fragment) {
  if (!program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
      !program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program.link()) {
    qFatal("floor: shaders failed: %s", qPrintable(program.log()));
  }
}

}  // namespace

TFloorView::TFloorView(QImage map, QImage background, bool spin)
    : FMap(std::move(map)), FBackground(std::move(background)) {
  if (!spin) return;
  connect(&FSpinTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
  FSpinTimer.start(10);
  FSpinClock.start();
}

TFloorView::~TFloorView() { ReleaseGL(); }

void TFloorView::initializeGL() {
  if (!initializeOpenGLFunctions()) qFatal("floor: no OpenGL 3.3 core context");
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TFloorView::ReleaseGL);
  Build(FGlobeProgram, kGlobeVertex, kGlobeFragment);
  Build(FQuadProgram, kQuadVertex, kQuadFragment);
  FMapTexture = Upload(FMap);
  FBackgroundTexture = Upload(FBackground);
  FQuadArray.create();

  const std::vector<float> globe = FloorSphere(50, 50);
  FGlobeVertices = int(globe.size() / 8);
  FGlobeArray.create();
  FGlobeArray.bind();
  FGlobeBuffer.create();
  FGlobeBuffer.bind();
  FGlobeBuffer.allocate(globe.data(), int(globe.size() * sizeof(float)));
  const int stride = 8 * sizeof(float);
  for (GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  FGlobeArray.release();
}

void TFloorView::paintGL() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  FQuadProgram.bind();
  FBackgroundTexture->bind();
  FQuadArray.bind();
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

  // The globe of radius 5 seen from 15 units away on -Z, a 45 degree field of view.
  QMatrix4x4 meshToClip;
  meshToClip.perspective(45, float(width()) / float(qMax(1, height())), 1, 100);
  meshToClip.lookAt({0, 0, -15}, {0, 0, 0}, {0, 1, 0});
  meshToClip.scale(5);
  if (FSpinClock.isValid()) meshToClip.rotate(-3.0f * float(FSpinClock.elapsed()) / 1000, 0, 1, 0);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  FGlobeProgram.bind();
  FGlobeProgram.setUniformValue("uMeshToClip", meshToClip);
  FMapTexture->bind();
  FGlobeArray.bind();
  glDrawArrays(GL_TRIANGLES, 0, FGlobeVertices);
}

void TFloorView::ReleaseGL() {
  if (!FMapTexture) return;
  makeCurrent();
  FMapTexture.reset();
  FBackgroundTexture.reset();
  FGlobeBuffer.destroy();
  FGlobeArray.destroy();
  FQuadArray.destroy();
  doneCurrent();
}
