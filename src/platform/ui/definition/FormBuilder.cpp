#include "ui/definition/FormBuilder.h"

#include <map>

#include "ui/definition/ElementClass.h"
#include "ui/application/Form.h"
#include "ui/view/Viewport3D.h"

namespace {

const TElementClasses& Classes() { return TElementClasses::Instance(); }

class TFormBuilder : public TBuildContext {
 public:
  explicit TFormBuilder(TForm& form) : FForm(form) {}

  void Build(const TFormDefinition& definition);
  TElement Find(const QString& name) const override;

 private:
  TElement FormElement() const { return {nullptr, &FForm}; }
  void Make(const TElementDefinition& definition, const TElement& parent);
  TElement Attach(TMade made, const QString& name, const TElement& parent);
  TFmxObject& SceneOwner(const TElement& parent, const QString& name);
  void ApplySettings(const QString& className, const TElement& element,
                     const std::vector<TSetting>& settings);
  void BindEvents(const QString& className, const TElement& element,
                  const std::vector<TEventBinding>& events);
  void ApplyTree(const TElementDefinition& definition);

  TForm& FForm;
  std::map<QString, TElement> FElements;
};

void TFormBuilder::Build(const TFormDefinition& definition) {
  for (const TElementDefinition& element : definition.Elements) Make(element, FormElement());
  const QStringList missing = FForm.Published().UnassignedFields();
  if (!missing.isEmpty()) DefinitionFault("no element for the fields " + missing.join(u", "));
  ApplySettings("TForm", FormElement(), definition.Settings);
  for (const TElementDefinition& element : definition.Elements) ApplyTree(element);
  BindEvents("TForm", FormElement(), definition.Events);
}

TElement TFormBuilder::Find(const QString& name) const {
  auto found = FElements.find(name);
  if (found == FElements.end()) DefinitionFault("no element named " + name);
  return found->second;
}

void TFormBuilder::Make(const TElementDefinition& definition, const TElement& parent) {
  const TElementClass* cls = Classes().Find(definition.ClassName);
  if (!cls || !cls->Make) DefinitionFault("no element class " + definition.ClassName);
  if (definition.Name.isEmpty() || FElements.count(definition.Name)) {
    DefinitionFault("a missing or repeated element name: " + definition.Name);
  }
  QWidget* parentWidget = qobject_cast<QWidget*>(parent.QtObject);
  const TElement element = Attach(cls->Make(parentWidget), definition.Name, parent);
  FElements[definition.Name] = element;
  if (FForm.Published().AssignField(definition.Name, element) ==
      TPublished::TFieldResult::WrongType) {
    DefinitionFault("the field " + definition.Name + " is of another class");
  }
  for (const TElementDefinition& child : definition.Children) Make(child, element);
}

TElement TFormBuilder::Attach(TMade made, const QString& name, const TElement& parent) {
  if (made.Object) {
    made.Object->SetName(name);
    return {SceneOwner(parent, name).AddChild(std::move(made.Object)), nullptr};
  }
  QObject* object = made.QtObject;
  object->setObjectName(name);
  if (!object->isWidgetType()) {
    object->setParent(parent.QtObject ? parent.QtObject : &FForm);
  } else if (!object->parent()) {
    DefinitionFault("the 2D element " + name + " is not inside a widget");
  }
  return {nullptr, object};
}

// 3D elements go inside their 3D parent or the view's scene; materials and animations
// at the top belong to the window.
TFmxObject& TFormBuilder::SceneOwner(const TElement& parent, const QString& name) {
  if (parent.Object) return *parent.Object;
  if (auto* view = parent.As<TViewport3D>()) return view->Scene();
  if (parent.QtObject == &FForm) return FForm.Components();
  DefinitionFault("the scene element " + name + " is inside a 2D element");
}

void TFormBuilder::ApplyTree(const TElementDefinition& definition) {
  const TElement element = FElements.at(definition.Name);
  ApplySettings(definition.ClassName, element, definition.Settings);
  BindEvents(definition.ClassName, element, definition.Events);
  for (const TElementDefinition& child : definition.Children) ApplyTree(child);
}

void TFormBuilder::ApplySettings(const QString& className, const TElement& element,
                                 const std::vector<TSetting>& settings) {
  for (const TSetting& setting : settings) {
    const TSetter* setter = Classes().FindSetting(className, setting.Name);
    if (!setter) DefinitionFault(className + " has no setting " + setting.Name);
    (*setter)(element, setting.Value, *this);
  }
}

void TFormBuilder::BindEvents(const QString& className, const TElement& element,
                              const std::vector<TEventBinding>& events) {
  for (const TEventBinding& binding : events) {
    const TEventBinder* binder = Classes().FindEvent(className, binding.Event);
    if (!binder) DefinitionFault(className + " has no event " + binding.Event);
    const TNotifyEvent* handler = FForm.Published().FindMethod(binding.Handler);
    if (!handler) DefinitionFault("no published handler " + binding.Handler);
    (*binder)(element, *handler);
  }
}

}  // namespace

void BuildForm(TForm& form, const TFormDefinition& definition) {
  TFormBuilder(form).Build(definition);
}
