// Every tappable thing of the match takes a thumb: at least 9 mm each way at
// a 6" phone's size (a 6" phone is about 64 mm across), on the common phone
// screen shapes, with every panel shown.
#include "MatchFixture.h"

#include <algorithm>
#include <set>

#include "engine/render/Camera.h"
#include "pause/KitchenPause.h"

namespace ss::test {
namespace {

struct Extent {
  std::string what;
  float w = 0, h = 0;  // on screen, pixels
};

// The on-screen part of a collider's box.
Extent colliderExtent(GameHarness& game, GameObject& o) {
  Vec3 mn, mx;
  o.getComponent<BoxCollider>()->worldBounds(mn, mx);
  const Vec2 a = game.toScreen(mn), b = game.toScreen(mx);
  const float W = static_cast<float>(game.engine().screenWidth()), H = static_cast<float>(game.engine().screenHeight());
  const float x0 = std::clamp(std::min(a.x, b.x), 0.f, W), x1 = std::clamp(std::max(a.x, b.x), 0.f, W);
  const float y0 = std::clamp(std::min(a.y, b.y), 0.f, H), y1 = std::clamp(std::max(a.y, b.y), 0.f, H);
  return {o.name, x1 - x0, y1 - y0};
}

Extent buttonExtent(GameObject& o) {
  auto* rt = o.getComponent<RectTransform>();
  const Rect r = o.getComponent<UiButton>()->tapRect(*rt);
  const float f = rt->canvas()->scaleFactor();
  return {o.name, r.w * f, r.h * f};
}

bool tappedInTheWorld(const GameObject& o) {
  static const std::set<std::string> kTags{"ingredient", "sideRequest", "candy", "serverPlate", "trashbin", "customer"};
  static const std::set<std::string> kNames{"PauseBtn", "Btn-Resume", "Btn-Restart", "Btn-Menu", "End-Menu", "End-Restart", "End-Next"};
  return kTags.count(o.tag) > 0 || kNames.count(o.name) > 0;
}

}  // namespace

TEST_F(MatchTest, EveryTapTargetIsAThumbWideOnPhones) {
  for (auto [w, hgt] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{720, 1280}, std::pair{1440, 3200}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    harness(3, w, hgt);
    h().load("Game");
    h().seconds(24);  // the seats have filled
    // Every panel at once, with its buttons popped in.
    if (auto* pm = h().scene().findComponent<KitchenPause>()) pm->settings.panel->setActive(true);
    mgc().settings.endPlane->setActive(true);
    mgc().settings.scorePanel->setActive(true);
    for (const auto& o : h().scene().objects()) {
      if (o->name == "SubmitScoreButton" || o->name == "MenuButton") o->transform().setLocalScale({1, 1, 1});
      if (o->name == "TutorialTextPanel") o->setActive(true);
    }

    const float minPx = 9.f * static_cast<float>(w) / 63.9f;
    std::vector<Extent> targets;
    for (const auto& keep : h().scene().objects()) {
      GameObject* o = keep.get();
      if (o->isDestroyed() || !o->activeInHierarchy()) continue;
      if (auto* box = o->getComponent<BoxCollider>(); box && box->enabled() && tappedInTheWorld(*o))
        targets.push_back(colliderExtent(h(), *o));
      if (auto* b = o->getComponent<UiButton>(); b && b->enabled()) targets.push_back(buttonExtent(*o));
    }
    EXPECT_GE(targets.size(), 30u) << "trays, drinks, plates, bin, jar, customers, pause and panel buttons";
    for (const Extent& e : targets) {
      EXPECT_GE(e.w, minPx) << e.what << " is " << e.w / minPx * 9 << " mm wide";
      EXPECT_GE(e.h, minPx) << e.what << " is " << e.h / minPx * 9 << " mm tall";
    }
  }
}

}  // namespace ss::test

namespace ss::test {

// A thumb that lands beside the pause button's picture, within its tap area, pauses.
TEST_F(MatchTest, ATapBesideThePauseButtonsPicturePauses) {
  harness(3);
  h().load("Game");
  h().seconds(5);
  const Vec3 centre = h().scene().find("PauseBtn")->transform().position();
  h().downWorld(centre + Vec3{0.4f, -0.4f, 0});  // the picture is 0.68 across
  h().frame();
  h().up();
  h().frame();
  EXPECT_EQ(h().engine().timeScale(), 0.f);
  EXPECT_TRUE(h().scene().find("PausePlane") != nullptr);
}

}  // namespace ss::test
