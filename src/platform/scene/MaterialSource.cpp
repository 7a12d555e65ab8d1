#include "scene/MaterialSource.h"

#include <atomic>

namespace {
// Versions are unique across all materials, so a renderer's cache keyed by material
// can never mistake a new material's picture for an old one's.
std::atomic<std::uint64_t> LastTextureVersion{0};
}  // namespace

void TMaterialSource::SetTexture(const QImage& picture) {
  FTexture = picture;
  FTextureVersion = ++LastTextureVersion;
}
