#pragma once

#include <QPushButton>
#include <QToolButton>

#include "TextControl.h"
#include "Types.h"

// A push button with a centred caption; it takes keyboard focus.
class TButton : public QPushButton, public TTextControl {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }

  TNotifyEvent OnClick;
};

// A button that never takes keyboard focus.
class TSpeedButton : public QToolButton, public TTextControl {
  Q_OBJECT

 public:
  explicit TSpeedButton(QWidget* parent = nullptr);

  QString Text() const override { return text(); }
  void SetText(const QString& text) override { setText(text); }

  TNotifyEvent OnClick;
};
