#pragma once

#include <QMatrix4x4>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QRect>
#include <memory>
#include <optional>

#include "render/plan/FramePlan.h"
#include "render/resources/MeshBuffers.h"
#include "render/resources/RingProfile.h"

// A flat ring drawn with one sample a pixel as many give it: its colours under every
// pixel it reaches are found once for a view of it, with many taps along where its
// picture is squeezed, and kept while the ring, the camera, the target and what lies
// under the ring stay as they are (see TRingLayerKey), in two parts: all that the view
// shows but the globe (the ring blended over what lies under it), and the ring's pixels
// that lie before the globe. A frame copies the first into the window and draws the globe
// with the second laid over it in the globe's own pass. So a globe that spins inside a
// ring which looks the same turned costs its own pixels alone.
// While the view moves, a layer made anew can be made with four taps a pixel instead, and
// made whole once the view rests (see TRingDetail).
// Needs the owning OpenGL context current for every call, its destruction included.
class TRingLayer {
 public:
  // False when the shaders could not be built; the reason went to the warning log.
  bool Build();

  // The layer held, as a frame's plan asks it (see LayerWorkFor).
  THeldRingLayer Held() const { return {FLayer ? &FKey : nullptr, FQuick, FLayersMade}; }

  // Does with the layer what the ring's plan says: keeps it, or makes it of the ring as the
  // plan's view shows it, drawn by mesh's triangles (the plan's indices) with meshToClip,
  // over the key's area of a target of the key's size, laid over the key's background (0
  // for none, clear). The ring's picture must be bound to texture unit ringUnit; its
  // profile, where it looks the same turned, is bound to profileUnit and the unit after it.
  // A layer made leaves framebuffers, viewport and scissor as they were, and blending, face
  // culling and depth testing off.
  void Update(const TRingPlan& ring, const QMatrix4x4& meshToClip, TMeshBuffers& mesh, int ringUnit,
              const TRingProfile* profile, int profileUnit);

  // Whether the layer held was made with four taps a pixel.
  bool IsQuick() const { return FLayer && FQuick; }

  // Copies the part under the globe into the bound draw framebuffer, over the pixels of box
  // (window pixels, bottom row 0) that the layer covers.
  void CopyUnderPart(QRect box) const;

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

  // The layer held and how it was made, set aside while other rings are drawn with the
  // same programs and put back after, so that the frames before and after them find the
  // layer as if nothing had been drawn between them.
  struct TSetAside;
  TSetAside SetAside();
  void PutBack(TSetAside&& held);
  // A layer's framebuffer object could not be made; the ring is not drawn then.
  bool Failed() const { return FFailed; }
  // Counts the layers made, so that a frame can tell the layer it drew from.
  int LayersMade() const { return FLayersMade; }

 private:
  void SetOrigin(QOpenGLShaderProgram& program) const;
  // Makes the framebuffer for the key's area unless it has that size already; false when
  // the driver cannot make it.
  bool MakeFramebuffer();
  // Fills the bound framebuffer's two parts with what lies under the ring, and clear.
  void FillUnder() const;
  // Whether the layer being made is drawn from the ring's profile (see PROFILE_TAPS).
  bool ProfileTaps(const TRingPlan& ring, const TRingProfile* profile) const;
  // Sets the uniforms of program, bound, that draws the ring into the layer.
  void BindProgram(QOpenGLShaderProgram& program, const TRingPlan& ring,
                   const QMatrix4x4& meshToClip, int ringUnit, const TRingProfile* profile,
                   int profileUnit);

  QOpenGLShaderProgram FLayerProgram;
  QOpenGLShaderProgram FQuickProgram;
  QOpenGLShaderProgram FProfileProgram;
  QOpenGLShaderProgram FProfileBesideProgram;
  std::unique_ptr<QOpenGLFramebufferObject> FLayer;
  bool FFailed = false;
  TRingLayerKey FKey;
  // Whether the layer was made by this frame's Update, and the box BeforeArea found.
  bool FMadeNow = false;
  bool FQuick = false;
  std::optional<QRect> FBeforeBox;
  int FLayersMade = 0;
};

struct TRingLayer::TSetAside {
  std::unique_ptr<QOpenGLFramebufferObject> Layer;
  TRingLayerKey Key;
  bool MadeNow = false;
  bool Quick = false;
  std::optional<QRect> BeforeBox;
  int LayersMade = 0;
};
