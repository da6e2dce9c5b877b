// The JSON dump: its fields, stable ordering and float rounding, so equal runs
// give equal bytes and tests can read the state they need.
#include <gtest/gtest.h>

#include "app/Dump.h"
#include "engine/core/DumpRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/MemoryPrefsStore.h"
#include "tournament/TournamentService.h"

namespace ss::automation {
namespace {

// A component with known fields. Its ratio has six decimals, so a dump that skipped the rounding
// would show.
class Counter : public ComponentT<Counter> {
 public:
  static constexpr const char* kTypeName = "Counter";
  int count = 3;
  float ratio = 0.123456f;
  void dump(nlohmann::json& out) const override {
    out["count"] = count;
    out["ratio"] = ratio;
  }
};

TEST(Dump, RoundsEveryFloatToFourDecimals) {
  // One case of each kind: a plain float, an array, a nested object and a string. The integer 2
  // must stay 2 and not become 2.0, the tiny negative must come out as 0.0 without a minus sign,
  // and the digits inside the string are left alone.
  nlohmann::json j = {{"a", 0.1f}, {"b", {1.23456789, -0.00001, 2}}, {"c", {{"d", 1e-9}}}, {"e", "0.123456"}};
  roundFloats(j);
  EXPECT_EQ(j.dump(), R"({"a":0.1,"b":[1.2346,0.0,2],"c":{"d":0.0},"e":"0.123456"})");
}

TEST(Dump, HoldsClockSceneStoreStaticsObjectsAndTournament) {
  MemoryPrefsStore store;
  store.setString("gameMode", "CHALLENGE");
  store.setInt("PlayerMoney", 120);
  store.setFloat("Level-1", 33.333333f);
  Engine engine;
  engine.setStore(&store);
  engine.registerScene("Kitchen", [](Scene& s) {
    GameObject& a = s.create("Plate");
    a.tag = "serverPlate";
    a.transform().setPosition({1.0f / 3.0f, -2, 0});
    a.addComponent<Counter>();
    // The second Counter differs only in its count, so the expected text proves which of the two
    // gets the plain name and which the numbered one.
    a.addComponent<Counter>().count = 4;
    s.create("Hidden").setActive(false);
  });
  // Added in reverse alphabetical order on purpose: the dump below must list MainGameController
  // before Zeta.
  engine.dumpRegistry().add("Zeta", [] { return nlohmann::json{{"z", 1}}; });
  engine.dumpRegistry().add("MainGameController", [] { return nlohmann::json{{"totalMoneyMade", 15}}; });
  engine.loadSceneNow("Kitchen");
  // Exactly one frame of 1/60 s, which is why the dump shows frame 1 and time 0.0167 (0.016666...
  // rounded to four decimals).
  engine.frame(1.0 / 60, {}, false);
  TournamentService::of(engine).startMatch(77);

  const nlohmann::json d = buildDump(engine);
  EXPECT_EQ(d["frame"], 1);
  EXPECT_EQ(d["time"], 0.0167);
  EXPECT_EQ(d["timeScale"], 1.0);
  EXPECT_EQ(d["scene"], "Kitchen");
  EXPECT_EQ(d["store"].dump(), R"({"Level-1":33.3333,"PlayerMoney":120,"gameMode":"CHALLENGE"})");
  EXPECT_EQ(d["statics"].dump(), R"({"MainGameController":{"totalMoneyMade":15},"Zeta":{"z":1}})");
  // Stops the test here on a wrong count, since the lines below index both objects. The inactive
  // one counts too.
  ASSERT_EQ(d["objects"].size(), 2u);
  const auto& plate = d["objects"][0];
  EXPECT_EQ(plate["name"], "Plate");
  EXPECT_EQ(plate["tag"], "serverPlate");
  EXPECT_EQ(plate["active"], true);
  EXPECT_EQ(plate["position"].dump(), "[0.3333,-2.0,0.0]");
  EXPECT_EQ(plate["components"].dump(), R"({"Counter":{"count":3,"ratio":0.1235},"Counter#2":{"count":4,"ratio":0.1235}})");
  EXPECT_EQ(d["objects"][1]["name"], "Hidden");
  EXPECT_EQ(d["objects"][1]["active"], false);
  EXPECT_EQ(d["tournament"]["matchInProgress"], true);
  EXPECT_EQ(d["tournament"]["match"]["seed"], 77);
  EXPECT_TRUE(d["tournament"]["submissions"].empty());
}

}  // namespace
}  // namespace ss::automation
