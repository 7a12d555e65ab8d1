#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "scene/PictureHandle.h"

class TDecodedPicture;

// Decodes built-in pictures away from the user-interface thread, so that the thread
// finds them decoded when it needs them. Two kinds of work:
// - pictures hurried (wanted for a coming frame) are decoded at once, at normal priority,
//   two at a time (the first frame wants two large pictures), each on several threads;
// - every other picture is decoded ahead, once StartAhead has been called (after the
//   first frame), largest first, one at a time at low priority.
// A picture asked for before it is ready costs only what is left of its decoding: one
// being decoded is waited for, one not yet begun is decoded by the asking thread. Each
// worker ends when it has nothing left to do.
class TPictureDecoder : public QObject {
  Q_OBJECT

 public:
  // The decoder of the process.
  static TPictureDecoder& Shared();

  TPictureDecoder() = default;
  ~TPictureDecoder() override;
  TPictureDecoder(const TPictureDecoder&) = delete;
  TPictureDecoder& operator=(const TPictureDecoder&) = delete;

  // The picture at path (a resource path such as ":/heliora/about.png"), decoded ahead.
  TPictureHandle Ahead(const QString& path);
  // From now on pictures not hurried are decoded ahead too.
  void StartAhead();
  // Whether any worker is still running.
  bool IsBusy() const;
  // Leaves the pictures not begun and waits for the workers to end.
  void Stop();

 signals:
  // A worker has decoded a picture (sent from the worker's thread).
  void PictureDecoded();

 private:
  friend class TDecodedPicture;
  enum class TQueue { Hurried, Ahead };

  // One queue and the threads that take from it, at most Most at a time.
  struct TWorker {
    explicit TWorker(int most) : Most(most) {}
    std::deque<std::weak_ptr<TDecodedPicture>> Queue;
    std::vector<std::unique_ptr<QThread>> Threads;
    int Running = 0;
    const int Most;
  };

  void Enqueue(const std::shared_ptr<TDecodedPicture>& picture, TQueue queue);
  void StartWorker(TQueue queue);
  void Work(TQueue queue);
  std::shared_ptr<TDecodedPicture> NextJob(TWorker& worker);
  TWorker& WorkerOf(TQueue queue) { return queue == TQueue::Hurried ? FHurried : FAhead; }

  mutable std::mutex FMutex;
  std::condition_variable FDecoded;
  TWorker FHurried{2};
  TWorker FAhead{1};
  bool FAheadStarted = false;
  bool FStopping = false;
};
