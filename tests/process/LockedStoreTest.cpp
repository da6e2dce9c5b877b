// A store another program holds locked (a backup tool, a database browser):
// the game keeps the player's purchase in memory, says so on screen, saves it
// as soon as the lock goes, and never ends a run that could not save as if it had.
#include "ProcessSupport.h"

#include "platform/store/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <cstdio>

namespace ss::process {
namespace {

using namespace std::chrono_literals;

// Holds the store's write lock through a connection of its own until release() or the end of the
// scope.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        // IMMEDIATE takes the write lock at once, with nothing written. A plain BEGIN would wait
        // for the first write statement, leaving the game free to save.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLockHolder() { release(); }
    // A second call does nothing, as db_ is null by then, so a test may release early and still
    // let the destructor run.
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

class LockedStore : public ::testing::Test {
protected:
    void SetUp() override {
        auto s = SqlitePrefsStore::open(store, {});
        for (const char* key : {"Inited", "SoundState", "MusicState", "VibrationState"}) s->setInt(key, 1);
        // The balance the purchase is measured against: a price of 1200 leaves 18800.
        s->setInt("PlayerMoney", 20000);
    }
    std::vector<std::string> shopRun(const std::string& script, const char* seconds) {
        writeText(dir.file("script.txt"), script);
        return {"--headless", "--scene", "Shop", "--script", dir.file("script.txt"), "--seconds", seconds,
                "--store", store};
    }
    // Must stay declared before store, whose initializer calls dir.file(); members are initialized
    // in declaration order.
    Scratch dir;
    const std::string store = dir.file("prefs.sqlite");
};

TEST_F(LockedStore, APurchaseIsSavedOnceTheLockGoes) {
    WriteLockHolder other(store);
    Child run(shopRun("at 1.0 press ShopItem-1\n", "8"), dir.file("log.txt"));
    const auto until = std::chrono::steady_clock::now() + 1min;
    // The lock goes only after the log shows a failed save. Released sooner, the first save could
    // succeed and the retry would go untested.
    while (run.output().find("cannot save") == std::string::npos && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    other.release();
    std::optional<int> status = run.wait(2min);
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << run.output();
    EXPECT_NE(run.output().find("works again"), std::string::npos) << run.output();
    auto s = SqlitePrefsStore::open(store, {});
    EXPECT_EQ(s->getInt("PlayerMoney"), 18800);
    EXPECT_EQ(s->getInt("shopItem-1"), 1);
}

TEST_F(LockedStore, ARunThatCannotSaveSaysSoOnScreenAndFails) {
    // Never released early, so the lock outlasts the whole run.
    WriteLockHolder other(store);
    const std::string shot = dir.file("unsaved.png");
    const int code = runToEnd(shopRun("at 1.0 press ShopItem-1\nat 1.6 screenshot " + shot + "\n", "2"),
                              dir.file("log.txt"));
    EXPECT_EQ(code, 1) << readText(dir.file("log.txt"));
    EXPECT_NE(readText(dir.file("log.txt")).find("could not be saved"), std::string::npos);
    // Comes after the exit code and log checks, so those count even without ImageMagick.
    if (std::system("convert -version >/dev/null 2>&1") != 0) GTEST_SKIP() << "ImageMagick is not installed";
    // The notice's red band across the top of the screen.
    const std::string cmd = "convert '" + shot + "' -format '%[fx:int(255*p{200,40}.r)] %[fx:int(255*p{200,40}.g)]' info:";
    std::FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    int r = 0, g = 0;
    ASSERT_EQ(std::fscanf(p, "%d %d", &r, &g), 2);
    pclose(p);
    EXPECT_GT(r, 120);
    // Red alone is not enough: a white pixel reads 255 255, passing the check above but failing
    // here.
    EXPECT_LT(g, 70);
}

}  // namespace
}  // namespace ss::process
