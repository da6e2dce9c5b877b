/*
 * Credits coin packs to the stored balance and writes the labels of the packs and the balance. A
 * tap goes from buyCoinPack to a coroutine that works from availableMoney, which awake must have
 * filled first. The new total is stored before the wait, so the scene loaded afterwards reads it
 * back.
 */
#include "shop/MoneyController.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "kit/ArtKit.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss {

std::string priceText(float price) {
  char buf[32];
  // A float widened to double shows its rounding error, so 0.99f is about 0.9900000095; seven
  // significant digits cut that back to "0.99". The longest result, such as "-3.402823e+38", is 13
  // characters and fits the buffer.
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(price));
  return buf;
}

void CoinpackProperties::start() {
  if (UiText* t = valueLabel.get()) t->text = std::to_string(itemValue) + " Coins";
  if (UiText* t = priceLabel.get()) t->text = "$" + priceText(itemPrice);
}

void CoinpackProperties::dump(nlohmann::json& out) const {
  out["itemIndex"] = itemIndex;
  out["itemValue"] = itemValue;
  out["itemPrice"] = itemPrice;
}

void MoneyController::awake() {
  // A balance stored below 0 (a hand-edited store) shows and counts as 0, as on the menu.
  availableMoney = keys::readCount(engine().store(), keys::kPlayerMoney, log::warn);
  if (UiText* t = playerCoinUI.get()) {
    t->text = std::to_string(availableMoney);
    art::fitToRect(*t, t->fontSize);
  }
}

void MoneyController::buyCoinPack(CoinpackProperties& pack) {
  if (auto* b = pack.gameObject().getComponent<UiButton>()) b->interactable = false;
  startCoroutine(buyCoinPackAfterTap(Ref<CoinpackProperties>(pack)));
}

Task MoneyController::buyCoinPackAfterTap(Ref<CoinpackProperties> ref) {
  CoinpackProperties* pack = ref.get();
  if (!pack || pack->itemIndex < 1 || pack->itemIndex > 3) co_return;
  // Coins are capped at the top of the range rather than wrapping negative.
  long long total = static_cast<long long>(availableMoney) + (pack->itemValue > 0 ? pack->itemValue : 0);
  if (total > INT32_MAX) total = INT32_MAX;
  // The member is raised before the wait, so a different pack tapped during the delay adds to the
  // new total.
  availableMoney = static_cast<int>(total);
  engine().store().setInt(keys::kPlayerMoney, availableMoney);
  playSfx(coinsCheckout);
  co_await waitSeconds(reloadSceneDelay);
  Engine& e = engine();
  e.loadScene(e.scene().name());
}

void MoneyController::playSfx(const audio::ClipPtr& clip) { playGated(*this, clip); }

void MoneyController::dump(nlohmann::json& out) const { out["availableMoney"] = availableMoney; }

}  // namespace ss
