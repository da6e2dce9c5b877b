// Start-up: the menu follows a tenth of a second after the first frame.
#include "startup/StartupHandOff.h"

namespace ss {

void StartupHandOff::start() { startCoroutine(openMenu()); }

Task StartupHandOff::openMenu() {
  co_await waitSeconds(0.1);
  engine().loadScene("Menu");
}

}  // namespace ss
