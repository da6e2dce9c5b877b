// SIGINT and SIGTERM end a run between two frames, in the window and headless,
// so that Ctrl-C, `timeout` and a session manager can stop the game cleanly:
// every store write is already on disk when it returns, and the end-of-run
// outputs are left out rather than written for a run that never reached its end.
#pragma once

namespace ss::app {

// Installs the handlers (SDL's own are switched off, see SdlSystem). A second
// signal of either kind ends the process at once, for a run stuck in one frame.
void installStopSignals();
// The signal that asked the run to stop, or 0.
int stopSignal();
// The exit code of a run stopped by a signal, as shells report one: 128 + N.
inline int exitCodeForSignal(int sig) { return 128 + sig; }
// "SIGINT", "SIGTERM".
const char* signalName(int sig);

}  // namespace ss::app
