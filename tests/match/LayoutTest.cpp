// The camera fit and the top bar's layout on phone and tablet screens.
#include "MatchFixture.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "matchmodel/KitchenLayout.h"

namespace ss::test {

TEST_F(MatchTest, CameraAndTopBarFitTheScreenShape) {
  struct Case {
    int w, h;
    bool tutorial;
    float camSize;
    bool tall;
    float coinX;  // NaN: where the scene put it
  };
  const float keep = std::nanf("");
  const Case cases[] = {
      {1080, 1920, false, 5.05f, false, keep},
      {1080, 2160, false, 5.05f + 2.5f * (2160.f / 1080.001f - 1.6666f), true, 1.457f},
      {1080, 2340, false, 5.05f + 2.5f * (2340.f / 1080.001f - 1.6666f), true, 1.457f},
      {1080, 2340, true, 5.05f + 2.5f * (2340.f / 1080.001f - 1.6666f), true, 0.6f},
      {1536, 2048, false, 5.05f, false, keep},
      {1440, 3200, false, 5.05f + 2.5f * (3200.f / 1440.001f - 1.6666f), true, 1.457f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h) + (k.tutorial ? " tutorial" : ""));
    harness(61, k.w, k.h);
    if (k.tutorial) h().store().setInt("IsTutorial", 1);
    h().load("Game");
    KitchenMatch& c = mgc();
    EXPECT_EQ(c.isTallScreen(), k.tall);
    EXPECT_NEAR(h().scene().mainCamera()->orthographicSize, k.camSize, 1e-3);
    if (!std::isnan(k.coinX)) {
      EXPECT_FLOAT_EQ(c.settings.coinTarget->transform().position().x, k.coinX);
      EXPECT_FLOAT_EQ(c.settings.coinTarget->transform().position().y, 5.536f);
    }
    EXPECT_EQ(c.settings.topBar->anchoredPosition.x, 55.f);
    EXPECT_EQ(c.settings.coinsPill->anchoredPosition.x, 55.f);
    // The game-over panel's title ribbon stays below the top bar and on screen,
    // and the tutorial badge sits inside the bar, clear of the customers' requests.
    auto drawn = [&](const std::string& name) { return h().scene().find(name)->getComponent<RectTransform>()->drawnRect(); };
    c.settings.scorePanel->setActive(true);
    const Rect bar = drawn("TopBar");
    const Rect ribbon = drawn("GameoverTitle");
    const Rect card = drawn("GameoverCard");
    EXPECT_LE(ribbon.y + ribbon.h, bar.y + 0.5f);
    EXPECT_GE(card.y, -0.5f);
    c.settings.scorePanel->setActive(false);
    if (k.tutorial) {
      const Rect badge = drawn("TutorialBadge");
      EXPECT_GE(badge.y, bar.y);
      EXPECT_LE(badge.y + badge.h, bar.y + bar.h);
    }
    // Every seat and the counter are on screen; the seats sit below the top bar.
    Camera* cam = h().scene().mainCamera();
    for (const Vec3& seat : layout::kSeats) {
      const Vec2 px = cam->worldToScreen(seat);
      EXPECT_GT(px.x, 0);
      EXPECT_LT(px.x, static_cast<float>(k.w));
      EXPECT_GT(px.y, 170.f * static_cast<float>(k.w) / 1080.f);
    }
  }
}

}  // namespace ss::test
