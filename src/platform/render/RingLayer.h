#pragma once

#include <QMatrix4x4>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QRect>
#include <QSize>
#include <memory>

#include "render/MeshBuffers.h"
#include "render/RingView.h"

// A flat ring drawn with one sample a pixel as many give it: its colours under every
// pixel it reaches are found once for a view of it, with many taps along where its
// picture is squeezed, and kept while the ring, the camera and the target stay as they
// are; frames lay the kept colours before or behind the globe, a texel a pixel. So a
// globe that spins inside a ring which looks the same turned costs its own pixels alone.
// Needs the owning OpenGL context current for every call, its destruction included.
class TRingLayer {
 public:
  // False when the shaders could not be built; the reason went to the warning log.
  bool Build();

  // Makes the layer of the ring as view shows it, drawn by mesh (its first face) with
  // meshToClip into a target of targetSize, over area (window pixels, bottom row 0),
  // unless the layer holds that already. The ring's picture (picture names it) must be
  // bound to texture unit ringUnit. Leaves framebuffers, viewport and scissor as they
  // were.
  void Update(const TRingView& view, const QMatrix4x4& meshToClip, TMeshBuffers& mesh,
              const void* picture, QSize targetSize, QRect area, int ringUnit);

  // Lays the ring's pixels that lie before the globe, or behind it, over the bound
  // framebuffer with premultiplied source-over.
  void Draw(const TRingView& view, const QMatrix4x4& meshToClip, TMeshBuffers& mesh,
            QSize targetSize, bool beforeGlobe, int ringUnit, int layerUnit);

  // Sets program's uniforms of the ring's functions, the layer bound to layerUnit.
  void Bind(QOpenGLShaderProgram& program, const TRingView& view, int ringUnit,
            int layerUnit) const;

  // Lets the layer go, until a ring is drawn again.
  void Release() { FLayer.reset(); }
  bool IsHeld() const { return FLayer != nullptr; }

 private:
  struct TKey {
    QMatrix3x3 WindowToRing;
    float Opacity = 1;
    const void* Picture = nullptr;
    QRect Area;
    QSize TargetSize;
    // The same view to a ten-thousandth of the largest entry (a small part of a texel): the
    // ring turned back from its spin comes out a rounding apart from frame to frame.
    bool SameAs(const TKey& other) const;
  };

  void SetOrigin(QOpenGLShaderProgram& program) const;
  void SetDrawUniforms(QOpenGLShaderProgram& program, const QMatrix4x4& meshToClip,
                       QSize targetSize) const;

  QOpenGLShaderProgram FLayerProgram;
  QOpenGLShaderProgram FProgram;
  std::unique_ptr<QOpenGLFramebufferObject> FLayer;
  TKey FKey;
};
