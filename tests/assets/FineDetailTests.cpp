#include <QTest>
#include <cmath>
#include <vector>

#include "Pictures.h"
#include "TestAssets.h"

// Generated detail is sampled bilinearly without mipmaps on a spinning globe
// and a ring drawn much reduced: anything finer than about 6 texels per cycle
// only shimmers. The measure, along a line of texels, is the mean size of the
// second difference over the mean size of the first: for a sine of period P
// texels it is 2 sin(pi / P), so 1.0 at 6 texels, 1.6 at 3.3 and 0.54 at 12.
namespace {

double secondOverFirst(const std::vector<double>& line) {
  double first = 0, second = 0;
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    first += std::abs(line[i + 1] - line[i]);
    second += std::abs(line[i + 1] - 2 * line[i] + line[i - 1]);
  }
  return second / first;
}

// Alpha along the ray from the centre to the right, over [from, to) of the half-width.
std::vector<double> radialAlpha(const QImage& ring, double from, double to) {
  const int half = ring.width() / 2;
  std::vector<double> line;
  for (int x = half + int(from * half); x < half + int(to * half); ++x)
    line.push_back(qAlpha(ring.pixel(x, half)));
  return line;
}

// Grey levels of the rows [top, bottom) (every 4th), one after the other.
std::vector<double> rowGreys(const QImage& map, int top, int bottom) {
  std::vector<double> line;
  for (int y = top; y < bottom; y += 4)
    for (int x = 0; x < map.width(); ++x) {
      const QRgb p = map.pixel(x, y);
      line.push_back((qRed(p) + qGreen(p) + qBlue(p)) / 3.0);
    }
  return line;
}

}  // namespace

void TestAssets::generatedDetailIsNotTooFine_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<double>("limit");
  // The ringlets, a sum of sines: their shortest period at 6 texels or more.
  QTest::newRow("saturn ringlets") << ":/heliora/ring-saturn.png" << 1.0;
  // Noise whose finest cells span 6.8 texels measures about 0.55; with
  // cells of 1.7 texels among them, about 1.05.
  QTest::newRow("sun granulation") << ":/heliora/maps/item-10.png" << 0.8;
}

void TestAssets::generatedDetailIsNotTooFine() {
  QFETCH(QString, path);
  QFETCH(double, limit);
  const QImage& image = picture(path);
  QVERIFY(!image.isNull());
  // The ring across its main ring; a map along the rows about its equator.
  const std::vector<double> line =
      image.width() == image.height()
          ? radialAlpha(image, 0.66, 0.83)
          : rowGreys(image, image.height() * 7 / 16, image.height() * 9 / 16);
  const double measure = secondOverFirst(line);
  QVERIFY2(measure <= limit, qPrintable(QString::number(measure)));
}
