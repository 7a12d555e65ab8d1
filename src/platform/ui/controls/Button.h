#pragma once

#include <QPushButton>
#include <QToolButton>

#include "ui/controls/TextControl.h"
#include "ui/kernel/Types.h"

// What every button is, over the Qt button class that draws it: a centred caption, 80 x 22
// unless the definition says otherwise, a hover look, and OnClick run on each click.
template <class QtButton>
class TButtonBase : public QtButton, public TTextControl {
 public:
  bool IsStyled() const override { return true; }

  QString Text() const override { return this->text(); }
  void SetText(const QString& text) override { this->setText(text); }

  TNotifyEvent OnClick;

 protected:
  explicit TButtonBase(QWidget* parent);
};

// A push button; it takes keyboard focus, and Space, Return and Enter click it while it has
// it. Drawn at its absolute opacity, in the platform default look unless a look from a
// style set draws it.
class TButton : public TButtonBase<QPushButton> {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

// A button that never takes keyboard focus; drawn as TButton is.
class TSpeedButton : public TButtonBase<QToolButton> {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
