#include "ui/application/ComponentClasses.h"

#include <QRectF>

#include "ui/application/Components.h"
#include "ui/commands/Menu.h"
#include "ui/definition/SettingValues.h"
#include "ui/picture/ImageList.h"

namespace {

template <class T>
TMaker MakeComponent() {
  return [](QWidget*) { return TMade{nullptr, new T()}; };
}

// A layer: a list of the source picture's name and the source area (QRectF).
TImageLayer LayerValue(const QVariant& value) {
  const QVariantList parts = value.toList();
  if (parts.size() != 2 || parts[1].metaType() != QMetaType::fromType<QRectF>()) {
    DefinitionFault(QStringLiteral("an image layer is not a name and a QRectF"));
  }
  return {StringValue(parts[0]), parts[1].toRectF()};
}

void AddImageList(TElementClasses& classes) {
  TElementClass& cls = classes.Add("TImageList", {}, MakeComponent<TImageList>());
  // Appends a source picture: a list of its name and its resource path.
  AddSetting<TImageList>(cls, "Source", [](TImageList& list, const QVariant& v) {
    const QStringList parts = StringListValue(v);
    if (parts.size() != 2)
      DefinitionFault(QStringLiteral("an image source is not a name and a path"));
    list.AddSource(parts[0], parts[1]);
  });
  // Appends an entry: a list of its layers.
  AddSetting<TImageList>(cls, "Entry", [](TImageList& list, const QVariant& v) {
    std::vector<TImageLayer> layers;
    for (const QVariant& layer : v.toList()) layers.push_back(LayerValue(layer));
    list.AddEntry(std::move(layers));
  });
}

void AddMenus(TElementClasses& classes) {
  classes.Add("TPopupMenu", {}, MakeComponent<TPopupMenu>());
  TElementClass& item = classes.Add("TMenuItem", {}, MakeComponent<TMenuItem>());
  AddSetting<TMenuItem>(item, "Text",
                        [](TMenuItem& i, const QVariant& v) { i.SetText(StringValue(v)); });
  AddSetting<TMenuItem>(item, "IsChecked",
                        [](TMenuItem& i, const QVariant& v) { i.SetIsChecked(BoolValue(v)); });
  AddSetting<TMenuItem>(item, "AutoCheck",
                        [](TMenuItem& i, const QVariant& v) { i.AutoCheck = BoolValue(v); });
  AddNotifyEvent<TMenuItem>(item, "OnClick", &TMenuItem::OnClick);
}

void AddDialogs(TElementClasses& classes) {
  TElementClass& save = classes.Add("TSaveDialog", {}, MakeComponent<TSaveDialog>());
  AddSetting<TSaveDialog>(save, "DefaultExt",
                          [](TSaveDialog& d, const QVariant& v) { d.DefaultExt = StringValue(v); });
  AddSetting<TSaveDialog>(save, "Filter",
                          [](TSaveDialog& d, const QVariant& v) { d.Filter = StringValue(v); });
  AddSetting<TSaveDialog>(save, "FilterIndex",
                          [](TSaveDialog& d, const QVariant& v) { d.FilterIndex = IntValue(v); });
  AddSetting<TSaveDialog>(save, "FileName",
                          [](TSaveDialog& d, const QVariant& v) { d.FileName = StringValue(v); });
}

void AddLooksAndGestures(TElementClasses& classes) {
  TElementClass& gestures = classes.Add("TGestureManager", {}, MakeComponent<TGestureManager>());
  AddSetting<TGestureManager>(gestures, "Sensitivity", [](TGestureManager& g, const QVariant& v) {
    g.Sensitivity = IntValue(v);
  });
  TElementClass& book = classes.Add("TStyleBook", {}, MakeComponent<TStyleBook>());
  // Appends a style entry: its platform, then the names of its style objects.
  AddSetting<TStyleBook>(book, "Style", [](TStyleBook& b, const QVariant& v) {
    QStringList parts = StringListValue(v);
    if (parts.isEmpty()) DefinitionFault(QStringLiteral("a style entry without a platform"));
    const QString platform = parts.takeFirst();
    b.Styles.push_back({platform, parts});
  });
}

}  // namespace

void RegisterComponentClasses(TElementClasses& classes) {
  AddImageList(classes);
  AddMenus(classes);
  AddDialogs(classes);
  AddLooksAndGestures(classes);
}
