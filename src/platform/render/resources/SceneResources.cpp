/*
 * Turns shapes and pictures into meshes and textures on demand, held in two maps that the lookups
 * fill as they go. FactsOf, TextureOf and ProfileOf go through EntryOf, so whichever is called
 * first pays for the decoding and the upload, and the others find the entry ready. UploadAheadStep
 * fills the same entries a band at a time, and EntryOf finishes at one go whatever it left undone.
 * An entry is in one of three states: Picture empty (new), Uploading set (part done), or neither
 * (settled, with or without a texture).
 */
#include "render/resources/SceneResources.h"

#include <algorithm>

#include "render/resources/TextureUpload.h"
#include "scene/MaterialSource.h"
#include "scene/Shape3D.h"

namespace {

// Whether rows [firstRow, firstRow + rowCount) of an ARGB32 premultiplied picture are
// all opaque.
bool IsOpaque(const QImage& picture, int firstRow, int rowCount) {
  // Also the answer for a null image, which has no alpha channel and no rows to read.
  if (!picture.hasAlphaChannel()) return true;
  for (int row = firstRow; row < firstRow + rowCount; ++row) {
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(row));
    // Only the top byte can outlast the AND, since the mask starts with the other bits clear: one
    // pixel of 0x80FFFFFF turns it into 0x80000000 and the row fails. The test comes once a row,
    // so the scan stops at the first row with a translucent pixel.
    std::uint32_t alphas = 0xFF000000;
    for (int x = 0; x < picture.width(); ++x) alphas &= pixels[x];
    if (alphas != 0xFF000000) return false;
  }
  return true;
}

}  // namespace

TSceneResources::TSceneResources() {
  FWhite.setFormat(QOpenGLTexture::RGBA8_UNorm);
  FWhite.setSize(1, 1);
  FWhite.setMipLevels(1);
  FWhite.allocateStorage(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev);
  // All bits set is opaque white in whatever order the channels are read.
  const std::uint32_t white = 0xFFFFFFFF;
  FWhite.setData(QOpenGLTexture::BGRA, QOpenGLTexture::UInt32_RGBA8_Rev, &white);
}

TMeshBuffers& TSceneResources::MeshOf(const TShape3D& shape) {
  TMeshEntry& entry = FMeshes[&shape];
  const TWinding winding = shape.TwoSide ? TWinding::Free : TWinding::Keep;
  // The winding follows from TwoSide and not from the version, so it is compared on its own. The
  // reference returned holds until the buffers are rebuilt here or the shape's mesh is forgotten.
  if (!entry.Buffers || entry.Version != shape.MeshVersion() ||
      entry.Buffers->Winding() != winding) {
    entry.Buffers = std::make_unique<TMeshBuffers>(shape.Mesh(), winding);
    entry.Version = shape.MeshVersion();
  }
  return *entry.Buffers;
}

const TPictureFacts* TSceneResources::FactsOf(const TMaterialSource& material) {
  const TTextureEntry* entry = EntryOf(material);
  return entry ? &entry->Facts : nullptr;
}

QOpenGLTexture& TSceneResources::TextureOf(const TMaterialSource& material) {
  TTextureEntry* entry = EntryOf(material);
  return entry ? *entry->Texture : FWhite;
}

const TRingProfile* TSceneResources::ProfileOf(const TMaterialSource& material) {
  const TTextureEntry* entry = EntryOf(material);
  return entry ? entry->Profile.get() : nullptr;
}

