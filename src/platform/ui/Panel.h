#pragma once

#include <QFrame>

#include "Control.h"

// A plain container drawn as a framed panel; its opacity applies to its children too.
class TPanel : public QFrame, public TControl {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);
};
