// The two ways stack-serve runs: in a desktop window, or headless for tests
// and tools. Each returns the process exit code.
#pragma once

#include "app/Options.h"

namespace ss::app {

// Exit codes: 0 success; 1 the run failed (script, outputs, SDL); 2 bad command line or script.
constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

int runHeadless(const Options& options);
int runDesktop(const Options& options);
// --verify: re-runs a run file headless; prints its score as the last line.
int runVerify(const Options& options);

}  // namespace ss::app
