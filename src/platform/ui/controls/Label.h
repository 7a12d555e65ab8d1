#pragma once

#include <QLabel>

#include "ui/controls/TextControl.h"

// A styled single text: left-aligned and vertically centred, word wrap on, no keyboard
// focus and no part in hit-testing unless told otherwise. Drawn at its absolute opacity.
class TLabel : public QLabel, public TTextControl {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }

  bool IsStyled() const override { return true; }

 protected:
  void ApplyTextSettings() override;
  void paintEvent(QPaintEvent* event) override;
};
