// Where the prefs file lives for the current user.
#pragma once

#include <string>

namespace ss {

// $XDG_DATA_HOME/stack-serve/prefs.sqlite, else $HOME/.local/share/stack-serve/prefs.sqlite,
// else ./stack-serve-prefs.sqlite.
std::string defaultStorePath();

// The same rule on given values (null or empty means unset), so it can be checked
// without touching the process environment.
std::string defaultStorePath(const char* xdgDataHome, const char* home);

} // namespace ss
