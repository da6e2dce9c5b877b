// A damaged or unusable store file never stops the game: it is set aside and
// replaced, or the store falls back to memory, with one log line either way.
#include "platform/store/SqlitePrefsStore.h"
#include "StoreTestSupport.h"

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ss {
namespace {

namespace fs = std::filesystem;

void execSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store big enough to span many pages.
void writeRealStore(const std::string& path) {
    auto store = SqlitePrefsStore::open(path, {});
    ASSERT_FALSE(testing::isMemoryStore(store));
    for (int i = 0; i < 300; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
}

struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

class DamagedFile : public ::testing::TestWithParam<Damage> {
protected:
    // Opens the damaged file and checks it went to expectedAside, bytes intact, with a
    // working fresh store left at the path.
    void expectRecovered(const std::string& expectedAside) {
        const std::string before = testing::readBytes(path);
        testing::LogCapture log;
        auto store = SqlitePrefsStore::open(path, log.sink());
        ASSERT_FALSE(testing::isMemoryStore(store));
        EXPECT_TRUE(store->entries().empty());
        EXPECT_TRUE(testing::readBytes(expectedAside) == before) << "set-aside file differs from the damaged one";
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(path + " is damaged"), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find("moved it to " + expectedAside + " "), std::string::npos) << log.lines[0];

        store->setInt("fresh", 1);
        store.reset();
        log.lines.clear();
        store = SqlitePrefsStore::open(path, log.sink());
        EXPECT_EQ(store->getInt("fresh"), 1);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    }

    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
};

TEST_P(DamagedFile, IsMovedAsideUnderTheFirstFreeNumber) {
    GetParam().make(path);
    expectRecovered(path + ".corrupt-1");
    fs::remove(path);
    GetParam().make(path);
    expectRecovered(path + ".corrupt-2");
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFile,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::string& p) {
                   std::string junk(5000, '\0');
                   for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 7919 % 251);
                   testing::writeBytes(p, junk);
               }},
        Damage{"TooShortForAHeader", [](const std::string& p) { testing::writeBytes(p, "SQLite format 3"); }},
        Damage{"TruncatedToHalf",
               [](const std::string& p) {
                   writeRealStore(p);
                   fs::resize_file(p, fs::file_size(p) / 2);
               }},
        Damage{"OurIdButNoPrefsTable",
               [](const std::string& p) {
                   writeRealStore(p);
                   execSql(p, "DROP TABLE prefs; CREATE TABLE other(x)");
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SqlitePrefsStore, EarlierCorruptFilesAreNeverReused) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    // An orphaned journal of an earlier set-aside file still claims its number.
    testing::writeBytes(path + ".corrupt-1", "old");
    testing::writeBytes(path + ".corrupt-2-wal", "old journal");
    const std::string garbage(5000, 'g'); // big enough that SQLite does not discard the journal itself
    testing::writeBytes(path, garbage);
    testing::writeBytes(path + "-wal", "stale journal");

    testing::LogCapture log;
    auto store = SqlitePrefsStore::open(path, log.sink());
    ASSERT_FALSE(testing::isMemoryStore(store));
    EXPECT_EQ(testing::readBytes(path + ".corrupt-1"), "old");
    EXPECT_EQ(testing::readBytes(path + ".corrupt-2-wal"), "old journal");
    EXPECT_TRUE(testing::readBytes(path + ".corrupt-3") == garbage);
    // The journal travels with its file rather than being replayed into the fresh store.
    EXPECT_EQ(testing::readBytes(path + ".corrupt-3-wal"), "stale journal");
}

constexpr int kCannotDropRoot = 3;

// Runs body in a child process without root's power to write anywhere, and
// returns what it printed; nothing if root could not be given up.
std::optional<std::string> runUnprivileged(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(kCannotDropRoot);
        std::string out = body();
        _exit(write(fds[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 4);
    }
    close(fds[1]);
    std::string out;
    char buf[512];
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropRoot) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    return out;
}

// "memory" or "sqlite", then each log line, each after a newline.
std::string openAndDescribe(const std::string& path) {
    testing::LogCapture log;
    auto store = SqlitePrefsStore::open(path, log.sink());
    store->setInt("still", 5); // the game keeps running on whatever came back
    std::string out = testing::isMemoryStore(store) ? "memory" : "sqlite";
    if (store->getInt("still") != 5) out += " broken";
    for (const std::string& line : log.lines) out += "\n" + line;
    return out;
}

