#pragma once

#include <QWidget>

#include "ui/TextControl.h"

// A plain (unstyled) text drawn in its box: lines break at line feeds and, with word
// wrap, at word boundaries; lines below the box are cut off. Drawn at its absolute
// opacity.
class TText : public QWidget, public TTextControl {
  Q_OBJECT

 public:
  explicit TText(QWidget* parent = nullptr);

  QString Text() const override { return FText; }
  void SetText(const QString& text) override;

  // The lines as drawn: broken at line feeds and, with word wrap, to the box's width.
  QStringList Lines() const;

 protected:
  void ApplyTextSettings() override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString FText;
};
