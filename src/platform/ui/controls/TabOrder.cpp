#include "ui/controls/TabOrder.h"

#include <QWidget>
#include <algorithm>
#include <climits>
#include <vector>

#include "ui/controls/Control.h"

namespace {

int SortKey(QWidget* widget) {
  const auto* control = dynamic_cast<const TControl*>(widget);
  return control && control->TabOrder() >= 0 ? control->TabOrder() : INT_MAX;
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
