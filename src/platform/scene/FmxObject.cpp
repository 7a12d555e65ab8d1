/*
 * Holds the element tree: a parent owns its children through raw pointers, deleting them in its
 * destructor or giving them up in RemoveChild. Redraw requests climb the parent links until an
 * override takes them.
 */
#include "scene/FmxObject.h"

#include <algorithm>

TFmxObject::TFmxObject(QString name) : FName(std::move(name)) {}

TFmxObject::~TFmxObject() {
  // Children detach themselves from FChildren as they go, so take the list first.
  auto children = std::move(FChildren);
  for (TFmxObject* child : children) {
    // With no parent set, the child's destructor skips its search among siblings.
    child->FParent = nullptr;
    delete child;
  }
  if (FParent) {
    auto& siblings = FParent->FChildren;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TFmxObject::Adopt(TFmxObject* child) {
  child->FParent = this;
  FChildren.push_back(child);
}

// Returns null and changes nothing when child is not a direct child.
std::unique_ptr<TFmxObject> TFmxObject::RemoveChild(TFmxObject* child) {
  auto found = std::find(FChildren.begin(), FChildren.end(), child);
  if (found == FChildren.end()) return nullptr;
  FChildren.erase(found);
  child->FParent = nullptr;
  return std::unique_ptr<TFmxObject>(child);
}

TFloatProperty TFmxObject::FindFloatProperty(const QString& path) {
  return ResolveFloatProperty(path.split(u'.'));
}

TFloatProperty TFmxObject::ResolveFloatProperty(const QStringList&) { return {}; }

// A tree whose root does not override this drops the request.
void TFmxObject::RequestRedraw() {
  if (FParent) FParent->RequestRedraw();
}
