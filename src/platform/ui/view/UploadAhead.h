#pragma once

#include <QObject>
#include <QTimer>
#include <vector>

#include "scene/PictureHandle.h"

class TViewRenderer;

// What uploading ahead needs of the 3D view that will draw the pictures.
class TUploadTarget {
 public:
  // The renderer that uploads; null without one.
  virtual TViewRenderer* UploadRenderer() = 0;
  // Frames the view has drawn: nothing is uploaded before the first.
  virtual int FramesDrawn() const = 0;
  // Makes the renderer's context current; false when that fails this time.
  virtual bool MakeCurrent() = 0;
  virtual void DoneCurrent() = 0;
  // Whether the view's camera has stayed where it is for a while, as far as the calls so
  // far have seen it.
  virtual bool CameraRests() = 0;

 protected:
  ~TUploadTarget() = default;
};

// The pictures a 3D view uploads ahead, so that the frame that first shows one does not
// wait for its upload: a band at a time, each from the event loop as soon as the picture
// is decoded, so that input and frames come between the bands. Pictures not decoded yet
// wait for the decoder's notice. Once all are uploaded, the rings among them are drawn
// ahead off the screen, a step at a time (see TViewRenderer::WarmUpNextRing), so that no first
// frame of a ring waits for the driver's shaders either; a step holds the event loop for
// several frames' time, so the steps wait while the camera moves (the approach at start, a
// drag, the wheel), which would show the stall.
class TUploadAhead : public QObject {
  Q_OBJECT

 public:
  explicit TUploadAhead(TUploadTarget& target);

  void Add(const TPictureHandle& picture);
  // Once the view's first frame is on the screen: the decoder decodes the pictures not yet
  // shown, and the uploads begin.
  void Start();
  // Without a renderer nothing is uploaded, so nothing needs decoding: the pictures waiting
  // are dropped, decoded copies too, and so is every picture added afterwards.
  void DropAll();
  // Bands uploaded so far.
  int Steps() const { return FSteps; }

 private:
  void QueueStep();
  void Step();
  void WarmUpNextRing(TViewRenderer& renderer);

  TUploadTarget& FTarget;
  std::vector<TPictureHandle> FWaiting;
  // Asks again whether the camera rests.
  QTimer FCameraCheck;
  bool FStepQueued = false;
  bool FDropped = false;
  int FSteps = 0;
};
