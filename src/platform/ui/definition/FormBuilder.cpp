/*
 * Builds a window in two passes over the same element tree. The first makes the elements, puts
 * them under their parents, records them by name and sets the published fields; the second applies
 * settings and binds events. References are looked up among the recorded names, so a setting can
 * name an element declared later. Faults end the program through DefinitionFault, so no step has
 * to undo a half-built window.
 */
#include "ui/definition/FormBuilder.h"

#include <map>

#include <QWidget>

#include "ui/definition/ElementClass.h"
#include "ui/definition/Published.h"

namespace {

// Serves one BuildForm call. It keeps references to the target and the classes, which must outlive
// it, and passes itself to the setters as their lookup context.
class TFormBuilder : public TBuildContext {
 public:
  TFormBuilder(const TBuildTarget& target, const TElementClasses& classes)
      : FTarget(target), FClasses(classes) {}

  void Build(const TFormDefinition& definition);
  TElement Find(const QString& name) const override;

 private:
  TElement FormElement() const { return {nullptr, &FTarget.Window}; }
  void Make(const TElementDefinition& definition, const TElement& parent,
            const QString& parentClass);
  TElement Attach(TMade made, const QString& name, const TElement& parent,
                  const QString& parentClass);
  TFmxObject& SceneOwner(const TElement& parent, const QString& parentClass, const QString& name);
  void ApplySettings(const QString& className, const TElement& element,
                     const std::vector<TSetting>& settings);
  void BindEvents(const QString& className, const TElement& element,
                  const std::vector<TEventBinding>& events);
  void ApplyTree(const TElementDefinition& definition);

  const TBuildTarget& FTarget;
  const TElementClasses& FClasses;
  // One flat map for the whole window, so names must be unique across all levels, not just among
  // siblings. The window itself is not entered, so a reference cannot name it.
  std::map<QString, TElement> FElements;
};

void TFormBuilder::Build(const TFormDefinition& definition) {
  for (const TElementDefinition& element : definition.Elements) {
    Make(element, FormElement(), "TForm");
  }
  // Can be checked only once the whole tree is made, as a field's element may sit at any depth.
  const QStringList missing = FTarget.Published.UnassignedFields();
  if (!missing.isEmpty()) DefinitionFault("no element for the fields " + missing.join(u", "));
  ApplySettings("TForm", FormElement(), definition.Settings);
  // Each element's events are bound right after its own settings, so handlers of earlier elements
  // are already in place while later elements get their settings. The window's own handlers come
  // last.
  for (const TElementDefinition& element : definition.Elements) ApplyTree(element);
  BindEvents("TForm", FormElement(), definition.Events);
}

TElement TFormBuilder::Find(const QString& name) const {
  auto found = FElements.find(name);
  if (found == FElements.end()) DefinitionFault("no element named " + name);
  return found->second;
}

void TFormBuilder::Make(const TElementDefinition& definition, const TElement& parent,
                        const QString& parentClass) {
  const TElementClass* cls = FClasses.Find(definition.ClassName);
  // A class that was only extended, or serves only as a base, has no maker and is refused like an
  // unknown one.
  if (!cls || !cls->Make) DefinitionFault("no element class " + definition.ClassName);
  if (definition.Name.isEmpty() || FElements.count(definition.Name)) {
    DefinitionFault("a missing or repeated element name: " + definition.Name);
  }
  // Null when the parent is a scene-side object or a component that is not a widget; the maker
  // then gets no parent widget.
  QWidget* parentWidget = qobject_cast<QWidget*>(parent.QtObject);
  const TElement element = Attach(cls->Make(parentWidget), definition.Name, parent, parentClass);
  FElements[definition.Name] = element;
  // Only a wrong type is a fault; an element without a published field of its name is fine.
  if (FTarget.Published.AssignField(definition.Name, element) ==
      TPublished::TFieldResult::WrongType) {
    DefinitionFault("the field " + definition.Name + " is of another class");
  }
  // Children come after their parent is made and recorded, since Attach needs the parent and a
  // child must not repeat its name.
  for (const TElementDefinition& child : definition.Children) {
    Make(child, element, definition.ClassName);
  }
}

TElement TFormBuilder::Attach(TMade made, const QString& name, const TElement& parent,
                              const QString& parentClass) {
  // The result has exactly one side set. A scene-side object is named while still held here, then
  // AddChild takes it over.
  if (made.Object) {
    made.Object->SetName(name);
    return {SceneOwner(parent, parentClass, name).AddChild(std::move(made.Object)), nullptr};
  }
  QObject* object = made.QtObject;
  object->setObjectName(name);
  if (!object->isWidgetType()) {
    // A component inside a scene-side element has no Qt parent to go to, so the window takes it.
    // The parent also deletes it, as Qt parents do.
    object->setParent(parent.QtObject ? parent.QtObject : &FTarget.Window);
  } else if (!object->parent()) {
    DefinitionFault("the 2D element " + name + " is not inside a widget");
  }
  return {nullptr, object};
}

// 3D elements go inside their 3D parent or the scene of the element that holds them (a 3D
// view); materials and animations at the top belong to the window.
TFmxObject& TFormBuilder::SceneOwner(const TElement& parent, const QString& parentClass,
                                     const QString& name) {
  // The order matters: a 3D parent comes first, then a scene function found for the parent's
  // class, and Components only for a window whose class has none. A material at the top of such a
  // window goes to Components, while one inside a plain 2D element is a fault.
  if (parent.Object) return *parent.Object;
  if (const TSceneOf* sceneOf = FClasses.FindSceneOf(parentClass)) return (*sceneOf)(parent);
  if (parent.QtObject == &FTarget.Window) return FTarget.Components;
  DefinitionFault("the scene element " + name + " is inside a 2D element");
}

// Runs after Make has recorded the whole tree, so the lookup by name cannot fail. A parent gets
// its settings and events before its children.
void TFormBuilder::ApplyTree(const TElementDefinition& definition) {
  const TElement element = FElements.at(definition.Name);
  ApplySettings(definition.ClassName, element, definition.Settings);
  BindEvents(definition.ClassName, element, definition.Events);
  for (const TElementDefinition& child : definition.Children) ApplyTree(child);
}

void TFormBuilder::ApplySettings(const QString& className, const TElement& element,
                                 const std::vector<TSetting>& settings) {
  // Applied strictly in the order written; a setting listed twice is applied twice.
  for (const TSetting& setting : settings) {
    const TSetter* setter = FClasses.FindSetting(className, setting.Name);
    if (!setter) DefinitionFault(className + " has no setting " + setting.Name);
    (*setter)(element, setting.Value, *this);
  }
}

void TFormBuilder::BindEvents(const QString& className, const TElement& element,
                              const std::vector<TEventBinding>& events) {
  for (const TEventBinding& binding : events) {
    const TEventBinder* binder = FClasses.FindEvent(className, binding.Event);
    if (!binder) DefinitionFault(className + " has no event " + binding.Event);
    // The binder receives its handler by value, so the element's event does not depend on the
    // published table's entry.
    const TNotifyEvent* handler = FTarget.Published.FindMethod(binding.Handler);
    if (!handler) DefinitionFault("no published handler " + binding.Handler);
    (*binder)(element, *handler);
  }
}

}  // namespace

void BuildForm(const TBuildTarget& target, const TFormDefinition& definition,
               const TElementClasses& classes) {
  TFormBuilder(target, classes).Build(definition);
}
