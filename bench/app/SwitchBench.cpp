// A click is timed from the button's handler to the end of the first frame that shows
// the body, on the wall clock, and counted in frames: a frame of that body spinning a step,
// drawn once the body is shown (a ring costs more), is the unit. The clicks
// come once the approach is over and the pictures decoded ahead, as a user's first
// clicks do; the time from the first frame until then is reported too.
#include <QElapsedTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "Benches.h"
#include "MainWindowSession.h"
#include "TableRow.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "scene/Sphere.h"
#include "ui/picture/PictureDecoder.h"
#include "ui/view/Viewport3D.h"

namespace {

constexpr int kRepeats = 5;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Click(int body) {
  static constexpr std::array<void (TForm2::*)(TObject*), BodyCount> kClicks = {
      &TForm2::Button1Click,  &TForm2::Button2Click,  &TForm2::Button3Click,
      &TForm2::Button4Click,  &TForm2::Button5Click,  &TForm2::Button6Click,
      &TForm2::Button7Click,  &TForm2::Button8Click,  &TForm2::Button9Click,
      &TForm2::Button10Click, &TForm2::Button11Click, &TForm2::Button12Click,
      &TForm2::Button13Click, &TForm2::Button14Click};
  (Form2->*kClicks[std::size_t(body)])(nullptr);
}

// A frame of the view with the globe turned a step, as the spin turns it: a frame with
// nothing changed draws no pixel.
double FrameMs() {
  std::vector<double> frames;
  for (int n = 0; n < kRepeats; ++n) {
    frames.push_back(TimeToFrame(
        [] { Form2->Sphere1->RotationAngle.SetY(Form2->Sphere1->RotationAngle.Y() - 0.03f); }));
  }
  return Median(frames);
}

QString Frames(double ms, double frameMs) {
  return QStringLiteral("%1 frames").arg(ms / frameMs, 0, 'f', 2);
}

}  // namespace

QStringList BodyPictures(int body) {
  QStringList paths{QStringLiteral(":/heliora/maps/item-%1.png").arg(body)};
  if (body == SaturnIndex) paths << QStringLiteral(":/heliora/ring-saturn.png");
  if (body == UranusIndex) paths << QStringLiteral(":/heliora/ring-uranus.png");
  return paths;
}

void SwitchBench() {
  QElapsedTimer sinceFirstFrame;
  TMainWindowSession session;
  sinceFirstFrame.start();
  session.WaitForApproachEnd();
  while (TPictureDecoder::Shared().IsBusy()) WaitMs(20);
  std::printf("pictures decoded ahead %.0f ms after the first frame\n",
              double(sinceFirstFrame.elapsed()));
  session.StopSpin();
  WaitMs(500);  // frames the window system asks for while the window settles
  // Earth was first shown at start-up: Earth's next selection is its second.
  std::array<double, BodyCount> first{}, second{}, frame{};
  for (int body = 1; body < BodyCount; ++body) {
    first[std::size_t(body)] = TimeToFrame([body] { Click(body); });
  }
  for (int body = 0; body < BodyCount; ++body) {
    second[std::size_t(body)] = TimeToFrame([body] { Click(body); });
    frame[std::size_t(body)] = FrameMs();
  }
  for (int body = 0; body < BodyCount; ++body) {
    const auto b = std::size_t(body);
    PrintTableRow(QStringLiteral("Click → %1 shown: first / second").arg(BodyName(body)),
                  (body == 0 ? QStringLiteral("at start-up") : Milliseconds(first[b])) + " / " +
                      Milliseconds(second[b]),
                  "frame " + Milliseconds(frame[b]),
                  (body == 0 ? QStringLiteral("–") : Frames(first[b], frame[b])) + " / " +
                      Frames(second[b], frame[b]),
                  "≤ 2 frames");
  }
}
