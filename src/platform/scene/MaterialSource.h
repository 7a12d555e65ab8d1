#pragma once

#include <QImage>
#include <cstdint>

#include "scene/FmxObject.h"
#include "scene/PictureHandle.h"

// ARGB colour, alpha in the top byte (0xFF323263: opaque, red 0x32, green 0x32, blue 0x63).
using TAlphaColor = std::uint32_t;
constexpr TAlphaColor claNull = 0x00000000;
constexpr TAlphaColor claWhite = 0xFFFFFFFF;

// What a mesh is drawn with. Refers to its texture picture (colours counted as
// premultiplied by alpha when drawn), which a renderer decodes, if it is not yet, when it
// first draws it. Setting the texture requests no redraw by itself.
class TMaterialSource : public TFmxObject {
 public:
  using TFmxObject::TFmxObject;

  const TPictureHandle& Texture() const { return FTexture; }
  void SetTexture(const TPictureHandle& picture) { FTexture = picture; }
  // A picture at hand; a null picture leaves the material without texture.
  void SetTexture(const QImage& picture) { FTexture = TPictureHandle(picture); }

 private:
  TPictureHandle FTexture;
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
