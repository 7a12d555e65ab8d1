#include "MaterialSource.h"

void TMaterialSource::SetTexture(const QImage& picture) {
  FTexture = picture;
  ++FTextureVersion;
}
