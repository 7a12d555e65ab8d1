#include "ui/view/UploadAhead.h"

#include <algorithm>

#include "render/frame/ViewRenderer.h"
#include "ui/picture/PictureDecoder.h"

TUploadAhead::TUploadAhead(TUploadTarget& target) : FTarget(target) {
  connect(&TPictureDecoder::Shared(), &TPictureDecoder::PictureDecoded, this,
          &TUploadAhead::QueueStep, Qt::QueuedConnection);
  constexpr int kCameraCheckMs = 250;
  FCameraCheck.setSingleShot(true);
  FCameraCheck.setInterval(kCameraCheckMs);
  connect(&FCameraCheck, &QTimer::timeout, this, &TUploadAhead::QueueStep);
}

void TUploadAhead::Add(const TPictureHandle& picture) {
  if (picture.IsEmpty()) return;
  if (FDropped) {
    picture.Release();
    return;
  }
  FWaiting.push_back(picture);
  QueueStep();
}

void TUploadAhead::Start() {
  if (!FTarget.UploadRenderer()) return;
  TPictureDecoder::Shared().StartAhead();
  QueueStep();
}

void TUploadAhead::DropAll() {
  FDropped = true;
  for (const TPictureHandle& picture : FWaiting) picture.Release();
  FWaiting.clear();
}

// At most one step waits in the event loop, however many pictures are decoded meanwhile.
void TUploadAhead::QueueStep() {
  if (FStepQueued) return;
  FStepQueued = true;
  QMetaObject::invokeMethod(this, &TUploadAhead::Step, Qt::QueuedConnection);
}

// One band of the first decoded picture waiting, then back to the event loop.
void TUploadAhead::Step() {
  FStepQueued = false;
  TViewRenderer* renderer = FTarget.UploadRenderer();
  if (!renderer || FTarget.FramesDrawn() == 0) return;
  // Those a frame has uploaded already, whole.
  std::erase_if(FWaiting, [renderer](const TPictureHandle& p) { return renderer->IsUploaded(p); });
  if (FWaiting.empty()) {
    WarmUpNextRing(*renderer);
    return;
  }
  const auto decoded = std::find_if(FWaiting.begin(), FWaiting.end(),
                                    [](const TPictureHandle& p) { return p.IsDecoded(); });
  if (decoded == FWaiting.end()) return;
  if (!FTarget.MakeCurrent()) return;
  const bool more = renderer->UploadAheadStep(*decoded);
  ++FSteps;
  FTarget.DoneCurrent();
  if (!more) FWaiting.erase(decoded);
  if (FWaiting.empty() || std::any_of(FWaiting.begin(), FWaiting.end(),
                                      [](const TPictureHandle& p) { return p.IsDecoded(); })) {
    QueueStep();
  }
}

// Once every picture ahead is uploaded, a step of a ring picture at a time.
void TUploadAhead::WarmUpNextRing(TViewRenderer& renderer) {
  if (!FTarget.CameraRests()) {
    FCameraCheck.start();
    return;
  }
  if (!FTarget.MakeCurrent()) return;
  const bool warmed = renderer.WarmUpNextRing();
  FTarget.DoneCurrent();
  if (warmed) QueueStep();
}
