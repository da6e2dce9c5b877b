// The coin-pack screen: the balance and three packs. No payment of any kind
// is taken: the price on a pack is a label, and a tap credits its coins at
// once; the screen reloads a second later to show the new balance.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class CoinPackCard : public ComponentT<CoinPackCard> {
 public:
  static constexpr const char* kTypeName = "CoinpackProperties";
  struct Settings {
    int index = 1;    // only packs 1, 2 and 3 credit coins
    float price = 0;  // shown, never charged
    int coins = 0;    // coins the pack adds
    Ref<UiText> valueLabel, priceLabel;
  };
  Settings settings;

  void start() override;
  void dump(nlohmann::json& out) const override;
};

class CoinPackScreen : public ComponentT<CoinPackScreen> {
 public:
  static constexpr const char* kTypeName = "MoneyController";
  struct Settings {
    Ref<UiText> balanceLabel;
    audio::ClipPtr checkoutSound;
    float reloadDelay = 1;  // from a pack taken to the screen built again
  };
  Settings settings;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  void buyCoinPack(CoinPackCard& pack);

 private:
  Task buyCoinPackAfterTap(Ref<CoinPackCard> pack);
  int coins_ = 0;  // the balance, as read when the screen opened and after each pack
};

// A price as the pack shows it, in the language's digits: up to two decimals, no trailing zeros ("0.99", "5").
std::string priceText(float price);

}  // namespace ss
