// The compiled catalogues built into the binary (a generated source: one .mo
// per language, made from the lang/ folder's .po files by msgfmt).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace ss::lang {

// The .mo bytes for a language code; empty when none is built in.
std::span<const uint8_t> shippedCatalogue(std::string_view code);

}  // namespace ss::lang
