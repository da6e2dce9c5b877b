// The autoplayer (--autoplay): a bot that plays the match through the same
// input path as a finger. Each frame it writes the next frame's touch record
// into the engine; it never calls a game operation.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Engine.h"
#include "autoplay/AutoplayerBrain.h"

namespace ss {

class Autoplayer : public ComponentT<Autoplayer> {
 public:
  static constexpr const char* kTypeName = "Autoplayer";
  struct Settings {
    int gapFrames = 6;  // a pause between gestures, as a hand would take
  };
  Settings settings;

  Autoplayer() = default;
  // A copy plays with the same settings and a finger of its own.
  Autoplayer(const Autoplayer& o);
  ~Autoplayer() override;

  void start() override;
  void update() override;
  void dump(nlohmann::json& out) const override;

  int gesturesMade() const { return gestures_; }

 private:
  Vec2 screen(Vec3 world) const;

  // The finger this bot moves; shared with the engine's input hook.
  std::shared_ptr<InputBuilder> finger_ = std::make_shared<InputBuilder>();
  std::optional<autoplay::Gesture> current_;
  int frame_ = 0;  // frames into the current gesture
  int idle_ = 0;   // frames left before the next decision
  int gestures_ = 0;
  Engine* hooked_ = nullptr;  // the engine whose input this bot plays
};

}  // namespace ss
