// The game harness for front-end tests: quiet sound flags, and helpers that
// count scene loads and read labels by object name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "matchmodel/MatchState.h"
#include "pause/KitchenPause.h"
#include "screenkit/Audio.h"
#include "settings/SettingSwitch.h"
#include "screenkit/ModalCard.h"
#include "tests/support/GameHarness.h"

namespace ss::test {

class FrontTest : public ::testing::Test {
 protected:
  void TearDown() override { h_.reset(); }

  GameHarness& harness(uint64_t seed = 1) {
    h_.reset();  // the previous engine goes before the next is built
    h_ = std::make_unique<GameHarness>(seed);
    return *h_;
  }
  GameHarness& h() { return *h_; }
  MatchState& match() { return h_->match(); }

  // A stand-in for a screen another part of the game owns, so a menu entry
  // has somewhere to go.
  void stubScene(const std::string& name) {
    h().engine().registerScene(name, [](Scene& s) { s.create("StubScreen"); });
  }
  bool cardOpen(const std::string& name) {
    GameObject* o = h().scene().find(name);
    return o && o->getComponent<ModalCard>();
  }
  std::string meshText(const std::string& name) {
    GameObject* o = h().scene().find(name);
    auto* t = o ? o->getComponent<TextMesh>() : nullptr;
    return t ? t->text : "<missing " + name + ">";
  }
  // A settings switch's state (1 on, 0 off), -1 without one.
  int switchState(const std::string& name) {
    GameObject* o = h().scene().find(name);
    auto* b = o ? o->getComponent<SettingSwitch>() : nullptr;
    return b ? b->state() : -1;
  }
  std::string uiText(const std::string& name) {
    GameObject* o = h().scene().find(name);
    auto* t = o ? o->getComponent<UiText>() : nullptr;
    return t ? t->text : "<missing " + name + ">";
  }

 private:
  std::unique_ptr<GameHarness> h_;
};

}  // namespace ss::test