TEST(SqlitePrefsStore, ReadOnlyFolderFallsBackToMemory) {
    testing::TempDir dir;
    const fs::path ro = dir.path() / "ro";
    fs::create_directory(ro);
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec | fs::perms::group_exec);
    fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                            fs::perms::others_exec | fs::perms::group_read | fs::perms::group_exec);

    for (const fs::path& p : {ro / "prefs.sqlite", ro / "sub" / "prefs.sqlite"}) {
        SCOPED_TRACE(p.string());
        std::optional<std::string> run = runUnprivileged([&] { return openAndDescribe(p.string()); });
        if (!run) GTEST_SKIP() << "running as root and cannot switch to an unprivileged user";
        const std::string& got = *run;
        EXPECT_EQ(got.rfind("memory\nprefs store: cannot use " + p.string(), 0), 0u) << got;
        EXPECT_NE(got.find("in-memory store"), std::string::npos) << got;
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
        EXPECT_FALSE(fs::exists(p));
    }
}

// A store the game cannot write (a read-only file system, or files it may only
// read) is still the player's: its coins and progress are played with, and one
// line says that changes will not be kept.
TEST(SqlitePrefsStore, ReadOnlyStoreIsPlayedWithItsSavedData) {
    const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const auto readOnlyFolder = readOnly | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    struct Case {
        const char* name;
        bool folderReadOnly; // then not even SQLite's side files can be made, as on a read-only file system
    };
    for (const Case& c : {Case{"read-only file", false}, Case{"read-only folder and file", true}}) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const fs::path folder = dir.path() / "store";
        fs::create_directory(folder);
        const std::string path = (folder / "prefs.sqlite").string();
        {
            auto store = SqlitePrefsStore::open(path, {});
            store->setInt("PlayerMoney", 55);
            store->setString("gameMode", "CAREER");
        }
        fs::permissions(dir.path(), readOnlyFolder | fs::perms::owner_write);
        fs::permissions(path, readOnly);
        fs::permissions(folder, c.folderReadOnly ? readOnlyFolder : fs::perms::all);
        const std::string before = testing::readBytes(path);

        std::optional<std::string> run = runUnprivileged([&] {
            testing::LogCapture log;
            auto store = SqlitePrefsStore::open(path, log.sink());
            std::string out = testing::isMemoryStore(store) ? "memory" : "sqlite";
            out += " " + std::to_string(store->getInt("PlayerMoney")) + " " + store->getString("gameMode");
            store->setInt("PlayerMoney", 60);
            out += " " + std::to_string(store->getInt("PlayerMoney"));
            for (const std::string& line : log.lines) out += "\n" + line;
            return out;
        });
        if (!run) GTEST_SKIP() << "running as root and cannot switch to an unprivileged user";
        const std::string& got = *run;
        EXPECT_EQ(got.rfind("memory 55 CAREER 60\nprefs store: " + path + " cannot be written (", 0), 0u) << got;
        EXPECT_NE(got.find("playing with the saved data; changes will not be kept"), std::string::npos) << got;
        EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
        EXPECT_TRUE(testing::readBytes(path) == before) << "the read-only file was changed";
        fs::permissions(folder, fs::perms::all);
    }
}

// Two stores on one file would each keep their own copy and overwrite the
// other's changes: the second one reads, plays in memory and says so.
TEST(SqlitePrefsStore, ASecondStoreOnTheSameFileOnlyReadsIt) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    testing::LogCapture log;
    auto first = SqlitePrefsStore::open(path, log.sink());
    first->setInt("PlayerMoney", 40);

    auto second = SqlitePrefsStore::open(path, log.sink());
    ASSERT_TRUE(testing::isMemoryStore(second));
    EXPECT_EQ(second->getInt("PlayerMoney"), 40);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0], "prefs store: " + path +
                                " is in use by another running copy of the game: playing with the saved data; "
                                "changes will not be kept this session");
    second->setInt("PlayerMoney", 1000);
    first->setInt("PlayerMoney", 45);
    second.reset();
    first.reset();

    log.lines.clear();
    auto again = SqlitePrefsStore::open(path, log.sink());
    EXPECT_FALSE(testing::isMemoryStore(again)) << "the file is free again once its writer closed it";
    EXPECT_EQ(again->getInt("PlayerMoney"), 45);
    EXPECT_TRUE(log.lines.empty());
}

TEST(SqlitePrefsStore, FolderThatIsAFileFallsBackToMemory) {
    testing::TempDir dir;
    testing::writeBytes(dir.file("blocker"), "not a folder");
    const std::string path = dir.file("blocker/prefs.sqlite");
    std::string got = openAndDescribe(path);
    EXPECT_EQ(got.rfind("memory\nprefs store: cannot use " + path, 0), 0u) << got;
    EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
}

} // namespace
} // namespace ss
