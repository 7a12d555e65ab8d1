/*
 * Draws a plan's shapes with three programs: a plain one, one that also reads the ring layer's
 * parts, and one for the outline band. The first two go through DrawShape, and all three take
 * their texture and light from SetMaterial. The band pass blends with what the framebuffer already
 * holds, so the globe must have been drawn before it. Blending and culling are switched per shape
 * and not put back, and the shape passes use whatever blend function the caller has set.
 */
#include "render/globe/GlobePasses.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>

#include "render/globe/GlobeShaders.h"
#include "render/resources/ProgramBuild.h"
#include "render/resources/TextureUnits.h"
#include "render/ring/RingShaders.h"
#include "scene/Lighting.h"
#include "scene/Shape3D.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

}  // namespace

// FValid is declared after the programs, so they exist by the time its initialiser builds them.
// The first build that fails stops the rest.
TGlobePasses::TGlobePasses()
    : FValid(BuildProgram(FProgram, kMeshVertexShader,
                          QByteArray(kFragmentVersion) + kMeshFragmentSource, "the mesh shaders") &&
             BuildProgram(FBeforeRingProgram, kMeshVertexShader,
                          QByteArray(kFragmentVersion) + "#define BEFORE_RING\n" +
                              kLayerFetchSource + kMeshFragmentSource,
                          "the mesh shaders") &&
             BuildProgram(FBandProgram, kBandVertexShader,
                          QByteArray(kFragmentVersion) + kLayerFetchSource + kBandFragmentMain,
                          "the mesh shaders")) {}

void TGlobePasses::DrawShapes(const TFramePlan& plan, TSceneResources& resources) {
  FProgram.bind();
  FProgram.setUniformValue("uTexture", 0);
  for (const TShapePlan& shape : plan.Shapes) DrawShape(FProgram, plan, shape, resources);
  FProgram.release();
}

// Expects program to be bound already, as setting uniforms and drawing act on the current one.
void TGlobePasses::DrawShape(QOpenGLShaderProgram& program, const TFramePlan& plan,
                             const TShapePlan& shape, TSceneResources& resources) {
  const TShape3D& s = *shape.Shape;
  program.setUniformValue("uMeshToClip", plan.SceneToClip * shape.MeshToScene);
  program.setUniformValue("uNormalToScene", shape.MeshToScene.normalMatrix());
  program.setUniformValue("uOpacity", s.Opacity());
  // Over anything, an opaque source-over gives the source itself.
  if (SetMaterial(program, plan, shape, resources) && s.Opacity() >= 1) {
    // SetMaterial stands first in the condition because it also binds the texture and sets
    // uniforms, which a shape of opacity 0.5 needs just as much.
    GL()->glDisable(GL_BLEND);
  } else {
    GL()->glEnable(GL_BLEND);
  }
  if (s.TwoSide) {
    GL()->glDisable(GL_CULL_FACE);
  } else {
    GL()->glEnable(GL_CULL_FACE);
  }
  resources.MeshOf(s).Draw();
}

// The lit colour's alpha is 1: what the shape draws is as opaque as its texels.
bool TGlobePasses::SetMaterial(QOpenGLShaderProgram& program, const TFramePlan& plan,
                               const TShapePlan& shape, TSceneResources& resources) {
  const TMaterialSource& material = *shape.Shape->MaterialSource();
  const auto* lit = dynamic_cast<const TLightMaterialSource*>(&material);
  // A material of another class is drawn unlit, and the light uniforms keep their earlier values.
  program.setUniformValue("uLit", lit != nullptr);
  if (lit) {
    program.setUniformValue("uLightDirection", plan.LightDirection);
    program.setUniformValue("uBaseColor",
                            ColorFraction(lit->Emissive) + ColorFraction(lit->Ambient));
    program.setUniformValue("uDiffuseLight", plan.LightColor * ColorFraction(lit->Diffuse));
  }
  resources.TextureOf(material).bind(0);
  // A shape without facts counts as opaque.
  return !shape.Facts || shape.Facts->Opaque;
}

