// A product's recipe: its price and the ingredient ids bottom to top.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ss {

class ProductManager : public ComponentT<ProductManager> {
 public:
  static constexpr const char* kTypeName = "ProductManager";
  int price = 100;
  int totalIngredients = 0;
  std::vector<int> ingredientsIDs;

  // Same ids, same order, same count.
  bool matches(const std::vector<int>& content) const;
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
