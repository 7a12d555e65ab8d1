#pragma once

#include <QMatrix4x4>
#include <QRect>
#include <QSize>
#include <QVector3D>
#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "scene/MaterialSource.h"

class TShape3D;

// What a frame does with a shape, to tell whether its pixels change.
struct TShapeState {
  QMatrix4x4 MeshToClip;
  const TMaterialSource* Material = nullptr;
  const void* Picture = nullptr;
  float Opacity = 1;
  std::uint64_t MeshVersion = 0;
  std::array<TAlphaColor, 3> Colors{};
  QVector3D LightDirection;
  TAlphaColor LightColor = 0;
  // Where it can touch the target (see ShapeArea); none when it lies partly behind the eye.
  std::optional<QRect> Area;
  // Drawn from the ring's layer: whether the layer held is kept, and which layer the frame
  // lays (counted as THeldRingLayer::LayersMade counts them).
  bool FromLayer = false;
  bool LayerKept = false;
  int Layer = 0;

  // A ring drawn from the layer it was drawn from before shows the same pixels, though
  // its transform may have moved by a rounding; anything else must be drawn as it was.
  bool ShowsSamePixelsAs(const TShapeState& before) const;
};

using TShapeStates = std::unordered_map<const TShape3D*, TShapeState>;

// The device pixels (top row 0) whose colours can differ between one frame and the frame
// before it, frame after frame: every pixel of each shape drawn otherwise than then, or
// then and no longer, where it lies now and where it lay; the whole target when a shape
// lies partly behind the eye.
class TChangedAreas {
 public:
  // states: what this frame does with each shape it draws.
  QRect Next(TShapeStates states, QSize targetSize);

 private:
  TShapeStates FLast;
};
