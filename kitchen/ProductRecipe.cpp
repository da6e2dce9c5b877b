// A product's recipe and the one matching rule every customer applies.
#include "kitchen/ProductRecipe.h"

#include <nlohmann/json.hpp>

namespace ss {

// Checks a stack against a recipe by vector equality, where order and length both count; the
// member overload applies this to the product's own leading ids, and dump() writes the settings
// out as JSON.
bool ProductRecipe::matches(const std::vector<int>& stack, const std::vector<int>& recipe) { return stack == recipe; }

bool ProductRecipe::matches(const std::vector<int>& content) const {
  // With 3 ids stored, a count of 4 or -1 matches nothing, while 0 passes and matches only an
  // empty stack.
  if (settings.totalIngredients < 0 || static_cast<int>(settings.ingredientsIDs.size()) < settings.totalIngredients) return false;
  return matches(content, std::vector<int>(settings.ingredientsIDs.begin(), settings.ingredientsIDs.begin() + settings.totalIngredients));
}

void ProductRecipe::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["price"] = settings.price;
  out["totalIngredients"] = settings.totalIngredients;
  out["ingredientsIDs"] = settings.ingredientsIDs;
}

}  // namespace ss
