/*
 * Builds image lists from small generated pictures and checks the bitmaps they compose. A source
 * is a named picture, and an entry is a list of layers, each naming a source and the area to take
 * from it. Bitmap(size, index) draws an entry at the requested size, so sources and entries have
 * to be added before it is called.
 */
#include <QTest>

#include "TestForm.h"
#include "TestRegistry.h"
#include "ui/picture/ImageList.h"

// Lets a TSizeF be stored in a QVariant, which the test data columns need.
Q_DECLARE_METATYPE(TSizeF)

namespace {

// Two 4 x 2 pictures stored in the opposite order of the entries that use them.
void AddTwoPictures(TImageList& list) {
  list.AddSource("Item 1", WritePicture(SolidPicture(4, 2, Qt::green), "green.png"));
  list.AddSource("Item 0", WritePicture(SolidPicture(4, 2, Qt::red), "red.png"));
  list.AddEntry({{"Item 0", QRectF(0, 0, 4, 2)}});
  list.AddEntry({{"Item 1", QRectF(0, 0, 4, 2)}});
}

}  // namespace

class ImageListTests : public QObject {
  Q_OBJECT

 private slots:
  void entriesFindTheirPicturesByName() {
    TImageList list;
    AddTwoPictures(list);
    // Source 0 is the green picture, while entry 0 names the red one. A lookup by position instead
    // of by name would swap the two colours below.
    QCOMPARE(list.SourceName(0), QString("Item 1"));
    QCOMPARE(list.Bitmap({4, 2}, 0)->Image().pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(list.Bitmap({4, 2}, 1)->Image().pixelColor(1, 1), QColor(Qt::green));
  }

  void pictureHasTheRequestedSize_data() {
    QTest::addColumn<TSizeF>("size");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("the picture's own size") << TSizeF(4, 2) << QSize(4, 2);
    QTest::newRow("larger, other proportions") << TSizeF(8, 8) << QSize(8, 8);
    // Each side goes to the nearest whole number; cutting off the fraction would give 3 x 1.
    QTest::newRow("fractions round") << TSizeF(3.4f, 1.6f) << QSize(3, 2);
  }
  void pictureHasTheRequestedSize() {
    QFETCH(TSizeF, size);
    QFETCH(QSize, pixels);
    TImageList list;
    AddTwoPictures(list);
    const TBitmap* bitmap = list.Bitmap(size, 0);
    QVERIFY(bitmap);
    QCOMPARE(bitmap->Image().size(), pixels);
  }

  // 4 x 2 fitted into 8 x 8 is scaled by 2 to 8 x 4 and centred: rows 2 to 5 are the
  // picture, the two rows above and below stay transparent.
  void layerIsFittedCentredOnTransparent() {
    TImageList list;
    AddTwoPictures(list);
    const QImage picture = list.Bitmap({8, 8}, 0)->Image();
    for (int y : {0, 1, 6, 7}) QCOMPARE(qAlpha(picture.pixel(4, y)), 0);
    for (int y : {2, 3, 4, 5}) QCOMPARE(picture.pixelColor(4, y), QColor(Qt::red));
  }

  void layerCopiesOnlyItsSourceArea() {
    QImage halves(4, 2, QImage::Format_ARGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 2; ++y) halves.setPixelColor(0, y, Qt::yellow);
    TImageList list;
    list.AddSource("Halves", WritePicture(halves, "halves.png"));
    // The area starts at column 2 and only column 0 is yellow, so a yellow pixel at the result's
    // left edge would mean that the area was ignored.
    list.AddEntry({{"Halves", QRectF(2, 0, 2, 2)}});
    const QImage picture = list.Bitmap({2, 2}, 0)->Image();
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::blue));
  }

  void emptySizeOrIndexOutsideGivesNothing_data() {
    QTest::addColumn<TSizeF>("size");
    QTest::addColumn<int>("index");
    QTest::newRow("no width") << TSizeF(0, 2) << 0;
    QTest::newRow("no height") << TSizeF(4, 0) << 0;
    QTest::newRow("negative") << TSizeF(-4, 2) << 0;
    QTest::newRow("rounds to nothing") << TSizeF(0.4f, 2) << 0;
    QTest::newRow("index below") << TSizeF(4, 2) << -1;
    // Two entries make 0 and 1 the valid indexes, so 2 is the first one outside.
    QTest::newRow("index past the end") << TSizeF(4, 2) << 2;
  }
  void emptySizeOrIndexOutsideGivesNothing() {
    QFETCH(TSizeF, size);
    QFETCH(int, index);
    TImageList list;
    AddTwoPictures(list);
    QVERIFY(!list.Bitmap(size, index));
  }

  void pictureIsKeptForLaterCalls() {
    TImageList list;
    AddTwoPictures(list);
    TBitmap* first = list.Bitmap({8, 8}, 1);
    // Asking for another size of the same entry must neither replace nor resize the bitmap handed
    // out before, as callers hold a plain pointer to it.
    list.Bitmap({4, 2}, 1);
    QCOMPARE(list.Bitmap({8, 8}, 1), first);
    QCOMPARE(first->Image().size(), QSize(8, 8));
  }

  void unknownPictureLeavesTheEntryTransparent() {
    TImageList list;
    AddTwoPictures(list);
    // Becomes entry 2. The missing source must still give a bitmap of the requested size, not
    // null.
    list.AddEntry({{"Item 7", QRectF(0, 0, 4, 2)}});
    const QImage picture = list.Bitmap({4, 2}, 2)->Image();
    QCOMPARE(picture.size(), QSize(4, 2));
    QCOMPARE(qAlpha(picture.pixel(2, 1)), 0);
  }
};

HELIORA_TEST_CLASS(ImageListTests)

#include "ImageListTests.moc"
