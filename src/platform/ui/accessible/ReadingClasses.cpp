#include "ui/accessible/ReadingClasses.h"

#include <QWidget>

#include "ui/accessible/Reading.h"
#include "ui/accessible/TextColumns.h"
#include "ui/controls/Text.h"
#include "ui/definition/SettingValues.h"

void RegisterReadingClasses(TElementClasses& classes) {
  TElementClass& widget = classes.Extend("TWidget");
  AddSetting<QWidget>(widget, "AccessibleName", [](QWidget& w, const QVariant& v) {
    SetAccessibleNameOf(w, StringValue(v));
  });
  AddSetting<QWidget>(widget, "AccessibleDescription", [](QWidget& w, const QVariant& v) {
    SetAccessibleDescriptionOf(w, StringValue(v));
  });
  AddSetting<QWidget>(widget, "AccessibleOrder", [](QWidget& w, const QVariant& v) {
    SetReadingOrderOf(w, StringListValue(v));
  });
  // Both texts are read as one table.
  AddReference<TText, TText>(classes.Extend("TText"), "AccessibleNextColumn",
                             [](TText& t, TText* next) { JoinTextColumns(t, *next); });
}
