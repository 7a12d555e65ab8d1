/*
 * Averages a picture around its centre of symmetry into a row of colours by distance, with their
 * running sums, and uploads both rows as textures one texel high. MakeRingProfile runs the steps:
 * RingProfileRows rejects an unsuitable picture by returning empty rows, and ProfileGivesPicture
 * then compares the colours with the picture itself. Both apply the same formula for two
 * coincident faces, so a change to one must be made in the other.
 */
#include "render/resources/RingProfile.h"

#include <algorithm>
#include <cmath>

#include "render/picture/PictureSampler.h"

namespace {

// Takes four floats a texel. The float format keeps running sums above 1, which a normalised
// format would clip. Size, format and mip levels are set before the storage is allocated, because
// they fix its layout.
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
  // Sums has one entry more than colours: entry 0 stays zero, the sum of no colours.
  std::vector<float> colors(std::size_t(distances) * 4), sums(std::size_t(distances + 1) * 4);
  const float cx = float(symmetry.Centre.x()), cy = float(symmetry.Centre.y());
  for (int i = 0; i < distances; ++i) {
    const float r = float(i) + 0.5f;
    float mean[4] = {};
    for (int ray = 0; ray < kRays; ++ray) {
      const float angle = 2 * kPi * float(ray) / kRays;
      const TColor t = SamplePicture(picture, cx + r * std::cos(angle), cy - r * std::sin(angle));
      const float a = t[3] / 255;
      // A premultiplied colour c laid over itself gives c + c(1 - a): at alpha 0.5, a red of 0.25
      // becomes 0.375 and the alpha 0.75. This is done before averaging because alpha is not
      // linear in it: a clear and an opaque texel average 0.5, whereas doubling their mean alpha
      // would give 0.75.
      for (int c = 0; c < 3; ++c) mean[c] += t[c] / 255 * (2 - a);
      mean[3] += 1 - (1 - a) * (1 - a);
    }
    for (int c = 0; c < 4; ++c) {
      colors[std::size_t(i) * 4 + c] = mean[c] / kRays;
      // Colours 0.2, 0.4, 0.6 give sums 0, 0.2, 0.6, 1.2, so the mean between distances 1 and 3 is
      // (1.2 - 0.2) / 2 = 0.5.
      sums[std::size_t(i + 1) * 4 + c] = sums[std::size_t(i) * 4 + c] + mean[c] / kRays;
    }
  }
  return {std::move(colors), std::move(sums)};
}

bool ProfileGivesPicture(const QImage& picture, const TRotationalSymmetry& symmetry,
                         const std::vector<float>& colors) {
  constexpr float kLevels = 16.0f / 255;
  const int distances = int(colors.size() / 4);
  if (distances == 0 || picture.format() != QImage::Format_ARGB32_Premultiplied) return false;
  const int step = std::max(1, picture.width() / 512);
  const double half = picture.width() / 2.0;
  const auto profileAt = [&](double distance, int c) {
    // Texel i of the profile lies at distance i + 0.5.
    const double at = std::clamp(distance - 0.5, 0.0, double(distances - 1));
    // Distance 3.25 reads at 2.75: a quarter of colour 2 and three quarters of colour 3. Beyond
    // either end the last colour holds, as with the textures' clamping.
    const int i = int(at), next = std::min(i + 1, distances - 1);
    const double w = at - i;
    return float((1 - w) * colors[std::size_t(4 * i + c)] + w * colors[std::size_t(4 * next + c)]);
  };
  long shown = 0, astray = 0;
  for (int y = step / 2; y < picture.height(); y += step) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = step / 2; x < picture.width(); x += step) {
      // The disc is centred on the picture, while the profile's distance below is measured from
      // the centre of symmetry. Clear texels are left out, as they would swell the total and hide
      // errors elsewhere.
      if (std::hypot(x + 0.5 - half, y + 0.5 - half) > half || qAlpha(line[x]) == 0) continue;
      const QRgb t = line[x];
      const float a = float(qAlpha(t)) / 255;
      const float both[4] = {float(qRed(t)) / 255 * (2 - a), float(qGreen(t)) / 255 * (2 - a),
                             float(qBlue(t)) / 255 * (2 - a), 1 - (1 - a) * (1 - a)};
      const double distance =
          std::hypot(x + 0.5 - symmetry.Centre.x(), y + 0.5 - symmetry.Centre.y());
      ++shown;
      for (int c = 0; c < 4; ++c) {
        // One channel out of tolerance is enough, and the break keeps a texel from being counted
        // twice.
        if (std::abs(both[c] - profileAt(distance, c)) > kLevels) {
          ++astray;
          break;
        }
      }
    }
  }
  // Of 1000 texels, 50 astray pass and 51 do not; a picture with nothing shown fails.
  return shown > 0 && astray * 20 <= shown;
}

std::unique_ptr<TRingProfile> MakeRingProfile(const QImage& picture,
                                              const TRotationalSymmetry& symmetry) {
  const TRingProfileRows rows = RingProfileRows(picture, symmetry);
  // Returns before any texture is made.
  if (rows.Colors.empty()) return {};
  auto profile = std::make_unique<TRingProfile>();
  profile->Colors = FloatRow(rows.Colors);
  profile->Sums = FloatRow(rows.Sums);
  profile->Centre = symmetry.Centre;
  profile->GivesPicture = ProfileGivesPicture(picture, symmetry, rows.Colors);
  return profile;
}
