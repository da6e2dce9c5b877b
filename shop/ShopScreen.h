// The item shop: the balance, one button per item, and purchases that take
// the coins, mark a one-time item sold, add candy for the candy pack, and
// reload the screen a second later so every label is rebuilt from the store.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class ShopItemCard : public ComponentT<ShopItemCard> {
 public:
  static constexpr const char* kTypeName = "ShopItemProperties";
  struct Settings {
    int index = 1;  // the item's key is "shopItem-" + index
    int price = 0;
    bool repeatable = false;    // bought again and again (the candy pack), never "Sold"
    Ref<UiText> priceTag;       // the price, or "Sold"
    Ref<UiImage> icon;          // the item's picture, hidden once it is owned
    Ref<GameObject> ownedMark;  // shown in the picture's place once owned
  };
  Settings settings;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  bool owned() const;
  // A one-time item already bought: it cannot be bought again.
  bool sold() const { return !settings.repeatable && owned(); }
};

class ShopScreen : public ComponentT<ShopScreen> {
 public:
  static constexpr const char* kTypeName = "ShopController";
  struct Settings {
    Ref<UiText> balanceLabel;
    Ref<UiText> candyOwned;               // the candies the player has for the next matches
    Ref<UiText> refusalText;              // "Not enough coins" for a moment after a refused purchase
    std::vector<Ref<GameObject>> items;  // each carries ShopItemCard and a button
    audio::ClipPtr checkoutSound, refusedSound;
    float reloadDelay = 1;  // from a purchase to the screen built again
  };
  Settings settings;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  void buyItem(ShopItemCard& item);

 private:
  Task buyItemAfterTap(Ref<ShopItemCard> item);
  Task showRefusal();
  int coins_ = 0;     // the balance, as read when the screen opened and after each purchase
  int refusals_ = 0;  // refused purchases so far: the latest one hides the refusal line
};

}  // namespace ss
