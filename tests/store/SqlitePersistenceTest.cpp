// What one session writes, the next session reads back exactly.
#include "platform/store/SqlitePrefsStore.h"
#include "StoreTestSupport.h"

#include <cmath>
#include <limits>

namespace ss {
namespace {

// Writes edge-case values in one session, snapshots the entries, closes the store, then reopens
// the same path and compares. NaN is checked apart from the snapshot because it never equals
// itself. Neither session may log anything.
TEST(SqlitePrefsStore, ValuesSurviveReopenExactly) {
    testing::TempDir dir;
    testing::LogCapture log;
    // A parent folder that does not exist yet must be created.
    const std::string path = dir.file("nested/deeper/prefs.sqlite");
    const std::string longText(100000, 'x');
    // The explicit length keeps all three bytes; without it the string would stop at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);

    std::vector<PrefsStore::Entry> written;
    {
        // The inner scope closes this store before the reopen below; while it held the file, a
        // second open would return a memory store.
        auto store = SqlitePrefsStore::open(path, log.sink());
        ASSERT_FALSE(testing::isMemoryStore(store));
        store->setInt("int.min", std::numeric_limits<int32_t>::min());
        store->setInt("int.max", std::numeric_limits<int32_t>::max());
        store->setFloat("float.tiny", std::numeric_limits<float>::denorm_min());
        store->setFloat("float.third", 1.f / 3.f);
        store->setFloat("float.inf", -std::numeric_limits<float>::infinity());
        store->setFloat("float.negzero", -0.f);
        store->setString("str.empty", "");
        store->setString("str.long", longText);
        store->setString(withNul, withNul);
        store->setString("", "empty key");
        store->setString("str.quote", "it's \"x\"; DROP TABLE prefs;--");
        store->setString("replaced", "first");
        store->setInt("replaced", 9); // the kind change must reach the file too
        written = store->entries();
        store->setFloat("float.nan", std::numeric_limits<float>::quiet_NaN());
    }

    auto store = SqlitePrefsStore::open(path, log.sink());
    ASSERT_FALSE(testing::isMemoryStore(store));
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_TRUE(std::isnan(store->getFloat("float.nan", 1.f)));
    // -0.f == 0.f is true, so the entry comparison below would miss a lost sign.
    EXPECT_TRUE(std::signbit(store->getFloat("float.negzero", 1.f)));
    std::vector<PrefsStore::Entry> read = store->entries();
    // The snapshot was taken before float.nan was written, so that key must go before the lists
    // can match.
    std::erase_if(read, [](const auto& e) { return e.key == "float.nan"; });
    EXPECT_EQ(read, written);
    EXPECT_EQ(store->getString(withNul), withNul);
}

} // namespace
} // namespace ss
