#include "platform/audio/ClipPreparer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstddef>
#include <set>
#endif

namespace ss::audio {

#ifdef __EMSCRIPTEN__

// The browser build has no threads: clips are prepared on the page's one
// thread. A short one a sound needs now is prepared at once; the rest one at
// a time, each in a turn of the page's event loop of its own, after the next
// frame is drawn. The music is never made at once, nor at the next frame: its
// 22 seconds take longer to synthesise than every picture of the menu takes
// to paint, and the first frame, then the menu, would wait for them. It is
// made a while later, once the menu is on screen (the page's sound starts
// with the player's first touch anyway).

namespace {

// The longest clip made at once when a sound asks for it: every sound effect.
constexpr std::size_t kPreparedAtOnceFrames = 10 * 48000;
// How long a longer clip waits before it is queued.
constexpr int kLongClipDelayMs = 2000;

// The preparers alive: a scheduled turn whose preparer has gone does nothing.
std::set<const ClipPreparer*>& livePreparers() {
  static std::set<const ClipPreparer*> live;
  return live;
}

}  // namespace

ClipPreparer::~ClipPreparer() {
  quit_ = true;
  livePreparers().erase(this);
  queue_.clear();
  later_.clear();
}

void ClipPreparer::request(const ClipPtr& clip, bool urgent) {
  if (!clip || clip->ready()) return;
  const bool isLong = clip->frames() > kPreparedAtOnceFrames;
  if (urgent && !isLong) {
    clip->prepare();
    return;
  }
  if (isLong) {
    later_.push_back(clip);
    if (laterDue_) return;
    laterDue_ = true;
    livePreparers().insert(this);
    emscripten_async_call(
        [](void* self) {
          auto* preparer = static_cast<ClipPreparer*>(self);
          if (!livePreparers().count(preparer)) return;
          preparer->laterDue_ = false;
          while (!preparer->later_.empty()) {
            preparer->queue_.push_front(std::move(preparer->later_.back()));
            preparer->later_.pop_back();
          }
          preparer->run();
        },
        this, kLongClipDelayMs);
    return;
  }
  if (urgent) queue_.push_front(clip);
  else queue_.push_back(clip);
  run();
}

void ClipPreparer::drain() {
  for (; !later_.empty(); later_.pop_front()) queue_.push_back(std::move(later_.front()));
  while (!queue_.empty()) {
    ClipPtr clip = std::move(queue_.front());
    queue_.pop_front();
    clip->prepare();
  }
}

// Schedules the next turn unless one is due; busy_ says one is. The turn
// comes after the next frame: a frame callback of its own (called before or
// after the game's in the same display refresh) hands it to a turn that runs
// once that frame is on its way to the screen.
void ClipPreparer::run() {
  if (busy_ || queue_.empty()) return;
  busy_ = true;
  livePreparers().insert(this);
  emscripten_request_animation_frame(
      [](double, void* arg) -> EM_BOOL {
        emscripten_async_call(
            [](void* self) {
              auto* preparer = static_cast<ClipPreparer*>(self);
              if (livePreparers().count(preparer)) preparer->prepareNext();
            },
            arg, 0);
        return EM_FALSE;
      },
      this);
}

void ClipPreparer::prepareNext() {
  busy_ = false;
  if (queue_.empty()) return;
  ClipPtr clip = std::move(queue_.front());
  queue_.pop_front();
  clip->prepare();
  run();
}

#else

ClipPreparer::~ClipPreparer() {
  {
    const std::lock_guard lock(mutex_);
    quit_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ClipPreparer::request(const ClipPtr& clip, bool urgent) {
  if (!clip || clip->ready()) return;
  {
    const std::lock_guard lock(mutex_);
    if (urgent) queue_.push_front(clip);
    else queue_.push_back(clip);
    if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

void ClipPreparer::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void ClipPreparer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
    if (quit_) return;
    ClipPtr clip = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    clip->prepare();
    clip.reset();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

#endif

}  // namespace ss::audio
