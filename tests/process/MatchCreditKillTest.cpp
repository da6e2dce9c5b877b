// A game killed while a match credits its coins loses nothing and damages
// nothing: the reopened store holds the balance from before the match or the
// one after it, never anything else, and every other key as it was.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

#include <poll.h>
#include <sys/inotify.h>

namespace ss::process {
namespace {

using namespace std::chrono_literals;

constexpr int kBefore = 1000;

// A store as a player who has played before has it, so the match itself
// writes nothing until it credits its coins.
void seedStore(const std::string& path) {
    auto s = SqlitePrefsStore::open(path, {});
    for (const char* key : {"Inited", "SoundState", "MusicState", "VibrationState", "shopItem-2"}) s->setInt(key, 1);
    s->setInt("PlayerMoney", kBefore);
    s->setInt("AvailableCandy", 0); // a candy given with none owned stores 0 again, which writes nothing
    s->setString("note", "kept");
}

// Waits for the first write to the store's journal in folder.
bool waitForJournalWrite(int inotify, const std::string& journalName) {
    alignas(inotify_event) char buf[4096];
    const auto until = std::chrono::steady_clock::now() + 2min;
    while (std::chrono::steady_clock::now() < until) {
        pollfd p{inotify, POLLIN, 0};
        if (poll(&p, 1, 1000) <= 0) continue;
        ssize_t n = read(inotify, buf, sizeof buf);
        for (char* at = buf; n > 0 && at < buf + n;) {
            auto* ev = reinterpret_cast<inotify_event*>(at);
            if (ev->len > 0 && journalName == ev->name) return true;
            at += sizeof(inotify_event) + ev->len;
        }
    }
    return false;
}

TEST(MatchCreditKill, KilledWhileCreditingTheStoreHoldsTheOldOrTheNewBalance) {
    Scratch dir;
    const std::string script = dir.file("fast.txt");
    writeText(script, "at 0.1 timescale 4\n"); // a whole match in a quarter of the time
    auto args = [&](const std::string& store) {
        return std::vector<std::string>{"--headless", "--scene", "Game", "--autoplay", "--seed", "5", "--script",
                                        script, "--seconds", "40", "--store", store};
    };

    // The whole match once, to know what it credits.
    const std::string reference = dir.file("reference.sqlite");
    seedStore(reference);
    ASSERT_EQ(runToEnd(args(reference), dir.file("reference.txt")), 0) << readText(dir.file("reference.txt"));
    const int after = SqlitePrefsStore::open(reference, {})->getInt("PlayerMoney");
    ASSERT_GT(after, kBefore) << "the match made no money, so the credit cannot be told apart";

    int credited = 0;
    // From the moment the credit starts reaching the journal: inside the write,
    // inside the sync, and after the commit (the run goes on for a while after it).
    for (int delayUs : {0, 100, 300, 1000, 3000, 10000, 30000, 200000}) {
        SCOPED_TRACE("killed " + std::to_string(delayUs) + " us after the credit began");
        const std::filesystem::path folder = dir.path() / ("run-" + std::to_string(delayUs));
        std::filesystem::create_directory(folder);
        const std::string store = (folder / "prefs.sqlite").string();
        seedStore(store);

        int in = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        ASSERT_GE(in, 0);
        ASSERT_GE(inotify_add_watch(in, folder.c_str(), IN_MODIFY), 0);
        Child run(args(store), dir.file("log-" + std::to_string(delayUs) + ".txt"));
        const bool wrote = waitForJournalWrite(in, "prefs.sqlite-wal");
        close(in);
        ASSERT_TRUE(wrote) << run.output();
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs));
        run.signal(SIGKILL);
        ASSERT_TRUE(run.wait(10s));

        std::vector<std::string> lines;
        auto reopened = SqlitePrefsStore::open(store, [&](std::string_view l) { lines.emplace_back(l); });
        EXPECT_TRUE(lines.empty()) << lines.front();
        const int money = reopened->getInt("PlayerMoney");
        EXPECT_TRUE(money == kBefore || money == after) << money << ", expected " << kBefore << " or " << after;
        credited += money == after;
        EXPECT_EQ(reopened->getString("note"), "kept");
        EXPECT_EQ(reopened->getInt("shopItem-2"), 1);
    }
    // The kills did land on the credit, not on some earlier write.
    EXPECT_GE(credited, 1);
}

} // namespace
} // namespace ss::process
