#pragma once

#include <QImage>
#include <QOpenGLTexture>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "render/plan/DrawnShape.h"
#include "render/resources/MeshBuffers.h"
#include "render/resources/RingProfile.h"
#include "scene/PictureHandle.h"

class TMaterialSource;
class TShape3D;

// The GPU resources of a scene's shapes, kept from frame to frame. Meshes are uploaded once
// and again only when their version changes. A picture is uploaded once and its texture kept
// while anything else still refers to the picture; the decoded copy is released once
// uploaded (the texture holds it). Needs the owning OpenGL context current for every call,
// its destruction included.
class TSceneResources {
 public:
  TSceneResources();

  TMeshBuffers& MeshOf(const TShape3D& shape);
  // Lets go of the shape's mesh: the shape is about to be deleted, and another made at its
  // address must not find it.
  void ForgetMeshOf(const TShape3D& shape) { FMeshes.erase(&shape); }
  // The facts of the material's picture, its texture uploaded first if need be; null where
  // it has none (see TextureOf).
  const TPictureFacts* FactsOf(const TMaterialSource& material);
  // The material's texture, uploaded first if need be, or the white that stands in for a
  // missing one, so that the vertex colour alone is drawn.
  QOpenGLTexture& TextureOf(const TMaterialSource& material);
  // Where the material's picture looks the same turned: what it shows along the distance
  // from its centre of symmetry; null elsewhere.
  const TRingProfile* ProfileOf(const TMaterialSource& material);

  // Uploads the next band of a decoded picture ahead of its first frame, so that frame
  // finds its texture made; the band is small enough to keep the user-interface thread
  // responsive. False once the whole picture is uploaded (or when it cannot be read).
  bool UploadAheadStep(const TPictureHandle& picture);
  // Whether the picture's texture is made and whole.
  bool IsUploaded(const TPictureHandle& picture) const;
  // The pictures whose textures are made and whole: those that look the same turned about
  // a point (rings), or the opaque others (globes' maps).
  enum class TPictureKind { Turned, Opaque };
  std::vector<TPictureHandle> UploadedPictures(TPictureKind kind) const;
  // Lets go of the textures of pictures that only these resources still refer to: they
  // will not be drawn again.
  void DropUnusedTextures();

 private:
  struct TMeshEntry {
    std::uint64_t Version = 0;
    std::unique_ptr<TMeshBuffers> Buffers;
  };
  struct TTextureEntry {
    TPictureHandle Picture;
    std::unique_ptr<QOpenGLTexture> Texture;
    // While uploaded a band at a time: the decoded picture and the rows done.
    QImage Uploading;
    int RowsDone = 0;
    // Opaque: of every pixel uploaded so far.
    TPictureFacts Facts;
    std::unique_ptr<TRingProfile> Profile;
    // Once the whole picture is uploaded.
    void SetSymmetry(const QImage& whole);
  };
  // The entry of the material's picture, uploaded whole first if need be; null for none.
  TTextureEntry* EntryOf(const TMaterialSource& material);

  QOpenGLTexture FWhite{QOpenGLTexture::Target2D};
  std::unordered_map<const TShape3D*, TMeshEntry> FMeshes;
  // By picture (TPictureHandle::Key).
  std::unordered_map<const void*, TTextureEntry> FTextures;
};
