#include "render/resources/RingProfile.h"

#include <cmath>

#include "render/picture/PictureSampler.h"

namespace {

std::unique_ptr<QOpenGLTexture> FloatRow(const std::vector<float>& rgba) {
  auto texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
  texture->setFormat(QOpenGLTexture::RGBA32F);
  texture->setSize(int(rgba.size() / 4), 1);
  texture->setMipLevels(1);
  texture->allocateStorage(QOpenGLTexture::RGBA, QOpenGLTexture::Float32);
  texture->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
  texture->setWrapMode(QOpenGLTexture::ClampToEdge);
  texture->setData(QOpenGLTexture::RGBA, QOpenGLTexture::Float32, rgba.data());
  return texture;
}

}  // namespace

TRingProfileRows RingProfileRows(const QImage& picture, const TRotationalSymmetry& symmetry) {
  constexpr int kRays = 32;
  constexpr float kPi = 3.14159265f;
  if (picture.isNull() || picture.format() != QImage::Format_ARGB32_Premultiplied) return {};
  // Out to the disc's rim seen from a centre off the picture's middle, and a little more.
  const int distances = picture.width() / 2 +
                        int(std::ceil(std::hypot(symmetry.Centre.x() - picture.width() / 2.0,
                                                 symmetry.Centre.y() - picture.height() / 2.0))) +
                        4;
  std::vector<float> colors(std::size_t(distances) * 4), sums(std::size_t(distances + 1) * 4);
  const float cx = float(symmetry.Centre.x()), cy = float(symmetry.Centre.y());
  for (int i = 0; i < distances; ++i) {
    const float r = float(i) + 0.5f;
    float mean[4] = {};
    for (int ray = 0; ray < kRays; ++ray) {
      const float angle = 2 * kPi * float(ray) / kRays;
      const TColor t = SamplePicture(picture, cx + r * std::cos(angle), cy - r * std::sin(angle));
      const float a = t[3] / 255;
      for (int c = 0; c < 3; ++c) mean[c] += t[c] / 255 * (2 - a);
      mean[3] += 1 - (1 - a) * (1 - a);
    }
    for (int c = 0; c < 4; ++c) {
      colors[std::size_t(i) * 4 + c] = mean[c] / kRays;
      sums[std::size_t(i + 1) * 4 + c] = sums[std::size_t(i) * 4 + c] + mean[c] / kRays;
    }
  }
  return {std::move(colors), std::move(sums)};
}

std::unique_ptr<TRingProfile> MakeRingProfile(const QImage& picture,
                                              const TRotationalSymmetry& symmetry) {
  const TRingProfileRows rows = RingProfileRows(picture, symmetry);
  if (rows.Colors.empty()) return {};
  auto profile = std::make_unique<TRingProfile>();
  profile->Colors = FloatRow(rows.Colors);
  profile->Sums = FloatRow(rows.Sums);
  profile->Centre = symmetry.Centre;
  return profile;
}
