// Resident memory once the pictures are decoded and uploaded ahead, against the same after
// every body has been shown twice: each picture is held once, as its texture, and no
// frame-sized target is kept for the ringed bodies, so showing the bodies adds nothing.
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Benches.h"
#include "MainWindowSession.h"
#include "TableRow.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "scene/MaterialSource.h"
#include "ui/picture/ImageList.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

// Every picture of the main window's materials and image list, uploaded and no longer held
// decoded, and the decoder idle.
bool PicturesAheadDone() {
  std::vector<TPictureHandle> pictures = {Form2->TextureMaterialSource1->Texture(),
                                          Form2->TextureMaterialSource2->Texture()};
  for (int source = 0; source < Form2->ImageList1->SourceCount(); ++source) {
    pictures.push_back(Form2->ImageList1->Source(source));
  }
  return !TPictureDecoder::Shared().IsBusy() &&
         std::all_of(pictures.begin(), pictures.end(), [](const TPictureHandle& picture) {
           return Form2->Viewport3D1->HasTexture(picture) && !picture.IsDecoded();
         });
}

}  // namespace

void RevisitBench() {
  TMainWindowSession session;
  session.WaitForApproachEnd();
  while (!PicturesAheadDone()) WaitMs(50);
  WaitMs(500);
  const double ahead = ResidentKib();
  for (int round = 0; round < 2; ++round) {
    for (int body = 0; body < BodyCount; ++body) {
      TimeToFrame([body] { SelectBody(body); });
      WaitMs(200);  // a decoding that a click started would be over by now
    }
  }
  WaitMs(500);
  const double revisited = ResidentKib();
  std::printf("memory: %.0f KiB after the pictures ahead, %.0f KiB after every body twice\n", ahead,
              revisited);
  const QSize screen = Form2->Viewport3D1->screen()->size();
  PrintTableRow(QStringLiteral("RSS after all 14 bodies shown twice, Saturn and Uranus among "
                               "them, %1 × %2, against after the pictures ahead")
                    .arg(screen.width())
                    .arg(screen.height()),
                Mebibytes(revisited), "ahead " + Mebibytes(ahead),
                QStringLiteral("%1%2 MiB")
                    .arg(revisited >= ahead ? "+" : "−")
                    .arg(std::abs(revisited - ahead) / 1024, 0, 'f', 1),
                "≤ +8 MiB");
}
