/*
 * Subtracts a start time captured during static initialisation from the current time, and pairs
 * the result with per-thread CPU time for logging.
 */
#include "app/StartClock.h"

#include <time.h>

#include <chrono>
#include <cstdio>

namespace ss::app {
namespace {
// Steady, so changing the system clock cannot skew the difference.
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();
}  // namespace

// For example, 2 s and 500000 ns give 2000.5.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

std::string startTimes() {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f ms after start (%.1f ms of CPU)", msSinceStart(), threadCpuMs());
  return text;
}

double msSinceStart() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kStart).count();
}
}  // namespace ss::app
