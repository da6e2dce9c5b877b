// When an automated run begins a tournament match before its first scene.
#include <gtest/gtest.h>

#include "app/Session.h"
#include "engine/core/MemoryPrefsStore.h"

namespace ss::app {
namespace {

TEST(Session, StartsATournamentMatchOnlyForAKitchenSetForOne) {
  struct Case {
    const char* scene;
    const char* gameMode;  // null: absent
    int isTutorial;        // -1: absent
    bool starts;
  };
  const Case cases[] = {
      {"Game", nullptr, -1, true},       {"Game", "CHALLENGE", 0, true},  {"Game", "CHALLENGE", 2, true},
      {"Game", "CHALLENGE", 1, false},   {"Game", nullptr, 1, false},     {"Game", "FREEPLAY", -1, false},
      {"Game", "CAREER", 0, false},      {"Menu", nullptr, -1, false},    {"Startup", "CHALLENGE", 0, false},
      // The kitchen plays an unknown mode as a tournament match, so it is entered as one.
      {"Game", "HACK", -1, true},        {"Game", "", -1, true},          {"Game", "HACK", 1, false},
  };
  for (const Case& c : cases) {
    MemoryPrefsStore store;
    if (c.gameMode) store.setString("gameMode", c.gameMode);
    if (c.isTutorial >= 0) store.setInt("IsTutorial", c.isTutorial);
    EXPECT_EQ(startsTournamentMatch(c.scene, store), c.starts)
        << c.scene << " " << (c.gameMode ? c.gameMode : "-") << " " << c.isTutorial;
  }
}

}  // namespace
}  // namespace ss::app
