#pragma once

#include <QStringList>
#include <functional>
#include <map>

#include "scene/FmxObject.h"

// An element with float properties of the test's choosing (single names, kept in lower
// case) that logs every write.
class TRecorder : public TFmxObject {
 public:
  using TFmxObject::TFmxObject;

  std::map<QString, float> Values;
  QStringList Writes;
  std::function<void(const QString&)> OnWrite;

 protected:
  TFloatProperty ResolveFloatProperty(const QStringList& parts) override {
    if (parts.size() != 1) return {};
    const QString name = parts[0].toLower();
    if (Values.find(name) == Values.end()) return {};
    return {[this, name] { return Values[name]; },
            [this, name](float v) {
              Values[name] = v;
              Writes << name;
              if (OnWrite) OnWrite(name);
            }};
  }
};
