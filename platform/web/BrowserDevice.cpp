#include "platform/web/BrowserDevice.h"

#include <emscripten.h>

#include "engine/core/Log.h"

namespace ss::web {

namespace {

// Milliseconds of a light impact: felt, not heard.
constexpr int kLightImpactMs = 12;

}  // namespace

bool isWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

std::string BrowserDevice::modelName() const {
  const char* agent = emscripten_run_script_string("navigator.userAgent || 'unknown'");
  return std::string("Browser (") + (agent ? agent : "unknown") + ")";
}

void BrowserDevice::setNeverSleep(bool on) {
  Device::setNeverSleep(on);
  EM_ASM({ if (Module.page) Module.page.keepAwake($0 != 0); }, on ? 1 : 0);
}

bool BrowserDevice::launchBrowser(const std::string& url) {
  if (!isWebAddress(url)) return false;
  const int opened = EM_ASM_INT({
    const tab = window.open(UTF8ToString($0), "_blank");
    if (!tab) return 0;  // a pop-up blocker said no
    tab.opener = null;   // the opened page gets no handle on the game's page
    return 1;
  }, url.c_str());
  if (!opened) log::warn("the browser did not open a new tab");
  return opened != 0;
}

void BrowserHaptics::lightImpact() {
  Haptics::lightImpact();
  EM_ASM({
    const active = navigator.userActivation ? navigator.userActivation.hasBeenActive : true;
    if (typeof navigator.vibrate === "function" && active) navigator.vibrate($0);
  }, kLightImpactMs);
}

}  // namespace ss::web
