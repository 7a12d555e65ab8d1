/*
 * Compares each shape's state with the one kept from the previous call and unites the areas of
 * those that differ. Next replaces the kept states on every call, so it has to see each frame once
 * and in order.
 */
#include "render/plan/ChangedAreas.h"

bool TShapeState::ShowsSamePixelsAs(const TShapeState& before) const {
  if (Area != before.Area || Picture != before.Picture || Opacity != before.Opacity) return false;
  if (FromLayer || before.FromLayer) {
    // A remade layer may hold other pixels, so both the keeping and the same layer number are
    // required.
    return FromLayer && before.FromLayer && LayerKept && Layer == before.Layer;
  }
  return MeshToClip == before.MeshToClip && Material == before.Material &&
         MeshVersion == before.MeshVersion && Colors == before.Colors &&
         LightDirection == before.LightDirection && LightColor == before.LightColor;
}

QRect TChangedAreas::Next(TShapeStates states, QSize targetSize) {
  const QRect whole(QPoint(0, 0), targetSize);
  QRect changed;
  bool behindTheEye = false;
  const auto add = [&](const std::optional<QRect>& area) {
    behindTheEye = behindTheEye || !area;
    if (area) changed |= *area;
  };
  for (const auto& [shape, state] : states) {
    const auto before = FLast.find(shape);
    if (before == FLast.end() || !state.ShowsSamePixelsAs(before->second)) {
      add(state.Area);
      // The old area counts too, since a moved shape uncovers pixels there.
      if (before != FLast.end()) add(before->second.Area);
    }
  }
  for (const auto& [shape, state] : FLast) {
    if (!states.contains(shape)) add(state.Area);
  }
  FLast = std::move(states);
  return behindTheEye ? whole : changed.intersected(whole);
}
