// Two copies of the game on one store at once, as two windows or two tabs
// would be: one holds the store and the other says its changes will not be
// kept, so no coins are lost without a word: the store ends up with the coins
// of every copy that did not say so.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

#include <array>

namespace ss::process {
namespace {

using namespace std::chrono_literals;

constexpr const char* kNotKept = "changes will not be kept";

TEST(TwoCopiesOnOneStore, NoMatchLosesItsCoinsSilently) {
    Scratch dir;
    const std::string store = dir.file("prefs.sqlite");
    const std::array<const char*, 2> seeds{"3", "4"};
    auto start = [&](const char* seed) {
        return std::make_unique<Child>(
            std::vector<std::string>{"--headless", "--scene", "Game", "--autoplay", "--seed", seed, "--seconds", "124",
                                     "--store", store, "--dump", dir.file(std::string("end-") + seed + ".json"),
                                     "--verbose"},
            dir.file(std::string("log-") + seed + ".txt"));
    };

    // The copies must overlap, however busy the machine: the first is held
    // (stopped) once its kitchen plays, so it keeps the store while the second
    // plays its whole match, and then finishes its own.
    std::vector<std::unique_ptr<Child>> runs;
    runs.push_back(start(seeds[0]));
    const auto until = std::chrono::steady_clock::now() + 4min;
    while (runs[0]->output().find("autoplay:") == std::string::npos && std::chrono::steady_clock::now() < until &&
           !runs[0]->wait(10ms))
        ;
    ASSERT_NE(runs[0]->output().find("autoplay:"), std::string::npos) << runs[0]->output();
    runs[0]->signal(SIGSTOP);
    runs.push_back(start(seeds[1]));
    std::optional<int> second = runs[1]->wait(4min);
    runs[0]->signal(SIGCONT);
    ASSERT_TRUE(second);

    int expected = 0, saidNotKept = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        std::optional<int> status = runs[i]->wait(4min);
        ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << runs[i]->output();
        const nlohmann::json dump = readDump(dir.file(std::string("end-") + seeds[i] + ".json"));
        ASSERT_FALSE(dump.is_discarded());
        ASSERT_EQ(dump["tournament"]["submissions"].size(), 1u) << "the match did not end";
        ASSERT_GT(moneyMade(dump), 0);
        if (runs[i]->output().find(kNotKept) != std::string::npos) ++saidNotKept;
        else expected += moneyMade(dump);
    }
    // The first copy held the store all along, so exactly one of them could keep its coins.
    EXPECT_EQ(saidNotKept, 1) << runs[0]->output() << runs[1]->output();
    auto reopened = SqlitePrefsStore::open(store, {});
    EXPECT_EQ(reopened->getInt("PlayerMoney"), expected);
}

} // namespace
} // namespace ss::process
