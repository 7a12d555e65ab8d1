/*
 * Registers the 3D classes that a window's definition can name, with the settings and references
 * each one takes. RegisterSceneClasses runs one function per group; each adds its classes by name,
 * base and maker, then attaches lambdas that convert a QVariant and hand it to the element.
 * Settings shared by several classes sit on a base entry, such as TControl3D or TShape3D. Each
 * reference returned by Add is used up before the next Add call, so nothing here relies on it
 * staying valid after the table grows.
 */
#include "ui/view/SceneClasses.h"

#include "anim/AnimationType.h"
#include "anim/FloatAnimation.h"
#include "scene/Camera.h"
#include "scene/Disk.h"
#include "scene/Dummy.h"
#include "scene/Light.h"
#include "scene/MaterialSource.h"
#include "scene/Sphere.h"
#include "ui/definition/SettingValues.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

// Builds the maker for a class that is not a widget. T must have a default constructor, as the
// settings are applied to the object after it is made.
template <class T>
TMaker MakeObject() {
  // The parent widget is ignored. The object leaves through TMade's owning member, and the widget
  // member stays null.
  return [](QWidget*) { return TMade{std::make_unique<T>(), nullptr}; };
}

void AddControl3D(TElementClasses& classes) {
  // No maker is passed: the entry is there for the settings that the classes based on it share. A
  // TSphere takes Position from here, TwoSide from TShape3D and SubdivisionsHeight from its own
  // entry.
  TElementClass& cls = classes.Add("TControl3D", {});
  AddSetting<TControl3D>(cls, "Position", [](TControl3D& e, const QVariant& v) {
    const QVector3D p = Vector3DValue(v);
    e.Position.SetPoint(p.x(), p.y(), p.z());
  });
  // Assigned X, then Y, then Z: each turns the element about its own axis.
  AddSetting<TControl3D>(cls, "RotationAngle", [](TControl3D& e, const QVariant& v) {
    // Turns about the element's own axes do not commute: (90, 90, 0) applied Y first would end in
    // another pose, so these three calls must keep their order.
    const QVector3D a = Vector3DValue(v);
    e.RotationAngle.SetX(a.x());
    e.RotationAngle.SetY(a.y());
    e.RotationAngle.SetZ(a.z());
  });
  AddSetting<TControl3D>(cls, "Scale", [](TControl3D& e, const QVariant& v) {
    const QVector3D s = Vector3DValue(v);
    e.Scale.SetPoint(s.x(), s.y(), s.z());
  });
  AddSetting<TControl3D>(cls, "Width",
                         [](TControl3D& e, const QVariant& v) { e.SetWidth(FloatValue(v)); });
  AddSetting<TControl3D>(cls, "Height",
                         [](TControl3D& e, const QVariant& v) { e.SetHeight(FloatValue(v)); });
  AddSetting<TControl3D>(cls, "Depth",
                         [](TControl3D& e, const QVariant& v) { e.SetDepth(FloatValue(v)); });
  AddSetting<TControl3D>(cls, "Visible",
                         [](TControl3D& e, const QVariant& v) { e.SetVisible(BoolValue(v)); });
  AddSetting<TControl3D>(cls, "Opacity",
                         [](TControl3D& e, const QVariant& v) { e.SetOpacity(FloatValue(v)); });
}

