#pragma once

#include <QImage>
#include <cstdint>

#include "scene/FmxObject.h"

// ARGB colour, alpha in the top byte (0xFF323263: opaque, red 0x32, green 0x32, blue 0x63).
using TAlphaColor = std::uint32_t;
constexpr TAlphaColor claNull = 0x00000000;
constexpr TAlphaColor claWhite = 0xFFFFFFFF;

// What a mesh is drawn with. Holds a copy of its texture picture (colours counted as
// premultiplied by alpha when drawn); the version changes with every new picture, so a
// renderer knows when to upload it again (0: never set). Setting the texture requests
// no redraw by itself.
class TMaterialSource : public TFmxObject {
 public:
  using TFmxObject::TFmxObject;

  const QImage& Texture() const { return FTexture; }
  void SetTexture(const QImage& picture);
  std::uint64_t TextureVersion() const { return FTextureVersion; }

 private:
  QImage FTexture;
  std::uint64_t FTextureVersion = 0;
};

// Unlit: each pixel is the texel.
class TTextureMaterialSource : public TMaterialSource {
 public:
  using TMaterialSource::TMaterialSource;
};

// Lit per vertex by one light: emissive + ambient + k * light * diffuse, clamped, times
// the texel (the vertex colour alone without a texture).
class TLightMaterialSource : public TMaterialSource {
 public:
  using TMaterialSource::TMaterialSource;

  TAlphaColor Diffuse = 0xFFFFFFFF;
  TAlphaColor Ambient = 0xFF202020;
  TAlphaColor Emissive = claNull;
  TAlphaColor Specular = 0xFF606060;
  int Shininess = 30;
};
