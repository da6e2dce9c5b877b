// The engine's Device and Haptics in a browser: web addresses open in a new
// tab, the screen is kept awake through the Wake Lock API where it exists, and
// a light impact is a short vibration where the browser has one.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace ss::web {

class BrowserDevice final : public Device {
 public:
  // "Browser (<user agent>)".
  std::string modelName() const override;
  void setNeverSleep(bool on) override;

 protected:
  // The address (already checked: a web address) opens in a new tab with no
  // link back to the game's page.
  bool launchBrowser(const std::string& url) override;
};

class BrowserHaptics final : public Haptics {
 public:
  // Browsers refuse a vibration before the player's first tap (and say so in
  // the console), so none is asked for until then.
  void lightImpact() override;
};

// Whether an address may be opened: http or https only.
bool isWebAddress(const std::string& url);

}  // namespace ss::web
