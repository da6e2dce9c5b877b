// The shop and the coin packs through the real input path: exact-balance
// purchases, sold items, the repeatable candy pack, too few coins, and packs
// that credit their coins, each screen rebuilt from the store by its reload.
#include <climits>

#include "CareerFixture.h"
#include "shop/CoinPackScreen.h"
#include "shop/ShopCatalogue.h"
#include "shop/ShopScreen.h"

namespace ss::test {

namespace {
// Items are numbered from 1, as in the object names and store keys, while kItems starts at 0. Pass
// 1 or more: 0 would become a huge size_t index.
const shop::Item& catalogueItem(int index) { return shop::kItems[static_cast<size_t>(index - 1)]; }
}  // namespace

// The helpers find their object by name at the moment of the call, so they read the scene that
// stands then. A pointer taken from the shop before a purchase would not outlive the reload.
class ShopTest : public ProgressionTest {
 protected:
  // A missing object or child comes back as a text naming it, so a comparison fails with a
  // readable message instead of a null access. A child that is found must carry a UiText.
  std::string text(const std::string& object, const std::string& child) {
    GameObject* o = h().scene().find(object);
    if (!o) return "<no " + object + ">";
    // Grandchildren are searched before direct children, so a label nested one level deeper wins
    // over a direct child of the same name.
    for (GameObject* c : o->transform().children())
      for (GameObject* cc : c->transform().children())
        if (cc->name == child) return cc->getComponent<UiText>()->text;
    for (GameObject* c : o->transform().children())
      if (c->name == child) return c->getComponent<UiText>()->text;
    return "<no " + child + ">";
  }
  std::string balance() { return h().scene().find("PlayerCoins")->getComponent<UiText>()->text; }
  AudioSource& sounds(const std::string& controller) { return *h().scene().find(controller)->getComponent<AudioSource>(); }
  bool interactable(const std::string& object) { return h().scene().find(object)->getComponent<UiButton>()->interactable; }
  bool iconShown(const std::string& object) {
    return h().scene().find(object)->getComponent<ShopItemCard>()->settings.icon.get()->enabled();
  }
};

TEST_F(ShopTest, AnExactBalanceBuysTheItemWhichIsSoldFromThenOn) {
  harness();
  // The balance equals the price, the lowest at which the purchase must succeed.
  h().store().setInt("PlayerMoney", catalogueItem(1).price);
  open("Shop");
  EXPECT_EQ(balance(), std::to_string(catalogueItem(1).price));
  EXPECT_EQ(text("ShopItem-1", "PriceTag"), std::to_string(catalogueItem(1).price));
  // Counted before the tap, so that one purchase can be shown to cause exactly one reload.
  const int loads = h().engine().sceneLoads();
  h().press("ShopItem-1");
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 0);
  EXPECT_EQ(h().store().getInt("shopItem-1"), 1);
  EXPECT_EQ(sounds("ShopController").lastPlayed(), "checkout");
  // The label waits for the reload, one second after the purchase.
  EXPECT_EQ(balance(), std::to_string(catalogueItem(1).price));
  h().seconds(1);
  EXPECT_EQ(h().engine().sceneLoads(), loads + 1);
  h().frame();
  EXPECT_EQ(balance(), "0");
  EXPECT_EQ(text("ShopItem-1", "PriceTag"), "Sold");
  EXPECT_FALSE(interactable("ShopItem-1"));
  EXPECT_FALSE(iconShown("ShopItem-1"));
  // child(1) goes by position: the owned mark has to stay the card's second child.
  EXPECT_TRUE(h().scene().find("ShopItem-1")->transform().child(1)->gameObject().activeSelf()) << "the owned mark";
  // Other items are untouched; a later visit still shows it sold.
  EXPECT_EQ(text("ShopItem-2", "PriceTag"), std::to_string(catalogueItem(2).price));
  // Going through the menu replaces the shop's scene, so Sold cannot be left over from the old
  // card.
  h().load("Menu");
  h().frame();
  open("Shop");
  EXPECT_EQ(text("ShopItem-1", "PriceTag"), "Sold");
  EXPECT_FALSE(interactable("ShopItem-1"));
  h().press("ShopItem-1");
  h().seconds(1.2);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 0);
}

TEST_F(ShopTest, AOneTimeItemTappedTwiceWithinItsReloadSecondIsPaidOnce) {
  harness();
  // Enough for two, so the second tap cannot be refused for lack of coins.
  h().store().setInt("PlayerMoney", 2 * catalogueItem(2).price);
  open("Shop");
  h().press("ShopItem-2");
  h().press("ShopItem-2");
  h().seconds(0.5);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), catalogueItem(2).price);
  // Another item is a purchase of its own, against the lowered balance.
  h().press("ShopItem-1");
  // This holds while item 1 costs no more than item 2, since the balance is down to one price of
  // item 2 by now.
  EXPECT_EQ(h().store().getInt("PlayerMoney"), catalogueItem(2).price - catalogueItem(1).price);
  h().seconds(1.2);
  EXPECT_EQ(balance(), std::to_string(catalogueItem(2).price - catalogueItem(1).price));
}

