#include "shop/ShopController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "kit/ArtKit.h"
#include "presentation/Audio.h"
#include "shop/ShopCatalogue.h"
#include "state/StoreKeys.h"

namespace ss {

namespace {
void setInteractable(GameObject& o, bool on) {
  if (auto* b = o.getComponent<UiButton>()) b->interactable = on;
}
}  // namespace

bool ShopItemProperties::owned() const { return keys::flag(engine().store(), keys::shopItem(itemIndex)); }

void ShopItemProperties::awake() {
  const bool sold = !canBuyMultipleTimes && owned();
  if (UiText* t = priceTag.get()) t->text = sold ? "Sold" : std::to_string(itemPrice);
  if (GameObject* m = ownedMark.get()) m->setActive(sold);
}

void ShopItemProperties::dump(nlohmann::json& out) const {
  out["itemIndex"] = itemIndex;
  out["itemPrice"] = itemPrice;
  out["canBuyMultipleTimes"] = canBuyMultipleTimes;
  if (UiText* t = priceTag.get()) out["priceTag"] = t->text;
}

void ShopController::awake() {
  // A balance stored below 0 (a hand-edited store) shows and counts as 0, as on the menu.
  availableMoney = keys::readCount(engine().store(), keys::kPlayerMoney, log::warn);
  if (UiText* t = playerCoinUI.get()) {
    t->text = std::to_string(availableMoney);
    art::fitToRect(*t, t->fontSize);
  }
  for (const Ref<GameObject>& ref : totalItemsForSale) {
    GameObject* o = ref.get();
    auto* item = o ? o->getComponent<ShopItemProperties>() : nullptr;
    if (!item || item->canBuyMultipleTimes || !item->owned()) continue;
    setInteractable(*o, false);
    if (UiImage* icon = item->icon.get()) icon->setEnabled(false);
  }
}

void ShopController::buyItem(ShopItemProperties& item) { startCoroutine(buyItemAfterTap(Ref<ShopItemProperties>(item))); }

Task ShopController::buyItemAfterTap(Ref<ShopItemProperties> ref) {
  ShopItemProperties* item = ref.get();
  if (!item) co_return;
  PrefsStore& store = engine().store();
  // A one-time item already bought (a second tap within the reload second)
  // is not paid for again.
  if (!item->canBuyMultipleTimes && item->owned()) co_return;
  if (item->itemPrice < 0 || availableMoney < item->itemPrice) {
    playSfx(notPossibleSfx);
    startCoroutine(showRefusal());
    co_return;
  }
  availableMoney -= item->itemPrice;
  {
    // The coins paid and what they bought reach the file together.
    PrefsStore::Batch purchase(store);
    store.setInt(keys::kPlayerMoney, availableMoney);
    if (!item->canBuyMultipleTimes) store.setInt(keys::shopItem(item->itemIndex), 1);
    if (item->itemIndex == shop::kCandyItem) keys::addInt(store, keys::kAvailableCandy, shop::kCandyPerPack);
  }
  if (!item->canBuyMultipleTimes) setInteractable(item->gameObject(), false);
  playSfx(coinsCheckout);
  co_await waitSeconds(reloadSceneDelay);
  Engine& e = engine();
  e.loadScene(e.scene().name());
}

void ShopController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

// The refusal is shown as well as heard: a line under the balance for two seconds.
Task ShopController::showRefusal() {
  UiText* t = refusalText.get();
  if (!t) co_return;
  t->text = "Not enough coins";
  t->gameObject().setActive(true);
  ++refusals_;
  const int mine = refusals_;
  co_await waitSeconds(2);
  // A later refusal keeps the line up for its own two seconds.
  if (UiText* still = refusalText.get(); still && mine == refusals_) still->gameObject().setActive(false);
}

void ShopController::dump(nlohmann::json& out) const { out["availableMoney"] = availableMoney; }

}  // namespace ss
