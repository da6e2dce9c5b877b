// Interface layout and taps: anchored rectangles, pivots, the canvas scaler,
// scales applied around pivots, what the draw list gets, and button clicks.
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/Ui.h"
#include "tests/engine/EngineFixture.h"

namespace ss::test {
namespace {

void expectRect(Rect r, Rect e, const std::string& what) {
  EXPECT_NEAR(r.x, e.x, 1e-3f) << what;
  EXPECT_NEAR(r.y, e.y, 1e-3f) << what;
  EXPECT_NEAR(r.w, e.w, 1e-3f) << what;
  EXPECT_NEAR(r.h, e.h, 1e-3f) << what;
}

struct Layout {
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

// Creates a child object and gives it a rectangle. The anchors mark out a part of the parent,
// sizeDelta is added to the size of that part, and the pivot is the point of the rectangle that
// anchoredPosition moves.
RectTransform& widget(Scene& s, const std::string& name, GameObject& parent, const Layout& l) {
  GameObject& o = s.create(name, &parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorMin = l.anchorMin;
  rt.anchorMax = l.anchorMax;
  rt.pivot = l.pivot;
  rt.anchoredPosition = l.anchoredPosition;
  rt.sizeDelta = l.sizeDelta;
  return rt;
}

// On the reference canvas the anchor point is (540, 960), so a 200 by 100 rectangle centred there
// starts at (440, 910).
constexpr Layout kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};

struct LayoutCase {
  const char* name;
  Layout layout;
  Rect expected;  // canvas units, y up, on the 1080x1920 reference canvas
};

class UiLayoutTest : public EngineTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(UiLayoutTest, AnchorsAndPivotPlaceTheRectangle) {
  const LayoutCase& c = GetParam();
  RectTransform* rt = nullptr;
  load([&](Scene& s) {
    GameObject& canvas = s.create("Canvas");
    canvas.addComponent<Canvas>();
    rt = &widget(s, "W", canvas, c.layout);
  });
  expectRect(rt->rect(), c.expected, "rect");
  // rect() leaves scales out and drawnRect() applies them, so the two agree while the scales are
  // one.
  expectRect(rt->drawnRect(), c.expected, "drawn at scale 1");
}

// StretchedBottomHalf shows anchors that span an area: 1080 - 40 = 1040 wide and 960 - 20 = 940
// high, centred on (540, 480), hence the corner (20, 10). TopRightCorner hangs from its pivot:
// 1080 - 20 - 200 = 860 and 1920 - 30 - 100 = 1790.
INSTANTIATE_TEST_SUITE_P(
    Cases, UiLayoutTest,
    ::testing::Values(LayoutCase{"Centred", kCentred, {440, 910, 200, 100}},
                      LayoutCase{"TopRightCorner", {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {200, 100}}, {860, 1790, 200, 100}},
                      LayoutCase{"StretchedBottomHalf", {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-40, -20}}, {20, 10, 1040, 940}},
                      LayoutCase{"BottomLeftPivot", {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}}, {10, 20, 50, 60}},
                      LayoutCase{"HangingBelowBottomEdge", {{0.5f, 0}, {0.5f, 0}, {0, 1}, {0, 0}, {100, 100}}, {540, -100, 100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

using UiTest = EngineTest;

// The factor is (w / 1080) to the power 1 - match, times (h / 1920) to the power match. A 1080 by
// 1080 screen has ratios 1 and 0.5625, so match 0.5 gives the square root of 0.5625, 0.75, where a
// plain average would give 0.78125.
TEST_F(UiTest, CanvasScalerBlendsWidthAndHeightLogarithmically) {
  struct Case {
    int w, h;
    float match, factor;
  };
  load([](Scene& s) { s.create("Canvas").addComponent<Canvas>(); });
  Canvas& canvas = *engine.scene().find("Canvas")->getComponent<Canvas>();
  for (Case c : {Case{1080, 1920, 0.5f, 1}, Case{540, 960, 0.5f, 0.5f}, Case{1080, 1080, 0, 1}, Case{1080, 1080, 1, 0.5625f},
                 Case{1080, 1080, 0.5f, 0.75f}, Case{2160, 1920, 0.5f, 1.41421356f}}) {
    engine.setScreenSize(c.w, c.h);
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.factor, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    // Canvas units are pixels divided by the factor, so 1080 pixels at 0.75 make a canvas side of
    // 1440 units.
    expectRect(canvas.rect(), {0, 0, c.w / c.factor, c.h / c.factor}, "canvas covers the screen");
  }
}

TEST_F(UiTest, ScalesApplyAroundPivotsAndReachTheDrawList) {
  UiImage* image = nullptr;
  load([&](Scene& s) {
    GameObject& canvas = s.create("Canvas");
    canvas.addComponent<Canvas>();
    RectTransform& panel = widget(s, "Panel", canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400}});
    panel.transform().setLocalScale({2, 2, 1});
    RectTransform& icon = widget(s, "Icon", panel.gameObject(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 100}});
    image = &icon.gameObject().addComponent<UiImage>();
    image->tint = Color{1, 0, 0, 0.5f};
  });
  engine.setScreenSize(540, 960);  // canvas scale 0.5
  RectTransform& icon = *engine.scene().find("Icon")->getComponent<RectTransform>();
  expectRect(icon.rect(), {540, 910, 100, 100}, "laid out in the unscaled parent");
  // The icon spans x 540 to 640 and y 910 to 1010. Doubling about the panel's centre (540, 960)
  // stretches that to x 540 to 740 and y 860 to 1060.
  expectRect(icon.drawnRect(), {540, 860, 200, 200}, "the panel's scale doubles it about the panel's centre");
  icon.transform().setLocalScale({0.5f, 0.5f, 1});
  // Halving about the icon's own centre (590, 960) gives x 565 to 615; the panel then doubles the
  // distances from 540, giving 590 to 690.
  expectRect(icon.drawnRect(), {590, 910, 100, 100}, "its own scale acts about its own pivot first");

