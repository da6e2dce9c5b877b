// Flags the command line hands to game code. Header-only, so the game library
// can read them without linking the app: a test that links the game alone sees
// the defaults.
#pragma once

namespace ss::automation {

namespace detail {
inline bool& autoplayFlag() {
  static bool on = false;
  return on;
}
}  // namespace detail

// --autoplay: the game may play by itself (demo and soak runs).
inline bool autoplayRequested() { return detail::autoplayFlag(); }
inline void setAutoplayRequested(bool on) { detail::autoplayFlag() = on; }

}  // namespace ss::automation
