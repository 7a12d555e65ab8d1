#pragma once

#include <QMatrix4x4>
#include <QSize>
#include <QVector3D>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "render/plan/ChangedAreas.h"
#include "render/plan/DrawnShape.h"
#include "render/plan/EdgeSmoothing.h"
#include "render/plan/OutlineBand.h"
#include "render/plan/RingLayerKey.h"
#include "render/plan/RingView.h"

class TCamera;
class TLight;
class TMaterialSource;
class TScene3D;
class TShape3D;

// A shape as the frame draws it.
struct TShapePlan {
  const TShape3D* Shape = nullptr;
  // Of its picture's texture; null where it has none (a white stand-in is drawn).
  const TPictureFacts* Facts = nullptr;
  QMatrix4x4 MeshToScene;  // see DrawnMeshToScene
};

// The ring of a banded frame, drawn from its layer.
struct TRingPlan {
  TShapePlan Shape;
  TRingView View;
  TRingLayerKey Key;
  TLayerWork Work = TLayerWork::MakeWhole;
  // Which layer the frame lays, counted as THeldRingLayer::LayersMade counts them.
  int Layer = 0;
  TIndexRange Indices;
  float RimInsideSquared = 0;  // see the function of that name
  // The window pixels (bottom row 0) that the globe and its outline band can touch: the only
  // ones where they read which of the ring's pixels lie before the globe.
  QRect GlobeArea;
};

// One frame of a scene, planned before anything of it is drawn: made once, then handed to
// what tells its changed pixels and to what draws it. Its pointers hold for that frame.
struct TFramePlan {
  // A camera and a target with pixels: anything to draw.
  bool Draws = false;
  QSize TargetSize;
  QMatrix4x4 SceneToClip;
  QVector3D Eye;
  const TLight* Light = nullptr;
  // As the shaders take the light: where it travels, and its colour as fractions; without a
  // light only emissive and ambient colour remain.
  QVector3D LightDirection{0, 0, 1};
  QVector3D LightColor;
  // Band where the band can smooth this frame, else FourSamples for a frame asked with a
  // band.
  TEdgeSmoothing Edges = TEdgeSmoothing::FourSamples;
  // The texture under the scene (the target's size, bottom row first), 0 for none.
  std::uint32_t Background = 0;
  // In drawing order.
  std::vector<TShapePlan> Shapes;
  // Banded: the globe, its outline band and the ring drawn beside it.
  std::optional<TShapePlan> Globe;
  TOutlineBand Band;
  std::optional<TRingPlan> Ring;
};

// Where a plan finds its pictures' facts (the texture made first if need be) and the ring's
// layer held.
struct TPlanSources {
  std::function<const TPictureFacts*(const TMaterialSource&)> FactsOf;
  THeldRingLayer HeldLayer;
  TRingDetail Detail = TRingDetail::Whole;
};

// The frame of scene seen by camera in a target of targetSize, its edges smoothed as asked
// (see TEdgeSmoothing): a band smooths the globe's outline where the scene draws that globe,
// one-sided, opaque and wholly before the eye, and besides it at most a two-sided disc (its
// ring, drawn from its layer); other frames asked with a band are planned with four samples.
TFramePlan PlanFrame(const TScene3D& scene, const TCamera* camera, QSize targetSize,
                     TEdgeSmoothing edges, std::uint32_t background, const TPlanSources& sources);

// What the planned frame does with the shape, to tell whether its pixels change.
TShapeState ShapeStateOf(const TShapePlan& shape, const TFramePlan& plan);

// The disc about the globe's projected middle (drawn with meshToClip into a target of
// targetSize) that lies inside every edge of its outline band by more than the band's
// reach and a pixel's half diagonal (see TRingView::Hidden), and by more than a spinning
// globe's outline moves in while a ring's layer is kept: the outline of its tessellated
// mesh comes inside the true one by a quarter of a percent of its radius, by less as it
// turns. Radius 0 for none.
QVector3D HiddenDisc(const TOutlineBand& band, const QMatrix4x4& meshToClip, QSize targetSize);