  auto draw = [&] {
    std::vector<DrawItem> items;
    collectDrawItems(engine, items);
    return items;
  };
  std::vector<DrawItem> items = draw();
  // Neither the canvas nor the panel carries an image, so the icon is the one item expected.
  ASSERT_EQ(items.size(), 1u);
  // Canvas units become pixels at the 0.5 factor: 590 * 0.5 = 295.
  EXPECT_NEAR(items[0].x, 295, 1e-3f);
  EXPECT_NEAR(items[0].y, 960 - (910 + 100) * 0.5f, 1e-3f) << "pixels grow downwards";
  EXPECT_NEAR(items[0].w, 50, 1e-3f);
  EXPECT_NEAR(items[0].h, 50, 1e-3f);
  EXPECT_EQ(items[0].color, (Color{1, 0, 0, 0.5f}));

  image->fillMethod = FillMethod::Horizontal;
  image->fillAmount = 0.25f;
  items = draw();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].w, 12.5f, 1e-3f);
  // The texture range shrinks with the width, so a partial fill crops the picture instead of
  // squeezing it.
  EXPECT_NEAR(items[0].u1, 0.25f, 1e-6f);

  image->fillMethod = FillMethod::Vertical;
  image->fillAmount = 0.5f;
  items = draw();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].h, 25, 1e-3f);
  // The lower half covers y 910 to 960 in canvas units, so its top edge lies at 960 - 480 = 480
  // pixels from the top.
  EXPECT_NEAR(items[0].y, 960 - (910 + 50) * 0.5f, 1e-3f) << "a vertical fill grows from the bottom";

  // Switching off the parent must hide the icon although the icon's own object stays active.
  engine.scene().find("Panel")->setActive(false);
  EXPECT_TRUE(draw().empty());
}

// ---------------------------------------------------------------- taps

