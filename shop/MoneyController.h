// The coin-pack screen: the balance and three packs. No payment of any kind
// is taken: the price on a pack is a label, and a tap credits its coins at
// once; the screen reloads a second later to show the new balance.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

class CoinpackProperties : public ComponentT<CoinpackProperties> {
 public:
  static constexpr const char* kTypeName = "CoinpackProperties";
  int itemIndex = 1;  // only packs 1, 2 and 3 credit coins
  float itemPrice = 0;  // shown, never charged
  int itemValue = 0;    // coins the pack adds
  Ref<UiText> valueLabel, priceLabel;

  void start() override;
  void dump(nlohmann::json& out) const override;
};

class MoneyController : public ComponentT<MoneyController> {
 public:
  static constexpr const char* kTypeName = "MoneyController";
  int availableMoney = 0;
  Ref<UiText> playerCoinUI;
  audio::ClipPtr coinsCheckout;
  float reloadSceneDelay = 1;

  void awake() override;
  void dump(nlohmann::json& out) const override;
  void buyCoinPack(CoinpackProperties& pack);

 private:
  Task buyCoinPackAfterTap(Ref<CoinpackProperties> pack);
  void playSfx(const audio::ClipPtr& clip);
};

// A price as the pack shows it: up to seven significant digits, no trailing zeros ("0.99", "5").
std::string priceText(float price);

}  // namespace ss
