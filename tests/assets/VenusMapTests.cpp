#include <QTest>
#include <cmath>

#include "MapMeasures.h"
#include "Pictures.h"
#include "TestAssets.h"

// The Venus map is a radar relief turned by a half turn: south at the top,
// east to the left, longitude 0 at the centre column.
namespace {

constexpr int kW = 2048, kH = 1024;

int columnOf(double eastLongitude) { return int(std::lround((0.5 - eastLongitude / 360) * kW)); }
int rowOf(double latitude) { return int(std::lround((90 + latitude) / 180 * kH)); }

// Mean grey of the region between two latitudes and two east longitudes.
double regionGrey(const QImage& map, double south, double north, double west, double east) {
  const QRect r(QPoint(columnOf(east), rowOf(south)), QPoint(columnOf(west) - 1, rowOf(north) - 1));
  return meanColour(map, r).grey();
}

}  // namespace

void TestAssets::venusLargeFeatures_data() {
  QTest::addColumn<double>("south");
  QTest::addColumn<double>("north");
  QTest::addColumn<double>("west");
  QTest::addColumn<double>("east");
  QTest::newRow("Ishtar Terra, far north") << 60.0 << 72.0 << -30.0 << 30.0;
  QTest::newRow("Aphrodite Terra, equatorial belt") << -12.0 << 0.0 << 70.0 << 150.0;
  QTest::newRow("Beta Regio") << 20.0 << 30.0 << -82.0 << -72.0;
  QTest::newRow("Lada Terra, south") << -66.0 << -58.0 << 10.0 << 30.0;
}

// Each upland stands clearly (by 40 grey levels) above every lowland plain
// around it: Atalanta, Aino and Guinevere Planitiae. A field of noise with a
// few faint uplands in it gives the equatorial belt only about 28.
void TestAssets::venusLargeFeatures() {
  QFETCH(double, south);
  QFETCH(double, north);
  QFETCH(double, west);
  QFETCH(double, east);
  const QImage& map = picture(":/heliora/maps/item-7.png");
  QVERIFY(!map.isNull());
  const double upland = regionGrey(map, south, north, west, east);
  for (const double plain : {regionGrey(map, 45, 55, 150, 180), regionGrey(map, -45, -35, 80, 110),
                             regionGrey(map, 15, 30, -35, -10)})
    QVERIFY2(upland >= plain + 40,
             qPrintable(QString("upland %1, plain %2").arg(upland).arg(plain)));
}

// Little grain: along the rows the grey level's second difference is below
// one level on average (a relief of texel-sized noise measures about 2.5).
void TestAssets::venusGrainIsFaint() {
  const QImage& map = picture(":/heliora/maps/item-7.png");
  QVERIFY(!map.isNull());
  double sum = 0;
  int n = 0;
  for (int y = 64; y < kH - 64; y += 8)
    for (int x = 1; x + 1 < kW; ++x) {
      auto grey = [&](int at) {
        const QRgb p = map.pixel(at, y);
        return (qRed(p) + qGreen(p) + qBlue(p)) / 3.0;
      };
      sum += std::abs(grey(x + 1) - 2 * grey(x) + grey(x - 1));
      ++n;
    }
  QVERIFY2(sum / n < 1.0, qPrintable(QString::number(sum / n)));
}
