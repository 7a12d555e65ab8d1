#include "ui/controls/Control.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/commands/Menu.h"
#include "ui/controls/TabOrder.h"
#include "ui/style/StyleObject.h"

namespace {

// The widget property that holds an element's own opacity; widgets without it count 1.
constexpr char kOpacityProperty[] = "heliora_opacity";

}  // namespace

float AbsoluteOpacityOf(const QWidget& widget) {
  float opacity = 1;
  for (const QWidget* w = &widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
    const QVariant own = w->property(kOpacityProperty);
    if (own.isValid()) opacity *= own.toFloat();
  }
  return opacity;
}

TControl::TControl(QWidget& widget) : Position([this] { Place(); }), FWidget(widget) {}

void TControl::Place() {
  // Edges are rounded, not the size, so neighbours that touch stay touching.
  const int left = static_cast<int>(std::lround(Position.X()));
  const int top = static_cast<int>(std::lround(Position.Y()));
  const int right = static_cast<int>(std::lround(Position.X() + FWidth));
  const int bottom = static_cast<int>(std::lround(Position.Y() + FHeight));
  FWidget.setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TControl::SetWidth(float v) {
  if (FWidth == v) return;
  FWidth = v;
  Place();
}

void TControl::SetHeight(float v) {
  if (FHeight == v) return;
  FHeight = v;
  Place();
}

void TControl::SetBounds(const QRectF& bounds) {
  FWidth = static_cast<float>(bounds.width());
  FHeight = static_cast<float>(bounds.height());
  Position.SetPoint({static_cast<float>(bounds.x()), static_cast<float>(bounds.y())});
  Place();
}

TAlignLayout TControl::Align() const { return AlignOf(FWidget); }

void TControl::SetAlign(TAlignLayout align) { SetAlignOf(FWidget, align); }

void TControl::SetVisible(bool visible) {
  FVisible = visible;
  FWidget.setVisible(visible);
}

void TControl::SetOpacity(float opacity) {
  opacity = std::clamp(opacity, 0.0f, 1.0f);
  if (FOpacity == opacity) return;
  FOpacity = opacity;
  FWidget.setProperty(kOpacityProperty, opacity);
  // Repaints the children too: their absolute opacity changed with it.
  FWidget.update();
}

void TControl::ApplyStyleObject(std::unique_ptr<TStyleObject> look) {
  delete FStyleObject;
  FStyleObject = look.release();
  if (FStyleObject) FStyleObject->AttachTo(FWidget);
  FWidget.update();
}

void TControl::SetHitTest(bool on) {
  FHitTest = on;
  FWidget.setAttribute(Qt::WA_TransparentForMouseEvents, !on);
}

void TControl::SetTabOrder(int order) {
  if (FTabOrder == order) return;
  FTabOrder = order;
  ApplyTabOrder(*FWidget.window());
}

TPopupMenu* TControl::PopupMenu() const { return PopupMenuOf(FWidget); }

void TControl::SetPopupMenu(TPopupMenu* menu) { SetPopupMenuOf(FWidget, menu); }
