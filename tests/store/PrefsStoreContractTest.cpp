// Behaviour every PrefsStore must share, run against both implementations.
#include "engine/core/MemoryPrefsStore.h"
#include "platform/store/SqlitePrefsStore.h"
#include "StoreTestSupport.h"

#include <cmath>
#include <functional>
#include <limits>

namespace ss {
namespace {

using Kind = PrefsStore::Entry::Kind;

// Pairs a label with a factory, so that each contract test runs once per store implementation. The
// fixture passes its own folder and log to the factory, and both must outlive the store it
// returns.
struct Impl {
    const char* name;
    std::function<std::unique_ptr<PrefsStore>(const testing::TempDir&, testing::LogCapture&)> make;
};

class PrefsStoreContract : public ::testing::TestWithParam<Impl> {
protected:
    void SetUp() override {
        store = GetParam().make(dir, log);
        // A fatal failure here makes gtest skip the test body, so tests may dereference store
        // unchecked.
        ASSERT_NE(store, nullptr);
    }
    // Any line logged during a test fails it. The message is evaluated only on failure, so front()
    // is never called on an empty list.
    void TearDown() override { EXPECT_TRUE(log.lines.empty()) << log.lines.front(); }

    // Members are destroyed in reverse order: the store goes first, while its log and folder still
    // exist.
    testing::TempDir dir;
    testing::LogCapture log;
    std::unique_ptr<PrefsStore> store;
};

// What each getter returns for a key after a given write; -1 / 2.5 / "def" are the defaults asked for.
struct KindCase {
    const char* what;
    std::function<void(PrefsStore&)> write;
    int32_t asInt;
    float asFloat;
    std::string asString;
};

TEST_P(PrefsStoreContract, EachKeyHoldsOneKindAndOtherKindsReadAsDefault) {
    // Each row lists what all three getters return after its write. For "int replaced by string",
    // getInt gives the default -1, not the old 1, and getString gives "x".
    const std::vector<KindCase> cases = {
        {"absent", [](PrefsStore&) {}, -1, 2.5f, "def"},
        {"int", [](PrefsStore& s) { s.setInt("k", 7); }, 7, 2.5f, "def"},
        {"float", [](PrefsStore& s) { s.setFloat("k", 0.25f); }, -1, 0.25f, "def"},
        {"string", [](PrefsStore& s) { s.setString("k", "hi"); }, -1, 2.5f, "hi"},
        {"numeric-looking string stays a string", [](PrefsStore& s) { s.setString("k", "12"); }, -1, 2.5f, "12"},
        {"int replaced by string", [](PrefsStore& s) { s.setInt("k", 1); s.setString("k", "x"); }, -1, 2.5f, "x"},
        {"string replaced by float", [](PrefsStore& s) { s.setString("k", "x"); s.setFloat("k", 3.f); }, -1, 3.f, "def"},
        {"float replaced by int", [](PrefsStore& s) { s.setFloat("k", 3.f); s.setInt("k", 4); }, 4, 2.5f, "def"},
        {"same kind overwritten", [](PrefsStore& s) { s.setInt("k", 1); s.setInt("k", 2); }, 2, 2.5f, "def"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<PrefsStore> s = GetParam().make(dir, log);
        c.write(*s);
        // Going through string_view compares the text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(s->hasKey("k"), std::string_view(c.what) != "absent");
        EXPECT_EQ(s->getInt("k", -1), c.asInt);
        EXPECT_EQ(s->getFloat("k", 2.5f), c.asFloat);
        EXPECT_EQ(s->getString("k", "def"), c.asString);
        // A change of kind must replace the entry: setInt then setString on "k" leaves one entry,
        // not two.
        EXPECT_EQ(s->entries().size(), s->hasKey("k") ? 1u : 0u);
        s.reset();
        std::filesystem::remove_all(dir.path() / "db");
    }
}

TEST_P(PrefsStoreContract, EntriesAreSortedByKeyBytesAndCarryTheirKind) {
    store->setString("b", "two");
    store->setInt("a", 1);
    store->setFloat("\xc3\xa9", 1.5f); // UTF-8 sorts after ASCII when compared as unsigned bytes
    store->setInt("B", 0);

    // Keys were written as b, a, \xc3\xa9, B, so insertion order cannot pass. By byte they run
    // 0x42, 0x61, 0x62, 0xC3; as a signed char 0xC3 would be -61 and sort first.
    std::vector<PrefsStore::Entry> want = {
        {.key = "B", .kind = Kind::Int, .i = 0},
        {.key = "a", .kind = Kind::Int, .i = 1},
        {.key = "b", .kind = Kind::String, .s = "two"},
        {.key = "\xc3\xa9", .kind = Kind::Float, .f = 1.5f},
    };
    EXPECT_EQ(store->entries(), want);
}

std::unique_ptr<PrefsStore> makeMemory(const testing::TempDir&, testing::LogCapture&) {
    return std::make_unique<MemoryPrefsStore>();
}

std::unique_ptr<PrefsStore> makeSqlite(const testing::TempDir& dir, testing::LogCapture& log) {
    auto store = SqlitePrefsStore::open(dir.file("db/prefs.sqlite"), log.sink());
    // open() can fall back to a memory store, and without this check the Sqlite runs could pass
    // without touching a file.
    EXPECT_FALSE(testing::isMemoryStore(store));
    return store;
}

// The last argument turns each label into the test name's suffix, so labels must be unique and use
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Impls, PrefsStoreContract,
                         ::testing::Values(Impl{"Memory", makeMemory}, Impl{"Sqlite", makeSqlite}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ss
