#include <QTest>
#include <QThread>

#include "TestForm.h"
#include "TestRegistry.h"
#include "ui/picture/Picture.h"
#include "ui/picture/PictureDecoder.h"

namespace {

// A picture whose every pixel differs, so that a wrong or partial decoding shows.
QImage Noise(int width, int height) {
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  quint32 state = 12345;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < width; ++x) {
      state = state * 1664525u + 1013904223u;
      row[x] = state | 0xFF000000u;
    }
  }
  return picture;
}

// Events go on while the decoder might (wrongly) work.
void Settle() { QTest::qWait(300); }

}  // namespace

class PictureDecoderTests : public QObject {
  Q_OBJECT

 private slots:
  // Pictures wait for StartAhead; then all are decoded and the worker ends.
  void aheadWaitsForTheStartThenDecodesEverything() {
    TPictureDecoder decoder;
    const TPictureHandle red = decoder.Ahead(WritePicture(SolidPicture(4, 2, Qt::red), "r.png"));
    const TPictureHandle blue = decoder.Ahead(WritePicture(SolidPicture(2, 4, Qt::blue), "b.png"));
    QCOMPARE(red.Size(), QSize(4, 2));
    QCOMPARE(blue.Size(), QSize(2, 4));
    Settle();
    QVERIFY(!red.IsDecoded() && !blue.IsDecoded());
    QVERIFY(!decoder.IsBusy());
    decoder.StartAhead();
    QTRY_VERIFY(red.IsDecoded() && blue.IsDecoded());
    QTRY_VERIFY(!decoder.IsBusy());
    QCOMPARE(red.Picture().pixelColor(3, 1), QColor(Qt::red));
    QCOMPARE(blue.Picture().pixelColor(1, 3), QColor(Qt::blue));
  }

  // A hurried picture is decoded at once, before the start, and only that one.
  void aHurriedPictureIsDecodedAtOnce() {
    TPictureDecoder decoder;
    const TPictureHandle hurried =
        decoder.Ahead(WritePicture(SolidPicture(4, 2, Qt::red), "h.png"));
    const TPictureHandle other = decoder.Ahead(WritePicture(SolidPicture(4, 2, Qt::red), "o.png"));
    hurried.Hurry();
    QTRY_VERIFY(hurried.IsDecoded());
    QTRY_VERIFY(!decoder.IsBusy());
    QVERIFY(!other.IsDecoded());
  }

  // Asked for before any worker took it, the picture is decoded by the asking thread;
  // dropped after its use, it is decoded again, the same.
  void askedForItIsDecodedAndAfterReleaseDecodedAgain() {
    TPictureDecoder decoder;
    const QImage noise = Noise(64, 32);
    const TPictureHandle picture = decoder.Ahead(WritePicture(noise, "n.png"));
    QCOMPARE(picture.Picture(), noise);
    QVERIFY(picture.IsDecoded());
    QVERIFY(!decoder.IsBusy());
    picture.Release();
    QVERIFY(!picture.IsDecoded());
    QCOMPARE(picture.Picture(), noise);
  }

  // A picture handed out is decoded again only when its pixels are asked for: a hurry that
  // comes after its use, or that was queued before it, leaves it undecoded.
  void aPictureHandedOutIsNotDecodedAgainByAWorker_data() {
    QTest::addColumn<bool>("hurriedBeforeUse");
    QTest::newRow("uploaded and released, then hurried") << false;
    QTest::newRow("hurried behind another, then asked for and released") << true;
  }
  void aPictureHandedOutIsNotDecodedAgainByAWorker() {
    QFETCH(bool, hurriedBeforeUse);
    TPictureDecoder decoder;
    // Decoded by the hurried worker first, long enough for the rest to happen meanwhile.
    const TPictureHandle large = decoder.Ahead(WritePicture(Noise(2048, 2048), "large.png"));
    const TPictureHandle picture = decoder.Ahead(WritePicture(Noise(64, 32), "p.png"));
    if (hurriedBeforeUse) {
      large.Hurry();
      picture.Hurry();
    }
    QVERIFY(!picture.Picture().isNull());
    picture.Release();
    if (!hurriedBeforeUse) picture.Hurry();
    QTRY_VERIFY(!decoder.IsBusy());
    Settle();
    QVERIFY(!picture.IsDecoded());
    QVERIFY(!decoder.IsBusy());
  }

  // Asked for while a worker decodes it, the picture comes whole, as often as asked for
  // and from any thread.
  void askedForWhileDecodingItComesWhole() {
    TPictureDecoder decoder;
    const QImage noise = Noise(1024, 1024);
    const TPictureHandle picture = decoder.Ahead(WritePicture(noise, "big.png"));
    picture.Hurry();
    QImage fromOtherThread;
    std::unique_ptr<QThread> other(QThread::create([&] { fromOtherThread = picture.Picture(); }));
    other->start();
    QCOMPARE(picture.Picture(), noise);
    other->wait();
    QCOMPARE(fromOtherThread, noise);
  }

  // A picture that cannot be read has no size and gives a null picture, ahead or asked.
  void anUnreadablePictureIsNull() {
    TPictureDecoder decoder;
    const TPictureHandle missing = decoder.Ahead(":/no/such/picture.png");
    QVERIFY(missing.Size().isEmpty());
    decoder.StartAhead();
    QTRY_VERIFY(!decoder.IsBusy());
    QVERIFY(missing.Picture().isNull());
  }

  // Stopping leaves the pictures not begun; they are still decoded when asked for.
  void afterStopPicturesAreDecodedWhenAskedFor() {
    TPictureDecoder decoder;
    const TPictureHandle red = decoder.Ahead(WritePicture(SolidPicture(4, 2, Qt::red), "s.png"));
    decoder.Stop();
    decoder.StartAhead();
    Settle();
    QVERIFY(!red.IsDecoded());
    QCOMPARE(red.Picture().pixelColor(0, 0), QColor(Qt::red));
  }
};

HELIORA_TEST_CLASS(PictureDecoderTests)

#include "PictureDecoderTests.moc"
