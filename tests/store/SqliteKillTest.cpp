// A process killed while writing loses nothing whose write had returned.
#include "platform/store/SqlitePrefsStore.h"
#include "StoreTestSupport.h"

#include <sqlite3.h>

#include <csignal>
#include <cstdint>
#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

namespace ss {
namespace {

// Spelled out rather than "k" + std::to_string(i), which trips a false -Wrestrict in g++ 12 at -O3.
std::string tagged(char prefix, uint32_t i) {
    std::string s(1, prefix);
    s += std::to_string(i);
    return s;
}

// Step i writes a new key of kind i % 3, then overwrites a shared counter.
void writeValue(PrefsStore& s, uint32_t i) {
    std::string key = tagged('k', i);
    switch (i % 3) {
    case 0: s.setInt(key, static_cast<int32_t>(i)); break;
    case 1: s.setFloat(key, static_cast<float>(i) + 0.5f); break;
    default: s.setString(key, tagged('v', i)); break;
    }
}
void writeCounter(PrefsStore& s, uint32_t i) { s.setInt("counter", static_cast<int32_t>(i)); }

[[noreturn]] void writerChild(const std::string& path, int out) {
    auto store = SqlitePrefsStore::open(path, {});
    for (uint32_t i = 0;; ++i) {
        writeValue(*store, i);
        writeCounter(*store, i);
        if (write(out, &i, sizeof i) != sizeof i) _exit(2);
    }
}

std::string integrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
    std::string verdict = sqlite3_step(stmt) == SQLITE_ROW
                              ? reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))
                              : sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict;
}

TEST(SqlitePrefsStore, KillDuringWritesKeepsEveryReturnedWrite) {
    testing::TempDir dir;
    const std::string path = dir.file("prefs.sqlite");
    constexpr uint32_t kKillAfter = 150;

    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        writerChild(path, fds[1]);
    }
    close(fds[1]);

    // Killing on a confirmation means the child is already inside its next step.
    uint32_t returned = 0; // steps whose writes all returned
    uint32_t i = 0;
    while (read(fds[0], &i, sizeof i) == sizeof i) {
        returned = i + 1;
        if (returned == kKillAfter) kill(child, SIGKILL);
    }
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended on its own, status " << status;
    ASSERT_GE(returned, kKillAfter);

    EXPECT_EQ(integrityCheck(path), "ok");
    testing::LogCapture log;
    auto store = SqlitePrefsStore::open(path, log.sink());
    ASSERT_FALSE(testing::isMemoryStore(store));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();

    // The step in flight may have landed not at all, in part or whole; every
    // earlier step must be there exactly, and nothing else.
    MemoryPrefsStore none;
    for (uint32_t j = 0; j < returned; ++j) {
        writeValue(none, j);
        writeCounter(none, j);
    }
    MemoryPrefsStore half = none;
    writeValue(half, returned);
    MemoryPrefsStore whole = half;
    writeCounter(whole, returned);

    std::vector<PrefsStore::Entry> got = store->entries();
    EXPECT_TRUE(got == none.entries() || got == half.entries() || got == whole.entries())
        << "reopened store has " << got.size() << " keys after " << returned << " completed steps";
}

} // namespace
} // namespace ss
