#include "app/StartClock.h"

#include <chrono>

namespace ss::app {
namespace {
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();
}  // namespace

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStart).count();
}
}  // namespace ss::app
