#pragma once

#include <QImage>
#include <QSize>

#include "MaterialSource.h"

class TCamera;
class TScene3D;

// Draws a scene with OpenGL 3.3 core. Every call needs the owning context current.
class TSceneRenderer {
 public:
  TSceneRenderer();
  ~TSceneRenderer();
  TSceneRenderer(const TSceneRenderer&) = delete;
  TSceneRenderer& operator=(const TSceneRenderer&) = delete;
};
