#include "ui/accessible/AccessibleFactory.h"

#include <QAccessible>

#include "ui/accessible/ElementAccessible.h"
#include "ui/accessible/LabelAccessible.h"
#include "ui/accessible/Reading.h"
#include "ui/accessible/TextAccessible.h"
#include "ui/accessible/TextChange.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Text.h"
#include "ui/view/Viewport3D.h"

namespace {

// Qt asks with each class name of the object's class and its bases, the object's own
// first: this answers that first question, by the object's type, and leaves the others (the
// buttons among them) to Qt's own interfaces.
QAccessibleInterface* MakeInterface(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType() || className != object->metaObject()->className()) {
    return nullptr;
  }
  auto* widget = static_cast<QWidget*>(object);
  if (IsReadAsWindow(*widget)) return new TElementAccessible(widget, QAccessible::Window);
  if (qobject_cast<TViewport3D*>(widget))
    return new TElementAccessible(widget, QAccessible::Canvas);
  if (qobject_cast<TPanel*>(widget)) return new TElementAccessible(widget, QAccessible::Grouping);
  if (qobject_cast<TImage*>(widget)) return new TElementAccessible(widget, QAccessible::Graphic);
  if (auto* text = qobject_cast<TText*>(widget)) return new TTextAccessible(text);
  if (auto* label = qobject_cast<TLabel*>(widget)) return new TLabelAccessible(label);
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(MakeInterface);
    TText::ChangeAnnouncer = AnnounceTextChange;
    return true;
  }();
  Q_UNUSED(installed);
}
