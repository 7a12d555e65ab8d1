#include "ui/DeferredTextures.h"

#include <QEvent>

#include "scene/Shape3D.h"
#include "ui/Picture.h"
#include "ui/Viewport3D.h"

void TDeferredTextures::Defer(TMaterialSource& material, const QString& path) {
  FPending[&material] = path;
}

void TDeferredTextures::Watch(TViewport3D& view) { view.installEventFilter(this); }

bool TDeferredTextures::IsPending(const TMaterialSource& material) const {
  return FPending.count(&material) > 0;
}

bool TDeferredTextures::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint && !FPending.empty()) {
    if (auto* view = qobject_cast<TViewport3D*>(watched)) ResolveVisible(view->Scene());
  }
  return false;
}

// A hidden element hides its children, so their materials are not needed yet.
void TDeferredTextures::ResolveVisible(TFmxObject& object) {
  if (auto* element = dynamic_cast<TControl3D*>(&object); element && !element->Visible()) return;
  if (auto* shape = dynamic_cast<TShape3D*>(&object)) {
    TMaterialSource* material = shape->MaterialSource();
    auto pending = FPending.find(material);
    if (pending != FPending.end()) {
      material->SetTexture(DecodePicture(pending->second));
      FPending.erase(pending);
    }
  }
  for (TFmxObject* child : object.Children()) ResolveVisible(*child);
}
