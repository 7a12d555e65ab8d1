#pragma once

#include <QImage>

#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/Scene3D.h"
#include "scene/Sphere.h"

// The viewer's scene at rest with Saturn's settings (globe, ring shown, rig tilted by
// -5 degrees), holding pictures of the program's sizes: a 2048 x 1024 map and a
// 4096 x 4096 ring picture.
struct TBenchScene {
  explicit TBenchScene(TFmxObject& root);

  TSphere* Sphere;
  TDisk* Disk;
  TDummy* Dummy;
  TCamera* Camera;
};

// Generated pictures of the program's sizes, premultiplied: a map and a 3840 x 2160
// background, opaque, and a ring picture transparent at its centre and corners.
QImage BenchMap();
QImage BenchRing();
QImage BenchBackground();
