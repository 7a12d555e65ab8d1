#pragma once

#include <QRectF>
#include <QString>

#include "Align.h"
#include "Position.h"

class QWidget;
class TPopupMenu;

// What every 2D element of this layer has beside its Qt widget: position and size as
// single-precision logical pixels (the widget sits at the rounded place), alignment,
// visibility, opacity (applied to the element together with its children), hit-testing,
// tab order among its siblings, a context menu and a style name.
class TControl {
 public:
  explicit TControl(QWidget& widget);
  virtual ~TControl() = default;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TPosition Position;

  float Width() const { return FWidth; }
  float Height() const { return FHeight; }
  void SetWidth(float v);
  void SetHeight(float v);
  // Position and size at once; what alignment uses.
  void SetBounds(const QRectF& bounds);

  TAlignLayout Align() const;
  void SetAlign(TAlignLayout align);

  bool Visible() const { return FVisible; }
  // A hidden element is not drawn and takes no pointer input.
  void SetVisible(bool visible);

  float Opacity() const { return FOpacity; }
  void SetOpacity(float opacity);

  // Off: pointer input passes through to what lies beneath.
  bool HitTest() const { return FHitTest; }
  void SetHitTest(bool on);

  // Keyboard focus moves among siblings in ascending tab order; -1 (the default) puts an
  // element after the ordered ones, in creation order.
  int TabOrder() const { return FTabOrder; }
  void SetTabOrder(int order);

  TPopupMenu* PopupMenu() const;
  void SetPopupMenu(TPopupMenu* menu);

  // The name of the style entry that gives the element its look.
  const QString& StyleLookup() const { return FStyleLookup; }
  void SetStyleLookup(const QString& name) { FStyleLookup = name; }

 protected:
  QWidget& Widget() const { return FWidget; }

 private:
  void Place();

  QWidget& FWidget;
  float FWidth = 0, FHeight = 0;
  bool FVisible = true;
  float FOpacity = 1;
  bool FHitTest = true;
  int FTabOrder = -1;
  QString FStyleLookup;
};
