#pragma once

#include <QOpenGLShaderProgram>
#include <QRect>
#include <QVector2D>
#include <array>

#include "render/globe/BandBuffers.h"
#include "render/plan/FramePlan.h"
#include "render/resources/SceneResources.h"
#include "render/ring/RingLayer.h"

// The passes that draw a planned frame's shapes into the bound framebuffer: the plain pass
// of every shape, and a banded frame's globe under its ring's layer and its outline band.
// Each shape's back faces (counter-clockwise on the screen) are culled unless it is
// two-sided; a shape whose every pixel is opaque is drawn without blending, which gives the
// same pixels for less work. Needs the owning OpenGL context current for every call, its
// destruction included.
class TGlobePasses {
 public:
  TGlobePasses();
  // False when the shaders could not be built (the reason went to the warning log).
  bool IsValid() const { return FValid; }

  // Every shape of the plan, in its order.
  void DrawShapes(const TFramePlan& plan, TSceneResources& resources);

  // The banded globe, over the pixels of box (window pixels, bottom row 0) and the scissor
  // box left there: where the ring's part before the globe may lie over it, the globe lays
  // it over its own colour; elsewhere it is drawn as a lone globe, which costs less and
  // gives the same pixels there.
  void DrawGlobeUnderRing(const TFramePlan& plan, QRect box, TSceneResources& resources,
                          TRingLayer& layer);

  // The pixels along the banded globe's outline become the globe's colour times the share
  // of the pixel it covers plus what lies under it (the plan's background, or the ring's
  // layer where the plan has a ring) times the rest, which is what averaging four samples
  // at samplePoints gives.
  void DrawOutlineBand(const TFramePlan& plan, TSceneResources& resources, const TRingLayer& layer,
                       const std::array<QVector2D, 4>& samplePoints);

 private:
  void DrawShape(QOpenGLShaderProgram& program, const TFramePlan& plan, const TShapePlan& shape,
                 TSceneResources& resources);
  // Binds the material's texture and sets its uniforms in program; whether all it draws
  // is opaque.
  bool SetMaterial(QOpenGLShaderProgram& program, const TFramePlan& plan, const TShapePlan& shape,
                   TSceneResources& resources);

  QOpenGLShaderProgram FProgram;
  // The globe of a banded draw with a ring, the ring's part before it laid over it.
  QOpenGLShaderProgram FBeforeRingProgram;
  QOpenGLShaderProgram FBandProgram;
  TBandBuffers FBand;
  bool FValid = false;
};
