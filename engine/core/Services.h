// A set of objects found by their type, one of each: what a scene's builder or
// the game hands to the components (the kitchen's event channel, the match
// state). The set owns them; they go when it goes.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace ss {

class ServiceSet {
  // One address per type: found by comparing addresses (a type_index compares
  // names, and game code looks its services up many times a frame).
  template <class T>
  static const void* keyOf() {
    static const char key = 0;
    return &key;
  }

 public:
  // Makes the object of type T, replacing one made before.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto made = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *made;
    for (auto& [type, held] : held_)
      if (type == keyOf<T>()) {
        held = std::move(made);
        return ref;
      }
    held_.emplace_back(keyOf<T>(), std::move(made));
    return ref;
  }
  template <class T>
  T* find() const {
    for (const auto& [type, held] : held_)
      if (type == keyOf<T>()) return static_cast<T*>(held.get());
    return nullptr;
  }

 private:
  std::vector<std::pair<const void*, std::shared_ptr<void>>> held_;
};

}  // namespace ss
