#include "platform/audio/ClipPreparer.h"

namespace ss::audio {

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

}  // namespace ss::audio
