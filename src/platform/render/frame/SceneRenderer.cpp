#include "render/frame/SceneRenderer.h"

#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QVector2D>
#include <QtDebug>
#include <algorithm>
#include <cmath>
#include <optional>

#include "render/plan/OutlineBand.h"
#include "render/plan/RingView.h"
#include "render/plan/SceneWalk.h"
#include "render/ring/RingShaders.h"
#include "render/resources/TextureUpload.h"
#include "render/picture/RotationalSymmetry.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Light.h"
#include "scene/Lighting.h"
#include "scene/Scene3D.h"
#include "scene/Shape3D.h"
#include "scene/Sphere.h"

namespace {

QOpenGLExtraFunctions* GL() { return QOpenGLContext::currentContext()->extraFunctions(); }

// The texture units beside the material's texture on unit 0: the outline band's edges, the
// background, the ring's picture, the two parts of its layer (under and before the globe)
// and its profile, which takes two units.
constexpr int kEdgeUnit = 1;
constexpr int kBackgroundUnit = 2;
constexpr int kRingUnit = 3;
constexpr int kRingUnderUnit = 4;
constexpr int kRingBeforeUnit = 5;
constexpr int kRingProfileUnit = 6;  // and 7

// Whether rows [firstRow, firstRow + rowCount) of an ARGB32 premultiplied picture are
// all opaque.
bool IsOpaque(const QImage& picture, int firstRow, int rowCount) {
  if (!picture.hasAlphaChannel()) return true;
  for (int row = firstRow; row < firstRow + rowCount; ++row) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(row));
    std::uint32_t alphas = 0xFF000000;
    for (int x = 0; x < picture.width(); ++x) alphas &= pixels[x];
    if (alphas != 0xFF000000) return false;
  }
  return true;
}

// The disc about the globe's projected middle that lies inside every edge of its outline by
// more than the band's reach and a pixel's half diagonal (see TRingView::Hidden), and by
// more than a spinning globe's outline moves in while a ring's layer is kept: the outline
// of its tessellated mesh comes inside the true one by a quarter of a percent of its
// radius, by less as it turns.
QVector3D HiddenDisc(const TOutlineBand& band, const QMatrix4x4& meshToClip, QSize targetSize) {
  const QVector4D clip = meshToClip * QVector4D(0, 0, 0, 1);
  if (clip.w() <= 1e-6f) return {};
  const QVector2D middle((clip.x() / clip.w() + 1) / 2 * float(targetSize.width()),
                         (clip.y() / clip.w() + 1) / 2 * float(targetSize.height()));
  float inside = INFINITY;
  for (const QVector3D& edge : band.Edges) {
    inside = std::min(inside, edge.x() * middle.x() + edge.y() * middle.y() + edge.z());
  }
  const float margin = 3 + 0.01f * inside;
  if (band.Edges.empty() || inside - margin <= 0) return {};
  return {middle.x(), middle.y(), inside - margin};
}

bool BuildProgram(QOpenGLShaderProgram& program, const char* vertex, const QByteArray& fragment) {
  const bool built = program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) &&
                     program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) &&
                     program.link();
  if (!built) qWarning("3D view: the mesh shaders failed: %s", qPrintable(program.log()));
  return built;
}

}  // namespace

TSceneRenderer::TSceneRenderer()
    : FValid(BuildProgram(FProgram, kMeshVertexShader,
                          QByteArray(kFragmentVersion) + kMeshFragmentSource) &&
             BuildProgram(FBeforeRingProgram, kMeshVertexShader,
                          QByteArray(kFragmentVersion) + "#define BEFORE_RING\n" +
                              kLayerFetchSource + kMeshFragmentSource) &&
             BuildProgram(FBandProgram, kBandVertexShader,
                          QByteArray(kFragmentVersion) + kLayerFetchSource + kBandFragmentMain) &&
             FRingLayer.Build()) {
  // Stands in for a missing texture, so the vertex colour alone is drawn.
  FWhite.setFormat(QOpenGLTexture::RGBA8_UNorm);
  FWhite.setSize(1, 1);
  FWhite.setMipLevels(1);
  FWhite.allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev);
  const std::uint32_t white = 0xFFFFFFFF;
  FWhite.setData(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev, &white);
}

