#pragma once

#include <QObject>
#include <QString>
#include <map>

class TFmxObject;
class TMaterialSource;
class TViewport3D;

// Material pictures decoded just before the first frame that draws them, not when the
// window is built: each paint of a watched 3D view first gives the materials of its
// visible shapes their pending pictures.
class TDeferredTextures : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The picture at path (a resource path) becomes material's texture when first needed.
  void Defer(TMaterialSource& material, const QString& path);
  void Watch(TViewport3D& view);

  bool IsPending(const TMaterialSource& material) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ResolveVisible(TFmxObject& object);

  std::map<const TMaterialSource*, QString> FPending;
};
