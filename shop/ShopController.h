// The item shop: the balance, one button per item, and purchases that take
// the coins, mark a one-time item sold, add candy for the candy pack, and
// reload the screen a second later so every label is rebuilt from the store.
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class ShopItemProperties : public ComponentT<ShopItemProperties> {
 public:
  static constexpr const char* kTypeName = "ShopItemProperties";
  int itemIndex = 1;  // the item's key is "shopItem-" + itemIndex
  int itemPrice = 0;
  Ref<UiText> priceTag;  // the price, or "Sold"
  Ref<UiImage> icon;     // the item's picture, hidden once it is owned
  Ref<GameObject> ownedMark;  // shown in the picture's place once owned
  bool canBuyMultipleTimes = false;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  bool owned() const;
};

class ShopController : public ComponentT<ShopController> {
 public:
  static constexpr const char* kTypeName = "ShopController";
  int availableMoney = 0;
  Ref<UiText> playerCoinUI;
  Ref<UiText> refusalText;  // "Not enough coins" for a moment after a refused purchase
  std::vector<Ref<GameObject>> totalItemsForSale;  // each carries ShopItemProperties and a button
  audio::ClipPtr coinsCheckout, notPossibleSfx;
  float reloadSceneDelay = 1;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  void buyItem(ShopItemProperties& item);

 private:
  Task buyItemAfterTap(Ref<ShopItemProperties> item);
  void playSfx(const audio::ClipPtr& clip);
  Task showRefusal();
  int refusals_ = 0;
};

}  // namespace ss
