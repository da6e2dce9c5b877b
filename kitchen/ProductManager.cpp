// A product's recipe and the one matching rule every customer applies.
#include "kitchen/ProductManager.h"

#include <nlohmann/json.hpp>

namespace ss {

// Compares a stack with a recipe by plain vector equality, so {1, 2} matches neither {2, 1} nor
// {1, 2, 2}; the member overload first cuts the stored ids to totalIngredients.
bool ProductManager::matches(const std::vector<int>& stack, const std::vector<int>& recipe) { return stack == recipe; }

bool ProductManager::matches(const std::vector<int>& content) const {
  // A negative or too large count would put the end iterator below outside ingredientsIDs.
  if (totalIngredients < 0 || static_cast<int>(ingredientsIDs.size()) < totalIngredients) return false;
  return matches(content, std::vector<int>(ingredientsIDs.begin(), ingredientsIDs.begin() + totalIngredients));
}

void ProductManager::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["price"] = price;
  out["totalIngredients"] = totalIngredients;
  out["ingredientsIDs"] = ingredientsIDs;
}

}  // namespace ss
