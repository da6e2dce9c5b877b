// Synthesises lazy clips on one background thread (between frames in the
// browser, which has no threads), so starting a sound (or the music at
// start-up) never stalls a frame. A voice whose clip is not ready yet waits
// silently in the mixer and starts once it is.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/audio/Clip.h"

namespace ss::audio {

class ClipPreparer {
 public:
  ClipPreparer() = default;
  ~ClipPreparer();
  ClipPreparer(const ClipPreparer&) = delete;
  ClipPreparer& operator=(const ClipPreparer&) = delete;

  // Queues the clip (ready ones are skipped). Urgent clips go to the front of
  // the queue: a sound being played before the rest of a warm-up list.
  void request(const ClipPtr& clip, bool urgent = true);
  // Waits until every queued clip is ready (tests, orderly shutdown).
  void drain();

 private:
  void run();
#ifdef __EMSCRIPTEN__
  void prepareNext();
  std::deque<ClipPtr> later_;  // long clips, queued a while after they were asked for
  bool laterDue_ = false;
#endif

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<ClipPtr> queue_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace ss::audio
