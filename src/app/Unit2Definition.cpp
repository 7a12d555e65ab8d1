// The window definition of the main window Form2: its settings, the 3D scene inside the
// view, the overlays and the non-visual components. Positions and sizes are logical
// pixels relative to the parent's top-left corner; 3D lengths are scene units (the
// globe has radius 5), angles degrees; colours ARGB.
#include <QPointF>
#include <QRectF>
#include <QVector3D>
#include <algorithm>
#include <iterator>
#include <utility>

#include "app/Unit2.h"

namespace {

constexpr unsigned kClaNull = 0x00000000;
constexpr unsigned kClaWhite = 0xFFFFFFFF;

TElementDefinition Globe() {
  return {"TSphere",
          "Sphere1",
          {{"Position", QVector3D(0, 0, 0)},
           {"Scale", QVector3D(10, 10, 10)},
           {"Width", 1.0f},
           {"Height", 1.0f},
           {"Depth", 1.0f},
           {"WrapMode", "Fit"},
           {"SubdivisionsAxes", 50},
           {"SubdivisionsHeight", 50},
           {"MaterialSource", Ref("LightMaterialSource1")},
           {"TwoSide", false},
           {"HitTest", false}},
          {},
          {{"TFloatAnimation",
            "FloatAnimation1",
            // The spin: one turn every 120 seconds, started by FormCreate.
            {{"PropertyName", "RotationAngle.Y"},
             {"StartValue", 0.0f},
             {"StopValue", -360.0f},
             {"Duration", 120.0f},
             {"Loop", true},
             {"StartFromCurrent", true},
             {"AnimationType", "In"},
             {"Interpolation", "Linear"},
             {"Enabled", false}}},
           {"TDisk",
            "Disk1",
            // The ring, in the globe's equatorial plane, 2.2 times its radius.
            {{"Scale", QVector3D(2.2f, 2.2f, 2.2f)},
             {"Width", 1.0f},
             {"Height", 0.001f},
             {"Depth", 1.0f},
             {"WrapMode", "Stretch"},
             {"SubdivisionsAxes", 50},
             {"SubdivisionsCap", 30},
             {"TwoSide", true},
             {"MaterialSource", Ref("TextureMaterialSource2")},
             {"HitTest", false}}}}};
}

// The view rig: turning it moves camera and light together around the globe.
TElementDefinition ViewRig() {
  return {
      "TDummy",
      "Dummy1",
      {{"Position", QVector3D(0, 0, 0)}},
      {},
      {{"TCamera",
        "Camera1",
        {{"Position", QVector3D(0, 0, -15)}, {"AngleOfView", 45.0f}, {"Target", Ref("Sphere1")}}},
       {"TLight",
        "Light1",
        {{"LightType", "Directional"},
         {"Color", kClaWhite},
         {"Position", QVector3D(0, 0, -30)},
         {"SpotCutOff", 180.0f},
         {"Enabled", true}}}}};
}

TElementDefinition NameCaption() {
  return {"TLabel",
          "Label1",
          {{"Align", "Top"},
           {"Height", 40.0f},
           {"Text", ""},
           {"TextSettings.HorzAlign", "Center"},
           {"TextSettings.VertAlign", "Center"},
           {"TextSettings.Font.Size", 22.0f},
           {"TextSettings.FontColor", 0xFFBABABAu},
           {"StyledSettings", QStringList{"Family"}},
           {"HitTest", false}}};
}

// The pointer handlers of the view; the data table binds them too (it takes no part in
// hit-testing, so they never fire there), the gesture handler only the view.
std::vector<TEventBinding> NavigationEvents(bool withGesture) {
  std::vector<TEventBinding> events{{"OnDblClick", "Viewport3D1DblClick"},
                                    {"OnMouseDown", "Viewport3D1MouseDown"},
                                    {"OnMouseMove", "Viewport3D1MouseMove"},
                                    {"OnMouseUp", "Viewport3D1MouseUp"},
                                    {"OnMouseWheel", "Viewport3D1MouseWheel"}};
  if (withGesture) events.push_back({"OnGesture", "Viewport3D1Gesture"});
  return events;
}

TElementDefinition View() {
  return {"TViewport3D",
          "Viewport3D1",
          {{"Align", "Client"},
           {"Color", kClaNull},
           {"Camera", Ref("Camera1")},
           {"PopupMenu", Ref("PopupMenu1")},
           // Its name follows the body shown (NameViewAndTable).
           {"AccessibleDescription",
            "Drag to turn the view and use the wheel to zoom; its context menu holds the "
            "program's commands"},
           {"Touch.InteractiveGestures", QStringList{"Zoom", "DoubleTap"}},
           {"Touch.GestureManager", Ref("GestureManager1")}},
          NavigationEvents(true),
          {Globe(), ViewRig(), NameCaption()}};
}

struct TBodyButton {
  const char* Name;
  const char* Caption;
  float X;
  float Y;
  int TabOrder;
};

// Two columns at x = 32 and 144, seven rows 40 apart; focus runs from Button14 to Button1.
constexpr TBodyButton kBodyButtons[] = {
    {"Button1", "Earth", 32, 144, 13},   {"Button2", "Mars", 32, 184, 12},
    {"Button3", "Jupiter", 32, 224, 11}, {"Button4", "Mercury", 32, 64, 10},
    {"Button5", "Neptune", 144, 64, 9},  {"Button6", "Saturn", 32, 264, 8},
    {"Button7", "Uranus", 144, 24, 7},   {"Button8", "Venus", 32, 104, 6},
    {"Button9", "Pluto", 144, 104, 5},   {"Button10", "Moon", 144, 144, 4},
    {"Button11", "Sun", 32, 24, 3},      {"Button12", "Enceladus", 144, 184, 2},
    {"Button13", "Io", 144, 224, 1},     {"Button14", "Europa", 144, 264, 0},
};

TElementDefinition BodyButton(const TBodyButton& button) {
  return {"TButton",
          button.Name,
          {{"Position", QPointF(button.X, button.Y)},
           {"Width", 80.0f},
           {"Height", 26.0f},
           {"Text", button.Caption},
           {"TextSettings.Font.Size", 14.0f},
           {"StyledSettings", QStringList{"Family", "Style", "FontColor"}},
           {"TabOrder", button.TabOrder}},
          {{"OnClick", QString(button.Name) + "Click"}}};
}

// A screen reader reads the buttons column by column, each from the top down.
QStringList ButtonReadingOrder() {
  std::vector<TBodyButton> buttons(std::begin(kBodyButtons), std::end(kBodyButtons));
  std::sort(buttons.begin(), buttons.end(), [](const TBodyButton& a, const TBodyButton& b) {
    return std::pair(a.X, a.Y) < std::pair(b.X, b.Y);
  });
  QStringList names;
  for (const TBodyButton& button : buttons) names << button.Name;
  return names;
}

TElementDefinition ButtonPanel() {
  TElementDefinition panel{"TPanel",
                           "Panel1",
                           {{"Position", QPointF(40, 40)},
                            {"Width", 257.0f},
                            {"Height", 314.0f},
                            {"Opacity", 0.8f},
                            {"StyleLookup", "Panel1Style1"},
                            {"TabOrder", 2},
                            {"AccessibleName", "Bodies"},
                            {"AccessibleOrder", ButtonReadingOrder()}}};
  for (const TBodyButton& button : kBodyButtons) panel.Children.push_back(BodyButton(button));
  return panel;
}

// A column of the data table; FormResize replaces its x before the window is first shown.
TElementDefinition TableColumn(const char* name, const char* horizontalAlign) {
  return {"TText",
          name,
          {{"Position", QPointF(0, 40)},
           {"Width", 200.0f},
           {"Height", 300.0f},
           {"TextSettings.HorzAlign", horizontalAlign},
           {"TextSettings.VertAlign", "Leading"},
           {"TextSettings.Font.Family", "Default"},
           {"TextSettings.Font.Size", 18.0f},
           {"TextSettings.FontColor", kClaWhite},
           {"TextSettings.WordWrap", true},
           {"TextSettings.Trimming", "Character"},
           {"HitTest", false},
           {"Visible", false},
           {"PopupMenu", Ref("PopupMenu1")}},
          NavigationEvents(false)};
}

TElementDefinition Styles() {
  return {"TStyleBook",
          "StyleBook1",
          {{"Style", QStringList{""}},
           {"Style",
            QStringList{"Windows 8 Desktop", "Panel1Style1", "Buttonstyle", "SpeedButtonstyle"}},
           {"Style", QStringList{"AndroidL Light", "Panelstyle", "Buttonstyle"}}}};
}

std::vector<TElementDefinition> Materials() {
  return {{"TTextureMaterialSource",
           "TextureMaterialSource2",
           {{"Texture", ":/heliora/ring-saturn.png"}}},
          {"TLightMaterialSource",
           "LightMaterialSource1",
           {{"Diffuse", 0xFFA4A4A4u},
            {"Ambient", 0xFF585858u},
            {"Emissive", kClaNull},
            {"Specular", kClaNull},
            {"Shininess", 30}}},
          {"TTextureMaterialSource",
           "TextureMaterialSource1",
           {{"Texture", ":/heliora/ring-uranus.png"}}}};
}

TElementDefinition MenuItem(const char* name, const char* text, bool checked) {
  return {"TMenuItem",
          name,
          {{"Text", text}, {"IsChecked", checked}, {"AutoCheck", false}},
          {{"OnClick", QStringLiteral("%1Click").arg(QLatin1String(name))}}};
}

// Top to bottom; the switches start with the marks of the state first shown.
TElementDefinition ContextMenu() {
  return {"TPopupMenu",
          "PopupMenu1",
          {},
          {},
          {MenuItem("MenuItem1", "Auto-rotate", true), MenuItem("MenuItem2", "Show names", true),
           MenuItem("MenuItem3", "Show info", false), MenuItem("MenuItem5", "Full screen", true),
           MenuItem("MenuItem7", "Screenshot", false), MenuItem("MenuItem6", "About", false),
           MenuItem("MenuItem4", "Exit", false)}};
}

TElementDefinition ScreenshotDialog() {
  return {"TSaveDialog",
          "SaveDialog1",
          {{"DefaultExt", "jpg"},
           {"Filter", "jpg|*.jpg|bmp|*.bmp"},
           {"FilterIndex", 1},
           {"FileName", ""}}};
}

// Entry i is the map of body i, a whole 2048 x 1024 picture named "Item i"; the pictures
// are stored in the order of their names' text, so entries must find them by name.
TElementDefinition BodyMaps() {
  TElementDefinition list{"TImageList", "ImageList1"};
  for (int item : {0, 1, 10, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}) {
    list.Settings.push_back(
        {"Source", QStringList{QStringLiteral("Item %1").arg(item),
                               QStringLiteral(":/heliora/maps/item-%1.png").arg(item)}});
  }
  for (int entry = 0; entry < 14; ++entry) {
    const QVariantList layer{QStringLiteral("Item %1").arg(entry), QRectF(0, 0, 2048, 1024)};
    list.Settings.push_back({"Entry", QVariantList{QVariant(layer)}});
  }
  return list;
}

TFormDefinition MakeDefinition() {
  TFormDefinition definition;
  definition.Settings = {{"Caption", "Heliora 3D"},
                         {"ClientWidth", 1044},
                         {"ClientHeight", 829},
                         {"Position", "ScreenCenter"},
                         {"FullScreen", true},
                         {"Fill.Kind", "Bitmap"},
                         {"Fill.Bitmap", ":/heliora/background.png"},
                         {"Fill.WrapMode", "TileStretch"},
                         {"StyleBook", Ref("StyleBook1")},
                         // The focus starts on the button of the body shown first, Earth's.
                         {"ActiveControl", Ref("Button1")}};
  definition.Events = {
      {"OnCreate", "FormCreate"}, {"OnResize", "FormResize"}, {"OnKeyDown", "FormKeyDown"}};
  // A screen reader reads the two columns as one table, a row for each label and its value;
  // its name follows the body shown (NameViewAndTable).
  TElementDefinition labels = TableColumn("Text1", "Trailing");
  labels.Settings.push_back({"AccessibleNextColumn", Ref("Text2")});
  definition.Elements = {View(), ButtonPanel(), labels, TableColumn("Text2", "Leading"), Styles()};
  for (TElementDefinition& material : Materials()) definition.Elements.push_back(material);
  definition.Elements.push_back(ContextMenu());
  definition.Elements.push_back(ScreenshotDialog());
  definition.Elements.push_back({"TGestureManager", "GestureManager1", {{"Sensitivity", 80}}});
  definition.Elements.push_back(BodyMaps());
  return definition;
}

}  // namespace

const TFormDefinition& TForm2::Definition() const {
  static const TFormDefinition definition = MakeDefinition();
  return definition;
}
