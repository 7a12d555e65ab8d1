#include "ui/accessible/LabelAccessible.h"

#include <QPointer>
#include <QTimer>

#include "ui/controls/Label.h"
#include "ui/input/ClickWatch.h"

TLabelAccessible::TLabelAccessible(TLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

bool TLabelAccessible::IsLink() const { return AnswersClicks(*widget()); }

QAccessible::Role TLabelAccessible::role() const {
  return IsLink() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State TLabelAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.linked = IsLink();
  return state;
}

// The text is read unless the label is given a name of its own.
QString TLabelAccessible::text(QAccessible::Text t) const {
  const QString own = QAccessibleWidget::text(t);
  if (t != QAccessible::Name || !own.isEmpty()) return own;
  return static_cast<const TLabel*>(widget())->Text();
}

QStringList TLabelAccessible::actionNames() const {
  QStringList names = QAccessibleWidget::actionNames();
  if (IsLink()) names << pressAction();
  return names;
}

// The click runs from the event loop, as a pointer's click does, not inside the screen
// reader's request.
void TLabelAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction() || !IsLink()) {
    QAccessibleWidget::doAction(actionName);
    return;
  }
  QTimer::singleShot(0, widget(), [label = QPointer<QWidget>(widget())] {
    if (label) Click(*label);
  });
}
