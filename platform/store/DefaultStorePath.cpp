// Per-user location of the prefs file.
#include "platform/store/DefaultStorePath.h"

#include <cstdlib>
#include <string_view>

namespace ss {

std::string defaultStorePath(const char* xdgDataHome, const char* home) {
    std::string_view xdg = xdgDataHome ? xdgDataHome : "";
    std::string_view h = home ? home : "";
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (!xdg.empty() && xdg.front() == '/') return std::string(xdg) + "/stack-serve/prefs.sqlite";
    if (!h.empty()) return std::string(h) + "/.local/share/stack-serve/prefs.sqlite";
    return "./stack-serve-prefs.sqlite";
}

std::string defaultStorePath() { return defaultStorePath(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

} // namespace ss
