/*
 * Compares pictures pixel by pixel, and runs the event loop until a view stops drawing.
 */
#include "ViewTestSupport.h"

#include <QTest>

#include "ui/view/Viewport3D.h"

namespace ViewTestSupport {

// The bounds come from shown alone, so expected must be at least as large.
QString FirstDifference(const QImage& shown, const QImage& expected, const char* expectedName) {
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) == expected.pixel(x, y)) continue;
      return QString("pixel %1, %2: %3, %4 %5")
          .arg(x)
          .arg(y)
          .arg(shown.pixel(x, y), 8, 16)
          .arg(QString::fromUtf8(expectedName))
          .arg(expected.pixel(x, y), 8, 16);
    }
  }
  return {};
}

int SettleView(const TViewport3D& view) {
  int frames = 0;
  do {
    // Read before the wait, so that a frame drawn during it starts another spell.
    frames = view.FramesDrawn();
    QTest::qWait(kSettleMs);
  } while (view.FramesDrawn() != frames);
  return frames;
}

}  // namespace ViewTestSupport
