// Milliseconds since the process started (from static initialisation, before
// main), for the log line that says when the first frame was on screen.
#pragma once

#include <string>

namespace ss::app {
double msSinceStart();
// The calling thread's CPU time so far, in milliseconds: on a busy machine the
// wall time to the first frame includes waiting for a core, this does not.
double threadCpuMs();
// "N ms after start (M ms of CPU)", for the log.
std::string startTimes();
}  // namespace ss::app
