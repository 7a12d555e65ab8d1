#pragma once

#include <memory>

#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/MaterialSource.h"
#include "scene/Sphere.h"

// The viewer's scene with the settings of its window: a globe of radius 5 (lit
// material), a ring of radius 11 lying in its equatorial plane (unlit, two-sided,
// hidden), and a view rig carrying the camera 15 units in front (-Z) and a directional
// light travelling along the rig's +Z.
struct TTestScene {
  TSphere* Sphere;
  TDisk* Disk;
  TDummy* Dummy;
  TCamera* Camera;
  TLight* Light;
  TLightMaterialSource* Globe;
  TTextureMaterialSource* Ring;
};

inline TTestScene BuildTestScene(TFmxObject& root) {
  TTestScene s{};
  s.Globe = root.AddChild(std::make_unique<TLightMaterialSource>("LightMaterialSource1"));
  s.Globe->Diffuse = 0xFFA4A4A4;
  s.Globe->Ambient = 0xFF585858;
  s.Globe->Emissive = claNull;
  s.Globe->Specular = claNull;
  s.Ring = root.AddChild(std::make_unique<TTextureMaterialSource>("TextureMaterialSource2"));

  s.Sphere = root.AddChild(std::make_unique<TSphere>("Sphere1"));
  s.Sphere->Scale.SetPoint(10, 10, 10);
  s.Sphere->WrapMode = TMeshWrapMode::Fit;
  s.Sphere->SetSubdivisionsAxes(50);
  s.Sphere->SetSubdivisionsHeight(50);
  s.Sphere->SetMaterialSource(s.Globe);

  s.Disk = s.Sphere->AddChild(std::make_unique<TDisk>("Disk1"));
  s.Disk->Scale.SetPoint(2.2f, 2.2f, 2.2f);
  s.Disk->SetSubdivisionsAxes(50);
  s.Disk->SetSubdivisionsCap(30);
  s.Disk->TwoSide = true;
  s.Disk->SetMaterialSource(s.Ring);
  s.Disk->SetVisible(false);

  s.Dummy = root.AddChild(std::make_unique<TDummy>("Dummy1"));
  s.Camera = s.Dummy->AddChild(std::make_unique<TCamera>("Camera1"));
  s.Camera->Position.SetZ(-15);
  s.Camera->SetTarget(s.Sphere);
  s.Light = s.Dummy->AddChild(std::make_unique<TLight>("Light1"));
  s.Light->Position.SetZ(-30);
  return s;
}
