// The two effects a station leaves behind when money moves: the rising money
// text (a payment, a penalty) and the coin burst of a payment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class TextMeshController : public ComponentT<TextMeshController> {
 public:
  static constexpr const char* kTypeName = "TextMeshController";
  std::string myText;
  Vec3 startingSize;
  void start() override;
  void dump(nlohmann::json& out) const override;

 private:
  Task rise();
};

// The coin burst of a payment: coins pop out and fly to the coin counter.
class CoinReward : public ComponentT<CoinReward> {
 public:
  static constexpr const char* kTypeName = "CoinReward";
  int coins = 6;
  Ref<GameObject> coinTemplate;
  Ref<GameObject> targetPoint;  // the object tagged "DummyCoinCollectionTarget", found on creation
  void awake() override;
  void start() override;

 private:
  Task flyCoins();
  Task popCoinsOut();
  std::vector<Ref<GameObject>> made_;
  std::vector<Vec3> dirs_;
};

}  // namespace ss
