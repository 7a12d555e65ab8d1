// The settings and events of a window itself in its definition.
#include "ui/application/Components.h"
#include "ui/application/Form.h"
#include "ui/definition/SettingValues.h"
#include "ui/definition/TypedHandler.h"

namespace {

// ORs one flag per name into a set that starts default-constructed, so the order of names does not
// matter: SystemMenu and Minimize together give those two flags without Maximize, and an empty
// list adds none.
TBorderIcons BorderIconsValue(const QVariant& value) {
  TBorderIcons icons;
  for (const QString& name : StringListValue(value)) {
    icons |= EnumValue<TBorderIcon>(name, {{"SystemMenu", TBorderIcon::SystemMenu},
                                           {"Minimize", TBorderIcon::Minimize},
                                           {"Maximize", TBorderIcon::Maximize}});
  }
  return icons;
}

// Each setter here copies the form's current fill, changes one field and hands the whole back
// through SetFill. The copy matters: starting from a fresh TFill would wipe what the settings
// applied before it had stored.
void AddFillSettings(TElementClass& cls) {
  AddSetting<TForm>(cls, "Fill.Kind", [](TForm& form, const QVariant& v) {
    TFill fill = form.Fill();
    fill.Kind = EnumValue<TBrushKind>(v, {{"None", TBrushKind::None},
                                          {"Bitmap", TBrushKind::Bitmap},
                                          {"Gradient", TBrushKind::Gradient}});
    form.SetFill(fill);
  });
  AddSetting<TForm>(cls, "Fill.Gradient.StartPosition", [](TForm& form, const QVariant& v) {
    TFill fill = form.Fill();
    fill.GradientStart = PointValue(v);
    form.SetFill(fill);
  });
  AddSetting<TForm>(cls, "Fill.Gradient.StopPosition", [](TForm& form, const QVariant& v) {
    TFill fill = form.Fill();
    fill.GradientStop = PointValue(v);
    form.SetFill(fill);
  });
  // Appends a colour stop: a list of its offset, 0 to 1, and its ARGB colour.
  AddSetting<TForm>(cls, "Fill.Gradient.Point", [](TForm& form, const QVariant& v) {
    // A value that cannot be converted to a list comes out as an empty one, so it meets the same
    // fault as a list of the wrong length, before either part is read.
    const QVariantList parts = v.toList();
    if (parts.size() != 2) DefinitionFault(QStringLiteral("a gradient stop is not two values"));
    TFill fill = form.Fill();
    // A definition gives this setting once per stop, and the stops stay in the order applied.
    // fromRgba keeps the alpha byte, which QColor's plain QRgb constructor ignores: 0x80FF0000
    // becomes a half-transparent red.
    fill.GradientPoints.append({DoubleValue(parts[0]), QColor::fromRgba(ColorValue(parts[1]))});
    form.SetFill(fill);
  });
  AddSetting<TForm>(cls, "Fill.Bitmap", [](TForm& form, const QVariant& v) {
    TFill fill = form.Fill();
    fill.BitmapPath = StringValue(v);
    form.SetFill(fill);
  });
  AddSetting<TForm>(cls, "Fill.WrapMode", [](TForm& form, const QVariant& v) {
    TFill fill = form.Fill();
    fill.WrapMode = EnumValue<TWrapMode>(v, {{"TileStretch", TWrapMode::TileStretch}});
    form.SetFill(fill);
  });
}

void AddWindowSettings(TElementClass& cls) {
  AddSetting<TForm>(cls, "Caption",
                    [](TForm& f, const QVariant& v) { f.SetCaption(StringValue(v)); });
  AddSetting<TForm>(cls, "ClientWidth",
                    [](TForm& f, const QVariant& v) { f.SetClientWidth(IntValue(v)); });
  AddSetting<TForm>(cls, "ClientHeight",
                    [](TForm& f, const QVariant& v) { f.SetClientHeight(IntValue(v)); });
  AddSetting<TForm>(cls, "Position", [](TForm& f, const QVariant& v) {
    // Assigned to the member directly, where the size, caption and border settings go through a
    // setter of the form.
    f.Position = EnumValue<TFormPosition>(v, {{"Designed", TFormPosition::Designed},
                                              {"ScreenCenter", TFormPosition::ScreenCenter},
                                              {"MainFormCenter", TFormPosition::MainFormCenter}});
  });
  AddSetting<TForm>(cls, "FullScreen",
                    [](TForm& f, const QVariant& v) { f.SetFullScreen(BoolValue(v)); });
  AddSetting<TForm>(cls, "BorderStyle", [](TForm& f, const QVariant& v) {
    f.SetBorderStyle(EnumValue<TFormBorderStyle>(
        v, {{"Sizeable", TFormBorderStyle::Sizeable}, {"Single", TFormBorderStyle::Single}}));
  });
  AddSetting<TForm>(cls, "BorderIcons",
                    [](TForm& f, const QVariant& v) { f.SetBorderIcons(BorderIconsValue(v)); });
  // A reference's setter receives a pointer to an object of the stated type instead of a QVariant
  // to convert.
  AddReference<TForm, TStyleBook>(cls, "StyleBook",
                                  [](TForm& f, TStyleBook* book) { f.StyleBook = book; });
  AddReference<TForm, QWidget>(cls, "ActiveControl",
                               [](TForm& f, QWidget* control) { f.SetActiveControl(control); });
}

}  // namespace

void RegisterFormClass(TElementClasses& classes) {
  // A window takes the settings of any widget too (what a screen reader reads, among them).
  TElementClass& form = classes.Add("TForm", "TWidget");
  AddWindowSettings(form);
  AddFillSettings(form);
  AddNotifyEvent<TForm>(form, "OnCreate", &TForm::OnCreate);
  AddNotifyEvent<TForm>(form, "OnResize", &TForm::OnResize);
  // AddNotifyEvent fits handlers of the TNotifyEvent signature. A key handler has another one, so
  // it arrives wrapped in a TNotifyEvent and TypedHandlerOf takes the TKeyEvent out again.
  form.Events["OnKeyDown"] = [](const TElement& element, const TNotifyEvent& published) {
    auto* target = element.As<TForm>();
    const TKeyEvent* handler = TypedHandlerOf<TKeyEvent>(published);
    // Either pointer may be null: target when the element is not a TForm, handler when the
    // published one does not hold a TKeyEvent.
    if (!target || !handler)
      DefinitionFault(QStringLiteral("a handler of another signature bound to OnKeyDown"));
    // Assigns the handler itself, not the pointer, so the form keeps nothing that points into
    // published.
    target->OnKeyDown = *handler;
  };
}
