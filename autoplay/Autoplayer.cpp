// The autoplayer's hand: turns each chosen gesture into touch records, one
// frame at a time, through the engine's input hook.
#include "autoplay/Autoplayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "matchmodel/MatchState.h"

namespace ss {

namespace {
constexpr int kFinger = 1;
}

// The finger, the gesture under way and the engine hook start afresh.
Autoplayer::Autoplayer(const Autoplayer& o) : ComponentT<Autoplayer>(o), settings(o.settings) {}

Autoplayer::~Autoplayer() {
  if (hooked_) hooked_->setInputOverride({});
}

void Autoplayer::start() {
  std::weak_ptr<InputBuilder> weak = finger_;
  engine().setInputOverride([weak](InputState& in) {
    auto f = weak.lock();
    if (!f) return;
    // The bot plays the finger; the window's own events (focus, the back
    // key) still reach the game.
    InputState played = f->build();
    played.focusLost = in.focusLost;
    played.focusGained = in.focusGained;
    played.backPressed = in.backPressed;
    in = std::move(played);
  });
  hooked_ = &engine();
}

Vec2 Autoplayer::screen(Vec3 world) const {
  if (current_ && current_->screen) return {world.x, world.y};
  Camera* cam = scene().mainCamera();
  return cam ? cam->worldToScreen(world) : Vec2{};
}

void Autoplayer::update() {
  if (!current_) {
    if (idle_ > 0) {
      --idle_;
      return;
    }
    if (!match(*this).started || match(*this).finished) return;
    if (engine().timeScale() == 0) return;  // paused: wait like a player would
    current_ = autoplay::decide(scene());
    if (!current_) {
      idle_ = 4;
      return;
    }
    frame_ = 0;
    ++gestures_;
    log::info("autoplay: " + current_->what);
    finger_->touchDown(kFinger, screen(current_->from));
    return;
  }
  ++frame_;
  const autoplay::Gesture& g = *current_;
  Vec3 liftAt = g.from;
  bool lift = false;
  if (g.kind == autoplay::Gesture::Kind::Tap) {
    lift = frame_ >= g.holdFrames;
  } else if (frame_ <= g.moveFrames) {
    float t = static_cast<float>(frame_) / static_cast<float>(g.moveFrames);
    finger_->touchMove(kFinger, screen(lerp(g.from, g.to, t)));
  } else {
    lift = frame_ >= g.moveFrames + g.holdFrames;
    liftAt = g.to;
  }
  if (lift) {
    finger_->touchUp(kFinger, screen(liftAt));
    current_.reset();
    idle_ = settings.gapFrames;
  }
}

void Autoplayer::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["gestures"] = gestures_;
  out["current"] = current_ ? current_->what : "";
}

}  // namespace ss