TSceneRenderer::~TSceneRenderer() = default;

void TSceneRenderer::Draw(const TScene3D& scene, const TCamera* camera, QSize targetSize,
                          TEdgeSmoothing edges, GLuint background) {
  if (!FValid || !camera || targetSize.isEmpty()) return;
  const bool banded = edges == TEdgeSmoothing::Band;
  if (!banded) FBandedGlobe = nullptr, FBandedRing = nullptr;
  FSceneToClip = SceneToClip(*camera, targetSize);
  FEye = camera->AbsolutePosition();
  FTargetSize = targetSize;
  FUnder = background;
  SetLight(scene);
  DropUnusedTextures();

  QOpenGLExtraFunctions* gl = GL();
  // A banded draw holds one convex shape, its back faces culled: nothing to hide.
  if (banded) {
    gl->glDisable(GL_DEPTH_TEST);
  } else {
    gl->glEnable(GL_DEPTH_TEST);
  }
  gl->glDepthFunc(GL_LEQUAL);
  gl->glDepthMask(GL_TRUE);
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Fronts run clockwise as seen on the screen: GL_CW in window coordinates.
  gl->glFrontFace(GL_CW);
  gl->glCullFace(GL_BACK);
  // Banded with a ring: what lies under the globe is copied from the ring's layer, and the
  // globe and its band lay the ring's part before the globe over their own colours.
  const bool ringed = banded && FBandedRing;
  if (ringed) {
    PrepareRing(background);
    FRingLayer.LayUnder(DrawnBox());
  } else {
    FRingLayer.Release();
  }
  if (ringed) {
    DrawGlobeUnderRing();
  } else {
    FProgram.bind();
    FProgram.setUniformValue("uTexture", 0);
    ForEachDrawnShape(scene, [this, banded](const TShape3D& shape) {
      if (!banded || &shape != FBandedRing) DrawShape(FProgram, shape);
    });
    FProgram.release();
  }
  if (banded && FBandedGlobe) DrawOutlineBand(background);
  // A band holds for the draw it was made for.
  FBandedGlobe = nullptr;
  FBandedRing = nullptr;
  gl->glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  gl->glDisable(GL_CULL_FACE);
  gl->glDisable(GL_DEPTH_TEST);
  gl->glEnable(GL_BLEND);
}

void TSceneRenderer::SetLight(const TScene3D& scene) {
  const TLight* light = FindLight(scene);
  // Without a light only emissive and ambient colour remain.
  FLightDirection = light ? light->AbsoluteDirection() : QVector3D(0, 0, 1);
  FLightColor = light ? ColorFraction(light->Color) : QVector3D();
}

bool TSceneRenderer::IsBandedGlobe(const TShape3D& shape) {
  if (!dynamic_cast<const TSphere*>(&shape) || shape.TwoSide || shape.Opacity() < 1) return false;
  const TTextureEntry* entry = TextureOf(*shape.MaterialSource());
  return !entry || entry->Opaque;
}

bool TSceneRenderer::PrepareOutlineBand(const TScene3D& scene, const TCamera* camera,
                                        QSize targetSize) {
  FBandedGlobe = nullptr;
  FBandedRing = nullptr;
  if (!FValid || !camera || targetSize.isEmpty()) return true;
  int shapes = 0;
  const TShape3D* globe = nullptr;
  const TShape3D* ring = nullptr;
  ForEachDrawnShape(scene, [&](const TShape3D& shape) {
    ++shapes;
    if (!globe && IsBandedGlobe(shape)) {
      globe = &shape;
    } else if (!ring && dynamic_cast<const TDisk*>(&shape) && shape.TwoSide) {
      ring = &shape;
    }
  });
  if (shapes == 0) return true;
  // A flat ring cannot hide itself, and which of its points the globe hides is found point
  // by point: the two are drawn back to front, with no depth.
  if (!globe || shapes > (ring ? 2 : 1)) return false;
  const QMatrix4x4 meshToClip = SceneToClip(*camera, targetSize) * globe->MeshToViewMatrix();
  const TOutlineBand band = OutlineBand(globe->Mesh(), meshToClip, targetSize);
  if (band.Vertices.empty()) return false;
  FBand.Upload(band);
  FHidden = HiddenDisc(band, meshToClip, targetSize);
  FBandedGlobe = globe;
  FBandedRing = ring;
  return true;
}

