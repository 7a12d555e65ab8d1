#pragma once

#include <QMatrix4x4>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QRect>
#include <QSize>
#include <memory>
#include <optional>

#include "render/resources/MeshBuffers.h"
#include "render/resources/RingProfile.h"
#include "render/plan/RingView.h"

// How much work a ring's layer made anew may take: Whole, every tap; Moving (frames while
// the view moves), four taps a pixel for a view of the ring it does not hold; Resting (the
// frame once the view has stopped), the whole layer for the view a quick one was made for,
// and four taps a pixel for a view of the ring it does not hold (the view moved again). A
// ring first drawn, or drawn over other pixels, takes every tap.
enum class TRingDetail { Whole, Moving, Resting };

// The triangles that draw a ring: those of one of its coincident faces, without any that
// lie wholly where its picture is clear.
struct TRingIndices {
  TMeshBuffers* Mesh = nullptr;
  int First = 0;
  int Count = 0;
};

// A flat ring drawn with one sample a pixel as many give it: its colours under every
// pixel it reaches are found once for a view of it, with many taps along where its
// picture is squeezed, and kept while the ring, the camera, the target and what lies
// under the ring stay as they are, in two parts: all that the view shows but the globe
// (the ring blended over what lies under it), and the ring's pixels that lie before the
// globe. A frame copies the first into the window and draws the globe with the second laid
// over it in the globe's own pass. So a globe that spins inside a ring which looks the
// same turned costs its own pixels alone.
// While the view moves, a layer made anew can be made with four taps a pixel instead, and
// made whole once the view rests (see TRingDetail).
// Needs the owning OpenGL context current for every call, its destruction included.
class TRingLayer {
 public:
  // False when the shaders could not be built; the reason went to the warning log.
  bool Build();

  // Makes the layer of the ring as view shows it, drawn by mesh's triangles with
  // meshToClip into a target of targetSize, over area (window pixels, bottom row 0), laid
  // over under (a texture of the target's size, bottom row first; 0 for none, clear),
  // unless the layer holds that already, to half a pixel. The ring's picture (picture
  // names it, texels wide) must be bound to texture unit ringUnit; its profile, where it
  // looks the same turned, is bound to profileUnit and the unit after it. Leaves
  // framebuffers, viewport and scissor as they were, and blending, face culling and depth
  // testing off.
  void Update(const TRingView& view, const QMatrix4x4& meshToClip, const TRingIndices& mesh,
              const void* picture, int texels, QSize targetSize, QRect area, GLuint under,
              int ringUnit, const TRingProfile* profile, int profileUnit,
              TRingDetail detail = TRingDetail::Whole);

  // Whether Update with these would keep the layer as it is.
  bool Keeps(const TRingView& view, const void* picture, int texels, QSize targetSize, QRect area,
             GLuint under, TRingDetail detail = TRingDetail::Whole) const;
  // Whether the layer held was made with four taps a pixel.
  bool IsQuick() const { return FLayer && FQuick; }

  // Copies the first part into the bound draw framebuffer, over the pixels of box (window
  // pixels, bottom row 0) that the layer covers.
  void LayUnder(QRect box) const;

  // The window pixels (bottom row 0) where the part before the globe can be other than
  // clear: the layer's whole area for the frame that makes it, the box around its pixels
  // that are not from the next frame on (found once, by reading the part back, which the
  // frame that makes a layer would wait for).
  QRect BeforeArea();

  // Binds the two parts to texture units underUnit and beforeUnit and sets program's
  // uRingUnder, uRingBefore and uLayerOrigin (see kLayerFetchSource).
  void BindParts(QOpenGLShaderProgram& program, int underUnit, int beforeUnit) const;

  // Lets the layer go, until a ring is drawn again.
  void Release() { FLayer.reset(); }
  // A layer's framebuffer object could not be made; the ring is not drawn then.
  bool Failed() const { return FFailed; }
  // Counts the layers made, so that a frame can tell the layer it drew from.
  int Generation() const { return FGeneration; }

 private:
  struct TKey {
    QMatrix3x3 RingToWindow;
    bool Seen = false;
    float Opacity = 1;
    const void* Picture = nullptr;
    QRect Area;
    QSize TargetSize;
    int Texels = 1;
    // Which of the ring's points the globe hides follows from the ring's plane and the
    // globe (which a spinning globe keeps, but for roundings).
    QVector4D Globe;
    // What lies under the ring, by texture: its owner lets the layer go when it changes
    // those pixels (see Release).
    GLuint Under = 0;
    // The same pixels show the same points of the ring, to half a pixel: a ring turned
    // about its picture's centre of turning comes out a rounding apart from frame to frame
    // (a disc stretched a little to fit its box changes its shape that little as it
    // turns), and one turned about another point moves that little.
    bool SameAs(const TKey& other) const;
    // The same ring drawn over the same pixels, seen maybe otherwise.
    bool SameRing(const TKey& other) const;
  };

  void SetOrigin(QOpenGLShaderProgram& program) const;
  // The box around the texels of the part before the globe that are not clear, in the
  // layer's texels.
  QRect BeforeBox() const;
  void SetDrawUniforms(QOpenGLShaderProgram& program, const QMatrix4x4& meshToClip,
                       QSize targetSize) const;

  QOpenGLShaderProgram FLayerProgram;
  QOpenGLShaderProgram FQuickProgram;
  std::unique_ptr<QOpenGLFramebufferObject> FLayer;
  bool FFailed = false;
  TKey FKey;
  // Whether the layer was made by this frame's Update, and the box BeforeArea found.
  bool FMadeNow = false;
  bool FQuick = false;
  std::optional<QRect> FBeforeBox;
  int FGeneration = 0;
};