void AddShapes(TElementClasses& classes) {
  TElementClass& shape = classes.Add("TShape3D", "TControl3D");
  // A reference names another element instead of holding a value, so its lambda gets a typed
  // pointer and needs no conversion from QVariant.
  AddReference<TShape3D, TMaterialSource>(
      shape, "MaterialSource", [](TShape3D& e, TMaterialSource* m) { e.SetMaterialSource(m); });
  AddSetting<TShape3D>(shape, "TwoSide",
                       [](TShape3D& e, const QVariant& v) { e.TwoSide = BoolValue(v); });
  AddSetting<TShape3D>(shape, "HitTest",
                       [](TShape3D& e, const QVariant& v) { e.HitTest = BoolValue(v); });
  AddSetting<TShape3D>(shape, "WrapMode", [](TShape3D& e, const QVariant& v) {
    // The table ties the spelling in a definition to the enumerator. A value added to
    // TMeshWrapMode has no spelling until it gets a row here.
    e.WrapMode = EnumValue<TMeshWrapMode>(v, {{"Original", TMeshWrapMode::Original},
                                              {"Fit", TMeshWrapMode::Fit},
                                              {"Stretch", TMeshWrapMode::Stretch}});
  });
  TElementClass& sphere = classes.Add("TSphere", "TShape3D", MakeObject<TSphere>());
  AddSetting<TSphere>(sphere, "SubdivisionsAxes",
                      [](TSphere& e, const QVariant& v) { e.SetSubdivisionsAxes(IntValue(v)); });
  AddSetting<TSphere>(sphere, "SubdivisionsHeight",
                      [](TSphere& e, const QVariant& v) { e.SetSubdivisionsHeight(IntValue(v)); });
  // SubdivisionsAxes is added for the disk as well as for the sphere, because it is no setting of
  // TShape3D: each lambda calls its own class's setter.
  TElementClass& disk = classes.Add("TDisk", "TShape3D", MakeObject<TDisk>());
  AddSetting<TDisk>(disk, "SubdivisionsAxes",
                    [](TDisk& e, const QVariant& v) { e.SetSubdivisionsAxes(IntValue(v)); });
  AddSetting<TDisk>(disk, "SubdivisionsCap",
                    [](TDisk& e, const QVariant& v) { e.SetSubdivisionsCap(IntValue(v)); });
}

void AddRig(TElementClasses& classes) {
  // Has no settings of its own; what can be set on it comes from TControl3D.
  classes.Add("TDummy", "TControl3D", MakeObject<TDummy>());
  TElementClass& camera = classes.Add("TCamera", "TControl3D", MakeObject<TCamera>());
  AddSetting<TCamera>(camera, "AngleOfView",
                      [](TCamera& e, const QVariant& v) { e.SetAngleOfView(FloatValue(v)); });
  // Typed as TControl3D, so a TDummy can be named as the target as well as a TSphere.
  AddReference<TCamera, TControl3D>(camera, "Target",
                                    [](TCamera& e, TControl3D* t) { e.SetTarget(t); });
  TElementClass& light = classes.Add("TLight", "TControl3D", MakeObject<TLight>());
  AddSetting<TLight>(light, "LightType", [](TLight& e, const QVariant& v) {
    e.LightType = EnumValue<TLightType>(v, {{"Directional", TLightType::Directional},
                                            {"Point", TLightType::Point},
                                            {"Spot", TLightType::Spot}});
  });
  AddSetting<TLight>(light, "Color", [](TLight& e, const QVariant& v) { e.Color = ColorValue(v); });
  // Stored whatever LightType is at the time, so a definition may give the two in either order.
  AddSetting<TLight>(light, "SpotCutOff",
                     [](TLight& e, const QVariant& v) { e.SpotCutOff = FloatValue(v); });
  AddSetting<TLight>(light, "Enabled",
                     [](TLight& e, const QVariant& v) { e.Enabled = BoolValue(v); });
}

void AddMaterials(TElementClasses& classes) {
  // Texture sits on the base so that both material classes below take it, while the colours belong
  // to the lit one alone.
  TElementClass& material = classes.Add("TMaterialSource", {});
  // A resource path; the picture is decoded ahead, or by the first frame that draws it.
  AddSetting<TMaterialSource>(material, "Texture", [](TMaterialSource& e, const QVariant& v) {
    e.SetTexture(TPictureDecoder::Shared().Ahead(StringValue(v)));
  });
  classes.Add("TTextureMaterialSource", "TMaterialSource", MakeObject<TTextureMaterialSource>());
  TElementClass& lit =
      classes.Add("TLightMaterialSource", "TMaterialSource", MakeObject<TLightMaterialSource>());
  AddSetting<TLightMaterialSource>(lit, "Diffuse", [](TLightMaterialSource& e, const QVariant& v) {
    e.Diffuse = ColorValue(v);
  });
  AddSetting<TLightMaterialSource>(lit, "Ambient", [](TLightMaterialSource& e, const QVariant& v) {
    e.Ambient = ColorValue(v);
  });
  AddSetting<TLightMaterialSource>(lit, "Emissive", [](TLightMaterialSource& e, const QVariant& v) {
    e.Emissive = ColorValue(v);
  });
  AddSetting<TLightMaterialSource>(lit, "Specular", [](TLightMaterialSource& e, const QVariant& v) {
    e.Specular = ColorValue(v);
  });
  AddSetting<TLightMaterialSource>(
      lit, "Shininess",
      [](TLightMaterialSource& e, const QVariant& v) { e.Shininess = IntValue(v); });
}

