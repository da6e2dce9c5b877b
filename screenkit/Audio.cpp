// The music player (one per run, kept across scene loads) with the sound and
// vibration flags, the numbered effect player, the On/Off switches and the
// haptics gate.
#include "screenkit/Audio.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Ui.h"
#include "savedata/StoreKeys.h"
#include "engine/lang/Texts.h"

namespace ss {

// ---------------------------------------------------------------- VoMusicPlayer

VoMusicPlayer* VoMusicPlayer::of(Engine& engine) { return dynamic_cast<VoMusicPlayer*>(Feedback::of(engine).music.get()); }

void VoMusicPlayer::awake() {
  engine().dontDestroyOnLoad(gameObject());
  Feedback& feedback = Feedback::of(engine());
  feedback.music = this;
  source_ = settings.source ? settings.source : Ref<AudioSource>(gameObject().getComponent<AudioSource>());
  PrefsStore& store = engine().store();
  if (!store.hasKey(keys::kInited)) {
    store.setInt(keys::kInited, 1);
    store.setInt(keys::kSoundState, 1);
    store.setInt(keys::kMusicState, 1);
    store.setInt(keys::kVibrationState, 1);
  }
  feedback.sound = store.getInt(keys::kSoundState) == 1;
  if (store.getInt(keys::kMusicState) == 0) toggleMusic();
  feedback.vibration = store.getInt(keys::kVibrationState) == 1;
}

void VoMusicPlayer::start() { play(settings.music); }

void VoMusicPlayer::play(const audio::ClipPtr& clip) {
  AudioSource* src = source_.get();
  if (!src) return;
  src->clip = clip;
  src->play();
}

namespace {
// The player's music switch has the last word: nothing un-mutes the music
// while it says Off (the menu and a match start un-mute it, a match end flips
// it, and none of them may bring back music the player turned off).
bool musicSwitchedOff(Engine& engine) { return engine.store().getInt(keys::kMusicState, 1) == 0; }
}  // namespace

void VoMusicPlayer::toggleMusic() {
  AudioSource* src = source_.get();
  if (!src) return;
  if (src->mute() && musicSwitchedOff(engine())) return;
  src->setMute(!src->mute());
}

void VoMusicPlayer::unmuteMusic() {
  if (AudioSource* src = source_.get(); src && src->mute() && !musicSwitchedOff(engine())) src->setMute(false);
}

void VoMusicPlayer::followMusicSwitch() {
  if (AudioSource* src = source_.get()) src->setMute(musicSwitchedOff(engine()));
}

void VoMusicPlayer::dump(nlohmann::json& out) const {
  AudioSource* src = source_.get();
  out["musicMuted"] = src ? src->mute() : true;
  out["musicPlaying"] = src ? src->isPlaying() : false;
}

// ---------------------------------------------------------------- VoSfxPlayer

VoSfxPlayer* VoSfxPlayer::of(Engine& engine) { return dynamic_cast<VoSfxPlayer*>(Feedback::of(engine).effects.get()); }

void VoSfxPlayer::awake() {
  Feedback::of(engine()).effects = this;
  source_ = gameObject().getComponent<AudioSource>();
}

void VoSfxPlayer::playEffect(int id, float volume) {
  if (!Feedback::of(engine()).sound) return;
  const auto& effects = settings.effects;
  if (id < 0 || id >= static_cast<int>(effects.size())) return;
  if (AudioSource* src = source_.get()) src->playOneShot(effects[static_cast<size_t>(id)], volume);
}

// ---------------------------------------------------------------- HapticsGate

HapticsGate* HapticsGate::of(Engine& engine) { return dynamic_cast<HapticsGate*>(Feedback::of(engine).haptics.get()); }

void HapticsGate::awake() { Feedback::of(engine()).haptics = this; }

void HapticsGate::lightImpact() {
  if (!Feedback::of(engine()).vibration) return;
  engine().haptics().lightImpact();
}

}  // namespace ss
