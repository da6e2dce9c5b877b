// Every coin counter keeps its largest value inside its pill: the menu's,
// the shop's and the coin-pack screen's, at the top of the coin range.
#include "FrontFixture.h"

#include "screenkit/ArtKit.h"

namespace ss::test {

TEST_F(FrontTest, CoinCountersFitTheirLargestValue) {
  struct Case {
    const char* scene;
    const char* label;
  };
  for (const Case& c : {Case{"Menu", "PlayerCoins"}, Case{"Shop", "PlayerCoins"}, Case{"BuyCoinPack", "PlayerCoins"}}) {
    // Grouped from five digits on, as English writes a counter.
    const std::pair<int, const char*> values[] = {{0, "0"}, {12345, "12,345"}, {99999999, "99,999,999"}, {2147483647, "2,147,483,647"}};
    for (auto [coins, shown] : values) {
      SCOPED_TRACE(std::string(c.scene) + " with " + std::to_string(coins));
      harness(40);
      h().store().setInt("PlayerMoney", coins);
      h().load(c.scene);
      h().frame();
      GameObject* o = nullptr;
      for (const auto& obj : h().scene().objects())
        if (obj->name == c.label && obj->getComponent<UiText>()) o = obj.get();
      ASSERT_NE(o, nullptr);
      const UiText& t = *o->getComponent<UiText>();
      EXPECT_EQ(t.text, shown);
      EXPECT_LE(art::textWidth(t.text, t.fontSize), o->getComponent<RectTransform>()->rect().w);
      EXPECT_GE(t.fontSize, 20.f) << "still readable";
    }
  }
}

}  // namespace ss::test
