#include "shop/ShopScreen.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/lang/Texts.h"
#include "savedata/StoreKeys.h"
#include "screenkit/ArtKit.h"
#include "screenkit/Audio.h"
#include "shop/ShopCatalogue.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {
void setInteractable(GameObject& o, bool on) {
  if (auto* b = o.getComponent<UiButton>()) b->interactable = on;
}
}  // namespace

bool ShopItemCard::owned() const { return keys::flag(engine().store(), keys::shopItem(settings.index)); }

void ShopItemCard::awake() {
  const bool isSold = sold();
  if (UiText* t = settings.priceTag.get()) t->text = isSold ? tr("Sold") : lang::number(settings.price, lang::Grouping::FromFiveDigits);
  if (GameObject* m = settings.ownedMark.get()) m->setActive(isSold);
}

void ShopItemCard::dump(nlohmann::json& out) const {
  out["itemIndex"] = settings.index;
  out["itemPrice"] = settings.price;
  out["canBuyMultipleTimes"] = settings.repeatable;
  if (UiText* t = settings.priceTag.get()) out["priceTag"] = t->text;
}

void ShopScreen::awake() {
  // A balance stored below 0 (a hand-edited store) shows and counts as 0, as on the menu.
  coins_ = keys::readCount(engine().store(), keys::kPlayerMoney, log::warn);
  if (UiText* t = settings.balanceLabel.get()) {
    t->text = lang::number(coins_, lang::Grouping::FromFiveDigits);
    art::fitToRect(*t, t->fontSize);
  }
  if (UiText* t = settings.candyOwned.get()) {
    const int candy = keys::readCount(engine().store(), keys::kAvailableCandy, log::warn);
    t->text = fill(trn("You have {count} candy", "You have {count} candies", candy), {{"count", lang::number(candy)}});
  }
  for (const Ref<GameObject>& ref : settings.items) {
    GameObject* o = ref.get();
    auto* item = o ? o->getComponent<ShopItemCard>() : nullptr;
    if (!item || !item->sold()) continue;
    setInteractable(*o, false);
    if (UiImage* icon = item->settings.icon.get()) icon->setEnabled(false);
  }
}

void ShopScreen::buyItem(ShopItemCard& item) { startCoroutine(buyItemAfterTap(Ref<ShopItemCard>(item))); }

Task ShopScreen::buyItemAfterTap(Ref<ShopItemCard> ref) {
  ShopItemCard* item = ref.get();
  if (!item) co_return;
  PrefsStore& store = engine().store();
  // A one-time item already bought (a second tap within the reload second)
  // is not paid for again.
  const ShopItemCard::Settings& it = item->settings;
  if (item->sold()) co_return;
  if (it.price < 0 || coins_ < it.price) {
    playGated(*this, settings.refusedSound);
    startCoroutine(showRefusal());
    co_return;
  }
  coins_ -= it.price;
  {
    // The coins paid and what they bought reach the file together.
    PrefsStore::Batch purchase(store);
    store.setInt(keys::kPlayerMoney, coins_);
    if (!it.repeatable) store.setInt(keys::shopItem(it.index), 1);
    if (it.index == shop::kCandyItem) keys::addInt(store, keys::kAvailableCandy, shop::kCandyPerPack);
  }
  if (!it.repeatable) setInteractable(item->gameObject(), false);
  playGated(*this, settings.checkoutSound);
  co_await waitSeconds(settings.reloadDelay);
  Engine& e = engine();
  e.loadScene(e.scene().name());
}

// The refusal is shown as well as heard: a line under the balance for two seconds.
Task ShopScreen::showRefusal() {
  UiText* t = settings.refusalText.get();
  if (!t) co_return;
  t->text = tr("Not enough coins");
  t->gameObject().setActive(true);
  ++refusals_;
  const int mine = refusals_;
  co_await waitSeconds(2);
  // A later refusal keeps the line up for its own two seconds.
  if (UiText* still = settings.refusalText.get(); still && mine == refusals_) still->gameObject().setActive(false);
}

void ShopScreen::dump(nlohmann::json& out) const { out["availableMoney"] = coins_; }

}  // namespace ss
