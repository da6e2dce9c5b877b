// What a player reads off the kitchen at arm's length on a phone: the order
// bubbles of the real match.
#include "MatchFixture.h"
#include "tests/customers/CustomerProbe.h"

#include <set>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "kitchen/KitchenArt.h"

namespace ss::test {
namespace {

// Pixels per world unit on the screen the harness runs at.
float pixelsPerUnit(GameHarness& game) {
  return static_cast<float>(game.engine().screenHeight()) / (2.f * game.scene().mainCamera()->orthographicSize);
}

// The drawn size of a lying picture (a piece or an icon), in world units.
Vec2 drawnSize(const GameObject& o) {
  const auto* r = o.getComponent<SpriteRenderer>();
  const Vec3 s = o.transform().lossyScale();
  return r->plane == QuadPlane::XZ ? Vec2{r->size.x * std::abs(s.x), r->size.y * std::abs(s.z)}
                                   : Vec2{r->size.x * std::abs(s.x), r->size.y * std::abs(s.y)};
}

}  // namespace

// Every seated customer's bubble shows its stack as it must be served (the
// patty cooked) with each filling large enough to make out on a phone: the
// bubbles used to draw the raw patty in layers 28 px tall and 84 px wide.
TEST_F(MatchTest, OrderBubblesShowTheStackAsServedAndLargeEnoughToRead) {
  for (auto [w, hgt] : {std::pair{1080, 1920}, std::pair{1080, 2340}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(hgt));
    harness(9, w, hgt);
    h().load("Game");
    const float ppu = pixelsPerUnit(h());
    const float pxPerMm = static_cast<float>(w) / 63.9f;  // a 6" phone is about 64 mm across
    const SpriteId raw = h().engine().sprites().find(kitchen_art::pieceSprite(2, kitchen_art::Look::Fresh));
    const SpriteId cooked = h().engine().sprites().find(kitchen_art::pieceSprite(2, kitchen_art::Look::Cooked));
    std::set<uint64_t> checked;
    int patties = 0;
    for (int f = 0; f < 60 * 60; ++f) {
      h().frame();
      for (Customer* c : h().scene().findComponents<Customer>()) {
        if (!c->seated() || c->asksOnlyForDrink() || !checked.insert(c->gameObject().id()).second) continue;
        const Vec3 bubble = c->settings.bubble->transform().position();
        const auto& icons = CustomerProbe::recipeIcons(*c);
        for (size_t i = 0; i < icons.size(); ++i) {
          GameObject* icon = icons[i].get();
          ASSERT_NE(icon, nullptr);
          const auto* r = icon->getComponent<SpriteRenderer>();
          const int id = c->recipe()[i];
          SCOPED_TRACE(CustomerProbe::name(*c) + " layer " + std::to_string(i) + " (ingredient " + std::to_string(id) + ")");
          EXPECT_TRUE(r->enabled());
          EXPECT_NE(r->material.sprite, raw) << "the customer wants the patty cooked";
          if (id == 2) {
            EXPECT_EQ(r->material.sprite, cooked);
            ++patties;
          }
          const Vec2 size = drawnSize(*icon) * ppu;
          EXPECT_GE(size.x / pxPerMm, 7.f) << size.x << " px wide";
          // Fillings carry the order; the two buns of every product stay slimmer.
          if (id != 1 && id != 10) {
            EXPECT_GE(size.y / pxPerMm, 2.9f) << size.y << " px tall";
          }
          // ... and every layer stays inside its bubble.
          const Vec3 p = icon->transform().position();
          EXPECT_LE(std::abs(p.x - bubble.x) + drawnSize(*icon).x * 0.5f, 0.67f);
          EXPECT_LE(std::abs(p.y - bubble.y) + drawnSize(*icon).y * 0.5f, 0.72f);
        }
      }
    }
    EXPECT_GE(checked.size(), 6u) << "the first minute seats several customers";
    EXPECT_GT(patties, 0);
  }
}

}  // namespace ss::test
