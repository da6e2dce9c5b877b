#include "app/StopSignals.h"

#include <csignal>

namespace ss::app {

namespace {

volatile std::sig_atomic_t gStopSignal = 0;

void onStop(int sig) { gStopSignal = sig; }

}  // namespace

void installStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStop;
  sigemptyset(&action.sa_mask);
  // The handler runs once; the default action (ending the process) is back for the next.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

int stopSignal() { return gStopSignal; }

const char* signalName(int sig) {
  switch (sig) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    default: return "a signal";
  }
}

}  // namespace ss::app