void AddFloatAnimation(TElementClasses& classes) {
  // Registered without a base, so none of the TControl3D settings, such as Visible or Opacity,
  // apply to an animation.
  TElementClass& cls = classes.Add("TFloatAnimation", {}, MakeObject<TFloatAnimation>());
  // Kept as text: nothing at this point checks that it names a property of the animated element.
  AddSetting<TFloatAnimation>(cls, "PropertyName", [](TFloatAnimation& e, const QVariant& v) {
    e.PropertyName = StringValue(v);
  });
  AddSetting<TFloatAnimation>(cls, "StartValue", [](TFloatAnimation& e, const QVariant& v) {
    e.StartValue = FloatValue(v);
  });
  AddSetting<TFloatAnimation>(
      cls, "StopValue", [](TFloatAnimation& e, const QVariant& v) { e.StopValue = FloatValue(v); });
  AddSetting<TFloatAnimation>(
      cls, "Duration", [](TFloatAnimation& e, const QVariant& v) { e.Duration = FloatValue(v); });
  AddSetting<TFloatAnimation>(cls, "Loop",
                              [](TFloatAnimation& e, const QVariant& v) { e.Loop = BoolValue(v); });
  // Only stores the flag and leaves StartValue as it is, so the order of the two settings does not
  // matter here.
  AddSetting<TFloatAnimation>(cls, "StartFromCurrent", [](TFloatAnimation& e, const QVariant& v) {
    e.StartFromCurrent = BoolValue(v);
  });
  AddSetting<TFloatAnimation>(cls, "AnimationType", [](TFloatAnimation& e, const QVariant& v) {
    e.AnimationType = EnumValue<TAnimationType>(v, {{"In", TAnimationType::In},
                                                    {"Out", TAnimationType::Out},
                                                    {"InOut", TAnimationType::InOut}});
  });
  AddSetting<TFloatAnimation>(cls, "Interpolation", [](TFloatAnimation& e, const QVariant& v) {
    // Linear is the one spelling accepted by this table; another interpolation needs its own row.
    e.Interpolation = EnumValue<TInterpolationType>(v, {{"Linear", TInterpolationType::Linear}});
  });
  // The one animation setting that calls a method instead of assigning a member. TLight's Enabled,
  // by contrast, is assigned directly.
  AddSetting<TFloatAnimation>(
      cls, "Enabled", [](TFloatAnimation& e, const QVariant& v) { e.SetEnabled(BoolValue(v)); });
}

void AddViewport(TElementClasses& classes) {
  // The one class here that is a widget, so its maker does the reverse of MakeObject: it passes
  // the parent on, leaves the owning member null and returns the view as a raw pointer, since in
  // Qt a parent widget deletes its children.
  TElementClass& cls = classes.Add("TViewport3D", "TWidget", [](QWidget* parent) {
    return TMade{nullptr, new TViewport3D(parent)};
  });
  // Gives the scene object inside the view by reference, not a copy. The result of As is
  // dereferenced directly, so this may be called only for an element that is a TViewport3D.
  cls.SceneOf = [](const TElement& view) -> TFmxObject& { return view.As<TViewport3D>()->Scene(); };
  AddSetting<TViewport3D>(cls, "Color",
                          [](TViewport3D& e, const QVariant& v) { e.SetColor(ColorValue(v)); });
  AddReference<TViewport3D, TCamera>(cls, "Camera",
                                     [](TViewport3D& e, TCamera* c) { e.SetCamera(c); });
}

}  // namespace

// The order puts each 3D base ahead of the classes that name it: TControl3D before the shapes, the
// camera and the light, TShape3D before TSphere and TDisk, TMaterialSource before its two kinds.
void RegisterSceneClasses(TElementClasses& classes) {
  AddControl3D(classes);
  AddShapes(classes);
  AddRig(classes);
  AddMaterials(classes);
  AddFloatAnimation(classes);
  AddViewport(classes);
}
