#include "ui/controls/ControlClasses.h"

#include <QWidget>

#include "ui/commands/Menu.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Panel.h"
#include "ui/controls/ShadowEffect.h"
#include "ui/controls/Text.h"
#include "ui/definition/SettingValues.h"
#include "ui/input/ClickWatch.h"

namespace {

template <class T>
TMaker MakeWidget() {
  return [](QWidget* parent) { return TMade{nullptr, new T(parent)}; };
}

TTextAlign TextAlignValue(const QVariant& value) {
  return EnumValue<TTextAlign>(value, {{"Center", TTextAlign::Center},
                                       {"Leading", TTextAlign::Leading},
                                       {"Trailing", TTextAlign::Trailing}});
}

TStyledSettings StyledSettingsValue(const QVariant& value) {
  TStyledSettings styled;
  for (const QString& name : StringListValue(value)) {
    styled |= EnumValue<TStyledSetting>(name, {{"Family", TStyledSetting::Family},
                                               {"Size", TStyledSetting::Size},
                                               {"Style", TStyledSetting::Style},
                                               {"FontColor", TStyledSetting::FontColor}});
  }
  return styled;
}

// Settings that any widget takes, also those that are not 2D elements of this layer.
void AddWidget(TElementClasses& classes) {
  TElementClass& cls = classes.Add("TWidget", {});
  AddSetting<QWidget>(cls, "Align", [](QWidget& w, const QVariant& v) {
    SetAlignOf(w, EnumValue<TAlignLayout>(v, {{"None", TAlignLayout::None},
                                              {"Top", TAlignLayout::Top},
                                              {"Client", TAlignLayout::Client}}));
  });
  // The pointer's shape while over the element.
  AddSetting<QWidget>(cls, "Cursor", [](QWidget& w, const QVariant& v) {
    w.setCursor(EnumValue<Qt::CursorShape>(
        v, {{"crDefault", Qt::ArrowCursor}, {"crHandPoint", Qt::PointingHandCursor}}));
  });
  AddReference<QWidget, TPopupMenu>(cls, "PopupMenu",
                                    [](QWidget& w, TPopupMenu* m) { SetPopupMenuOf(w, m); });
}

void AddControl(TElementClasses& classes) {
  TElementClass& cls = classes.Add("TControl", "TWidget");
  AddSetting<TControl>(cls, "Position", [](TControl& c, const QVariant& v) {
    const QPointF p = PointValue(v);
    c.Position.SetPoint({static_cast<float>(p.x()), static_cast<float>(p.y())});
  });
  AddSetting<TControl>(cls, "Width",
                       [](TControl& c, const QVariant& v) { c.SetWidth(FloatValue(v)); });
  AddSetting<TControl>(cls, "Height",
                       [](TControl& c, const QVariant& v) { c.SetHeight(FloatValue(v)); });
  AddSetting<TControl>(cls, "Visible",
                       [](TControl& c, const QVariant& v) { c.SetVisible(BoolValue(v)); });
  AddSetting<TControl>(cls, "Opacity",
                       [](TControl& c, const QVariant& v) { c.SetOpacity(FloatValue(v)); });
  AddSetting<TControl>(cls, "HitTest",
                       [](TControl& c, const QVariant& v) { c.SetHitTest(BoolValue(v)); });
  AddSetting<TControl>(cls, "TabOrder",
                       [](TControl& c, const QVariant& v) { c.SetTabOrder(IntValue(v)); });
  AddSetting<TControl>(cls, "StyleLookup",
                       [](TControl& c, const QVariant& v) { c.SetStyleLookup(StringValue(v)); });
}

// Registers a text setting: edit(TTextSettings&, value).
template <class F>
void AddTextSetting(TElementClass& cls, const QString& name, F edit) {
  AddSetting<TTextControl>(cls, name, [edit](TTextControl& c, const QVariant& v) {
    TTextSettings settings = c.TextSettings();
    edit(settings, v);
    c.SetTextSettings(settings);
  });
}

void AddTextControl(TElementClasses& classes) {
  TElementClass& cls = classes.Add("TTextControl", "TControl");
  AddSetting<TTextControl>(cls, "Text",
                           [](TTextControl& c, const QVariant& v) { c.SetText(StringValue(v)); });
  AddTextSetting(cls, "TextSettings.Font.Family",
                 [](TTextSettings& s, const QVariant& v) { s.Family = StringValue(v); });
  AddTextSetting(cls, "TextSettings.Font.Size",
                 [](TTextSettings& s, const QVariant& v) { s.Size = FloatValue(v); });
  AddTextSetting(cls, "TextSettings.FontColor",
                 [](TTextSettings& s, const QVariant& v) { s.FontColor = ColorValue(v); });
  AddTextSetting(cls, "TextSettings.HorzAlign",
                 [](TTextSettings& s, const QVariant& v) { s.HorzAlign = TextAlignValue(v); });
  AddTextSetting(cls, "TextSettings.VertAlign",
                 [](TTextSettings& s, const QVariant& v) { s.VertAlign = TextAlignValue(v); });
  AddTextSetting(cls, "TextSettings.WordWrap",
                 [](TTextSettings& s, const QVariant& v) { s.WordWrap = BoolValue(v); });
  AddTextSetting(cls, "TextSettings.Trimming", [](TTextSettings& s, const QVariant& v) {
    s.Trimming = EnumValue<TTextTrimming>(
        v, {{"None", TTextTrimming::None}, {"Character", TTextTrimming::Character}});
  });
  AddTextSetting(cls, "StyledSettings", [](TTextSettings& s, const QVariant& v) {
    s.StyledSettings = StyledSettingsValue(v);
  });
}

void AddShadowEffect(TElementClasses& classes) {
  TElementClass& cls = classes.Add("TShadowEffect", {}, [](QWidget* element) {
    return TMade{nullptr, new TShadowEffect(element)};
  });
  AddSetting<TShadowEffect>(cls, "ShadowColor", [](TShadowEffect& e, const QVariant& v) {
    e.SetShadowColor(QColor::fromRgba(ColorValue(v)));
  });
  AddSetting<TShadowEffect>(
      cls, "Opacity", [](TShadowEffect& e, const QVariant& v) { e.SetOpacity(FloatValue(v)); });
  AddSetting<TShadowEffect>(
      cls, "Distance", [](TShadowEffect& e, const QVariant& v) { e.SetDistance(FloatValue(v)); });
  AddSetting<TShadowEffect>(
      cls, "Direction", [](TShadowEffect& e, const QVariant& v) { e.SetDirection(FloatValue(v)); });
  AddSetting<TShadowEffect>(
      cls, "Softness", [](TShadowEffect& e, const QVariant& v) { e.SetSoftness(FloatValue(v)); });
}

void AddElements(TElementClasses& classes) {
  TElementClass& label = classes.Add("TLabel", "TTextControl", MakeWidget<TLabel>());
  // A label answers clicks only when it takes part in hit-testing.
  label.Events["OnClick"] = [](const TElement& element, TNotifyEvent handler) {
    if (auto* widget = element.As<QWidget>()) WatchClicks(*widget, std::move(handler));
  };
  classes.Add("TText", "TTextControl", MakeWidget<TText>());
  classes.Add("TPanel", "TControl", MakeWidget<TPanel>());
  TElementClass& button = classes.Add("TButton", "TTextControl", MakeWidget<TButton>());
  AddNotifyEvent<TButton>(button, "OnClick", &TButton::OnClick);
  TElementClass& speed = classes.Add("TSpeedButton", "TTextControl", MakeWidget<TSpeedButton>());
  AddNotifyEvent<TSpeedButton>(speed, "OnClick", &TSpeedButton::OnClick);
  TElementClass& image = classes.Add("TImage", "TControl", MakeWidget<TImage>());
  // A resource path, decoded when the image is first drawn.
  AddSetting<TImage>(image, "Bitmap",
                     [](TImage& i, const QVariant& v) { i.SetBitmapPath(StringValue(v)); });
}

}  // namespace

void RegisterControlClasses(TElementClasses& classes) {
  AddWidget(classes);
  AddControl(classes);
  AddTextControl(classes);
  AddElements(classes);
  AddShadowEffect(classes);
}
