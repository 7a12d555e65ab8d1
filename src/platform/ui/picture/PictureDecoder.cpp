#include "ui/picture/PictureDecoder.h"

#include <QCoreApplication>
#include <QImageReader>
#include <algorithm>

#include "ui/kernel/StartupTrace.h"
#include "ui/picture/Picture.h"

namespace {

// The threads a picture that somebody waits for is decoded on: one processor is left to
// the thread that waits (and its window), and beyond four a large picture decodes no
// sooner, since one thread inflates it all.
int WaitedForThreads() { return std::clamp(QThread::idealThreadCount() - 1, 1, 4); }

}  // namespace

// One built-in picture as the decoder hands it out: waiting, being decoded, decoded, or
// released again after its upload. All state is guarded by the decoder's mutex.
class TDecodedPicture : public TPictureSource,
                        public std::enable_shared_from_this<TDecodedPicture> {
 public:
  enum class TState { Waiting, Decoding, Decoded };

  TDecodedPicture(TPictureDecoder& decoder, const QString& path)
      : FDecoder(decoder), FPath(path), FSize(QImageReader(path).size()) {}

  QSize Size() const override { return FSize; }

  bool IsDecoded() const override {
    const std::lock_guard lock(FDecoder.FMutex);
    return State == TState::Decoded;
  }

  QImage Picture() override {
    std::unique_lock lock(FDecoder.FMutex);
    Used = true;
    FDecoder.FDecoded.wait(lock, [this] { return State != TState::Decoding; });
    if (State == TState::Decoded) return Decoded;
    State = TState::Decoding;
    lock.unlock();
    return Decode(WaitedForThreads());
  }

  // A picture already handed out is not hurried again: released after its upload, it is
  // decoded again only when its pixels are asked for.
  void Hurry() override {
    const std::lock_guard lock(FDecoder.FMutex);
    if (State == TState::Waiting && !Hurried && !Used) {
      Hurried = true;
      FDecoder.Enqueue(shared_from_this(), TPictureDecoder::TQueue::Hurried);
    }
  }

  // Released while being decoded, the picture is dropped as soon as it is decoded: the
  // thread decoding it still gets it. Released before, its hurry is called off.
  void Release() override {
    const std::lock_guard lock(FDecoder.FMutex);
    if (State == TState::Decoding) DropWhenDecoded = true;
    if (State == TState::Waiting) Hurried = false;
    if (State != TState::Decoded) return;
    Decoded = {};
    State = TState::Waiting;
    Hurried = false;
  }

  // Called without the mutex by the one thread that set the state to Decoding; on more
  // threads than this one for a picture that somebody waits for.
  QImage Decode(int threads) {
    TraceStartup("decode begins", FPath);
    QImage picture = DecodePicture(FPath, threads);
    TraceStartup("decode ends", FPath);
    {
      const std::lock_guard lock(FDecoder.FMutex);
      State = DropWhenDecoded ? TState::Waiting : TState::Decoded;
      Decoded = DropWhenDecoded ? QImage() : picture;
      Hurried = Hurried && !DropWhenDecoded;
      DropWhenDecoded = false;
    }
    FDecoder.FDecoded.notify_all();
    return picture;
  }

  TState State = TState::Waiting;
  bool Hurried = false;
  // Once handed out, a picture is no longer decoded by a worker, ahead or hurried: one
  // released after its upload is decoded again only when its pixels are asked for.
  bool Used = false;
  bool DropWhenDecoded = false;
  QImage Decoded;

 private:
  TPictureDecoder& FDecoder;
  const QString FPath;
  const QSize FSize;
};

// The process's decoder ends its workers with Qt's application, before the program's main
// returns, rather than among the destructors that run after it.
TPictureDecoder& TPictureDecoder::Shared() {
  static TPictureDecoder decoder;
  static const bool stopsWithQt = [] {
    qAddPostRoutine([] { decoder.Stop(); });
    return true;
  }();
  Q_UNUSED(stopsWithQt);
  return decoder;
}

TPictureDecoder::~TPictureDecoder() { Stop(); }

