#include "Panel.h"

TPanel::TPanel(QWidget* parent) : QFrame(parent), TControl(static_cast<QWidget&>(*this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  SetWidth(120);
  SetHeight(100);
}
