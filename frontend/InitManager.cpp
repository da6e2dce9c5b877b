// Start-up: the menu follows a tenth of a second after the first frame.
#include "frontend/InitManager.h"

namespace ss {

void InitManager::start() { startCoroutine(openMenu()); }

Task InitManager::openMenu() {
  co_await waitSeconds(0.1);
  engine().loadScene("Menu");
}

}  // namespace ss
