#include "ui/controls/StyleApplication.h"

#include <QWidget>

#include "ui/controls/Control.h"
#include "ui/style/KnownLooks.h"
#include "ui/style/StyleBook.h"
#include "ui/style/StyleLookup.h"

void ApplyStyleBook(QWidget& window, TStyleBook& book) {
  book.ChooseStyle();
  const TStyleEntry* inForce = book.StyleInForce();
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    auto* control = dynamic_cast<TControl*>(widget);
    if (!control || !control->IsStyled()) continue;
    const TStyleSource source = LookupStyle(inForce, control->StyleLookup(),
                                            QString::fromLatin1(widget->metaObject()->className()));
    if (!source.FromSet) continue;
    // An object the platform cannot draw leaves the platform default look in place.
    if (auto look = MakeStyleObject(source.Platform, source.Name)) {
      control->ApplyStyleObject(std::move(look));
    }
  }
}
