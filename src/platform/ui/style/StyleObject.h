#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

// Caption settings of a look, each given in every state or not at all. Size in logical
// pixels.
struct TStyleText {
  std::optional<QColor> FontColor;
  std::optional<float> Size;
};

// A look taken from a style set, applied as its control's first child: it lies beneath
// the control's other children, covers the control's whole area, takes no pointer input
// and draws the control (for a button, its caption too) at its absolute opacity.
class TStyleObject : public QWidget {
  Q_OBJECT

 public:
  // Becomes the first child of control, which then draws nothing of its own.
  void AttachTo(QWidget& control);

  // The caption settings the look gives; those it gives not come from the platform
  // default look.
  virtual TStyleText Text() const { return {}; }

 protected:
  TStyleObject();
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  // Draws the look on painter, whose opacity is already the absolute opacity.
  virtual void Paint(QPainter& painter) = 0;
};
