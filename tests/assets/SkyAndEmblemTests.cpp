#include <QSizeF>
#include <QTest>
#include <cmath>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

namespace {

const QString kBackground = ":/heliora/background.png";
const QString kAbout = ":/heliora/about.png";
constexpr int kSkyW = 3840, kSkyH = 2160;

// Mean grey of a square of side `side` centred at the fractions (fx, fy) of
// the sky, against the mean of the same rows across the whole width.
double patchContrast(const QImage& sky, double fx, double fy, int side) {
  const int x = int(fx * kSkyW) - side / 2, y = int(fy * kSkyH) - side / 2;
  return meanColour(sky, QRect(x, y, side, side)).grey() /
         meanColour(sky, QRect(0, y, kSkyW, side)).grey();
}

}  // namespace

// The Milky Way runs across the middle (rows 3/8..5/8), its bulge a little
// right of the centre; the Magellanic Clouds lie below it on the right.
void TestAssets::backgroundBand() {
  const QImage& sky = picture(kBackground);
  QVERIFY(!sky.isNull());
  const double band = meanColour(sky, QRect(0, kSkyH * 3 / 8, kSkyW, kSkyH / 4)).grey();
  const double above = meanColour(sky, QRect(0, 0, kSkyW, kSkyH / 4)).grey();
  const double below = meanColour(sky, QRect(0, kSkyH * 3 / 4, kSkyW, kSkyH / 4)).grey();
  QVERIFY2(band > 2 * above && band > 2 * below,
           qPrintable(QString("%1 %2 %3").arg(band).arg(above).arg(below)));
  const QRect bandRows(0, kSkyH * 3 / 8, kSkyW, kSkyH / 4);
  const QPoint bulge =
      bestBlock(bandRows, 120, [&](const QRect& r) { return meanColour(sky, r).grey(); }).center();
  QVERIFY2(bulge.x() > kSkyW / 2 && bulge.x() < kSkyW * 0.65,
           qPrintable(QString::number(bulge.x())));
  // The large cloud at galactic longitude 280.5, latitude -32.9; the small
  // one at 302.8, -44.3 (longitude 20 at the centre, increasing leftward).
  QVERIFY(patchContrast(sky, 0.776, 0.683, 96) > 1.5);
  QVERIFY(patchContrast(sky, 0.714, 0.746, 48) > 1.2);
}

void TestAssets::backgroundMeanColours() {
  const QImage& sky = picture(kBackground);
  QVERIFY(!sky.isNull());
  const MeanColour all = meanColour(sky, sky.rect());
  const MeanColour band = meanColour(sky, QRect(0, kSkyH * 3 / 8, kSkyW, kSkyH / 4));
  const QString seen = QString("all %1 %2 %3, band %4 %5 %6")
                           .arg(all.r)
                           .arg(all.g)
                           .arg(all.b)
                           .arg(band.r)
                           .arg(band.g)
                           .arg(band.b);
  QVERIFY2(std::abs(all.r - 19) <= 2 && std::abs(all.g - 18) <= 2 && std::abs(all.b - 19) <= 2,
           qPrintable(seen));
  QVERIFY2(std::abs(band.r - 42) <= 2 && std::abs(band.g - 41) <= 2 && std::abs(band.b - 43) <= 2,
           qPrintable(seen));
}

// 36 % of the pixels clear around the emblem, 58 % fully opaque inside it.
void TestAssets::aboutAlphaShares() {
  const QImage& about = picture(kAbout);
  QVERIFY(!about.isNull());
  int clear = 0, opaque = 0;
  for (int y = 0; y < about.height(); ++y)
    for (int x = 0; x < about.width(); ++x) {
      const int a = alphaAt(about, x, y);
      clear += a == 0;
      opaque += a == 255;
    }
  const double n = double(about.width()) * about.height();
  QVERIFY2(std::abs(clear / n - 0.36) <= 0.02, qPrintable(QString::number(clear / n)));
  QVERIFY2(std::abs(opaque / n - 0.58) <= 0.02, qPrintable(QString::number(opaque / n)));
  QCOMPARE(alphaAt(about, about.width() / 2, about.height() / 2), 255);
  QCOMPARE(alphaAt(about, 0, 0), 0);
  QCOMPARE(about.pixel(0, 0), qRgba(0, 0, 0, 0));
}

void TestAssets::iconCorners_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("lowestAlpha");
  QTest::newRow("256") << 256 << 0;
  QTest::newRow("48") << 48 << 0;
  QTest::newRow("32") << 32 << 0;
  QTest::newRow("16") << 16 << 8;
}

// Transparent outside the rounded corners, except the 16-pixel image, which
// keeps alpha 8 there; the middle is opaque.
void TestAssets::iconCorners() {
  QFETCH(int, size);
  QFETCH(int, lowestAlpha);
  const QImage& icon = picture(QString(":/heliora/icon-%1.png").arg(size));
  QCOMPARE(icon.size(), QSize(size, size));
  int lowest = 255;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) lowest = std::min(lowest, alphaAt(icon, x, y));
  QCOMPARE(lowest, lowestAlpha);
  for (const QPoint corner :
       {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
    QCOMPARE(alphaAt(icon, corner.x(), corner.y()), lowestAlpha);
  QCOMPARE(alphaAt(icon, size / 2, 0), 255);
  QCOMPARE(alphaAt(icon, size / 2, size / 2), 255);
}

void TestAssets::iconGradient_data() { iconCorners_data(); }

// Indigo at the top edge to dark navy at the bottom edge (the emblem leaves
// the middle of both edges free); tolerance: one row's step of the gradient
// plus rounding.
void TestAssets::iconGradient() {
  QFETCH(int, size);
  const QImage& icon = picture(QString(":/heliora/icon-%1.png").arg(size));
  QVERIFY(!icon.isNull());
  const double tolerance = 2 + 80.0 / size;
  const QRgb top = icon.pixel(size / 2, 0), bottom = icon.pixel(size / 2, size - 1);
  QVERIFY(std::abs(qRed(top) - 62) <= tolerance && std::abs(qGreen(top) - 66) <= tolerance &&
          std::abs(qBlue(top) - 143) <= tolerance);
  QVERIFY(std::abs(qRed(bottom) - 19) <= tolerance && std::abs(qGreen(bottom) - 23) <= tolerance &&
          std::abs(qBlue(bottom) - 64) <= tolerance);
}
