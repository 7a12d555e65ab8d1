/*
 * Keeps each widget's own opacity in a dynamic property and multiplies along the parents: 0.5
 * within 0.5 gives 0.25.
 */
#include "ui/kernel/Opacity.h"

#include <QVariant>
#include <QWidget>

namespace {

// The widget property that holds an element's own opacity.
constexpr char kOpacityProperty[] = "heliora_opacity";

}  // namespace

float AbsoluteOpacityOf(const QWidget& widget) {
  float opacity = 1;
  for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QVariant own = w->property(kOpacityProperty);
    // An unset property would convert to 0 and hide the widget.
    if (own.isValid()) opacity *= own.toFloat();
  }
  return opacity;
}

void SetOwnOpacityOf(QWidget& widget, float opacity) {
  widget.setProperty(kOpacityProperty, opacity);
}