// The pixels along the globe's outline become the globe's colour times the share of the
// pixel it covers plus the background times the rest, which is what averaging four
// samples gives: those the globe was drawn on keep that share of it, those beside it keep
// that share of the background. Both in one pass: the shader gives what to add and, as its
// second output, by how much to scale what the framebuffer holds.
void TSceneRenderer::DrawOutlineBand(GLuint background) {
  QOpenGLExtraFunctions* gl = GL();
  const TShape3D& globe = *FBandedGlobe;
  const QMatrix4x4 meshToScene = globe.MeshToViewMatrix();
  gl->glDisable(GL_DEPTH_TEST);
  gl->glDisable(GL_CULL_FACE);
  gl->glEnable(GL_BLEND);
  gl->glBlendFunc(GL_ONE, GL_SRC1_COLOR);
  gl->glActiveTexture(GLenum(GL_TEXTURE0 + kBackgroundUnit));
  gl->glBindTexture(GL_TEXTURE_2D, background);
  gl->glActiveTexture(GL_TEXTURE0);
  FBandProgram.bind();
  FBandProgram.setUniformValue("uTexture", 0);
  FBandProgram.setUniformValue("uEdges", kEdgeUnit);
  FBandProgram.setUniformValue("uBackground", kBackgroundUnit);
  FBandProgram.setUniformValue("uHasBackground", background != 0);
  FBandProgram.setUniformValue("uMeshToClip", FSceneToClip * meshToScene);
  FBandProgram.setUniformValue("uNormalToScene", meshToScene.normalMatrix());
  FBandProgram.setUniformValue("uTargetSize", QVector2D(FTargetSize.width(), FTargetSize.height()));
  FBandProgram.setUniformValue("uRinged", FBandedRing != nullptr);
  if (FBandedRing) FRingLayer.BindParts(FBandProgram, kRingUnderUnit, kRingBeforeUnit);
  FBandProgram.setUniformValueArray("uSamplePoints", FSamplePoints.data(), 4);
  SetMaterial(FBandProgram, *globe.MaterialSource());
  FBand.Draw(kEdgeUnit);
  FBandProgram.release();
}

