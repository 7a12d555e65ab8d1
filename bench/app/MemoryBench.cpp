// Peak resident memory of the viewer once it has shown every body, against the floor
// program's peak plus the bytes of the pictures the viewer then holds (as textures): the 14
// maps, both ring pictures and the background, at 4 bytes per pixel.
#include <QImageReader>

#include "Benches.h"
#include "MainWindowSession.h"
#include "TableRow.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"

namespace {

double PictureKib(const QString& path) {
  const QSize size = QImageReader(path).size();
  return double(size.width()) * size.height() * 4 / 1024;
}

}  // namespace

void MemoryBench(double floorKib) {
  TMainWindowSession session;
  double picturesKib = PictureKib(":/heliora/background.png");
  for (int body = 0; body < BodyCount; ++body) {
    TimeToFrame([body] { SelectBody(body); });
    for (const QString& path : BodyPictures(body)) picturesKib += PictureKib(path);
  }
  WaitMs(500);
  const double peak = PeakResidentKib();
  std::printf("memory: peak %.0f KiB, now %.0f KiB, pictures %.0f KiB, floor %.0f KiB\n", peak,
              ResidentKib(), picturesKib, floorKib);
  PrintTableRow("Peak RSS after all 14 bodies (ratio: above the floor, to pictures held)",
                Mebibytes(peak), Mebibytes(floorKib) + " + pictures " + Mebibytes(picturesKib),
                floorKib > 0 ? Ratio(peak - floorKib, picturesKib) : QStringLiteral("–"), "≤ 1.0×");
}
