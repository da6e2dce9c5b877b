/*
 * Shows the stored coin balance and adds a tapped pack's coins to it. The screen reads the balance
 * into coins_ on awake; a tap switches the pack's button off and starts a coroutine that raises
 * coins_, stores it, plays the sound, waits, and loads the current scene again by name. That
 * reload is what brings the balance label up to date, since the label is written only in awake.
 */
#include "shop/CoinPackScreen.h"

#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "savedata/StoreKeys.h"
#include "screenkit/ArtKit.h"
#include "screenkit/Audio.h"
#include "engine/lang/Texts.h"

namespace ss {

std::string priceText(float price) { return lang::decimal(static_cast<double>(price), 2); }

void CoinPackCard::start() {
  if (UiText* t = settings.valueLabel.get())
    t->text = fill(trn("{coins} Coin", "{coins} Coins", settings.coins), {{"coins", lang::number(settings.coins, lang::Grouping::FromFiveDigits)}});
  if (UiText* t = settings.priceLabel.get()) t->text = fill(tr("${amount}"), {{"amount", priceText(settings.price)}});
}

void CoinPackCard::dump(nlohmann::json& out) const {
  out["itemIndex"] = settings.index;
  out["itemValue"] = settings.coins;
  out["itemPrice"] = settings.price;
}

void CoinPackScreen::awake() {
  // A balance stored below 0 (a hand-edited store) shows and counts as 0, as on the menu.
  coins_ = keys::readCount(engine().store(), keys::kPlayerMoney, log::warn);
  if (UiText* t = settings.balanceLabel.get()) {
    t->text = lang::number(coins_, lang::Grouping::FromFiveDigits);
    art::fitToRect(*t, t->fontSize);
  }
}

void CoinPackScreen::buyCoinPack(CoinPackCard& pack) {
  if (auto* b = pack.gameObject().getComponent<UiButton>()) b->interactable = false;
  startCoroutine(buyCoinPackAfterTap(Ref<CoinPackCard>(pack)));
}

Task CoinPackScreen::buyCoinPackAfterTap(Ref<CoinPackCard> ref) {
  CoinPackCard* pack = ref.get();
  if (!pack) co_return;
  // p refers into the card itself, so it is read only before the wait, while the card is known to
  // be there.
  const CoinPackCard::Settings& p = pack->settings;
  if (p.index < 1 || p.index > 3) co_return;
  // Coins are capped at the top of the range rather than wrapping negative.
  long long total = static_cast<long long>(coins_) + (p.coins > 0 ? p.coins : 0);
  // The sum is held in 64 bits so it can pass the limit before it is cut: 2,147,483,000 plus 1,000
  // makes 2,147,484,000, stored as 2,147,483,647.
  if (total > INT32_MAX) total = INT32_MAX;
  coins_ = static_cast<int>(total);
  engine().store().setInt(keys::kPlayerMoney, coins_);
  playGated(*this, settings.checkoutSound);
  co_await waitSeconds(settings.reloadDelay);
  Engine& e = engine();
  e.loadScene(e.scene().name());
}

void CoinPackScreen::dump(nlohmann::json& out) const { out["availableMoney"] = coins_; }

}  // namespace ss
