// What the store does with files it must not lose or must not touch: the keys
// of one event saved together, failed saves kept and tried again, one writer
// per file whatever the path, and values or files it cannot use left alone.
#include "platform/store/SqlitePrefsStore.h"
#include "StoreTestSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace ss {
namespace {

namespace fs = std::filesystem;

// Runs SQL over a connection of its own, past the store, to put a file into a given state. Several
// statements may be passed at once, split by semicolons; sqlite3_exec stops at the first that
// fails. sqlite3_open creates a missing file, which the foreign database test relies on. A failed
// open ends only this helper, not the calling test.
void execSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Another program holding the file's write lock (what a backup tool or a
// database browser may do) until release() or the end of the scope.
class WriteLockHolder {
public:
    explicit WriteLockHolder(const std::string& path) {
        EXPECT_EQ(sqlite3_open(path.c_str(), &db_), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the
        // first write. No row has to change to keep other writers out.
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
    }
    ~WriteLockHolder() { release(); }
    // Clearing db_ lets the destructor run after an explicit release() without closing the
    // connection twice.
    void release() {
        if (!db_) return;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db_);
        db_ = nullptr;
    }

private:
    sqlite3* db_ = nullptr;
};

TEST(StoreBatch, AFailedSaveLosesNothingAndTheEventLandsWholeOnceSavingWorks) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    testing::LogCapture log;
    auto store = SqlitePrefsStore::open(path, log.sink());
    store->setInt("PlayerMoney", 2000);

    {
        // The order of the scopes matters: the batch ends at the inner brace while this lock is
        // still held, so its save has to fail. The lock goes only at the outer brace.
        WriteLockHolder other(path);
        {
            PrefsStore::Batch purchase(*store);
            store->setInt("PlayerMoney", 800);
            store->setInt("shopItem-2", 1);
            EXPECT_EQ(store->getInt("shopItem-2"), 1) << "reads see a batch's writes at once";
        }
        EXPECT_TRUE(store->hasUnsavedChanges());
        EXPECT_FALSE(store->retrySaving());
        // Two attempts have failed by now, the end of the batch and retrySaving(), yet only one
        // line is logged. ASSERT guards the index into lines below.
        ASSERT_EQ(log.lines.size(), 1u) << "one line per run of failures";
        EXPECT_NE(log.lines[0].find("trying again"), std::string::npos) << log.lines[0];
    }
    // Settings changed after the failure go out with what waited.
    store->setInt("SoundState", 0);
    // The lock is gone, so this single write outside any batch also carried the waiting 800 and 1
    // to disk.
    EXPECT_FALSE(store->hasUnsavedChanges());
    // One line for the run of failures and one more once saving works again.
    EXPECT_EQ(log.lines.size(), 2u);
    // The store must let go of the file first: a second open while it is held would give an
    // in-memory store.
    store.reset();

    auto reopened = SqlitePrefsStore::open(path, {});
    EXPECT_EQ(reopened->getInt("PlayerMoney"), 800);
    EXPECT_EQ(reopened->getInt("shopItem-2"), 1);
    EXPECT_EQ(reopened->getInt("SoundState"), 0);
}

