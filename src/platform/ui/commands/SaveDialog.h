#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// What the user confirmed in a save dialog: the name as typed or picked, and the selected
// file type, counted from 1.
struct TSaveDialogAnswer {
  QString FileName;
  int FilterIndex = 1;
};

// The platform's save-file dialog. An existing file is replaced without a question; a
// name typed without an extension receives the extension of the selected file type.
class TSaveDialog : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Extension given to a name typed without one when the selected type names none, without
  // the dot.
  QString DefaultExt;
  // Pairs of shown name and pattern, separated by "|": "jpg|*.jpg|bmp|*.bmp".
  QString Filter;
  // The selected file type, counted from 1.
  int FilterIndex = 1;
  QString FileName;

  // Shows the modal dialog opened with FileName and FilterIndex; true when the user
  // confirmed a name, which FileName and FilterIndex then hold. False on cancel, changing
  // nothing.
  bool Execute();

  // The shown names of the file types, in order.
  QStringList TypeNames() const;
  // The extension, without the dot, that a name of file type index (from 1) receives;
  // DefaultExt when that type's pattern names none.
  QString TypeExtension(int index) const;

  // Answers Execute in place of the modal dialog while set: nullopt cancels. Lets a caller
  // without a user choose the answer.
  static std::function<std::optional<TSaveDialogAnswer>(const TSaveDialog&)> Answer;

 private:
  std::optional<TSaveDialogAnswer> AskUser() const;
};
