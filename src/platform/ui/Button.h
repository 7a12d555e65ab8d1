#pragma once

#include <QPushButton>
#include <QToolButton>

#include "TextControl.h"
#include "Types.h"

// A push button with a centred caption; it takes keyboard focus. Drawn at its absolute
// opacity, each part of the look on its own, in the platform default look unless a look
// from a style set draws it.
class TButton : public QPushButton, public TTextControl {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  bool IsStyled() const override { return true; }

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A button that never takes keyboard focus; drawn as TButton is.
class TSpeedButton : public QToolButton, public TTextControl {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  bool IsStyled() const override { return true; }

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }

  TNotifyEvent OnClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