void TGlobePasses::DrawGlobeUnderRing(const TFramePlan& plan, QRect box, TSceneResources& resources,
                                      TRingLayer& layer) {
  const QRect before = layer.BeforeArea().intersected(box);
  QOpenGLExtraFunctions* gl = GL();
  const auto draw = [&](QOpenGLShaderProgram& program, QRect area) {
    if (area.isEmpty()) return;
    // The whole mesh is drawn for each area and only the scissor box limits it. The areas must not
    // overlap, or a translucent globe would be blended twice where they do.
    gl->glScissor(area.x(), area.y(), area.width(), area.height());
    program.bind();
    program.setUniformValue("uTexture", 0);
    if (&program == &FBeforeRingProgram) {
      layer.BindParts(program, kRingUnderUnit, kRingBeforeUnit);
    }
    DrawShape(program, plan, *plan.Globe, resources);
    program.release();
  };
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  gl->glEnable(GL_SCISSOR_TEST);
  if (before.isEmpty()) {
    draw(FProgram, box);
  } else {
    // QRect's right and bottom are inclusive, hence the steps of one. With a box of 0 to 99 both
    // ways and before at x 20 to 59, y 30 to 49, the plain pieces are rows 0 to 29, rows 50 to 99,
    // and in rows 30 to 49 the columns 0 to 19 and 60 to 99. Where before touches the box's edge,
    // the piece there is empty and draw skips it.
    draw(FBeforeRingProgram, before);
    // The rest of the box: the rows below and above, and beside it.
    draw(FProgram, QRect(QPoint(box.left(), box.top()), QPoint(box.right(), before.top() - 1)));
    draw(FProgram,
         QRect(QPoint(box.left(), before.bottom() + 1), QPoint(box.right(), box.bottom())));
    draw(FProgram,
         QRect(QPoint(box.left(), before.top()), QPoint(before.left() - 1, before.bottom())));
    draw(FProgram,
         QRect(QPoint(before.right() + 1, before.top()), QPoint(box.right(), before.bottom())));
  }
  // The last piece drawn may have left a smaller scissor box.
  gl->glScissor(box.x(), box.y(), box.width(), box.height());
  if (!scissored) gl->glDisable(GL_SCISSOR_TEST);
}

// Both in one pass: the shader gives what to add and, as its second output, by how much to
// scale what the framebuffer holds. Those pixels the globe was drawn on keep its share of
// them, those beside it keep the share of what lies under it.
void TGlobePasses::DrawOutlineBand(const TFramePlan& plan, TSceneResources& resources,
                                   const TRingLayer& layer,
                                   const std::array<QVector2D, 4>& samplePoints) {
  QOpenGLExtraFunctions* gl = GL();
  // The plan must hold a globe.
  const TShapePlan& globe = *plan.Globe;
  FBand.Upload(plan.Band);
  // Depth test, culling and blend function stay as set here, so a later pass that needs others
  // must set them itself.
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  // The result is the first output plus the second times the framebuffer. For an opaque globe
  // covering three of four samples, a pixel it was drawn on is scaled by 0.75 and gains 0.25 of
  // what lies under; a pixel beside it with one sample covered is scaled by 0.75 and gains 0.25 of
  // the globe's colour.
  gl->glBlendFunc(GL_ONE, GL_SRC1_COLOR);
  gl->glActiveTexture(GLenum(GL_TEXTURE0 + kBackgroundUnit));
  gl->glBindTexture(GL_TEXTURE_2D, plan.Background);
  gl->glActiveTexture(GL_TEXTURE0);
  FBandProgram.bind();
  FBandProgram.setUniformValue("uTexture", 0);
  FBandProgram.setUniformValue("uEdges", kEdgeUnit);
  FBandProgram.setUniformValue("uBackground", kBackgroundUnit);
  FBandProgram.setUniformValue("uHasBackground", plan.Background != 0);
  FBandProgram.setUniformValue("uMeshToClip", plan.SceneToClip * globe.MeshToScene);
  FBandProgram.setUniformValue("uNormalToScene", globe.MeshToScene.normalMatrix());
  const QSize size = plan.TargetSize;
  FBandProgram.setUniformValue("uTargetSize", QVector2D(size.width(), size.height()));
  FBandProgram.setUniformValue("uRinged", plan.Ring.has_value());
  if (plan.Ring) layer.BindParts(FBandProgram, kRingUnderUnit, kRingBeforeUnit);
  FBandProgram.setUniformValueArray("uSamplePoints", samplePoints.data(), 4);
  // The answer about opacity is ignored on purpose: blending has to stay on here even for an
  // opaque globe, or the second output would have no effect.
  SetMaterial(FBandProgram, plan, globe, resources);
  FBand.Draw(kEdgeUnit);
  FBandProgram.release();
}
