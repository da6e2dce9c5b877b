// A set of objects found by their type, one of each: what a scene's builder or
// the game hands to the components (the kitchen's event channel, the match
// state). The set owns them; they go when it goes.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace ss {

class ServiceSet {
 public:
  // Makes the object of type T, replacing one made before.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *made;
    for (auto& [type, held] : held_)
      if (type == std::type_index(typeid(T))) {
        held = std::move(made);
        return ref;
      }
    held_.emplace_back(std::type_index(typeid(T)), std::move(made));
    return ref;
  }
  template <class T>
  T* find() const {
    for (const auto& [type, held] : held_)
      if (type == std::type_index(typeid(T))) return static_cast<T*>(held.get());
    return nullptr;
  }

 private:
  std::vector<std::pair<std::type_index, std::shared_ptr<void>>> held_;
};

}  // namespace ss
