// The per-user prefs location follows the XDG rules.
#include "platform/store/DefaultStorePath.h"

#include <gtest/gtest.h>

namespace ss {
namespace {

// Feeds pairs of XDG and home values to defaultStorePath and compares the path it returns. An
// unset, empty or relative XDG value gives way to home, and with home unset or empty too the file
// lands in the working folder.
TEST(DefaultStorePath, PrefersXdgThenHomeThenWorkingFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* want;
    };
    const Case cases[] = {
        {"/x/data", "/home/p", "/x/data/stack-serve/prefs.sqlite"},
        {nullptr, "/home/p", "/home/p/.local/share/stack-serve/prefs.sqlite"},
        {"", "/home/p", "/home/p/.local/share/stack-serve/prefs.sqlite"},
        {"relative/data", "/home/p", "/home/p/.local/share/stack-serve/prefs.sqlite"},
        {nullptr, "", "./stack-serve-prefs.sqlite"},
        {nullptr, nullptr, "./stack-serve-prefs.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " / " + (c.home ? c.home : "(unset)"));
        EXPECT_EQ(defaultStorePath(c.xdg, c.home), c.want);
    }
}

} // namespace
} // namespace ss
