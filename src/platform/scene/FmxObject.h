#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "scene/FloatProperty.h"

// The base of every element of a window: a name, a parent and the children it owns.
// Destroying an object destroys its children.
class TFmxObject {
 public:
  explicit TFmxObject(QString name = {});
  virtual ~TFmxObject();
  TFmxObject(const TFmxObject&) = delete;
  TFmxObject& operator=(const TFmxObject&) = delete;

  const QString& Name() const { return FName; }
  void SetName(const QString& name) { FName = name; }

  TFmxObject* Parent() const { return FParent; }
  const std::vector<TFmxObject*>& Children() const { return FChildren; }

  // Takes ownership of child and appends it after the existing children.
  template <class T>
  T* AddChild(std::unique_ptr<T> child) {
    T* raw = child.release();
    Adopt(raw);
    return raw;
  }
  // Detaches child and hands its ownership back to the caller.
  std::unique_ptr<TFmxObject> RemoveChild(TFmxObject* child);

  // Resolves a dotted property path ("RotationAngle.Y", "position.z"), names compared
  // without regard to case. An empty result when the path names no float property.
  TFloatProperty FindFloatProperty(const QString& path);

  // Asks for the view that shows this object to be drawn again; merged by the view.
  virtual void RequestRedraw();

 protected:
  // Resolves the path's parts from this object; subclasses add their own properties.
  virtual TFloatProperty ResolveFloatProperty(const QStringList& parts);

 private:
  void Adopt(TFmxObject* child);

  QString FName;
  TFmxObject* FParent = nullptr;
  std::vector<TFmxObject*> FChildren;
};
