#include "ui/controls/TabOrder.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

namespace {

constexpr char kTabOrderProperty[] = "heliora_tab_order";

int SortKey(QWidget* widget) {
  const int order = TabOrderOf(*widget);
  return order >= 0 ? order : INT_MAX;
}

void CollectFocusable(QWidget& parent, std::vector<QWidget*>& chain) {
  auto children = parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  std::stable_sort(children.begin(), children.end(),
                   [](QWidget* a, QWidget* b) { return SortKey(a) < SortKey(b); });
  for (QWidget* child : children) {
    if (child->isWindow()) continue;
    if (child->focusPolicy() & Qt::TabFocus) chain.push_back(child);
    CollectFocusable(*child, chain);
  }
}

}  // namespace

void ApplyTabOrder(QWidget& window) {
  // The chain is a ring through the window. Qt orders only widgets that take focus, so
  // the window takes focus for the moment and anchors the first element right after it.
  std::vector<QWidget*> chain{&window};
  CollectFocusable(window, chain);
  const Qt::FocusPolicy policy = window.focusPolicy();
  window.setFocusPolicy(Qt::TabFocus);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
  window.setFocusPolicy(policy);
}

void SetTabOrderOf(QWidget& widget, int order) {
  widget.setProperty(kTabOrderProperty, order);
  ApplyTabOrder(*widget.window());
}

int TabOrderOf(const QWidget& widget) {
  const QVariant order = widget.property(kTabOrderProperty);
  return order.isValid() ? order.toInt() : -1;
}
