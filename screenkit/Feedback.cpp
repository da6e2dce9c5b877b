/*
 * Each request looks up the engine's one Feedback, checks the player's switch there and only then
 * reaches a device or a source, so callers need no checks of their own.
 */
#include "screenkit/Feedback.h"

namespace ss {

void lightImpact(const Component& from) {
  Engine& engine = from.engine();
  const Feedback& f = Feedback::of(engine);
  if (!f.haptics.get() || !f.vibration) return;
  engine.haptics().lightImpact();
}

void playGated(const Component& from, AudioSource* source, const audio::ClipPtr& clip) {
  if (!Feedback::of(from.engine()).sound || !source) return;
  // The clip is replaced even while the source is playing; only the start is skipped.
  source->clip = clip;
  if (!source->isPlaying()) source->play();
}

void playGated(const Component& from, const audio::ClipPtr& clip) {
  playGated(from, from.gameObject().getComponent<AudioSource>(), clip);
}

void playNumbered(Engine& engine, int id, float volume) {
  const Feedback& f = Feedback::of(engine);
  if (!f.sound) return;
  if (auto* player = dynamic_cast<NumberedEffects*>(f.effects.get())) player->playNumbered(id, volume);
}

}  // namespace ss
