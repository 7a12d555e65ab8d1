/*
 * Draws the ring into a framebuffer with two colour textures and hands these to the later passes
 * of a frame. Update comes first in each frame, also when the layer is kept, because it resets
 * FMadeNow, by which BeforeArea decides whether to read the layer back. FKey.Area ties the two
 * coordinate systems together: a window pixel less the area's corner is a layer texel. The private
 * helpers read FKey and FQuick from the members, so Update sets both before it calls them. Without
 * a framebuffer the readers copy nothing, or bind texture 0 with a size of zero.
 */
#include "render/ring/RingLayer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QRegion>
#include <QVector2D>
#include <algorithm>

#include "render/plan/ShapeArea.h"
#include "render/resources/ProgramBuild.h"
#include "render/ring/RingShaders.h"
#include "render/ring/RingUniforms.h"
#include "render/target/NonClearBox.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

// Copies area of a texture of the target's size into the bound draw framebuffer's first
// buffer, from its origin on.
void CopyArea(GLuint texture, QRect area) {
  QOpenGLExtraFunctions* gl = GL();
  GLuint framebuffer = 0;
  gl->glGenFramebuffers(1, &framebuffer);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  gl->glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // QRect's right() is left() + width() - 1, so the 1 added gives the exclusive edge that a blit
  // takes: left 300 and width 800 copy 300 to 1100.
  gl->glBlitFramebuffer(area.left(), area.top(), area.right() + 1, area.bottom() + 1, 0, 0,
                        area.width(), area.height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // The read binding is left at 0 and not at what it was; Update puts its caller's back at the
  // end.
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  gl->glDeleteFramebuffers(1, &framebuffer);
}

constexpr GLenum kParts[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};

}  // namespace

bool TRingLayer::Build() {
  const auto build = [](QOpenGLShaderProgram& program, const char* defines) {
    // The order of the pieces matters: GLSL wants the version first, the defines have to precede
    // the code that tests them, and the main function uses what the two sources before it declare.
    return BuildProgram(program, kRingVertexShader,
                        QByteArray(kFragmentVersion) + defines + kLayerFetchSource +
                            kRingSamplesSource + kRingLayerFragmentMain,
                        "the ring's shaders");
  };
  // One fragment source gives four programs: the full grid of taps, four taps, and two that read
  // the profile, the last of them without the test against the globe. The first that fails to
  // build ends the chain.
  return build(FLayerProgram, "") && build(FQuickProgram, "#define FOUR_TAPS\n") &&
         build(FProfileProgram, "#define PROFILE_TAPS\n") &&
         build(FProfileBesideProgram, "#define PROFILE_TAPS\n#define BESIDE_GLOBE\n");
}

void TRingLayer::BindParts(QOpenGLShaderProgram& program, int underUnit, int beforeUnit) const {
  QOpenGLExtraFunctions* gl = GL();
  for (const auto& [part, unit] : {std::pair{0, underUnit}, std::pair{1, beforeUnit}}) {
    gl->glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    // With no layer, texture 0 is bound and SetOrigin gives a size of zero, so that InLayer
    // answers false for every pixel and nothing is fetched.
    gl->glBindTexture(GL_TEXTURE_2D, FLayer ? FLayer->textures()[part] : 0);
  }
  gl->glActiveTexture(GL_TEXTURE0);
  program.setUniformValue("uRingUnder", underUnit);
  program.setUniformValue("uRingBefore", beforeUnit);
  SetOrigin(program);
}

void TRingLayer::CopyUnderPart(QRect box) const {
  if (!FLayer) return;
  // Only what the layer covers is copied; the rest of box keeps what the window has there.
  const QRect copied = box.intersected(FKey.Area);
  if (copied.isEmpty()) return;
  QOpenGLExtraFunctions* gl = GL();
  GLint read = 0;
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  // A blit is cut to the scissor box too; uncut, the driver can copy it as memory.
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, FLayer->handle());
  // Which attachment is read is part of the framebuffer's own state, so the part under the globe
  // is chosen here at each copy.
  gl->glReadBuffer(GL_COLOR_ATTACHMENT0);
  // With the area's corner at (300, 200), window pixel (350, 260) is read from texel (50, 60).
  const QRect from = copied.translated(-FKey.Area.topLeft());
  gl->glBlitFramebuffer(from.left(), from.top(), from.right() + 1, from.bottom() + 1, copied.left(),
                        copied.top(), copied.right() + 1, copied.bottom() + 1, GL_COLOR_BUFFER_BIT,
                        GL_NEAREST);
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

QRect TRingLayer::BeforeArea() {
  if (!FLayer) return {};
  // The box is not looked for in this frame. FBeforeBox was emptied by Update, so the first later
  // call finds it and the calls after that reuse it.
  if (FMadeNow) return FKey.Area;
  if (!FBeforeBox) {
    FBeforeBox = NonClearBox(FLayer->handle(), GL_COLOR_ATTACHMENT1, FKey.Area.size())
                     .translated(FKey.Area.topLeft());
  }
  return *FBeforeBox;
}

