#pragma once

#include <QRectF>
#include <QString>
#include <memory>

#include "ui/controls/Align.h"
#include "ui/controls/Position.h"
#include "ui/kernel/Opacity.h"

class QWidget;
class TPopupMenu;
class TStyleObject;

// What every 2D element of this layer has beside its Qt widget: position and size as
// single-precision logical pixels (the widget sits at the rounded place), alignment,
// visibility, opacity, hit-testing, tab order among its siblings, a context menu, a
// style name and the look applied from a style set.
class TControl : public TAlignedBounds {
 public:
  explicit TControl(QWidget& widget);
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TPosition Position;

  float Width() const { return FWidth; }
  float Height() const override { return FHeight; }
  void SetWidth(float v);
  void SetHeight(float v);
  // Position and size at once; what alignment uses.
  void SetBounds(const QRectF& bounds) override;

  TAlignLayout Align() const;
  void SetAlign(TAlignLayout align);

  bool Visible() const { return FVisible; }
  // A hidden element is not drawn and takes no pointer input.
  void SetVisible(bool visible);

  // Own opacity, 0 to 1; see AbsoluteOpacityOf for how it is drawn.
  float Opacity() const { return FOpacity; }
  void SetOpacity(float opacity);

  // Off: pointer input passes through to what lies beneath.
  bool HitTest() const { return FHitTest; }
  void SetHitTest(bool on);

  // Keyboard focus moves among siblings in ascending tab order; -1 (the default) puts an
  // element after the ordered ones, in creation order.
  int TabOrder() const;
  void SetTabOrder(int order);

  TPopupMenu* PopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);

  // The name of the style entry that gives the element its look.
  const QString& StyleLookup() const { return FStyleLookup; }
  void SetStyleLookup(const QString& name) { FStyleLookup = name; }

  // Whether the element takes a look by style lookup; plain elements draw themselves.
  virtual bool IsStyled() const { return false; }
  // The look applied from a style set, the element's first child; null while the element
  // wears the platform default look.
  TStyleObject* StyleObject() const { return FStyleObject; }
  // Makes look the element's first child over its whole area, in place of the platform
  // default look.
  virtual void ApplyStyleObject(std::unique_ptr<TStyleObject> look);

 protected:
  QWidget& Widget() const { return FWidget; }
  // The height the widget is given: the element's own, unless what it shows needs more.
  virtual float ShownHeight() const { return FHeight; }
  // Places the widget anew, also after what ShownHeight depends on has changed.
  void Place();

 private:
  QWidget& FWidget;
  float FWidth = 0, FHeight = 0;
  bool FVisible = true;
  float FOpacity = 1;
  bool FHitTest = true;
  QString FStyleLookup;
  TStyleObject* FStyleObject = nullptr;
};
