#include <QHash>
#include <QTest>
#include <cmath>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

// Landmarks that show a map's orientation: a map mirrored east-west, turned
// by half a turn of longitude or flipped north-south would put each of them
// somewhere else.
namespace {

constexpr int kW = 2048, kH = 1024;

QString mapPath(int bodyIndex) { return QString(":/heliora/maps/item-%1.png").arg(bodyIndex); }

int rowOfLatitude(double degrees) { return int(std::lround((90 - degrees) * kH / 180)); }

double discMean(const QImage& map, QPointF centre, double from, double to) {
  double sum = 0;
  int n = 0;
  for (int y = int(centre.y() - to); y <= int(centre.y() + to); ++y)
    for (int x = int(centre.x() - to); x <= int(centre.x() + to); ++x) {
      const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
      if (d < from || d >= to) continue;
      const QRgb p = map.pixel((x + kW) % kW, y);
      sum += (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
      ++n;
    }
  return sum / n;
}

// Mean colour of the pixels from `from` to `to` px around a point.
MeanColour ringColour(const QImage& map, QPoint centre, double from, double to) {
  MeanColour sum;
  int n = 0;
  for (int y = centre.y() - int(to); y <= centre.y() + int(to); ++y)
    for (int x = centre.x() - int(to); x <= centre.x() + int(to); ++x) {
      const double d = std::hypot(x - centre.x(), y - centre.y());
      if (d < from || d >= to) continue;
      const QRgb p = map.pixel(x, y);
      sum = {sum.r + qRed(p), sum.g + qGreen(p), sum.b + qBlue(p)};
      ++n;
    }
  return {sum.r / n, sum.g / n, sum.b / n};
}

// How much darker a disc of radius 16 px is than the ring 40..60 px around it.
double darkDisc(const QImage& map, double columnFraction, double latitude) {
  const QPointF c(columnFraction * kW, rowOfLatitude(latitude));
  return discMean(map, c, 40, 60) - discMean(map, c, 0, 16);
}

using ColourRule = bool (*)(const MeanColour&);

// What the descriptions of the maps say of their colours, on the mean colour.
const QHash<QString, ColourRule>& colourRules() {
  static const QHash<QString, ColourRule> rules{
      {"grey",
       [](const MeanColour& m) {
         return std::max({m.r, m.g, m.b}) - std::min({m.r, m.g, m.b}) < 12;
       }},
      {"bright",
       [](const MeanColour& m) {
         return std::max({m.r, m.g, m.b}) > 170;
       }},
      {"b>r", [](const MeanColour& m) { return m.b > m.r + 20; }},
      {"g>r", [](const MeanColour& m) { return m.g > m.r + 20; }},
      {"r>g>b", [](const MeanColour& m) { return m.r > m.g + 10 && m.g > m.b + 10; }},
      {"b>g>r", [](const MeanColour& m) { return m.b > m.g + 10 && m.g > m.r + 10; }},
  };
  return rules;
}

}  // namespace

// Mars: the great volcano, a dark disc on the orange plains, at 1/8 of the
// width and 18 degrees north.
void TestAssets::marsVolcanoPlacesTheMap() {
  const QImage& map = picture(mapPath(1));
  QVERIFY(!map.isNull());
  const double there = darkDisc(map, 0.128, 18);
  QVERIFY2(there >= 10, qPrintable(QString::number(there)));
  const double mirrored = darkDisc(map, 0.872, 18), turned = darkDisc(map, 0.628, 18),
               flipped = darkDisc(map, 0.128, -18);
  QVERIFY(there > std::max({mirrored, turned, flipped}) + 5);
}

// Io: the reddest part of the map is the red ring south of the equator at
// 0.29 of the width.
void TestAssets::ioRedRingPlacesTheMap() {
  const QImage& map = picture(mapPath(12));
  QVERIFY(!map.isNull());
  const QRect reddest = bestBlock(map.rect(), 64, [&](const QRect& r) {
    const MeanColour m = meanColour(map, r);
    return m.r - (m.g + m.b) / 2;
  });
  const QPoint c = reddest.center();
  QVERIFY2(std::abs(c.x() - 0.29 * kW) <= 0.04 * kW && c.y() > kH / 2 && c.y() < kH * 3 / 4,
           qPrintable(QString("%1,%2").arg(c.x()).arg(c.y())));
}

// Venus is turned by a half turn: its brightest highland, in the far north,
// lies near the bottom edge at the centre.
void TestAssets::venusBrightestNearBottomCentre() {
  const QImage& map = picture(mapPath(7));
  QVERIFY(!map.isNull());
  const QRect brightest =
      bestBlock(map.rect(), 64, [&](const QRect& r) { return meanColour(map, r).grey(); });
  const QPoint c = brightest.center();
  QVERIFY2(std::abs(c.x() - kW / 2) <= kW / 8 && c.y() >= kH * 3 / 4,
           qPrintable(QString("%1,%2").arg(c.x()).arg(c.y())));
}

void TestAssets::mapColours_data() {
  QTest::addColumn<int>("bodyIndex");
  QTest::addColumn<QString>("rule");
  QTest::newRow("earth: blue oceans") << 0 << "b>r";
  QTest::newRow("mars: orange-red") << 1 << "r>g>b";
  QTest::newRow("neptune: deep blue") << 4 << "b>g>r";
  QTest::newRow("uranus: cyan to teal") << 6 << "g>r,b>r";
  QTest::newRow("venus: orange to yellow") << 7 << "r>g>b";
  QTest::newRow("moon: grey") << 9 << "grey";
  QTest::newRow("sun: orange-yellow, bright") << 10 << "r>g>b,bright";
  QTest::newRow("enceladus: white to light grey") << 11 << "grey,bright";
  QTest::newRow("io: yellow and ochre, not olive") << 12 << "r>g>b,bright";
  QTest::newRow("europa: cream-white") << 13 << "r>g>b,bright";
}

// Each entry holds its own body's map (the Sun is entry 10, whatever the
// stored order of the pictures): checked on the map's mean colour.
void TestAssets::mapColours() {
  QFETCH(int, bodyIndex);
  QFETCH(QString, rule);
  const QImage& map = picture(mapPath(bodyIndex));
  QVERIFY(!map.isNull());
  const MeanColour m = meanColour(map, map.rect());
  const QString seen = QString("mean %1 %2 %3").arg(m.r).arg(m.g).arg(m.b);
  for (const QString& part : rule.split(',')) {
    QVERIFY2(colourRules().contains(part), qPrintable(part));
    QVERIFY2(colourRules()[part](m), qPrintable(part + ": " + seen));
  }
}

// Europa: cream-white ice (the mean colour light and only a little warm)
// crossed by reddish-brown lines (the darker pixels red-brown rather than the
// yellowish tan of a sepia picture: red leads green by more than green leads
// blue).
void TestAssets::europaIceAndLines() {
  const QImage& map = picture(mapPath(13));
  QVERIFY(!map.isNull());
  const MeanColour all = meanColour(map, map.rect());
  QVERIFY2(all.b > 160 && all.r - all.b < 50,
           qPrintable(QString("mean %1 %2 %3").arg(all.r).arg(all.g).arg(all.b)));
  MeanColour dark;
  int n = 0;
  for (int y = 0; y < kH; y += 2)
    for (int x = 0; x < kW; x += 2) {
      const QRgb p = map.pixel(x, y);
      if (qRed(p) + qGreen(p) + qBlue(p) >= 3 * 140) continue;
      dark = {dark.r + qRed(p), dark.g + qGreen(p), dark.b + qBlue(p)};
      ++n;
    }
  QVERIFY(n > kW * kH / 400);
  QVERIFY2(dark.r - dark.g > 1.5 * (dark.g - dark.b),
           qPrintable(QString("dark %1 %2 %3").arg(dark.r / n).arg(dark.g / n).arg(dark.b / n)));
}

// Mercury: the Caloris basin, some 1550 km across, north of the equator just
// left of the centre (column 940, 34 degrees north), reads as a round tan
// plain ringed by darker blue-grey terrain: its floor (within 70 px) is
// brighter than the ring 110..150 px around it and warmer (red over blue) by
// a clear margin. Colours that ignore the terrain give no such difference.
void TestAssets::mercuryCalorisBasinReadable() {
  const QImage& map = picture(mapPath(3));
  QVERIFY(!map.isNull());
  const QPoint caloris(940, rowOfLatitude(34));
  const MeanColour floor = ringColour(map, caloris, 0, 70);
  const MeanColour around = ringColour(map, caloris, 110, 150);
  const QString seen = QString("floor %1 %2 %3, around %4 %5 %6")
                           .arg(floor.r)
                           .arg(floor.g)
                           .arg(floor.b)
                           .arg(around.r)
                           .arg(around.g)
                           .arg(around.b);
  QVERIFY2(floor.grey() > around.grey() + 15, qPrintable(seen));
  QVERIFY2((floor.r - floor.b) - (around.r - around.b) >= 30, qPrintable(seen));
}
