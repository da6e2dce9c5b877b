// The fitting rules on a font whose every character is half its height wide
// (and an outline adds to both sides), so each case's numbers can be checked
// by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/draw/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Ui.h"
#include "tests/textfit/MeasuringBackend.h"

namespace ss {
namespace {

// Counts decoded characters, not bytes, so an accented letter weighs the same as a plain one.
// "Resume" at 20 px with an outline of 2 measures 6 x 20 x 0.5 + 4 = 64 wide and 24 high, which
// just fills the 24 px height of the first fitting case.
Vec2 halfWide(const std::string& text, const TextStyle& s) {
  const float chars = static_cast<float>(draw::decodeUtf8(text).size());
  return {chars * s.pixelHeight * 0.5f + 2 * s.outlineWidth, s.pixelHeight + 2 * s.outlineWidth};
}

// Measures the lines again at the size and outline the fit settled on, so the check doesn't rely
// on any width reported by the fit itself. No lines give 0.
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
  // The numbers behind the breaks: "Reprendre vite" is 14 characters, 140 wide at 20 px, so a
  // width of 120 brings it to about 17, still above 14. "Weiter spielen bitte jetzt" needs 208 on
  // one line even at its smallest size, 16, but its longer half needs only 140 at 20. "three four"
  // fills its 100 exactly, while "one two three" would need 130. "long single word" fits 60 only
  // at 7.5 px, far below the 18 asked for.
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
      // With no exact size given, the text must have shrunk, and it may pass below the smallest
      // size only in a case that expects tooSmall.
      EXPECT_LT(f.pixelHeight, c.ask.pixelHeight);
      EXPECT_EQ(f.pixelHeight >= c.ask.minPixelHeight, !c.tooSmall);
    }
    EXPECT_EQ(f.tooSmall, c.tooSmall);
    // The outline shrinks in proportion to the letters; a label kept at 20 px keeps its outline of
    // 2.
    EXPECT_EQ(f.outlineWidth, c.ask.outlineWidth * f.pixelHeight / c.ask.pixelHeight);
    // A width or height of 0 means no limit on that side, so there is nothing to compare with.
    if (c.ask.boxW > 0) {
      EXPECT_LE(widest(f), c.ask.boxW + 0.01f);
    }
    // A block reaches from the top of its first line to the bottom of its last: one step per line
    // after the first, plus one text height. Two lines at 20 px in a height of 50 leave room for a
    // step of up to 30.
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
  // The width check above caps the size at 30 and this one sets the floor at 28.8, so a search
  // that stops too early or shrinks too far fails here.
  EXPECT_GT(f.pixelHeight, 30.f * 0.96f);  // 10 characters of 0.5 x 30 px fill 150 exactly
}

// Labels drawn through the frame's draw list, with the game's font: where
// each line lands against the label's box.
TEST(TextLayout, LabelsAreDrawnWithinTheirBox) {
  auto font = draw::Font::load(SS_FONT_PATH);
  ASSERT_TRUE(font);
  test::MeasuringBackend backend(*font);
  Engine engine;
  engine.setScreenSize(1080, 1920);  // one canvas unit a pixel
  engine.setRenderBackend(&backend);
  // Set by the scene's builder during loadSceneNow. The component belongs to the scene, so the
  // pointer is good only while that scene stays loaded.
  UiText* label = nullptr;
  engine.registerScene("Labels", [&](Scene& s) {
    GameObject& canvas = s.create("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    GameObject& o = s.create("Label", &canvas);
    auto& rt = o.addComponent<RectTransform>();
    rt.sizeDelta = {300, 140};
    label = &o.addComponent<UiText>();
    label->fontSize = 40;
  });
  engine.loadSceneNow("Labels");
  // Collects into a new list on each call, so changes made to the label since the last call show
  // up and no items are left over from an earlier case.
  auto draw = [&] {
    std::vector<DrawItem> items;
    collectDrawItems(engine, items);
    return items;
  };
  // Half of 1080 x 1920. The 300 x 140 rectangle therefore covers 390 to 690 across and 890 to
  // 1030 down.
  const float cx = 540, cy = 960;  // the rectangle's centre on screen
  struct Case {
    const char* what;
    std::string text;
    TextAlign align;
    TextFit fit;
    size_t lines;
    bool designedSize;
  };
  const Case cases[] = {
      {"a word that fits keeps its size, centred", "Resume", TextAlign::Center, TextFit::ShrinkThenWrap, 1, true},
      {"a longer label shrinks on its line", "Resume the match", TextAlign::Center, TextFit::ShrinkThenWrap, 1, false},
      {"set against the left, its ink still ends inside", "Resume the match", TextAlign::Left, TextFit::ShrinkThenWrap, 1, false},
      {"much longer: as many lines as the box holds, as large as they fit", "Resume the match when you are ready", TextAlign::Center,
       TextFit::ShrinkThenWrap, 3, true},
      {"a paragraph wraps at its size", "Resume when ready", TextAlign::Right, TextFit::Wrap, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label->text = c.text;
    label->align = c.align;
    label->fit = c.fit;
    const std::vector<DrawItem> items = draw();
    // Each line of text is one draw item, so the item count is the line count.
    ASSERT_EQ(items.size(), c.lines);
    // Starting values beyond any screen position, so the first item replaces both.
    float top = 1e9f, bottom = -1e9f;
    for (const DrawItem& d : items) {
      EXPECT_EQ(d.textBox, (PixelRect{cx - 150, cy - 70, 300, 140}));
      EXPECT_EQ(d.textStyle.pixelHeight == 40, c.designedSize);
      EXPECT_GE(d.textStyle.pixelHeight, 40 * UiText::kDefaultMinScale);
      EXPECT_FALSE(d.textTooSmall);
      // The item's rectangle is wider than its ink by this margin on each side. It is taken off
      // before comparing with the box, since the ink has to stay inside and the margin may stick
      // out.
      const float m = labelMargin(d.textStyle);
      EXPECT_GE(d.x + m, cx - 150 - 0.5f);
      EXPECT_LE(d.x + d.w - m, cx + 150 + 1.0f);
      // Only a centred line has its middle on the box's middle; the other alignments are held by
      // the two edge checks alone.
      if (c.align == TextAlign::Center) {
        EXPECT_NEAR(d.x + d.w / 2, cx, 0.01f);
      }
      top = std::min(top, d.y);
      bottom = std::max(bottom, d.y + d.h);
    }
    EXPECT_NEAR((top + bottom) / 2, cy, 0.01f) << "the block is centred in the box";
  }

  // A box of its own, wider than the rectangle, centred on it.
  label->text = "A caption wider than its picture";
  label->align = TextAlign::Center;
  label->fit = TextFit::ShrinkThenWrap;
  // A height of 0 takes the rectangle's own, 140. The width of 900 is laid around the same centre,
  // so the box starts at 540 - 450 = 90.
  label->box = {900, 0};
  const std::vector<DrawItem> items = draw();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].textBox, (PixelRect{cx - 450, cy - 70, 900, 140}));
  EXPECT_EQ(items[0].textStyle.pixelHeight, 40);
  // The backend is a local of this test, so the engine lets go of it before the locals are
  // destroyed.
  engine.setRenderBackend(nullptr);
}

}  // namespace
}  // namespace ss
