// Timed sequences: C++20 coroutines that a component starts and the engine
// resumes once per frame, after the per-frame steps and before the late ones.
// A sequence waits for seconds of scaled game time or for the next frame, and
// ends with the object that runs it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace ss {

enum class WaitKind : uint8_t { None, Frame, Seconds };

struct WaitRequest {
  WaitKind kind = WaitKind::None;
  double seconds = 0;
};

class Task {
 public:
  struct promise_type {
    WaitRequest wait;
    bool finished = false;
    Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> h) : h_(h) {}
  Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { reset(); }

  std::coroutine_handle<promise_type> release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return static_cast<bool>(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  std::coroutine_handle<promise_type> h_;
};

namespace detail {
struct WaitAwaiter {
  WaitRequest req;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> h) const noexcept { h.promise().wait = req; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// co_await waitSeconds(1.5): resumes in the first later frame at which at
// least that much scaled game time has passed since the wait began.
inline detail::WaitAwaiter waitSeconds(double s) { return {{WaitKind::Seconds, s}}; }
// co_await nextFrame(): resumes in the next frame's sequence phase.
inline detail::WaitAwaiter nextFrame() { return {{WaitKind::Frame, 0}}; }

// Identifies a running sequence so that it can be stopped; a stale handle
// simply stops nothing.
struct SequenceHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const SequenceHandle&) const = default;
};

}  // namespace ss
