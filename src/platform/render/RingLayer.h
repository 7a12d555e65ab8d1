#pragma once

#include <QMatrix4x4>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QRect>
#include <QSize>
#include <memory>

#include "render/MeshBuffers.h"
#include "render/RingProfile.h"
#include "render/RingView.h"

// The triangles that draw a ring: those of one of its coincident faces, without any that
// lie wholly where its picture is clear.
struct TRingIndices {
  TMeshBuffers* Mesh = nullptr;
  int First = 0;
  int Count = 0;
};

// A flat ring drawn with one sample a pixel as many give it: its colours under every
// pixel it reaches are found once for a view of it, with many taps along where its
// picture is squeezed, and kept while the ring, the camera and the target stay as they
// are, in two parts, before the globe and behind it; frames lay each part on its side of
// the globe, a texel a pixel. So a globe that spins inside a ring which looks the same
// turned costs its own pixels alone.
// Needs the owning OpenGL context current for every call, its destruction included.
class TRingLayer {
 public:
  // False when the shaders could not be built; the reason went to the warning log.
  bool Build();

  // Makes the layer of the ring as view shows it, drawn by mesh's triangles with
  // meshToClip into a target of targetSize, over area (window pixels, bottom row 0),
  // unless the layer holds that already, to half a pixel. The ring's picture
  // (picture names it, texels wide) must be bound to texture unit ringUnit; its profile,
  // where it looks the same turned, is bound to profileUnit and the unit after it. Leaves
  // framebuffers, viewport and scissor as they were.
  void Update(const TRingView& view, const QMatrix4x4& meshToClip, const TRingIndices& mesh,
              const void* picture, int texels, QSize targetSize, QRect area, int ringUnit,
              const TRingProfile* profile, int profileUnit);

  // Whether Update with these would keep the layer as it is.
  bool Keeps(const TRingView& view, const void* picture, int texels, QSize targetSize,
             QRect area) const;

  // Lays the ring's pixels that lie before the globe, or behind it, over the bound
  // framebuffer with premultiplied source-over.
  void Draw(const TRingView& view, const QMatrix4x4& meshToClip, const TRingIndices& mesh,
            QSize targetSize, bool beforeGlobe, int ringUnit, int layerUnit);

  // Sets program's uniforms of the ring's functions, the layer's part before the globe or
  // behind it bound to layerUnit.
  void Bind(QOpenGLShaderProgram& program, const TRingView& view, bool beforeGlobe, int ringUnit,
            int layerUnit) const;

  // Lets the layer go, until a ring is drawn again.
  void Release() { FLayer.reset(); }
  bool IsHeld() const { return FLayer != nullptr; }
  // Counts the layers made, so that a frame can tell the layer it drew from.
  int Generation() const { return FGeneration; }

 private:
  struct TKey {
    QMatrix3x3 WindowToRing;
    float Opacity = 1;
    const void* Picture = nullptr;
    QRect Area;
    QSize TargetSize;
    int Texels = 1;
    // Which of the ring's points the globe hides follows from the ring's plane and the
    // globe (which a spinning globe keeps, but for roundings).
    QVector4D Globe;
    // The same pixels show the same points of the ring, to half a pixel: a ring turned
    // about its picture's centre of turning comes out a rounding apart from frame to frame
    // (a disc stretched a little to fit its box changes its shape that little as it
    // turns), and one turned about another point moves that little.
    bool SameAs(const TKey& other) const;
  };

  void SetOrigin(QOpenGLShaderProgram& program) const;
  void SetDrawUniforms(QOpenGLShaderProgram& program, const QMatrix4x4& meshToClip,
                       QSize targetSize) const;

  QOpenGLShaderProgram FLayerProgram;
  QOpenGLShaderProgram FProgram;
  std::unique_ptr<QOpenGLFramebufferObject> FLayer;
  TKey FKey;
  int FGeneration = 0;
};