void TRingLayer::SetOrigin(QOpenGLShaderProgram& program) const {
  const GLint origin[2] = {FKey.Area.x(), FKey.Area.y()};
  GL()->glUniform2iv(program.uniformLocation("uLayerOrigin"), 1, origin);
  // The size in use is the area's, not the framebuffer's, which can be larger and hold stale
  // texels beyond the area.
  const GLint used[2] = {FLayer ? FKey.Area.width() : 0, FLayer ? FKey.Area.height() : 0};
  GL()->glUniform2iv(program.uniformLocation("uLayerSize"), 1, used);
}

bool TRingLayer::MakeFramebuffer() {
  const QSize area = FKey.Area.size();
  if (FLayer && FLayer->width() >= area.width() && FLayer->height() >= area.height()) return true;
  // The area changes size with nearly every frame while the view moves, and a framebuffer
  // made anew costs fresh memory: one is kept while the areas fit in it, and made with room
  // to spare, up to the target's size, when one does not.
  const auto roomy = [](int needed, int held, int target) {
    constexpr int kStep = 128;
    // With 500 needed, nothing held and a target of 1920, the result is 512; with 1000 needed and
    // a target of 1010, rounding gives 1024 and the target cuts it to 1010. Taking held into
    // account keeps one side from shrinking when only the other has to grow. The outer max keeps
    // the area fitting even where it exceeds the target.
    return std::max(needed, std::min(std::max(held, (needed + kStep - 1) / kStep * kStep), target));
  };
  const QSize held = FLayer ? FLayer->size() : QSize(0, 0);
  const QSize size(roomy(area.width(), held.width(), FKey.TargetSize.width()),
                   roomy(area.height(), held.height(), FKey.TargetSize.height()));
  // The old framebuffer goes before the new one is made, so that both need not be in memory at
  // once; its size was read above for that reason.
  FLayer.reset();
  QOpenGLFramebufferObjectFormat format;
  format.setInternalTextureFormat(GL_RGBA8);
  FLayer = std::make_unique<QOpenGLFramebufferObject>(size, format);
  FLayer->addColorAttachment(size, GL_RGBA8);
  if (FLayer->isValid()) return true;
  FLayer.reset();
  // Nothing in this class clears the flag again, so Failed() stays true after one failure, even if
  // a later layer can be made.
  FFailed = true;
  return false;
}

// The first part starts as what lies under the ring, the second clear.
void TRingLayer::FillUnder() const {
  QOpenGLExtraFunctions* gl = GL();
  const GLfloat clear[4] = {0, 0, 0, 0};
  if (FKey.Background) {
    // A blit writes to every draw buffer that is enabled, so the second is switched off for the
    // copy; otherwise the background would land in the part before the globe as well. Both are on
    // again afterwards, for the clear of the second and for the shader's two outputs.
    gl->glDrawBuffers(1, kParts);
    CopyArea(FKey.Background, FKey.Area);
    gl->glDrawBuffers(2, kParts);
  } else {
    gl->glDrawBuffers(2, kParts);
    gl->glClearBufferfv(GL_COLOR, 0, clear);
  }
  gl->glClearBufferfv(GL_COLOR, 1, clear);
}

bool TRingLayer::ProfileTaps(const TRingPlan& ring, const TRingProfile* profile) const {
  // The profile holds both faces already blended, which opacity does not simply scale: an opaque
  // texel at opacity 0.5 gives alpha 1 - 0.5 * 0.5 = 0.75, not half of 1. So a faded ring is drawn
  // from its picture instead.
  return FQuick && profile && profile->GivesPicture && ring.View.Opacity == 1;
}

void TRingLayer::BindProgram(QOpenGLShaderProgram& program, const TRingPlan& ring,
                             const QMatrix4x4& meshToClip, int ringUnit,
                             const TRingProfile* profile, int profileUnit) {
  const bool profileTaps = ProfileTaps(ring, profile);
  SetRingUniforms(program, ring.View, ringUnit);
  program.setUniformValue("uProfiled", profile != nullptr);
  // The full program can use the profile for its rows, and the profile programs need it; the
  // four-tap program reads the picture alone, so for that one nothing is bound.
  if (profile && (!FQuick || profileTaps)) {
    profile->Colors->bind(uint(profileUnit));
    profile->Sums->bind(uint(profileUnit + 1));
    // Binding a texture to a unit leaves that unit active, while the code around this one works
    // with unit 0.
    GL()->glActiveTexture(GL_TEXTURE0);
    program.setUniformValue("uProfileColors", profileUnit);
    program.setUniformValue("uProfileSums", profileUnit + 1);
    program.setUniformValue("uSymmetryCentre", QVector2D(profile->Centre));
  }
  SetOrigin(program);
  program.setUniformValue("uMeshToClip", meshToClip);
  const QSize target = FKey.TargetSize;
  program.setUniformValue("uTargetSize", QVector2D(target.width(), target.height()));
  program.setUniformValue("uRimInside", ring.RimInsideSquared);
  program.setUniformValue("uRimPush", kRingRimPush);
}

