// The save dialog's answer handling and the bitmap's file writing, with files written for
// real in a temporary folder and the error report caught.
#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "TestRegistry.h"
#include "ui/commands/SaveDialog.h"
#include "ui/kernel/ErrorReport.h"
#include "ui/picture/Bitmap.h"

namespace {

// Transparent, with an opaque red square in the middle.
TBitmap Picture() {
  QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  for (int y = 16; y < 32; ++y)
    for (int x = 24; x < 40; ++x) image.setPixel(x, y, qRgba(255, 0, 0, 255));
  return TBitmap(image);
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class SavingTests : public QObject {
  Q_OBJECT

 private:
  QStringList FReports;
  TSaveDialog FDialog;

 private slots:
  void init() {
    FReports.clear();
    ErrorReportHook = [this](const QString& message) { FReports << message; };
    // A default unlike every type's own extension, so that an extension read from a
    // pattern cannot be mistaken for the default.
    FDialog.DefaultExt = "png";
    FDialog.Filter = "jpg|*.jpg|bmp|*.bmp";
    FDialog.FilterIndex = 1;
    FDialog.FileName.clear();
  }
  void cleanup() {
    ErrorReportHook = nullptr;
    TSaveDialog::Answer = nullptr;
  }

  void dialogTypes() { QCOMPARE(FDialog.TypeNames(), QStringList({"jpg", "bmp"})); }

  void typeExtensionFromThePattern_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("extension");
    const QString two = "jpg|*.jpg|bmp|*.bmp";
    QTest::newRow("first type's pattern") << two << 1 << "jpg";
    QTest::newRow("second type's pattern") << two << 2 << "bmp";
    QTest::newRow("any file: the default") << "all|*.*|bmp|*.bmp" << 1 << "png";
    QTest::newRow("two patterns: the default") << "jpeg|*.jpg;*.jpeg" << 1 << "png";
    QTest::newRow("no pattern: the default") << "jpg|" << 1 << "png";
    QTest::newRow("type beyond the list: the default") << two << 3 << "png";
    QTest::newRow("type 0: the default") << two << 0 << "png";
  }
  void typeExtensionFromThePattern() {
    QFETCH(QString, filter);
    QFETCH(int, type);
    QFETCH(QString, extension);
    FDialog.Filter = filter;
    QCOMPARE(FDialog.TypeExtension(type), extension);
  }

  void dialogAddsTypeExtension_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("jpg type") << "/tmp/picture" << 1 << "/tmp/picture.jpg";
    QTest::newRow("bmp type") << "/tmp/picture" << 2 << "/tmp/picture.bmp";
    QTest::newRow("own extension kept") << "/tmp/shot.JPG" << 2 << "/tmp/shot.JPG";
    QTest::newRow("other extension kept") << "/tmp/shot.tif" << 1 << "/tmp/shot.tif";
    QTest::newRow("trailing dot") << "/tmp/shot." << 2 << "/tmp/shot.bmp";
    QTest::newRow("type without a plain pattern") << "/tmp/picture" << 3 << "/tmp/picture.png";
  }
  void dialogAddsTypeExtension() {
    QFETCH(QString, typed);
    QFETCH(int, type);
    QFETCH(QString, chosen);
    FDialog.Filter = "jpg|*.jpg|bmp|*.bmp|any|*.*";
    TSaveDialog::Answer = [&](const TSaveDialog&) { return TSaveDialogAnswer{typed, type}; };
    QVERIFY(FDialog.Execute());
    QCOMPARE(FDialog.FileName, chosen);
    QCOMPARE(FDialog.FilterIndex, type);
  }

  void dialogReopensWithPreviousChoice() {
    TSaveDialogAnswer seen;
    TSaveDialog::Answer = [&](const TSaveDialog& d) {
      seen = {d.FileName, d.FilterIndex};
      return TSaveDialogAnswer{"/tmp/first", 2};
    };
    QVERIFY(FDialog.Execute());
    QVERIFY(FDialog.Execute());
    QCOMPARE(seen.FileName, QString("/tmp/first.bmp"));
    QCOMPARE(seen.FilterIndex, 2);
    TSaveDialog::Answer = [](const TSaveDialog&) { return std::nullopt; };
    QVERIFY(!FDialog.Execute());
    QCOMPARE(FDialog.FileName, QString("/tmp/first.bmp"));
    QCOMPARE(FDialog.FilterIndex, 2);
  }

  void savesByExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("jpg") << "a.jpg" << QByteArray("jpeg");
    QTest::newRow("JPG") << "a.JPG" << QByteArray("jpeg");
    QTest::newRow("jpeg") << "a.jpeg" << QByteArray("jpeg");
    QTest::newRow("bmp") << "a.bmp" << QByteArray("bmp");
    QTest::newRow("BMP") << "a.BMP" << QByteArray("bmp");
    QTest::newRow("png") << "a.png" << QByteArray("png");
  }
  void savesByExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    Write(path, "an older file of that name");
    QVERIFY(Picture().SaveToFile(path, {100}));
    QVERIFY(FReports.isEmpty());
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), QSize(64, 48));
    // JPEG at quality 100 stays within a few levels of flat areas away from the edges.
    const int tolerance = format == "jpeg" ? 6 : 0;
    for (QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 47), QPoint(63, 47)}) {
      const QRgb c = image.pixel(corner);
      QVERIFY(qRed(c) <= tolerance && qGreen(c) <= tolerance && qBlue(c) <= tolerance);
      if (format != "png") QCOMPARE(qAlpha(c), 255);
    }
    const QRgb centre = image.pixel(32, 24);
    QVERIFY(qRed(centre) >= 255 - tolerance && qGreen(centre) <= tolerance);
  }

  void failuresKeepTheOldFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("no extension") << "picture"
                                  << "Saving bitmap failed.";
    QTest::newRow("unknown extension") << "picture.xyz"
                                       << "Saving bitmap failed.";
    QTest::newRow("missing folder") << "missing/picture.jpg"
                                    << "Cannot create file";
    QTest::newRow("folder is a file") << "plain/picture.jpg"
                                      << "Cannot create file";
  }
  void failuresKeepTheOldFile() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    Write(dir.filePath("plain"), "a file where a folder is needed");
    const QString path = dir.filePath(name);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(!Picture().SaveToFile(path, {100}));
    QCOMPARE(FReports.size(), 1);
    QVERIFY2(FReports[0].startsWith(message), qPrintable(FReports[0]));
    if (message != "Saving bitmap failed.") QVERIFY(FReports[0].contains(path));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
  }

  // A file-size limit fails the write for root too; SIGXFSZ ignored turns it into EFBIG.
  void fullDiskKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.bmp");
    const QByteArray old(512, 'x');
    Write(path, old);
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    tiny.rlim_cur = 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const bool saved_ok = Picture().SaveToFile(path, {100});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY2(!saved_ok, qPrintable(QString::number(QFileInfo(path).size())));
    QCOMPARE(FReports.size(), 1);
    // The system's own reason, as for every other failure: the file is too large.
    QCOMPARE(FReports[0], QStringLiteral("Cannot write file %1: %2")
                              .arg(QDir::toNativeSeparators(path),
                                   QString::fromLocal8Bit(std::strerror(EFBIG))));
    QCOMPARE(Contents(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"picture.bmp"});
  }
};

HELIORA_TEST_CLASS(SavingTests)

#include "SavingTests.moc"
