// The two effects a station leaves behind when money moves: the rising money
// text (a payment, a penalty) and the coin burst of a payment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace ss {

class RisingMoneyText : public ComponentT<RisingMoneyText> {
 public:
  static constexpr const char* kTypeName = "TextMeshController";
  // What the text says as it rises ("$42", "- $15"); given before its first frame.
  void setText(std::string text) { text_ = std::move(text); }
  const std::string& text() const { return text_; }
  // A smaller line under the money ("+$4 fern"): what the bought upgrades
  // added to a payment. None when empty.
  void setNote(std::string note) { note_ = std::move(note); }
  const std::string& note() const { return note_; }
  void start() override;
  void dump(nlohmann::json& out) const override;

 private:
  Task rise();
  std::string text_;
  std::string note_;
};

// The coin burst of a payment: coins pop out and fly to the coin counter.
class CoinReward : public ComponentT<CoinReward> {
 public:
  static constexpr const char* kTypeName = "CoinReward";
  struct Settings {
    int coins = 6;
    Ref<GameObject> coinTemplate;
  };
  Settings settings;
  void awake() override;
  void start() override;

 private:
  Task flyCoins();
  Task popCoinsOut();
  Ref<GameObject> target_;  // the object tagged "DummyCoinCollectionTarget", found on creation
  std::vector<Ref<GameObject>> made_;
  std::vector<Vec3> dirs_;
};

}  // namespace ss