void TRingLayer::Update(const TRingPlan& ring, const QMatrix4x4& meshToClip, TMeshBuffers& mesh,
                        int ringUnit, const TRingProfile* profile, int profileUnit) {
  FMadeNow = false;
  if (ring.Work == TLayerWork::Keep) return;
  FMadeNow = true;
  FBeforeBox.reset();
  FQuick = ring.Work == TLayerWork::MakeQuick;
  // Counted for an empty area too, and before the framebuffer is made, so the count moves on even
  // when no layer comes of it.
  ++FLayersMade;
  FKey = ring.Key;
  // With no framebuffer, Held() reports no key, and the copying and binding calls treat the ring
  // as absent.
  if (FKey.Area.isEmpty()) {
    FLayer.reset();
    return;
  }
  QOpenGLExtraFunctions* gl = GL();
  // Read before anything is bound or changed, so that the end of this method can put back the
  // caller's values.
  GLint drawn = 0, read = 0, viewport[4] = {}, scissor[4] = {};
  gl->glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  gl->glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  gl->glGetIntegerv(GL_VIEWPORT, viewport);
  gl->glGetIntegerv(GL_SCISSOR_BOX, scissor);
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  if (!MakeFramebuffer()) return;
  FLayer->bind();
  // The scissor box would cut the blit and the clears in FillUnder, and it still holds the
  // caller's window coordinates.
  gl->glDisable(GL_SCISSOR_TEST);
  FillUnder();
  // The whole target's window coordinates, moved so that the layer's first texel is the
  // area's first pixel.
  const QRect& area = FKey.Area;
  // For an area whose corner is (300, 200) the viewport starts at (-300, -200), so window pixel
  // (300, 200) falls on texel (0, 0). The fragment shader adds uLayerOrigin to get the window
  // pixel back.
  gl->glViewport(-area.x(), -area.y(), FKey.TargetSize.width(), FKey.TargetSize.height());
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The first part is blended over what FillUnder put there, with colours that are already
  // premultiplied. The second takes the shader's output as it is, since it holds the ring alone.
  gl->glEnablei(GL_BLEND, 0);
  gl->glDisablei(GL_BLEND, 1);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  // The framebuffer can be larger than the area: its texels beyond are never read. Drawn
  // from the profile, the pixels the globe cannot reach skip the test of which lie before it.
  const bool profileTaps = ProfileTaps(ring, profile);
  const QRect layerArea(QPoint(0, 0), area.size());
  QRegion full(layerArea), beside;
  if (profileTaps) {
    // GlobeArea is moved into layer texels first. For a layer 800 wide with the globe over texels
    // 300 to 499 at full height, full becomes that middle box and beside the two boxes of 300 on
    // its left and right. Without the profile, full stays the whole layer and beside is empty, so
    // its draw returns at once.
    full = full.intersected(ring.GlobeArea.translated(-area.topLeft()));
    beside = QRegion(layerArea).subtracted(full);
  }
  const auto draw = [&](QOpenGLShaderProgram& program, const QRegion& region) {
    if (region.isEmpty()) return;
    program.bind();
    BindProgram(program, ring, meshToClip, ringUnit, profile, profileUnit);
    // The rectangles of a region do not overlap, and full and beside share no texel, so no pixel
    // is blended twice however often the mesh is drawn.
    for (const QRect& r : region) {
      gl->glScissor(r.x(), r.y(), r.width(), r.height());
      mesh.Draw(ring.Indices.First, ring.Indices.Count);
    }
    program.release();
  };
  gl->glEnable(GL_SCISSOR_TEST);
  draw(profileTaps ? FProfileProgram : FQuick ? FQuickProgram : FLayerProgram, full);
  draw(FProfileBesideProgram, beside);
  gl->glDisable(GL_SCISSOR_TEST);
  gl->glDisable(GL_BLEND);
  // Draw buffers belong to the framebuffer that is bound, so the layer's are set back to one
  // before the caller's framebuffer is bound again.
  gl->glDrawBuffers(1, kParts);
  gl->glBindFramebuffer(GL_DRAW_FRAMEBUFFER, GLuint(drawn));
  gl->glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(read));
  gl->glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
  gl->glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
  if (scissored) gl->glEnable(GL_SCISSOR_TEST);
}

TRingLayer::TSetAside TRingLayer::SetAside() {
  // Moving FLayer out leaves it null, so Held() reports no layer and the next ring drawn gets a
  // framebuffer of its own.
  return {std::move(FLayer), FKey, FMadeNow, FQuick, FBeforeBox, FLayersMade};
}

// A layer made in the meantime is freed by the assignment, and its count is undone with it.
// FFailed is not among the values put back, so a failure while the layer was set aside still
// shows.
void TRingLayer::PutBack(TSetAside&& held) {
  FLayer = std::move(held.Layer);
  FKey = held.Key;
  FMadeNow = held.MadeNow;
  FQuick = held.Quick;
  FBeforeBox = held.BeforeBox;
  FLayersMade = held.LayersMade;
}
