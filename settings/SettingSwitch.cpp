#include "settings/SettingSwitch.h"

#include <nlohmann/json.hpp>

#include "savedata/StoreKeys.h"
#include "screenkit/Audio.h"
#include "screenkit/Feedback.h"

namespace ss {

void SettingSwitch::start() { reload(); }

void SettingSwitch::reload() {
  state_ = engine().store().getInt(settings.key, settings.stateWhenUnset);
  refresh();
}

void SettingSwitch::refresh() {
  if (GameObject* img = settings.image.get()) {
    if (auto* widget = img->getComponent<UiImage>()) {
      // Anything but 1 shows the off picture, like the label below.
      size_t idx = state_ == 1 ? 1 : 0;
      if (idx < settings.looks.size()) widget->sprite = settings.looks[idx];
    }
  }
  if (UiText* label = settings.label.get()) label->text = state_ == 1 ? "On" : "Off";
}

void SettingSwitch::flip() {
  state_ = state_ == 0 ? 1 : 0;
  engine().store().setInt(settings.key, state_);
  refresh();
}

// The live flags follow the stored switch (written by flip just
// before) rather than flipping, so that two switches of one key, or a switch
// and the pause panel's sound button, can never leave them disagreeing.
void SettingSwitch::applySoundSwitch() {
  Feedback& f = Feedback::of(engine());
  if (f.music.get()) f.sound = engine().store().getInt(keys::kSoundState, 1) == 1;
}

void SettingSwitch::applyMusicSwitch() {
  if (VoMusicPlayer* p = VoMusicPlayer::of(engine())) p->followMusicSwitch();
}

void SettingSwitch::applyVibrationSwitch() {
  Feedback& f = Feedback::of(engine());
  if (f.music.get()) f.vibration = engine().store().getInt(keys::kVibrationState, 1) == 1;
}

void SettingSwitch::dump(nlohmann::json& out) const {
  out["prefsCode"] = settings.key;
  out["currentState"] = state_;
}

}  // namespace ss
