// The progression screens run through the game harness: a store that also
// records the order of its writes, and readers for the map's level items.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/CareerMap.h"
#include "career/LevelCard.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "screenkit/Effects.h"
#include "tests/support/GameHarness.h"

namespace ss::test {

// Forwards to a memory store and notes every write, in order.
class RecordingStore : public PrefsStore {
 public:
  explicit RecordingStore(PrefsStore& inner) : inner_(inner) {}
  std::vector<std::string> writes;  // "key=value"
  bool hasKey(std::string_view k) const override { return inner_.hasKey(k); }
  int32_t getInt(std::string_view k, int32_t d) const override { return inner_.getInt(k, d); }
  float getFloat(std::string_view k, float d) const override { return inner_.getFloat(k, d); }
  std::string getString(std::string_view k, std::string_view d) const override { return inner_.getString(k, d); }
  void setInt(std::string_view k, int32_t v) override {
    writes.push_back(std::string(k) + "=" + std::to_string(v));
    inner_.setInt(k, v);
  }
  void setFloat(std::string_view k, float v) override {
    writes.push_back(std::string(k) + "=" + std::to_string(v));
    inner_.setFloat(k, v);
  }
  void setString(std::string_view k, std::string_view v) override {
    writes.push_back(std::string(k) + "=" + std::string(v));
    inner_.setString(k, v);
  }
  std::vector<Entry> entries() const override { return inner_.entries(); }

 private:
  PrefsStore& inner_;
};

class ProgressionTest : public ::testing::Test {
 protected:
  void TearDown() override { h_.reset(); }
  // A fresh engine with the sound switch on (until a music player reads the store).
  GameHarness& harness(uint64_t seed = 1, int w = 1080, int h = 1920) {
    h_.reset();
    h_ = std::make_unique<GameHarness>(seed, w, h);
    Feedback::of(h_->engine()).sound = true;
    return *h_;
  }
  GameHarness& h() { return *h_; }
  MatchState& match() { return h_->match(); }

  // Opens a scene and runs its first frame.
  void open(const std::string& scene) {
    h().load(scene);
    h().frame();
  }

  CareerMap& map() {
    auto* m = h().scene().findComponent<CareerMap>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  GameObject& item(int level) {
    GameObject* o = h().scene().find("Level-" + std::to_string(level));
    EXPECT_NE(o, nullptr) << "no level item " << level;
    return *o;
  }
  LevelCard& setup(int level) { return *item(level).getComponent<LevelCard>(); }
  std::string caption(int level) { return setup(level).settings.caption.get()->getComponent<TextMesh>()->text; }
  std::string starsLook(int level) {
    return setup(level).settings.stars.get()->getComponent<SpriteRenderer>()->material.name;
  }
  bool pulsing(int level) { return item(level).getComponent<HeartBeatAnimationEffect>()->enabled(); }
  bool tappable(int level) { return item(level).getComponent<BoxCollider>()->enabled(); }
  float rowX() { return map().settings.pageRow.get()->transform().position().x; }
  AudioSource& mapSound() { return *map().gameObject().getComponent<AudioSource>(); }

 private:
  std::unique_ptr<GameHarness> h_;
};

}  // namespace ss::test