// Where the ring's part before the globe may lie over it, the globe lays it over its own
// colour; elsewhere it is drawn as a lone globe, which costs less and gives the same
// pixels there.
void TSceneRenderer::DrawGlobeUnderRing() {
  const QRect box = DrawnBox();
  const QRect before = FRingLayer.BeforeArea().intersected(box);
  QOpenGLExtraFunctions* gl = GL();
  const auto draw = [this, gl](QOpenGLShaderProgram& program, QRect area) {
    if (area.isEmpty()) return;
    gl->glScissor(area.x(), area.y(), area.width(), area.height());
    program.bind();
    program.setUniformValue("uTexture", 0);
    if (&program == &FBeforeRingProgram) {
      FRingLayer.BindParts(program, kRingUnderUnit, kRingBeforeUnit);
    }
    DrawShape(program, *FBandedGlobe);
    program.release();
  };
  const bool scissored = gl->glIsEnabled(GL_SCISSOR_TEST);
  gl->glEnable(GL_SCISSOR_TEST);
  if (before.isEmpty()) {
    draw(FProgram, box);
  } else {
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
  gl->glScissor(box.x(), box.y(), box.width(), box.height());
  if (!scissored) gl->glDisable(GL_SCISSOR_TEST);
}

// The window pixels (bottom row 0) that the draw reaches: the scissor's box, or the
// whole target.
QRect TSceneRenderer::DrawnBox() const {
  if (!GL()->glIsEnabled(GL_SCISSOR_TEST)) return QRect(QPoint(0, 0), FTargetSize);
  GLint box[4] = {};
  GL()->glGetIntegerv(GL_SCISSOR_BOX, box);
  return QRect(box[0], box[1], box[2], box[3]);
}

void TSceneRenderer::PrepareRing(GLuint under) {
  const TShape3D& ring = *FBandedRing;
  const QMatrix4x4 ringToScene = DrawnMeshToScene(ring);
  FRingView =
      RingViewOf(ringToScene, ring.Opacity(), *FBandedGlobe, FSceneToClip, FEye, FTargetSize);
  FRingView.Hidden = FHidden;
  const TTextureEntry* entry = TextureOf(*ring.MaterialSource());
  (entry ? *entry->Texture : FWhite).bind(kRingUnit);
  GL()->glActiveTexture(GL_TEXTURE0);
  FRingLayer.Update(FRingView, FSceneToClip * ringToScene, RingIndicesOf(ring),
                    ring.MaterialSource()->Texture().Key(), entry ? entry->Texture->width() : 1,
                    FTargetSize, RingLayerArea(ring, FSceneToClip, FTargetSize), under, kRingUnit,
                    entry ? entry->Profile.get() : nullptr, kRingProfileUnit, FRingDetail);
}

void TSceneRenderer::DrawShape(QOpenGLShaderProgram& program, const TShape3D& shape) {
  const QMatrix4x4 meshToScene = DrawnMeshToScene(shape);
  program.setUniformValue("uMeshToClip", FSceneToClip * meshToScene);
  program.setUniformValue("uNormalToScene", meshToScene.normalMatrix());
  program.setUniformValue("uOpacity", shape.Opacity());
  // Over anything, an opaque source-over gives the source itself.
  if (SetMaterial(program, *shape.MaterialSource()) && shape.Opacity() >= 1) {
    GL()->glDisable(GL_BLEND);
  } else {
    GL()->glEnable(GL_BLEND);
  }
  if (shape.TwoSide) {
    GL()->glDisable(GL_CULL_FACE);
  } else {
    GL()->glEnable(GL_CULL_FACE);
  }
  MeshOf(shape).Draw();
}

// The lit colour's alpha is 1: what the shape draws is as opaque as its texels.
bool TSceneRenderer::SetMaterial(QOpenGLShaderProgram& program, const TMaterialSource& material) {
  const auto* lit = dynamic_cast<const TLightMaterialSource*>(&material);
  program.setUniformValue("uLit", lit != nullptr);
  if (lit) {
    program.setUniformValue("uLightDirection", FLightDirection);
    program.setUniformValue("uBaseColor",
                            ColorFraction(lit->Emissive) + ColorFraction(lit->Ambient));
    program.setUniformValue("uDiffuseLight", FLightColor * ColorFraction(lit->Diffuse));
  }
  const TTextureEntry* entry = TextureOf(material);
  if (!entry) {
    FWhite.bind(0);
    return true;
  }
  entry->Texture->bind(0);
  return entry->Opaque;
}

TRingIndices TSceneRenderer::RingIndicesOf(const TShape3D& ring) {
  TMeshBuffers& mesh = MeshOf(ring);
  const int face = mesh.IndexCount() / 2;
  const auto* disk = dynamic_cast<const TDisk*>(&ring);
  const auto entry = FTextures.find(ring.MaterialSource()->Texture().Key());
  if (!disk || entry == FTextures.end() || !entry->second.Turning || !entry->second.Texture) {
    return {&mesh, 0, face};
  }
  // The picture's inscribed circle lies on the disc's rim; the disc's rings of triangles
  // follow one another outwards, 3 A indices for the middle one and 6 A for each other.
  const TTurning& turning = *entry->second.Turning;
  const float half = float(entry->second.Texture->width()) / 2;
  const QPointF offCentre = turning.Centre - QPointF(half, half);
  const float clear =
      (turning.ClearRadius - float(std::hypot(offCentre.x(), offCentre.y()))) / half;
  const int axes = disk->SubdivisionsAxes(), caps = disk->SubdivisionsCap();
  const int skipped = std::clamp(int(std::floor(clear * float(caps))), 0, caps - 1);
  const int first = skipped == 0 ? 0 : 3 * axes + 6 * axes * (skipped - 1);
  return {&mesh, first, face - first};
}

TMeshBuffers& TSceneRenderer::MeshOf(const TShape3D& shape) {
  TMeshEntry& entry = FMeshes[&shape];
  const TWinding winding = shape.TwoSide ? TWinding::Free : TWinding::Keep;
  if (!entry.Buffers || entry.Version != shape.MeshVersion() ||
      entry.Buffers->Winding() != winding) {
    entry.Buffers = std::make_unique<TMeshBuffers>(shape.Mesh(), winding);
    entry.Version = shape.MeshVersion();
  }
  return *entry.Buffers;
}

const TSceneRenderer::TTextureEntry* TSceneRenderer::TextureOf(const TMaterialSource& material) {
  const TPictureHandle& picture = material.Texture();
  if (picture.IsEmpty()) return nullptr;
  TTextureEntry& entry = FTextures[picture.Key()];
  if (entry.Picture.IsEmpty()) {
    entry.Picture = picture;
    const QImage whole = picture.Picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry.Opaque = IsOpaque(whole, 0, whole.height());
    entry.SetTurning(whole);
    UploadTexture(entry.Texture, whole);
    picture.Release();
  } else if (!entry.Uploading.isNull()) {
    // Begun ahead: the rest now.
    const QImage rest = entry.Uploading;
    const int rows = rest.height() - entry.RowsDone;
    entry.Opaque = entry.Opaque && IsOpaque(rest, entry.RowsDone, rows);
    entry.SetTurning(rest);
    UploadTextureRows(entry.Texture, rest, entry.RowsDone, rows);
    entry.Uploading = {};
    picture.Release();
  }
  return entry.Texture ? &entry : nullptr;
}

bool TSceneRenderer::IsUploaded(const TPictureHandle& picture) const {
  const auto entry = FTextures.find(picture.Key());
  return entry != FTextures.end() && !entry->second.Picture.IsEmpty() &&
         entry->second.Uploading.isNull();
}

bool TSceneRenderer::UploadAheadStep(const TPictureHandle& picture) {
  // About 4 MiB a band: a few milliseconds of copying.
  constexpr qsizetype kBandBytes = 4 << 20;
  if (picture.IsEmpty()) return false;
  TTextureEntry& entry = FTextures[picture.Key()];
  if (entry.Picture.IsEmpty()) {
    entry.Picture = picture;
    entry.Uploading = picture.Picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry.RowsDone = 0;
    if (entry.Uploading.isNull()) return false;
  }
  if (entry.Uploading.isNull()) return false;
  const QImage& whole = entry.Uploading;
  const int rows = int(std::max<qsizetype>(1, kBandBytes / whole.bytesPerLine()));
  const int band = std::min(rows, whole.height() - entry.RowsDone);
  entry.Opaque = entry.Opaque && IsOpaque(whole, entry.RowsDone, band);
  UploadTextureRows(entry.Texture, whole, entry.RowsDone, band);
  entry.RowsDone += band;
  if (entry.RowsDone < whole.height()) return true;
  entry.SetTurning(whole);
  entry.Uploading = {};
  picture.Release();
  return false;
}

void TSceneRenderer::TTextureEntry::SetTurning(const QImage& whole) {
  Turning = TurningOf(whole);
  Profile = Turning ? MakeRingProfile(whole, *Turning) : nullptr;
}

// A picture that only this renderer still refers to will not be drawn again.
void TSceneRenderer::DropUnusedTextures() {
  std::erase_if(FTextures, [](const auto& entry) { return !entry.second.Picture.IsShared(); });
}
