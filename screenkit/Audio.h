// Music, the numbered sound effects and the haptics gate. The switches and the players' whereabouts
// are the engine's (screenkit/Feedback.h): nothing here is static.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "screenkit/Feedback.h"

namespace ss {

class VoMusicPlayer : public ComponentT<VoMusicPlayer> {
 public:
  static constexpr const char* kTypeName = "VoMusicPlayer";
  // The run's music player, once one has woken (kept across scene loads).
  static VoMusicPlayer* of(Engine& engine);

  struct Settings {
    audio::ClipPtr music;      // played from the first frame on
    Ref<AudioSource> source;   // the object's own source when left empty
  };
  Settings settings;

  void awake() override;
  void start() override;
  void dump(nlohmann::json& out) const override;
  // Plays this clip as the music from its start.
  void play(const audio::ClipPtr& clip);
  void toggleMusic();
  void unmuteMusic();
  // Mutes or un-mutes the music as the stored music switch says.
  void followMusicSwitch();

 private:
  Ref<AudioSource> source_;
};

class VoSfxPlayer : public ComponentT<VoSfxPlayer>, public NumberedEffects {
 public:
  static constexpr const char* kTypeName = "VoSfxPlayer";
  // The scene's player of the numbered effects, while it lives.
  static VoSfxPlayer* of(Engine& engine);
  struct Settings {
    std::vector<audio::ClipPtr> effects;  // by id, 0 to 9
  };
  Settings settings;

  void awake() override;
  void playEffect(int id, float volume);
  void playNumbered(int id, float volume) override { playEffect(id, volume); }

 private:
  Ref<AudioSource> source_;
};

class HapticsGate : public ComponentT<HapticsGate> {
 public:
  static constexpr const char* kTypeName = "HapticsManager";
  // The scene's haptics gate, while it lives.
  static HapticsGate* of(Engine& engine);
  void awake() override;
  void lightImpact();
};

}  // namespace ss