TEST_F(ShopTest, TheCandyPackBoughtThreeTimesAddsFifteenCandiesAndIsNeverSold) {
  harness();
  const int price = catalogueItem(4).price;
  // Pays for three packs and leaves 7, which the store and the label must both show at the end.
  h().store().setInt("PlayerMoney", 3 * price + 7);
  h().store().setInt("AvailableCandy", 1);
  open("Shop");
  auto owned = [&] { return h().scene().find("CandyOwnedText")->getComponent<UiText>()->text; };
  EXPECT_EQ(owned(), "You have 1 candy");
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    h().press("ShopItem-4");
    // Starting from 1 candy, the count goes 6, 11, 16.
    EXPECT_EQ(h().store().getInt("AvailableCandy"), 1 + 5 * n);
    h().seconds(1.1);
    // The shop shows the candies the player now has.
    EXPECT_EQ(owned(), "You have " + std::to_string(1 + 5 * n) + " candies");
    EXPECT_EQ(text("ShopItem-4", "PriceTag"), std::to_string(price));
    EXPECT_TRUE(interactable("ShopItem-4"));
    EXPECT_TRUE(iconShown("ShopItem-4"));
  }
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 7);
  // A one-time item leaves a 1 under its key; the pack must leave no key.
  EXPECT_FALSE(h().store().hasKey("shopItem-4"));
  EXPECT_EQ(balance(), "7");
}

TEST_F(ShopTest, TooFewCoinsPlaysTheRefusalAndChangesNothing) {
  harness();
  h().store().setInt("PlayerMoney", catalogueItem(1).price - 1);
  open("Shop");
  const int loads = h().engine().sceneLoads();
  h().press("ShopItem-1");
  EXPECT_EQ(sounds("ShopController").lastPlayed(), "notPossible");
  // Shown as well as heard, for a moment.
  GameObject* refusal = h().scene().find("NotEnoughCoins");
  // The pointer is used again over the next 2.1 s, which works because a refusal reloads nothing.
  // The notice is hidden at the end, not destroyed: still there at 1.5 s, gone by 1.5 + 0.6 = 2.1
  // s.
  ASSERT_NE(refusal, nullptr);
  EXPECT_EQ(refusal->getComponent<UiText>()->text, "Not enough coins");
  h().seconds(1.5);
  EXPECT_TRUE(refusal->activeSelf());
  h().seconds(0.6);
  EXPECT_FALSE(refusal->activeSelf());
  EXPECT_EQ(h().engine().sceneLoads(), loads);
  EXPECT_EQ(h().store().getInt("PlayerMoney"), catalogueItem(1).price - 1);
  EXPECT_FALSE(h().store().hasKey("shopItem-1"));
  EXPECT_TRUE(interactable("ShopItem-1"));
}

TEST_F(ShopTest, ACoinPackCreditsItsCoinsOnceAndTheScreenShowsThem) {
  harness();
  h().store().setInt("PlayerMoney", 20);
  open("BuyCoinPack");
  h().frame();
  const shop::CoinPack& first = shop::kPacks[0];
  EXPECT_EQ(text("CoinPack-1", "Value"), std::to_string(first.coins) + " Coins");
  EXPECT_EQ(text("CoinPack-1", "PriceLabel"), "$0.99");
  EXPECT_EQ(text("CoinPack-3", "PriceLabel"), "$9.99");
  h().press("CoinPack-1");
  h().press("CoinPack-1");  // disabled at the first tap
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 20 + first.coins);
  EXPECT_EQ(sounds("MoneyController").lastPlayed(), "checkout");
  h().press("CoinPack-2");  // another pack can
  EXPECT_EQ(h().store().getInt("PlayerMoney"), 20 + first.coins + shop::kPacks[1].coins);
  h().seconds(1.1);
  h().frame();
  EXPECT_EQ(balance(), std::to_string(20 + first.coins + shop::kPacks[1].coins));
  // The lock set by the tap ends with the reload, so a pack can be bought again, unlike a one-time
  // item.
  EXPECT_TRUE(interactable("CoinPack-1"));
}

TEST_F(ShopTest, CoinsAreCappedRatherThanWrapping) {
  harness();
  // Ten below the largest int: plainly adding more than 10 coins would overflow, which is
  // undefined for a signed int.
  h().store().setInt("PlayerMoney", INT_MAX - 10);
  open("BuyCoinPack");
  h().press("CoinPack-3");
  EXPECT_EQ(h().store().getInt("PlayerMoney"), INT_MAX);
}

TEST_F(ShopTest, BothScreensGoBackToTheMenu) {
  for (const char* screen : {"Shop", "BuyCoinPack"}) {
    SCOPED_TRACE(screen);
    harness();
    open(screen);
    h().press("BackButton");
    h().seconds(0.3);
    EXPECT_EQ(h().scene().name(), "Menu");
  }
}

}  // namespace ss::test
