// A product's recipe: its price and the ingredient ids bottom to top.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ss {

class ProductRecipe : public ComponentT<ProductRecipe> {
 public:
  static constexpr const char* kTypeName = "ProductManager";
  struct Settings {
    int price = 100;
    int totalIngredients = 0;
    std::vector<int> ingredientsIDs;
  };
  Settings settings;

  // The one recipe rule, which every customer applies: a stack (bottom first)
  // matches a recipe when it holds the same ids in the same order, no more and no fewer.
  static bool matches(const std::vector<int>& stack, const std::vector<int>& recipe);
  // The rule against this product's recipe, its first totalIngredients ids.
  bool matches(const std::vector<int>& content) const;
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
