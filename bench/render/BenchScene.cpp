#include "BenchScene.h"

#include <cmath>
#include <memory>

namespace {

QImage Picture(int width, int height, QRgb (*texel)(int x, int y)) {
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) line[x] = texel(x, y);
  }
  return picture;
}

}  // namespace

TBenchScene::TBenchScene(TFmxObject& root) {
  auto* globe = root.AddChild(std::make_unique<TLightMaterialSource>("LightMaterialSource1"));
  globe->Diffuse = 0xFFA4A4A4;
  globe->Ambient = 0xFF585858;
  globe->Emissive = globe->Specular = claNull;
  globe->SetTexture(BenchMap());
  auto* ring = root.AddChild(std::make_unique<TTextureMaterialSource>("TextureMaterialSource2"));
  ring->SetTexture(BenchRing());

  Sphere = root.AddChild(std::make_unique<TSphere>("Sphere1"));
  Sphere->Scale.SetPoint(10, 10, 10);
  Sphere->WrapMode = TMeshWrapMode::Fit;
  Sphere->SetSubdivisionsAxes(50);
  Sphere->SetSubdivisionsHeight(50);
  Sphere->SetMaterialSource(globe);
  Disk = Sphere->AddChild(std::make_unique<TDisk>("Disk1"));
  Disk->Scale.SetPoint(2.2f, 2.2f, 2.2f);
  Disk->SetSubdivisionsAxes(50);
  Disk->SetSubdivisionsCap(30);
  Disk->TwoSide = true;
  Disk->SetMaterialSource(ring);

  Dummy = root.AddChild(std::make_unique<TDummy>("Dummy1"));
  Dummy->RotationAngle.SetX(-5);
  Camera = Dummy->AddChild(std::make_unique<TCamera>("Camera1"));
  Camera->Position.SetZ(-15);
  Camera->SetTarget(Sphere);
  Dummy->AddChild(std::make_unique<TLight>("Light1"))->Position.SetZ(-30);
}

QImage BenchMap() {
  return Picture(2048, 1024, [](int x, int y) { return qRgb(x / 8, y / 4, (x ^ y) & 0xFF); });
}

QImage BenchRing() {
  return Picture(4096, 4096, [](int x, int y) {
    const double r = std::hypot(x - 2047.5, y - 2047.5) / 2048;
    const int alpha = r > 0.5 && r < 0.95 ? int(189 * std::abs(std::sin(r * 60))) : 0;
    return qRgba(alpha * 9 / 10, alpha * 8 / 10, alpha * 6 / 10, alpha);
  });
}

QImage BenchBackground() {
  return Picture(3840, 2160, [](int x, int y) { return qRgb(0, x & 0x3F, y & 0x3F); });
}
