// SIGTERM and SIGINT end a headless run promptly and cleanly: `timeout` and
// Ctrl-C work, the store keeps what was written, and no end-of-run output is
// left behind, whole or half.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

namespace ss::process {
namespace {

using namespace std::chrono_literals;

TEST(StopSignals, EndAHeadlessRunPromptlyWithTheStoreIntactAndNoOutputs) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(sig));
        Scratch dir;
        const std::string store = dir.file("prefs.sqlite");
        Child run({"--headless", "--scene", "Game", "--autoplay", "--seconds", "100000", "--store", store, "--set-int",
                   "PlayerMoney=77", "--dump", dir.file("end.json"), "--screenshot", dir.file("end.png")},
                  dir.file("log.txt"));
        // The store opens after the handlers are in place, just before the first frame.
        for (int i = 0; i < 2000 && !std::filesystem::exists(store); ++i) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(std::filesystem::exists(store)) << run.output();
        std::this_thread::sleep_for(300ms);

        run.signal(sig);
        std::optional<int> status = run.wait(5s);
        ASSERT_TRUE(status) << "still running 5 s after the signal";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by the signal itself rather than stopping: status " << *status;
        EXPECT_EQ(WEXITSTATUS(*status), 128 + sig);
        EXPECT_NE(run.output().find(std::string("stopped by ") + (sig == SIGTERM ? "SIGTERM" : "SIGINT")),
                  std::string::npos)
            << run.output();
        for (const auto& e : std::filesystem::directory_iterator(dir.path()))
            EXPECT_EQ(e.path().filename().string().find("end."), std::string::npos) << "left behind: " << e.path();

        std::vector<std::string> lines;
        auto reopened = SqlitePrefsStore::open(store, [&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_EQ(reopened->getInt("PlayerMoney"), 77);
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

} // namespace
} // namespace ss::process