TEST(StoreBatch, NothingOfABatchIsOnDiskUntilItEnds) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    auto store = SqlitePrefsStore::open(path, {});
    store->setInt("PlayerMoney", 100);
    // Reads through a separate read-only connection, which sees committed data only, never what
    // the store still holds back. A key without a row gives -1, a value this test does not store.
    auto onDisk = [&](const char* key) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* q = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &q, nullptr);
        sqlite3_bind_text(q, 1, key, -1, SQLITE_STATIC);
        const int v = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int(q, 0) : -1;
        sqlite3_finalize(q);
        sqlite3_close(db);
        return v;
    };
    {
        PrefsStore::Batch outer(*store);
        store->setInt("PlayerMoney", 400);
        {
            // The inner batch closes while the outer one is open, and that must not save anything.
            // The checks below still find the old 100 and no row for userLevelAdvance (-1).
            PrefsStore::Batch inner(*store);
            store->setInt("userLevelAdvance", 3);
        }
        store->setNote("tournament result", "7 1200");
        EXPECT_EQ(onDisk("PlayerMoney"), 100);
        EXPECT_EQ(onDisk("userLevelAdvance"), -1);
    }
    EXPECT_EQ(onDisk("PlayerMoney"), 400);
    EXPECT_EQ(onDisk("userLevelAdvance"), 3);
    store.reset();
    auto reopened = SqlitePrefsStore::open(path, {});
    EXPECT_EQ(reopened->note("tournament result"), "7 1200");
    EXPECT_EQ(reopened->entries().size(), 2u) << "notes are not keys";
    // Setting a note to the empty text removes it: after reopening it reads as nullopt, not as an
    // empty string.
    reopened->setNote("tournament result", "");
    reopened.reset();
    EXPECT_EQ(SqlitePrefsStore::open(path, {})->note("tournament result"), std::nullopt);
}

// No second writer reaches the file by another name for it, nor after the
// lock's own file (of earlier builds) is gone.
TEST(StoreLock, OneWriterPerFileWhateverThePath) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // Stays alive through the whole loop, so each later open meets a file already in use.
    auto first = SqlitePrefsStore::open(path, {});
    ASSERT_FALSE(testing::isMemoryStore(first));
    fs::create_symlink(path, dir.file("link.sqlite"));
    fs::create_directory(dir.file("sub"));
    // A hard link is a second directory entry for the same file, with no target to resolve.
    // Comparing resolved paths would catch the symlink and the "sub/.." form, but not this one.
    ASSERT_EQ(link(path.c_str(), dir.file("hard.sqlite").c_str()), 0);
    std::error_code ec;
    fs::remove(path + ".lock", ec);
    for (const std::string& other : {dir.file("link.sqlite"), dir.file("sub/../prefs.sqlite"), dir.file("hard.sqlite"),
                                     path}) {
        SCOPED_TRACE(other);
        testing::LogCapture log;
        auto second = SqlitePrefsStore::open(other, log.sink());
        // A refused open still returns a usable store, one in memory, rather than null.
        EXPECT_TRUE(testing::isMemoryStore(second));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("in use by another running copy"), std::string::npos) << log.lines[0];
    }
}

TEST(StoreValues, ABadValueReadsAsItsDefaultAndEveryOtherKeyIsKept) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        auto s = SqlitePrefsStore::open(path, {});
        s->setInt("PlayerMoney", 5000);
        s->setInt("userLevelAdvance", 6);
        s->setInt("shopItem-3", 1);
        s->setFloat("Level-2", 41.5f);
        s->setString("gameMode", "CAREER");
    }
    // Each statement spoils one row differently: text for an int, 4294967296 (2^32, which would
    // become 0 if cut to 32 bits), a blob for a float, a number for a string, and a row whose key
    // is a blob.
    execSql(path,
            "UPDATE prefs SET value = '1e30' WHERE key = 'PlayerMoney';"
            "UPDATE prefs SET value = 4294967296 WHERE key = 'userLevelAdvance';"
            "UPDATE prefs SET value = x'00ff' WHERE key = 'Level-2';"
            "UPDATE prefs SET value = 12 WHERE key = 'gameMode';"
            "INSERT INTO prefs VALUES(x'6b', 0, 1)");
    testing::LogCapture log;
    auto s = SqlitePrefsStore::open(path, log.sink());
    ASSERT_FALSE(testing::isMemoryStore(s));
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // The default of -1 differs from what was saved and from 0, so a converted or truncated value
    // would show.
    EXPECT_EQ(s->getInt("PlayerMoney", -1), -1);
    EXPECT_EQ(s->getInt("userLevelAdvance", -1), -1);
    EXPECT_EQ(s->getFloat("Level-2", -1), -1);
    EXPECT_EQ(s->getString("gameMode", "none"), "none");
    EXPECT_EQ(s->getInt("shopItem-3"), 1);
    // Four bad values and one bad key make five lines; the intact shopItem-3 adds none.
    ASSERT_EQ(log.lines.size(), 5u);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("\"PlayerMoney\"") != std::string::npos &&
                                                              l.find("'1e30'") != std::string::npos; }),
              1);
    // The key works again once written.
    s->setInt("PlayerMoney", 10);
    s.reset();
    EXPECT_EQ(SqlitePrefsStore::open(path, {})->getInt("PlayerMoney"), 10);
}

