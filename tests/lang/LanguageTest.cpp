// The language layer: plural rules as catalogues write them, the catalogue
// reader on sound and damaged files, placeholders, the pseudo-language,
// numbers by language, the language a run starts in, and a switch seen
// through the shipped catalogues.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/MemoryPrefsStore.h"
#include "engine/draw/Utf8.h"
#include "engine/lang/Catalogue.h"
#include "engine/lang/Language.h"
#include "engine/lang/PluralRule.h"
#include "engine/lang/ShippedCatalogues.h"
#include "engine/lang/Texts.h"
#include "savedata/StoreKeys.h"
#include "screenkit/GameLanguage.h"

namespace ss {
namespace {

// Every test leaves the process speaking English, as it found it.
class LanguageTest : public ::testing::Test {
 protected:
  // This also runs when a failed ASSERT leaves a test early, so a language selected halfway
  // through does not leak into the next test.
  void TearDown() override { lang::select("en"); }
};

// 22 ends in 2 and 22 % 100 is at least 20, so it takes form 1. 12 ends in 2 as well, but 12 % 100
// is neither below 10 nor at least 20, so it falls to form 2.
constexpr const char* kPolish =
    "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
// Unlike the Polish rule, form 0 goes to every count ending in 1 except those ending in 11: 21 and
// 101 take form 0, while 111 takes form 2.
constexpr const char* kRussian =
    "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

TEST_F(LanguageTest, PluralRulesPickEachLanguagesForm) {
  struct Case {
    const char* header;
    std::vector<std::pair<uint64_t, int>> forms;  // count -> form
  };
  // In the last rule 3 divides by 3 and takes form 0. For 4 the middle part is 4 / 2 = 2, which
  // gives form 1. 7 gives 3 there but is shut out by n != 7, and 1 gives 0, so both end in form 2.
  const Case cases[] = {
      {"nplurals=2; plural=(n != 1);", {{0, 1}, {1, 0}, {2, 1}, {21, 1}}},
      {"nplurals=2; plural=(n > 1);", {{0, 0}, {1, 0}, {2, 1}}},  // French, Brazilian Portuguese
      {"nplurals=1; plural=0;", {{0, 0}, {1, 0}, {5, 0}}},      // Indonesian
      {kPolish, {{1, 0}, {2, 1}, {4, 1}, {5, 2}, {12, 2}, {14, 2}, {21, 2}, {22, 1}, {112, 2}, {0, 2}}},
      {kRussian, {{1, 0}, {11, 2}, {21, 0}, {22, 1}, {25, 2}, {111, 2}, {101, 0}, {0, 2}}},
      // Spaces, nesting and every operator family read as C reads them.
      {" nplurals = 3 ; plural = !(n % 3) ? 0 : (n / 2 + 1 - 1) * 1 >= 2 && n != 7 ? 1 : 2 ;", {{3, 0}, {4, 1}, {7, 2}, {1, 2}}},
  };
  for (const Case& c : cases) {
    auto rule = lang::PluralRule::parse(c.header);
    ASSERT_TRUE(rule) << c.header;
    for (auto [n, form] : c.forms) EXPECT_EQ(rule->formFor(n), form) << c.header << " n=" << n;
  }
}

// The refused headers lack the count or the expression, ask for zero or nine forms, leave a
// bracket or a conditional open, or use a name other than n.
TEST_F(LanguageTest, MalformedPluralRulesAreRefused) {
  for (const char* bad : {"plural=(n != 1);", "nplurals=2;", "nplurals=0; plural=0;", "nplurals=9; plural=n;",
                          "nplurals=2; plural=(n != 1;", "nplurals=2; plural=n ? 1;", "nplurals=2; plural=n + x;",
                          "nplurals=2; plural=;"})
    EXPECT_FALSE(lang::PluralRule::parse(bad)) << bad;
  // A form the rule computes outside nplurals, or a division by zero, never
  // reaches past the forms.
  auto rule = lang::PluralRule::parse("nplurals=2; plural=n / (n - n) + n * 7;");
  // The rule is sound as text, so parse accepts it. The trouble shows only once a count is put in.
  ASSERT_TRUE(rule);
  // With n = 3 the divisor is 0, and the 21 added to it lies far outside the two forms. Form 0 is
  // the fallback.
  EXPECT_EQ(rule->formFor(3), 0);
}

// A .mo file as msgfmt lays it out: header, two string tables, the strings.
std::vector<uint8_t> moFile(const std::vector<std::pair<std::string, std::string>>& entries) {
  // 28 header bytes, then 8 bytes (length and offset) per entry in each of two tables. Five
  // entries put the originals at 28, the translations at 68 and the first string at 108.
  std::vector<uint8_t> out(28 + entries.size() * 16, 0);
  // Looks up out.data() on each call, because appending strings below can move the buffer. Values
  // are written in the host's byte order.
  auto put = [&](size_t at, uint32_t v) { std::memcpy(out.data() + at, &v, 4); };
  put(0, 0x950412de);
  put(8, static_cast<uint32_t>(entries.size()));
  put(12, 28);
  put(16, static_cast<uint32_t>(28 + entries.size() * 8));
  for (size_t i = 0; i < entries.size(); ++i)
    for (int side = 0; side < 2; ++side) {
      const std::string& s = side == 0 ? entries[i].first : entries[i].second;
      const size_t table = side == 0 ? 28 : 28 + entries.size() * 8;
      put(table + i * 8, static_cast<uint32_t>(s.size()));
      // The offset is the current end of the file, so it has to be written before the string is
      // appended.
      put(table + i * 8 + 4, static_cast<uint32_t>(out.size()));
      out.insert(out.end(), s.begin(), s.end());
      // The closing zero byte is not part of the length stored in the table.
      out.push_back(0);
    }
  return out;
}

TEST_F(LanguageTest, CatalogueReadsTextsContextsAndPluralForms) {
  // Byte 4 separates a context from its text, and zero bytes separate the plural forms. The zeros
  // are added as single characters because a plain literal would be cut off at the first one.
  // Entries are written in the order given, without sorting.
  const auto mo = moFile({
      {"", "Content-Type: text/plain; charset=UTF-8\nPlural-Forms: " + std::string(kRussian) + "\n"},
      {"Resume", "Продолжить"},
      {std::string("switch\x04") + "ON", "ВКЛ"},
      {std::string("{n} customer") + '\0' + "{n} customers", std::string("{n} гость") + '\0' + "{n} гостя" + '\0' + "{n} гостей"},
      {"Untranslated", ""},
  });
  auto cat = lang::Catalogue::read(mo);
  ASSERT_TRUE(cat);
  ASSERT_NE(cat->find("", "Resume"), nullptr);
  EXPECT_EQ(*cat->find("", "Resume"), "Продолжить");
  EXPECT_EQ(cat->find("", "ON"), nullptr);  // only with its context
  EXPECT_EQ(*cat->find("switch", "ON"), "ВКЛ");
  // An empty translation counts as none, so the caller can fall back to English.
  EXPECT_EQ(cat->find("", "Untranslated"), nullptr);
  // Plurals are looked up by the singular text alone. By the Russian rule 1 takes the first form,
  // 3 the second, and 11 the third although it ends in 1.
  EXPECT_EQ(*cat->findPlural("", "{n} customer", 1), "{n} гость");
  EXPECT_EQ(*cat->findPlural("", "{n} customer", 3), "{n} гостя");
  EXPECT_EQ(*cat->findPlural("", "{n} customer", 11), "{n} гостей");

  // Damaged files are refused whole, never read past their end.
  EXPECT_FALSE(lang::Catalogue::read(std::span(mo).first(20)));
  auto badMagic = mo;
  badMagic[0] ^= 0xFF;
  EXPECT_FALSE(lang::Catalogue::read(badMagic));
  auto badOffset = mo;
  badOffset[28 + 8 + 4 + 3] = 0x7F;  // the second original string points far outside
  EXPECT_FALSE(lang::Catalogue::read(badOffset));
  // Byte 11 is the top byte of the entry count, which becomes 0x40000005. Times 8 bytes that wraps
  // to 40 in 32 bits, so a size check done in 32 bits would let it through.
  auto badCount = mo;
  badCount[11] = 0x40;
  EXPECT_FALSE(lang::Catalogue::read(badCount));
  // A plural rule that does not parse costs the whole catalogue, not just its plurals.
  EXPECT_FALSE(lang::Catalogue::read(moFile({{"", "Plural-Forms: nplurals=2; plural=(n !!= 1);\n"}})));
}

TEST_F(LanguageTest, FillPutsValuesWhereTheTranslatorPutThem) {
  // Values are matched by name, so the order they are passed in does not matter.
  EXPECT_EQ(fill("{coins} coins for {item}", {{"item", "Grill"}, {"coins", "1,200"}}), "1,200 coins for Grill");
  EXPECT_EQ(fill("Rang {rank}: {rank}!", {{"rank", "3"}}), "Rang 3: 3!");
  // Unknown names and stray braces stay as written.
  EXPECT_EQ(fill("{other} {coins", {{"coins", "5"}}), "{other} {coins");
  EXPECT_EQ(fill("", {{"coins", "5"}}), "");
}

TEST_F(LanguageTest, PseudoTextsAreLongerAccentedAndKeepPlaceholders) {
  for (std::string_view english : {"OK", "Settings", "Customers Served", "Perfection Bonus (No screw ups):"}) {
    const std::string p = lang::pseudo(english);
    // Counted in characters, since accented letters take more than one byte. The brackets count
    // too: "OK" may become 3 to 5 characters long.
    const auto shown = draw::decodeUtf8(p).size();
    EXPECT_GE(static_cast<double>(shown), 1.4 * static_cast<double>(english.size()) - 0.5) << p;
    EXPECT_LE(static_cast<double>(shown), 1.4 * static_cast<double>(english.size()) + 3) << p;
    EXPECT_EQ(p.front(), '[');
    EXPECT_EQ(p.back(), ']');
  }
  // Placeholders stay whole, so the game can still fill them.
  EXPECT_EQ(fill(lang::pseudo("{coins} coins in {seconds} s"), {{"coins", "12"}, {"seconds", "9"}}).find("12 "), 1u);
  EXPECT_NE(fill(lang::pseudo("{coins} coins in {seconds} s"), {{"coins", "12"}, {"seconds", "9"}}).find(" 9 "), std::string::npos);
  EXPECT_NE(lang::pseudo("Settings").find("é"), std::string::npos);

  ASSERT_TRUE(lang::select("pseudo"));
  EXPECT_EQ(tr("Settings"), lang::pseudo("Settings"));
  // The English form is chosen by the count first and then altered, so 2 gives the pseudo text of
  // the plural.
  EXPECT_EQ(trn("{n} entry", "{n} entries", 2), lang::pseudo("{n} entries"));
  ASSERT_TRUE(lang::select("en"));
  EXPECT_EQ(tr("Settings"), "Settings");
  EXPECT_EQ(trn("{n} entry", "{n} entries", 1), "{n} entry");
  EXPECT_EQ(trn("{n} entry", "{n} entries", 0), "{n} entries");
}

TEST_F(LanguageTest, NumbersUseTheLanguagesSeparators) {
  struct Case {
    const char* code;
    int64_t n;
    lang::Grouping grouping;
    const char* shown;
  };
  // The French and Russian separators are no-break spaces, written as escapes because they look
  // like ordinary ones. FromFiveDigits leaves 2152 whole where Locale would group it.
  const Case cases[] = {
      {"en", 1234567, lang::Grouping::Locale, "1,234,567"},
      {"en", 2152, lang::Grouping::FromFiveDigits, "2152"},
      {"en", 12152, lang::Grouping::FromFiveDigits, "12,152"},
      {"en", -1500, lang::Grouping::Locale, "-1,500"},
      {"de", 1234567, lang::Grouping::Locale, "1.234.567"},
      {"pt_BR", 12500, lang::Grouping::Locale, "12.500"},
      {"fr", 12500, lang::Grouping::Locale, "12\u202F500"},
      {"ru", 12500, lang::Grouping::Locale, "12\u00A0500"},
      {"pl", 12500, lang::Grouping::Locale, "12\u00A0500"},
      {"es", 1234, lang::Grouping::Locale, "1234"},  // Spanish groups from five digits on
      {"pseudo", 1234, lang::Grouping::Locale, "1,234"},
  };
  for (const Case& c : cases) {
    // lang::number takes no language; it follows the one selected here.
    ASSERT_TRUE(lang::select(c.code));
    EXPECT_EQ(lang::number(c.n, c.grouping), c.shown) << c.code << " " << c.n;
  }
}

TEST_F(LanguageTest, SystemLocaleNamesMatchShippedLanguages) {
  using V = std::vector<std::string>;
  // The encoding after the dot is ignored, and a region the game lacks falls back to the same
  // language, as pt_PT does to pt_BR below.
  EXPECT_EQ(lang::bestMatch(V{"de_DE.UTF-8"}), "de");
  EXPECT_EQ(lang::bestMatch(V{"pt_PT.UTF-8"}), "pt_BR");
  EXPECT_EQ(lang::bestMatch(V{"pt-BR", "en-US"}), "pt_BR");
  EXPECT_EQ(lang::bestMatch(V{"es_MX"}), "es");
  EXPECT_EQ(lang::bestMatch(V{"ja-JP", "ru-RU"}), "ru");  // the first one the game speaks
  EXPECT_EQ(lang::bestMatch(V{"tr_TR@euro"}), "tr");
  // An empty result means that nothing matched, which leaves the choice to the caller.
  EXPECT_EQ(lang::bestMatch(V{"C", "POSIX", "", "ja"}), "");
  EXPECT_EQ(lang::bestMatch(V{"pseudo"}), "");  // the test language is never picked for a player
}

TEST_F(LanguageTest, StartLanguageFollowsAskedThenStoredThenSystem) {
  MemoryPrefsStore store;
  EXPECT_EQ(kit::startLanguage(store, std::nullopt, false), "en");
  store.setString(keys::kLanguage, "it");
  EXPECT_EQ(kit::startLanguage(store, std::nullopt, false), "it");
  // The asked language wins although "it" is still stored.
  EXPECT_EQ(kit::startLanguage(store, std::string("pl"), false), "pl");
  store.setString(keys::kLanguage, "xx");  // a damaged store reads as no choice
  EXPECT_EQ(kit::startLanguage(store, std::nullopt, false), "en");
}

TEST_F(LanguageTest, EveryShippedCatalogueReadsAndSwitchesTexts) {
  for (const lang::LanguageInfo& l : lang::languages()) {
    const bool source = l.code == lang::kEnglish || l.code == lang::kPseudo;
    const auto bytes = lang::shippedCatalogue(l.code);
    // Checked both ways: English and the pseudo-language must have no catalogue, and every other
    // language must have one.
    EXPECT_EQ(bytes.empty(), source) << l.code;
    if (source) continue;
    auto cat = lang::Catalogue::read(bytes);
    ASSERT_TRUE(cat) << l.code;
    EXPECT_GT(cat->size(), 0u) << l.code;
  }
  EXPECT_FALSE(lang::select("xx"));
  EXPECT_EQ(lang::current().code, "en");
  // Read after the refused "xx", so the one step expected below belongs to the switch to German
  // alone.
  const uint64_t before = lang::revision();
  ASSERT_TRUE(lang::select("de"));
  EXPECT_EQ(lang::revision(), before + 1);
  // Tied to the wording in the shipped German catalogue, so a new translation there has to be
  // changed here too.
  EXPECT_EQ(tr("Free Play"), "Freies Spiel");
  EXPECT_EQ(tr("No such text anywhere"), "No such text anywhere");  // English when the catalogue lacks it
}

}  // namespace
}  // namespace ss
