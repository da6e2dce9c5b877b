// A product's recipe and the one matching rule every customer applies.
#include "kitchen/ProductManager.h"

#include <nlohmann/json.hpp>

namespace ss {

bool ProductManager::matches(const std::vector<int>& content) const {
  if (static_cast<int>(content.size()) != totalIngredients) return false;
  if (static_cast<int>(ingredientsIDs.size()) < totalIngredients) return false;
  for (int i = 0; i < totalIngredients; ++i)
    if (content[static_cast<size_t>(i)] != ingredientsIDs[static_cast<size_t>(i)]) return false;
  return true;
}

void ProductManager::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["price"] = price;
  out["totalIngredients"] = totalIngredients;
  out["ingredientsIDs"] = ingredientsIDs;
}

}  // namespace ss
