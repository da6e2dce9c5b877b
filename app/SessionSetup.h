// From the command line to a session: the script is loaded, and the store,
// seed and screen defaults differ between the desktop game and headless runs.
#pragma once

#include <string>

#include "app/Options.h"
#include "app/Session.h"

namespace ss::app {

struct SessionDefaults {
  uint64_t seed = 1;
  std::string storePath;  // empty: in memory
  int width = 1080, height = 1920;
};

// False with a message (a script error names its line) when the script cannot be used.
bool makeSessionConfig(const Options& options, const SessionDefaults& defaults, SessionConfig& out,
                       std::string& error);

// Frames the run lasts: --frames, or --seconds at this frame time, or until one
// second after the script's last command (one second without a script).
// Zero means "until the window closes" (desktop without a length).
int64_t runFrames(const Options& options, const SessionConfig& config, double dt, bool untilClosedByDefault);

}  // namespace ss::app
