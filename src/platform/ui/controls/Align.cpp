#include "ui/controls/Align.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace {

constexpr const char* kAlignProperty = "helioraAlign";

qreal OwnHeight(const QWidget& widget) {
  if (auto* element = dynamic_cast<const TAlignedBounds*>(&widget)) return element->Height();
  return widget.height();
}

void Place(QWidget& widget, const QRectF& rect) {
  if (auto* element = dynamic_cast<TAlignedBounds*>(&widget)) {
    element->SetBounds(rect);
  } else {
    widget.setGeometry(rect.toRect());
  }
}

}  // namespace

void SetAlignOf(QWidget& widget, TAlignLayout align) {
  widget.setProperty(kAlignProperty, static_cast<int>(align));
  if (QWidget* parent = widget.parentWidget()) RealignChildren(*parent);
}

TAlignLayout AlignOf(const QWidget& widget) {
  return static_cast<TAlignLayout>(widget.property(kAlignProperty).toInt());
}

void RealignChildren(QWidget& parent) {
  // The area that Top children have not taken yet, in the parent's logical pixels.
  qreal top = 0;
  const qreal width = parent.width(), height = parent.height();
  for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow()) continue;
    switch (AlignOf(*child)) {
      case TAlignLayout::Top: {
        const qreal own = OwnHeight(*child);
        Place(*child, QRectF(0, top, width, own));
        top = std::min(top + own, height);
        break;
      }
      case TAlignLayout::Client:
        Place(*child, QRectF(0, top, width, height - top));
        break;
      case TAlignLayout::None:
        break;
    }
    RealignChildren(*child);
  }
}
