// The neon sign decoration lights its word in the player's language: every
// language's word stays on the sign's glass, and English keeps its size.
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"
#include "kitchen/BackdropArt.h"
#include "screenkit/ArtKit.h"

namespace ss::test {
namespace {

TEST(NeonSign, EveryLanguagesWordStaysOnTheGlass) {
  ASSERT_NE(art::font(), nullptr);
  const float englishHeight = backdrop::neonSignWord("OPEN").bounds().h;
  for (const lang::LanguageInfo& l : lang::languages()) {
    SCOPED_TRACE(std::string(l.code));
    ASSERT_TRUE(lang::select(l.code));
    const draw::RectF b = backdrop::neonSignWord(tr("OPEN")).bounds();
    EXPECT_GT(b.w, 0.f);
    EXPECT_GE(b.x, backdrop::kNeonWordLeft);
    EXPECT_LE(b.x + b.w, backdrop::kNeonWordRight);
    // Between the board's top and bottom edges (8 and 118), clear of the frame.
    EXPECT_GE(b.y, 20.f);
    EXPECT_LE(b.y + b.h, 106.f);
    // Still a word to read from across the kitchen: a long one at half the height.
    EXPECT_GE(b.h, englishHeight * 0.5f);
  }
  lang::select(lang::kEnglish);
}

TEST(NeonSign, EnglishWordIsLitAsLargeAsDesigned) {
  ASSERT_NE(art::font(), nullptr);
  ASSERT_TRUE(lang::select(lang::kEnglish));
  const draw::RectF lit = backdrop::neonSignWord("OPEN").bounds();
  const draw::RectF designed = art::font()->textPath("OPEN", 62, 112, 85).bounds();
  EXPECT_FLOAT_EQ(lit.x, designed.x);
  EXPECT_FLOAT_EQ(lit.y, designed.y);
  EXPECT_FLOAT_EQ(lit.w, designed.w);
  EXPECT_FLOAT_EQ(lit.h, designed.h);
}

}  // namespace
}  // namespace ss::test
