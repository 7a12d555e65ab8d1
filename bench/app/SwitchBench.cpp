// A switch is timed from the button's handler to the end of the first frame that shows
// the body, on the wall clock. Against the first switch stands decoding and uploading
// the pictures it shows, alone (the platform's own decoder and upload, finished), plus
// one frame drawn with nothing changed: the least any program must do to show a new
// picture. Against the second switch stands that one frame. The frame is the body's own
// (a ring costs a frame more), drawn once the body is shown.
#include <QElapsedTimer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "Benches.h"
#include "MainWindowSession.h"
#include "TableRow.h"
#include "app/BodyCatalogue.h"
#include "app/Unit2.h"
#include "render/TextureUpload.h"
#include "ui/Picture.h"
#include "ui/Viewport3D.h"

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

// A frame of the view with nothing changed.
double FrameMs() {
  std::vector<double> frames;
  for (int n = 0; n < kRepeats; ++n) {
    frames.push_back(TimeToFrame([] { Form2->Viewport3D1->Repaint(); }));
  }
  return Median(frames);
}

// Into textures of the right size made beforehand, as a switch reuses the globe's.
double DecodeAndUploadMs(const QStringList& paths) {
  std::vector<double> times;
  TViewport3D& view = *Form2->Viewport3D1;
  view.makeCurrent();
  std::vector<std::unique_ptr<QOpenGLTexture>> textures(std::size_t(paths.size()));
  for (int n = -1; n < kRepeats; ++n) {
    QElapsedTimer clock;
    clock.start();
    for (qsizetype i = 0; i < paths.size(); ++i) {
      UploadTexture(textures[std::size_t(i)], DecodePicture(paths[i]));
    }
    QOpenGLContext::currentContext()->functions()->glFinish();
    if (n >= 0) times.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  textures.clear();
  view.doneCurrent();
  return Median(times);
}

}  // namespace

QStringList BodyPictures(int body) {
  QStringList paths{QStringLiteral(":/heliora/maps/item-%1.png").arg(body)};
  if (body == SaturnIndex) paths << QStringLiteral(":/heliora/ring-saturn.png");
  if (body == UranusIndex) paths << QStringLiteral(":/heliora/ring-uranus.png");
  return paths;
}

void SwitchBench() {
  TMainWindowSession session;
  session.WaitForApproachEnd();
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
    const double least = DecodeAndUploadMs(BodyPictures(body)) + frame[b];
    PrintTableRow(QStringLiteral("Switch to %1: first / second").arg(BodyName(body)),
                  (body == 0 ? QStringLiteral("at start-up") : Milliseconds(first[b])) + " / " +
                      Milliseconds(second[b]),
                  Milliseconds(least) + " / " + Milliseconds(frame[b]),
                  (body == 0 ? QStringLiteral("–") : Ratio(first[b], least)) + " / " +
                      Ratio(second[b], frame[b]),
                  "≤ 1.2× / ≤ 1×");
  }
}
