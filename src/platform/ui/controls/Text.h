#pragma once

#include <QWidget>

#include "ui/controls/TextControl.h"

// A plain (unstyled) text drawn in its box: lines break at line feeds and, with word
// wrap, at word boundaries. Lines that would reach below the box grow it downwards (a font
// taller than the one the box was made for cuts no line); the box keeps its own height
// where they fit. Drawn at its absolute opacity.
class TText : public QWidget, public TTextControl {
  Q_OBJECT

 public:
  explicit TText(QWidget* parent = nullptr);

  QString Text() const override { return FText; }
  void SetText(const QString& text) override;

  // The lines as drawn: broken at line feeds and, with word wrap, to the box's width.
  QStringList Lines() const;
  // Where the paragraph with that index (0 first; paragraphs are separated by line feeds)
  // is drawn, in the element's logical pixels; empty past the last paragraph.
  QRectF ParagraphBox(int paragraph) const;

  // Run after each change of any text's string, with what it read before: how a screen
  // reader hears of the change. Set when the elements are made known to Qt's accessibility.
  using TChangeAnnouncer = void (*)(const TText& text, const QString& before);
  static inline TChangeAnnouncer ChangeAnnouncer = nullptr;

 protected:
  void ApplyTextSettings() override;
  float ShownHeight() const override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QStringList ParagraphLines(const QString& paragraph) const;
  // The top of the first of lineCount lines, as the vertical alignment places them.
  qreal FirstLineTop(int lineCount) const;

  QString FText;
};
