#pragma once

#include <QImage>
#include <QString>

#include "ui/application/Form.h"

// A window whose definition the test gives; the test publishes its fields and handlers
// before calling Create().
class TTestForm : public TForm {
 public:
  explicit TTestForm(TFormDefinition definition) : FDefinition(std::move(definition)) {}

  const TFormDefinition& Definition() const override { return FDefinition; }

 private:
  TFormDefinition FDefinition;
};

// Writes picture as a PNG file in the test's temporary folder and returns its path.
QString WritePicture(const QImage& picture, const QString& name);

// A picture of one colour.
QImage SolidPicture(int width, int height, QColor colour);

// Shows the window and waits until it is on the screen.
bool ShowAndExpose(TForm& form);
