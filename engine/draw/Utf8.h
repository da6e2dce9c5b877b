// UTF-8 to code points; malformed sequences become U+FFFD instead of failing.
#pragma once

#include <string_view>
#include <vector>

namespace ss::draw {

std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace ss::draw