class UiButtonTest : public EngineTest {
 protected:
  // Uses up frame 1 and empties the log, so the first input of each test arrives in frame 2 and
  // the click stamps below count from there. The extra probe shows where a click falls among the
  // per-frame steps.
  void SetUp() override {
    load([&](Scene& s) {
      GameObject& canvas = s.create("Canvas");
      canvas.addComponent<Canvas>();
      button = &widget(s, "Button", canvas, kCentred).gameObject().addComponent<UiButton>();
      button->onClick.push_back([this] { log.push_back("click@" + std::to_string(engine.frameCount())); });
      probe(s, "P");
    });
    frame();
    take();
  }

  // A press also sets the held flag, while a release clears it, so a drag is written as down, any
  // number of held, then up.
  static InputState down(Vec2 p) { return {.pointerDown = true, .pointerHeld = true, .pointerPosition = p}; }
  static InputState held(Vec2 p) { return {.pointerHeld = true, .pointerPosition = p}; }
  static InputState up(Vec2 p) { return {.pointerUp = true, .pointerPosition = p}; }

  // Takes the whole log and keeps the click lines; the probe's entries are dropped and cannot be
  // read afterwards.
  Log clicks() {
    Log out;
    for (const auto& line : take())
      if (line.starts_with("click")) out.push_back(line);
    return out;
  }

  UiButton* button = nullptr;
  // The button spans x 440..640 and y 910..1010 in screen pixels.
  static constexpr Vec2 kInside{540, 960};
  // Shares its x with the inside point and lies above the button's top edge at 1010.
  static constexpr Vec2 kOutside{540, 1200};
};

TEST_F(UiButtonTest, ClicksOnReleaseInsideAfterAPressInside) {
  frame(down(kInside));
  EXPECT_TRUE(button->pressed());
  // The press shrinks what is drawn, and the edge tap further down relies on that.
  EXPECT_NEAR(button->gameObject().getComponent<RectTransform>()->drawnRect().w, 200 * button->pressedScale, 1e-3f);
  EXPECT_TRUE(clicks().empty());
  frame(held(kInside));
  take();
  frame(up(kInside));
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(take(), (Log{"click@4", "P.update", "P.late"})) << "the click comes before the per-frame steps";

  // A tap inside a single frame clicks too.
  frame(InputState{.pointerDown = true, .pointerUp = true, .pointerPosition = kInside});
  EXPECT_EQ(clicks(), (Log{"click@5"}));

  // Near the edge: inside the button, outside its pressed (shrunk) picture.
  Vec2 edge{443, 960};
  // The point is 3 pixels in from the left edge at 440. The release still counts, so the hit test
  // has to use the button's unshrunk rectangle.
  frame(down(edge));
  frame(up(edge));
  EXPECT_EQ(clicks(), (Log{"click@7"}));
}

TEST_F(UiButtonTest, NoClickWhenThePressOrTheReleaseIsOutsideOrTheButtonIsOff) {
  frame(down(kInside));
  frame(held(kOutside));
  frame(up(kOutside));
  // The reverse order: moving onto the button while held must not stand in for a press that began
  // on it.
  frame(down(kOutside));
  frame(held(kInside));
  frame(up(kInside));
  EXPECT_TRUE(clicks().empty());

  // From here each tap is blocked by a single cause, which is undone before the next one, so no
  // cause can hide the failure of another. The check at the end covers these taps together, as
  // clicks stay in the log until taken.
  button->interactable = false;
  frame(down(kInside));
  frame(up(kInside));
  button->interactable = true;
  button->setEnabled(false);
  frame(down(kInside));
  frame(up(kInside));
  button->setEnabled(true);
  // A button scaled to nothing (waiting to pop in) takes no tap, not even at its centre.
  button->transform().setLocalScale({0, 0, 0});
  frame(down(kInside));
  frame(up(kInside));
  button->transform().setLocalScale({1, 1, 1});
  // The button itself is enabled and at full size again; its inactive parent alone has to stop the
  // tap.
  engine.scene().find("Canvas")->setActive(false);
  frame(down(kInside));
  frame(up(kInside));
  EXPECT_TRUE(clicks().empty());
}

}  // namespace
}  // namespace ss::test
