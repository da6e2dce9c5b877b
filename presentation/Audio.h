// Music, the numbered sound effects, the interface effects, the On/Off
// switches and the haptics gate.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class VoMusicPlayer : public ComponentT<VoMusicPlayer> {
 public:
  static constexpr const char* kTypeName = "VoMusicPlayer";
  static inline Ref<VoMusicPlayer> instance;
  static inline bool globalSoundState = false;
  static inline bool globalVibrationState = false;

  audio::ClipPtr main;
  Ref<AudioSource> MainSource;

  void awake() override;
  void start() override;
  void dump(nlohmann::json& out) const override;
  void playSfx(const audio::ClipPtr& clip);
  void ToggleMusic();
  void UnMuteMainMusic();
  // Mutes or un-mutes the music as the stored music switch says.
  void followMusicSwitch();
  void ToggleSound();
  void ToggleVibration();
};

class VoSfxPlayer : public ComponentT<VoSfxPlayer> {
 public:
  static constexpr const char* kTypeName = "VoSfxPlayer";
  static inline Ref<VoSfxPlayer> instance;
  std::vector<audio::ClipPtr> availableSfx;  // ids 0 to 9

  void awake() override;
  void PlaySfx(int sfxID, bool muteOthers, float vol);

 private:
  Ref<AudioSource> source_;
};

class SfxPlayer : public ComponentT<SfxPlayer> {
 public:
  static constexpr const char* kTypeName = "SfxPlayer";
  std::vector<audio::ClipPtr> Sfx;
  void playSfx(int index);
};

class ButtonStateController : public ComponentT<ButtonStateController> {
 public:
  static constexpr const char* kTypeName = "ButtonStateController";
  std::vector<SpriteId> availableStates;  // off, on
  Ref<GameObject> buttonImage;
  Ref<UiText> labelTextUI;
  int currentState = 1;
  std::string prefsCode;
  // What the switch shows while its key has never been written: on for the
  // sound, music and vibration, off for the assists.
  int stateWhenUnset = 1;

  void start() override;
  void dump(nlohmann::json& out) const override;
  // Reads the switch's key again (another switch of the same key may have
  // changed it while this one was hidden).
  void reload();
  void ChangeButtonState();
  void ChangeSoundState();
  void ChangeMusicState();
  void ChangeVibrationState();

 private:
  void refresh();
};

class HapticsManager : public ComponentT<HapticsManager> {
 public:
  static constexpr const char* kTypeName = "HapticsManager";
  static inline Ref<HapticsManager> instance;
  void awake() override;
  void lightImpact();
};

// The one haptic request of the game; does nothing when no gate exists.
void lightImpact();
// Gated restart-if-idle play on a component's own source: the common rule of
// every component's playSfx.
void playGated(AudioSource* source, const audio::ClipPtr& clip);

}  // namespace ss
