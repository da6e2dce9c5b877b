// Looking up what the player reads or hears, in the language in use. English
// is the source: each call names the English text, and the text extractor
// (scripts/lang.py) collects every literal passed to tr, trc, trn and phrase into the
// catalogue template. Pass a literal, whole sentences only: a text made of
// pieces cannot be translated. Values go in through named placeholders the
// translator may move: fill(tr("{coins} coins"), {{"coins", number(120)}}).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/lang/Numbers.h"

namespace ss {

// Marks an English text for the catalogue where it is written down in a table
// of plain strings; it is looked up (tr) where it is shown.
constexpr const char* phrase(const char* english) { return english; }

// The text in the language in use (English when the catalogue lacks it).
std::string tr(std::string_view english);
// The same, for an English text that means different things in different
// places ("OFF" on a switch): the context tells the translator which.
std::string trc(std::string_view context, std::string_view english);
// A text with a count in it, in the plural form the language uses for n.
std::string trn(std::string_view one, std::string_view many, int64_t n);

using Placeholders = std::initializer_list<std::pair<std::string_view, std::string>>;
// Replaces each "{name}" with its value; unknown names stay as they are.
std::string fill(std::string_view text, Placeholders values);

namespace lang {
// An amount of the game's money as the language writes it ("$1,250" in
// English, "1.250 $" in German).
std::string money(int64_t amount, Grouping grouping = Grouping::FromFiveDigits);
// A time on the clock, minutes and seconds ("2:05").
std::string minutesSeconds(int64_t seconds);

// The pseudo-language's form of an English text: each line about 40% longer
// and bracketed, letters accented, placeholders untouched ("Settings" ->
// "[Šééttíñgšš]", "Tap {n}" -> "[Tááp {n}]").
std::string pseudo(std::string_view english);
}  // namespace lang

}  // namespace ss
