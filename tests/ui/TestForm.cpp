#include "TestForm.h"

#include <QTemporaryDir>
#include <QTest>

QString WritePicture(const QImage& picture, const QString& name) {
  static QTemporaryDir folder;
  const QString path = folder.filePath(name);
  picture.save(path, "PNG");
  return path;
}

QImage SolidPicture(int width, int height, QColor colour) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

bool ShowAndExpose(TForm& form) {
  form.Show();
  return QTest::qWaitForWindowExposed(&form);
}
