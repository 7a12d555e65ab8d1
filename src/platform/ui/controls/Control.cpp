#include "ui/controls/Control.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/commands/Menu.h"
#include "ui/controls/TabOrder.h"
#include "ui/style/StyleObject.h"

TControl::TControl(QWidget& widget) : Position([this] { Place(); }), FWidget(widget) {}

void TControl::Place() {
  // Edges are rounded, not the size, so neighbours that touch stay touching.
  const int left = static_cast<int>(std::lround(Position.X()));
  const int top = static_cast<int>(std::lround(Position.Y()));
  const int right = static_cast<int>(std::lround(Position.X() + FWidth));
  const int bottom = static_cast<int>(std::lround(Position.Y() + ShownHeight()));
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
  SetOwnOpacityOf(FWidget, opacity);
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

int TControl::TabOrder() const { return TabOrderOf(FWidget); }

void TControl::SetTabOrder(int order) {
  if (TabOrder() == order) return;
  SetTabOrderOf(FWidget, order);
}

TPopupMenu* TControl::PopupMenu() const { return PopupMenuOf(FWidget); }

void TControl::SetPopupMenu(TPopupMenu* menu) { SetPopupMenuOf(FWidget, menu); }
