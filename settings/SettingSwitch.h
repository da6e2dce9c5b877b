// An On/Off switch of the settings card: shows its store key's value, flips and
// stores it on a tap, and can bring the live flag that follows the key along
// (the sound, the music, the vibration).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class SettingSwitch : public ComponentT<SettingSwitch> {
 public:
  static constexpr const char* kTypeName = "ButtonStateController";
  struct Settings {
    std::string key;               // the store key the switch reads and writes
    std::vector<SpriteId> looks;   // off, on
    Ref<GameObject> image;         // shows the look
    Ref<UiText> label;             // says "On" or "Off"
    // What the switch shows while its key has never been written: on for the
    // sound, music and vibration, off for the assists.
    int stateWhenUnset = 1;
  };
  Settings settings;

  void start() override;
  void dump(nlohmann::json& out) const override;
  // 1 when on; anything else shows as off.
  int state() const { return state_; }
  // Reads the switch's key again (another switch of the same key may have
  // changed it while this one was hidden).
  void reload();
  void flip();
  void applySoundSwitch();
  void applyMusicSwitch();
  void applyVibrationSwitch();

 private:
  void refresh();
  int state_ = 1;
};

}  // namespace ss