TPictureHandle TPictureDecoder::Ahead(const QString& path) {
  auto picture = std::make_shared<TDecodedPicture>(*this, path);
  const std::lock_guard lock(FMutex);
  Enqueue(picture, TQueue::Ahead);
  return TPictureHandle(picture);
}

void TPictureDecoder::StartAhead() {
  const std::lock_guard lock(FMutex);
  if (FAheadStarted) return;
  FAheadStarted = true;
  // The largest first: a click that comes before its picture is ready waits for what is
  // left, which is least when the large pictures are done.
  std::stable_sort(FAhead.Queue.begin(), FAhead.Queue.end(), [](const auto& a, const auto& b) {
    const auto pixels = [](const std::weak_ptr<TDecodedPicture>& picture) {
      const auto held = picture.lock();
      return held ? qint64(held->Size().width()) * held->Size().height() : 0;
    };
    return pixels(a) > pixels(b);
  });
  if (!FAhead.Queue.empty()) StartWorker(TQueue::Ahead);
}

bool TPictureDecoder::IsBusy() const {
  const std::lock_guard lock(FMutex);
  return FHurried.Running > 0 || FAhead.Running > 0;
}

void TPictureDecoder::Stop() {
  {
    const std::lock_guard lock(FMutex);
    FStopping = true;
    FHurried.Queue.clear();
    FAhead.Queue.clear();
  }
  for (TWorker* worker : {&FHurried, &FAhead}) {
    for (const auto& thread : worker->Threads) thread->wait();
    worker->Threads.clear();
  }
  const std::lock_guard lock(FMutex);
  FStopping = false;
  FAheadStarted = false;
}

// With the mutex held.
void TPictureDecoder::Enqueue(const std::shared_ptr<TDecodedPicture>& picture, TQueue queue) {
  WorkerOf(queue).Queue.push_back(picture);
  if (queue == TQueue::Hurried || FAheadStarted) StartWorker(queue);
}

// With the mutex held. Threads that have ended are joined when the next one starts.
void TPictureDecoder::StartWorker(TQueue queue) {
  TWorker& worker = WorkerOf(queue);
  if (worker.Running >= worker.Most || FStopping) return;
  std::erase_if(worker.Threads, [](const auto& thread) { return thread->wait(QDeadlineTimer(0)); });
  ++worker.Running;
  QThread* thread = QThread::create([this, queue] { Work(queue); });
  worker.Threads.emplace_back(thread);
  thread->setObjectName(queue == TQueue::Hurried ? "picture decoder" : "pictures ahead");
  // Not idle priority: a thread that waits for a picture (or for the worker's end) would
  // wait as long as anything else keeps the processors busy, and a thread cannot leave
  // idle priority again without privileges.
  thread->start(queue == TQueue::Hurried ? QThread::NormalPriority : QThread::LowPriority);
}

void TPictureDecoder::Work(TQueue queue) {
  TWorker& worker = WorkerOf(queue);
  for (;;) {
    std::shared_ptr<TDecodedPicture> job;
    {
      const std::lock_guard lock(FMutex);
      job = NextJob(worker);
      if (!job) {
        --worker.Running;
        return;
      }
      job->State = TDecodedPicture::TState::Decoding;
    }
    job->Decode(queue == TQueue::Hurried ? WaitedForThreads() : 1);
    emit PictureDecoded();
  }
}

// With the mutex held: the next picture still waiting, skipping those already taken by
// another thread, those nobody refers to any more, those already handed out (a hurried
// entry left over from a picture that its user decoded itself, perhaps since released) and,
// hurried, those whose hurry was called off.
std::shared_ptr<TDecodedPicture> TPictureDecoder::NextJob(TWorker& worker) {
  while (!worker.Queue.empty()) {
    std::shared_ptr<TDecodedPicture> job = worker.Queue.front().lock();
    worker.Queue.pop_front();
    if (!job || job->State != TDecodedPicture::TState::Waiting || job->Used) continue;
    if (&worker == &FHurried && !job->Hurried) continue;
    return job;
  }
  return nullptr;
}