// Null also for a picture that could not be decoded: its entry stays, with Picture set and no
// texture, so the decoding is not tried again at each lookup.
TSceneResources::TTextureEntry* TSceneResources::EntryOf(const TMaterialSource& material) {
  const TPictureHandle& picture = material.Texture();
  if (picture.IsEmpty()) return nullptr;
  TTextureEntry& entry = FTextures[picture.Key()];
  if (entry.Picture.IsEmpty()) {
    entry.Picture = picture;
    const QImage whole = picture.Picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry.Facts.Opaque = IsOpaque(whole, 0, whole.height());
    entry.SetSymmetry(whole);
    UploadTexture(entry.Texture, whole);
    picture.Release();
  } else if (!entry.Uploading.isNull()) {
    // Begun ahead: the rest now.
    const QImage rest = entry.Uploading;
    // Rows already sent are neither tested nor copied again: of 2160 rows with 546 done, 1614
    // remain.
    const int rows = rest.height() - entry.RowsDone;
    entry.Facts.Opaque = entry.Facts.Opaque && IsOpaque(rest, entry.RowsDone, rows);
    entry.SetSymmetry(rest);
    UploadTextureRows(entry.Texture, rest, entry.RowsDone, rows);
    entry.Uploading = {};
    picture.Release();
  }
  return entry.Texture ? &entry : nullptr;
}

bool TSceneResources::IsUploaded(const TPictureHandle& picture) const {
  // Looked up with find, since operator[] would add an empty entry for a picture that is merely
  // asked about.
  const auto entry = FTextures.find(picture.Key());
  return entry != FTextures.end() && !entry->second.Picture.IsEmpty() &&
         entry->second.Uploading.isNull();
}

bool TSceneResources::UploadAheadStep(const TPictureHandle& picture) {
  // About 4 MiB a band: a few milliseconds of copying.
  constexpr qsizetype kBandBytes = 4 << 20;
  if (picture.IsEmpty()) return false;
  TTextureEntry& entry = FTextures[picture.Key()];
  if (entry.Picture.IsEmpty()) {
    entry.Picture = picture;
    entry.Uploading = picture.Picture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    entry.RowsDone = 0;
    // Picture is set by now, so a later call skips the decoding and ends at the next test.
    if (entry.Uploading.isNull()) return false;
  }
  if (entry.Uploading.isNull()) return false;
  const QImage& whole = entry.Uploading;
  // A row 3840 pixels wide takes 15360 bytes, so a band is 4194304 / 15360 = 273 rows, and a
  // picture 2160 rows high takes eight calls, the last with 249 rows. At least one row goes each
  // time, or a row longer than a band would never be sent.
  const int rows = int(std::max<qsizetype>(1, kBandBytes / whole.bytesPerLine()));
  const int band = std::min(rows, whole.height() - entry.RowsDone);
  entry.Facts.Opaque = entry.Facts.Opaque && IsOpaque(whole, entry.RowsDone, band);
  UploadTextureRows(entry.Texture, whole, entry.RowsDone, band);
  entry.RowsDone += band;
  if (entry.RowsDone < whole.height()) return true;
  // Symmetry is a matter of the whole picture, so it waits for the last band, and it reads the
  // pixels before Uploading lets them go.
  entry.SetSymmetry(whole);
  entry.Uploading = {};
  picture.Release();
  return false;
}

std::vector<TPictureHandle> TSceneResources::UploadedPictures(TPictureKind kind) const {
  std::vector<TPictureHandle> pictures;
  for (const auto& [key, entry] : FTextures) {
    // Opaque and Profile are final only when every row has been seen, so a picture still going up
    // in bands is left out.
    if (entry.Picture.IsEmpty() || !entry.Texture || !entry.Uploading.isNull()) continue;
    const bool turned = entry.Profile != nullptr;
    // Turned takes each picture with a profile, opaque or not; Opaque takes those without one
    // whose pixels are all opaque. A translucent picture without a profile is in neither list.
    if (kind == TPictureKind::Turned ? turned : !turned && entry.Facts.Opaque) {
      pictures.push_back(entry.Picture);
    }
  }
  return pictures;
}

void TSceneResources::TTextureEntry::SetSymmetry(const QImage& whole) {
  Facts.Size = whole.size();
  Facts.Symmetry = RotationalSymmetryOf(whole);
  Profile = Facts.Symmetry ? MakeRingProfile(whole, *Facts.Symmetry) : nullptr;
}

void TSceneResources::DropUnusedTextures() {
  // The entry's own handle is one reference, so a picture that is not shared has no other holder.
  // Texture references and facts or profile pointers got earlier from a dropped entry are dangling
  // after this.
  std::erase_if(FTextures, [](const auto& entry) { return !entry.second.Picture.IsShared(); });
}
