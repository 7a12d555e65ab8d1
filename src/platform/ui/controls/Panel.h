#pragma once

#include <QFrame>

#include "ui/controls/Control.h"

// A plain container. In the platform default look it is a framed panel filled with the
// window colour; a look from a style set draws it instead. Either is drawn at the panel's
// absolute opacity, and each child at its own.
class TPanel : public QFrame, public TControl {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  bool IsStyled() const override { return true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