TEST(StoreFilesNotOurs, ANewerBuildsStoreIsReadAndNeverReplaced) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    {
        auto s = SqlitePrefsStore::open(path, {});
        s->setInt("PlayerMoney", 7000);
    }
    execSql(path, "PRAGMA user_version = 2");
    // Taken after the version was changed, so the comparison below covers only what the store does
    // to the file.
    const std::string before = testing::readBytes(path);
    testing::LogCapture log;
    auto s = SqlitePrefsStore::open(path, log.sink());
    EXPECT_TRUE(testing::isMemoryStore(s));
    // The in-memory store starts with the values read from the file, so 7000 is visible although
    // nothing will be saved.
    EXPECT_EQ(s->getInt("PlayerMoney"), 7000);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("newer version of the game"), std::string::npos) << log.lines[0];
    s->setInt("PlayerMoney", 1);
    s.reset();
    // Compared after the store is destroyed, so a write on closing would be noticed too.
    // EXPECT_TRUE keeps a failure from printing both files whole.
    EXPECT_TRUE(testing::readBytes(path) == before);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST(StoreFilesNotOurs, AnotherProgramsDatabaseIsRefusedAndLeftAlone) {
    testing::TempDir dir;
    const std::string path = dir.file("photos.db");
    execSql(path, "CREATE TABLE albums(name TEXT); INSERT INTO albums VALUES('summer')");
    const std::string before = testing::readBytes(path);
    EXPECT_NE(SqlitePrefsStore::refusal(path), std::nullopt);
    testing::LogCapture log;
    auto s = SqlitePrefsStore::open(path, log.sink());
    EXPECT_TRUE(testing::isMemoryStore(s));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("another program's database"), std::string::npos) << log.lines[0];
    s->setInt("PlayerMoney", 1);
    s.reset();
    EXPECT_TRUE(testing::readBytes(path) == before);
    EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
    // A missing file is no reason to refuse: the other tests create their stores by opening paths
    // that do not exist yet.
    EXPECT_EQ(SqlitePrefsStore::refusal(dir.file("absent.sqlite")), std::nullopt);
}

TEST(StoreFilesNotOurs, AnythingButARegularFileIsRefusedAtOnce) {
    testing::TempDir dir;
    const std::string fifo = dir.file("fifo.sqlite");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
    // The file type therefore has to be found out before a blocking open, also through the
    // symlink.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    fs::create_directory(dir.file("folder.sqlite"));
    fs::create_symlink(fifo, dir.file("link-to-fifo.sqlite"));
    for (const std::string& path : {fifo, dir.file("folder.sqlite"), dir.file("link-to-fifo.sqlite"),
                                    std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        EXPECT_NE(SqlitePrefsStore::refusal(path), std::nullopt);
        testing::LogCapture log;
        const auto started = std::chrono::steady_clock::now();
        auto s = SqlitePrefsStore::open(path, log.sink());
        // Measures the open only after it returns; it does not interrupt one that hangs.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_TRUE(testing::isMemoryStore(s));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find("not a file"), std::string::npos) << log.lines[0];
    }
}

} // namespace
} // namespace ss
