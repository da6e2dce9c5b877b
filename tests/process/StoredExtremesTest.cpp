// Stored numbers at the ends of their range (a hand-edited store, or the cap
// the game's own adds stop at) play like any others: no overflow (the Debug
// build's sanitizer ends the run on one), nothing shown below zero, and coins
// added to a balance stored below zero start from zero.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

#include <functional>

namespace ss::process {
namespace {

struct Extreme {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::function<void(const nlohmann::json& dump, const PrefsStore& store)> check;
};

// The first component of that name anywhere in the dump's objects.
const nlohmann::json* component(const nlohmann::json& node, const std::string& name) {
    if (node.is_object()) {
        if (auto c = node.find("components"); c != node.end() && c->contains(name)) return &(*c)[name];
        for (const auto& [k, v] : node.items())
            if (const nlohmann::json* found = component(v, name)) return found;
    } else if (node.is_array()) {
        for (const auto& v : node)
            if (const nlohmann::json* found = component(v, name)) return found;
    }
    return nullptr;
}

void PrintTo(const Extreme& e, std::ostream* os) { *os << e.name; }

class StoredExtremes : public ::testing::TestWithParam<Extreme> {};

TEST_P(StoredExtremes, PlayWithoutOverflowAndShowNothingBelowZero) {
    const Extreme& e = GetParam();
    Scratch dir;
    std::vector<std::string> args = e.args;
    args.insert(args.end(), {"--headless", "--store", dir.file("prefs.sqlite"), "--dump", dir.file("end.json")});
    if (!e.script.empty()) {
        writeText(dir.file("script.txt"), e.script);
        args.insert(args.end(), {"--script", dir.file("script.txt")});
    }
    ASSERT_EQ(runToEnd(args, dir.file("log.txt")), 0) << readText(dir.file("log.txt"));
    EXPECT_EQ(readText(dir.file("log.txt")).find("runtime error"), std::string::npos) << readText(dir.file("log.txt"));
    const nlohmann::json dump = readDump(dir.file("end.json"));
    ASSERT_FALSE(dump.is_discarded());
    e.check(dump, *SqlitePrefsStore::open(dir.file("prefs.sqlite"), {}));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredExtremes,
    ::testing::Values(
        Extreme{"CandyAtTheCap",
                {"--scene", "Game", "--set-string", "gameMode=FREEPLAY", "--set-int", "AvailableCandy=2147483647",
                 "--seconds", "2"},
                "",
                [](const nlohmann::json& d, const PrefsStore&) {
                    EXPECT_EQ(d["statics"]["CandyController"]["availableCandy"], 2147483647);
                }},
        Extreme{"LevelAdvanceAtTheCap",
                {"--scene", "LevelSelection", "--set-int", "userLevelAdvance=2147483647", "--seconds", "2"}, "",
                [](const nlohmann::json&, const PrefsStore&) {}},
        Extreme{"NegativeBalanceInTheShop", {"--scene", "Shop", "--set-int", "PlayerMoney=-5", "--seconds", "1"}, "",
                [](const nlohmann::json& d, const PrefsStore&) {
                    const nlohmann::json* shop = component(d, "ShopController");
                    ASSERT_NE(shop, nullptr);
                    EXPECT_EQ((*shop)["availableMoney"], 0);
                }},
        Extreme{"CoinPackOnTheLowestBalance",
                {"--scene", "BuyCoinPack", "--set-int", "PlayerMoney=-2147483648", "--seconds", "2"},
                "at 0.5 press CoinPack-1\n",
                [](const nlohmann::json&, const PrefsStore& s) { EXPECT_EQ(s.getInt("PlayerMoney"), 1000); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ss::process
