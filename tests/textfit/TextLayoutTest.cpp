// The fitting rules on a font whose every character is half its height wide
// (and an outline adds to both sides), so each case's numbers can be checked
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/draw/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace ss {
namespace {

Vec2 halfWide(const std::string& text, const TextStyle& s) {
  const float chars = static_cast<float>(draw::decodeUtf8(text).size());
  return {chars * s.pixelHeight * 0.5f + 2 * s.outlineWidth, s.pixelHeight + 2 * s.outlineWidth};
}

float widest(const FittedText& f) {
  float w = 0;
  for (const std::string& l : f.lines) w = std::max(w, halfWide(l, {f.pixelHeight, f.outlineWidth}).x);
  return w;
}

TEST(TextLayout, FittingRules) {
  struct Case {
    const char* what;
    TextFitAsk ask;
    std::vector<std::string> lines;
    float px;  // 0: anything that fits between the smallest size and the designed one
    bool tooSmall = false;
  };
  const Case cases[] = {
      {"a label that fits keeps its size and its outline",
       {.text = "Resume", .pixelHeight = 20, .minPixelHeight = 14, .outlineWidth = 2, .boxW = 100, .boxH = 24},
       {"Resume"}, 20},
      {"a longer one shrinks on one line",
       {.text = "Reprendre vite", .pixelHeight = 20, .minPixelHeight = 14, .boxW = 120, .boxH = 24},
       {"Reprendre vite"}, 0},
      {"past its smallest size it takes two balanced lines, as large as the box allows",
       {.text = "Weiter spielen bitte jetzt", .pixelHeight = 20, .minPixelHeight = 16, .boxW = 160, .boxH = 50},
       {"Weiter spielen", "bitte jetzt"}, 20},
      {"a paragraph wraps first, at its designed size",
       {.text = "one two three four", .fit = TextFit::Wrap, .pixelHeight = 20, .minPixelHeight = 14, .boxW = 100, .boxH = 80},
       {"one two", "three four"}, 20},
      {"explicit line breaks are kept",
       {.text = "Level\nComplete", .pixelHeight = 20, .minPixelHeight = 14, .boxW = 200, .boxH = 60},
       {"Level", "Complete"}, 20},
      {"a text that fits nowhere at a readable size still fits, and says so",
       {.text = "Unbelievably long single word", .pixelHeight = 20, .minPixelHeight = 18, .boxW = 60, .boxH = 22},
       {"Unbelievably", "long single word"}, 0, true},
      {"no box: nothing changes",
       {.text = "anything at all, however long", .pixelHeight = 20, .minPixelHeight = 18},
       {"anything at all, however long"}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FittedText f = fitText(c.ask, halfWide);
    EXPECT_EQ(f.lines, c.lines);
    if (c.px > 0) {
      EXPECT_EQ(f.pixelHeight, c.px);
    } else {
      EXPECT_LT(f.pixelHeight, c.ask.pixelHeight);
      EXPECT_EQ(f.pixelHeight >= c.ask.minPixelHeight, !c.tooSmall);
    }
    EXPECT_EQ(f.tooSmall, c.tooSmall);
    EXPECT_EQ(f.outlineWidth, c.ask.outlineWidth * f.pixelHeight / c.ask.pixelHeight);
    if (c.ask.boxW > 0) {
      EXPECT_LE(widest(f), c.ask.boxW + 0.01f);
    }
    if (c.ask.boxH > 0 && f.lines.size() > 1) {
      EXPECT_LE(static_cast<float>(f.lines.size() - 1) * f.lineStep + f.pixelHeight, c.ask.boxH + 0.01f);
    }
  }
}

TEST(TextLayout, ShrinksNoMoreThanItMust) {
  // The largest size that fits is found to within a step of the search.
  const TextFitAsk ask{.text = "0123456789", .pixelHeight = 40, .minPixelHeight = 10, .boxW = 150, .boxH = 40};
  const FittedText f = fitText(ask, halfWide);
  ASSERT_EQ(f.lines.size(), 1u);
  EXPECT_LE(widest(f), 150.f);
  EXPECT_GT(f.pixelHeight, 30.f * 0.96f);  // 10 characters of 0.5 x 30 px fill 150 exactly
}

}  // namespace
}  // namespace ss
