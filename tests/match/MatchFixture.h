// A kitchen match run through the game harness, with the readers the match
// tests share: the controller, labels by object name, the customers created
// so far and the log lines written.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "customers/Customer.h"
#include "engine/core/Log.h"
#include "match/Countdowns.h"
#include "scorescreen/ScoreScreen.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "screenkit/Audio.h"
#include "tests/support/GameHarness.h"
#include "tutorial/Tutorial.h"

namespace ss::test {

class MatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::setSink([this](log::Level level, std::string_view line) {
      if (level != log::Level::Info) logLines.emplace_back(line);
    });
  }
  void TearDown() override {
    h_.reset();
    log::setSink({});
  }

  GameHarness& harness(uint64_t seed = 1, int w = 1080, int h = 1920) {
    h_.reset();  // the previous engine goes before the next is built
    h_ = std::make_unique<GameHarness>(seed, w, h);
    return *h_;
  }
  GameHarness& h() { return *h_; }
  MatchState& match() { return h_->match(); }

  KitchenMatch& mgc() {
    auto* c = h_->scene().findComponent<KitchenMatch>();
    EXPECT_NE(c, nullptr) << "the kitchen scene has no match controller";
    return *c;
  }
  std::string text(const std::string& objectName) {
    GameObject* o = h_->scene().find(objectName);
    if (!o) return "<missing " + objectName + ">";
    auto* t = o->getComponent<UiText>();
    return t ? t->text : "<no text>";
  }
  bool shown(const std::string& objectName) { return h_->scene().find(objectName) != nullptr; }

  // Steps until the match has ended; returns the seconds since the scene loaded.
  double runToEnd(double maxSeconds) {
    h_->until([&] { return match().finished; }, maxSeconds);
    return h_->engine().timeSinceLevelLoad();
  }

  // Steps to the last moments of a timed match, after its start countdown.
  // (Matches shorter than 4 s would end during the countdown: its clock runs
  // against the match's length too.)
  void runToLastTenthSecond(double maxSeconds) {
    h_->until([&] { return h_->engine().timeSinceLevelLoad() > 3.8f && match().clock < 0.1f; }, maxSeconds);
  }

  // Which kind of customer a customer or template is: its calm look.
  static std::string kindOf(const Customer& cc) {
    return cc.settings.moodLooks.empty() ? std::string("?") : cc.settings.moodLooks.front().name;
  }
  // Notes every customer the first time it is seen: its kind, its own name and its seat.
  void watchCustomers() {
    for (auto* cc : h_->scene().findComponents<Customer>()) {
      const uint64_t id = cc->gameObject().id();
      bool known = false;
      for (auto& [seen, entry] : seenCustomers) known = known || seen == id;
      if (!known) seenCustomers.push_back({id, {kindOf(*cc) + " " + cc->gameObject().name, cc->seat()}});
    }
  }
  std::vector<std::pair<std::string, int>> customerLog() const {
    std::vector<std::pair<std::string, int>> out;
    for (auto& [id, entry] : seenCustomers) out.push_back(entry);
    return out;
  }

  bool logged(const std::string& needle) const {
    for (const auto& l : logLines)
      if (l.find(needle) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> logLines;
  std::vector<std::pair<uint64_t, std::pair<std::string, int>>> seenCustomers;

 private:
  std::unique_ptr<GameHarness> h_;
};

}  // namespace ss::test
