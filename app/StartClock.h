// Milliseconds since the process started (from static initialisation, before
// main), for the log line that says when the first frame was on screen.
#pragma once

namespace ss::app {
double msSinceStart();
}  // namespace ss::app
