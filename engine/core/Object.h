// Scene objects, their transforms and components, and Ref<T>: the handle that
// reads as null once its object (or component) has been destroyed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"

namespace ss {

class GameObject;
class Component;
class Scene;
class Engine;
class Transform;
class InputRouter;
struct PointerEvent;

namespace detail {
// While a template is being copied, references into the template's own tree
// are redirected to the matching objects of the copy.
using CloneMap = std::unordered_map<const GameObject*, std::weak_ptr<GameObject>>;
const CloneMap*& activeCloneMap();
}  // namespace detail

// A non-owning handle to a live object or component. get() returns null once
// the target has been destroyed (at the end of the frame it was destroyed in).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { assign(target); }
  Ref(T& target) { assign(&target); }
  Ref(const Ref& o) : obj_(o.obj_), object_(o.object_), index_(o.index_) { remap(); }
  Ref& operator=(const Ref& o) {
    obj_ = o.obj_;
    object_ = o.object_;
    index_ = o.index_;
    remap();
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  void assign(T* target);
  void remap() {
    if (const auto* map = detail::activeCloneMap()) {
      if (!obj_.expired()) {
        auto it = map->find(object_);
        if (it != map->end()) {
          obj_ = it->second;
          object_ = it->second.lock().get();
        }
      }
    }
  }
  std::weak_ptr<GameObject> obj_;
  // The same object, read only while obj_ has not expired: an object is freed
  // only when its last owner lets go, and game code runs on one thread, so
  // get() need not take a share of the ownership (an atomic count up and down).
  GameObject* object_ = nullptr;
  int index_ = -1;  // component slot in its object; -1 for the object itself
};

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}

  Vec3 localPosition() const { return localPos_; }
  void setLocalPosition(Vec3 p) { localPos_ = p; }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s) { localScale_ = s; }
  // The largest local scale (each axis, as a size) an animation running on
  // it reaches; zero when none runs. Pictures are painted for that size
  // before the animation shows them, so they are never shown enlarged.
  Vec3 scaleReach() const { return scaleReach_; }
  void setScaleReach(Vec3 s) { scaleReach_ = s; }
  Quat localRotation() const { return localRot_; }
  void setLocalRotation(Quat q) { localRot_ = q; }
  Vec3 localEulerAngles() const { return localRot_.toEuler(); }
  void setLocalEulerAngles(Vec3 e) { localRot_ = Quat::euler(e); }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Quat rotation() const;
  void setRotation(Quat world);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  // World scale, ignoring any shear the hierarchy may have.
  Vec3 lossyScale() const;
  void translate(Vec3 worldDelta) { setPosition(position() + worldDelta); }

  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformVector(Vec3 local) const;  // rotation and scale, no translation
  // The object's local x axis in world space (unit length).
  Vec3 right() const { return rotation().rotate({1, 0, 0}); }

  Transform* parent() const;
  // worldPositionStays keeps the world placement; otherwise the local values stay.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return children_; }
  Transform* child(size_t i) const;
  size_t childCount() const { return children_.size(); }

  GameObject& gameObject() const { return *owner_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  Vec3 localPos_{};
  Quat localRot_{};
  Vec3 localScale_{1, 1, 1};
  Vec3 scaleReach_{0, 0, 0};
};

class Component {
 public:
  // Copies carry the designer-set fields (and the class) only; run-time
  // bookkeeping starts afresh.
  Component(const Component& o) : typeKey_(o.typeKey_), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  virtual const char* typeName() const = 0;
  virtual std::unique_ptr<Component> clone() const = 0;
  // One address per concrete component class: an exact type test without
  // dynamic_cast or comparing names (the ray test runs it for every collider).
  // Kept in the component, as every lookup by type asks it of each one.
  const void* typeKey() const { return typeKey_; }
  template <class T>
  T* exactly() {
    return typeKey() == T::staticTypeKey() ? static_cast<T*>(this) : nullptr;
  }

  // Steps the engine calls: creation (at once when created or copied), first
  // frame (before the first per-frame step), per frame, late per frame.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  // The pointer, as the input router hands it out (engine/core/InputRouter.h).
  // A pointer press (mouse press or the start of a touch) on this object's
  // collider, reported before the frame's per-frame steps.
  virtual void onPointerDown() {}
  // A pick on this object: the pointer went down on it or the first touch
  // moved over it. Given just before this component's per-frame step.
  virtual void onPick(const PointerEvent&) {}
  // For a component that tracks the pointer (InputRouter::track): each frame,
  // just before its per-frame step, the pointer is held, or it is free.
  virtual void onPointerHeld(const PointerEvent&) {}
  virtual void onPointerFree(const PointerEvent&) {}
  // A tap: a press that began on this object was released on it (also given
  // to a component that hears every tap, InputRouter::hearEveryTap; the
  // event's target is the object tapped). Given just before the per-frame step.
  virtual void onTap(const PointerEvent&) {}
  // Platform events, given to every component just before its per-frame step
  // in the frame they happen: the back key (Escape on the desktop) was
  // pressed; the window lost the player's attention.
  virtual void onBack() {}
  virtual void onFocusLost() {}
  // The main fields, by their game names, for the automation dump.
  virtual void dump(nlohmann::json& out) const;
  // Which per-frame steps this class has of its own: the engine's passes go
  // by objects none of whose components has the step (every class made with
  // ComponentT says; any other has both). Pointer and platform handlers other
  // than the press report are given in the per-frame pass, so a class with
  // one of them counts as having a per-frame step; kHandlerStep says it has
  // one (the router's deliver call is made for its components only).
  enum Step : unsigned { kUpdateStep = 1, kLateUpdateStep = 2, kHandlerStep = 4 };
  virtual unsigned steps() const { return kUpdateStep | kLateUpdateStep | kHandlerStep; }

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  // The engine running this component's scene (its clock, input, store and
  // services), reached without any global.
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  // Enabled, on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  // Starts a timed sequence owned by this component's object; its first pass
  // runs at once, inside this call.
  SequenceHandle startCoroutine(Task task);
  void stopCoroutine(SequenceHandle h);
  void stopAllCoroutines();

  int slot() const { return slot_; }
  bool started() const { return started_; }

 protected:
  // Made only through ComponentT, which gives its class's key.
  explicit Component(const void* typeKey) : typeKey_(typeKey) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class InputRouter;
  const void* typeKey_;
  GameObject* owner_ = nullptr;
  int slot_ = -1;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool tracksPointer_ = false;
  bool hearsEveryTap_ = false;
  // The class has a handler given in the per-frame pass (kHandlerStep); set
  // when the component joins its object, the only way one comes to be used.
  bool hasHandlers_ = false;
};

namespace detail {
// A concrete component class (one that names itself in ComponentT) is found by
// its type key: every game lookup asks for one, and a dynamic_cast that fails
// compares type names. Classes a concrete one was derived from, and abstract
// bases, still go through dynamic_cast.
template <class T>
concept ConcreteComponent = requires { typename T::ComponentClass; } && std::is_same_v<typename T::ComponentClass, T>;
template <class T>
T* componentAs(Component* c) {
  if constexpr (ConcreteComponent<T>) {
    return c && c->typeKey() == T::staticTypeKey() ? static_cast<T*>(c) : nullptr;
  } else {
    return dynamic_cast<T*>(c);
  }
}
}  // namespace detail

// CRTP helper: gives a component its copy operation and type name.
template <class Derived>
class ComponentT : public Component {
 public:
  using ComponentClass = Derived;
  static const void* staticTypeKey() {
    static const char key = 0;
    return &key;
  }
  ComponentT() : Component(staticTypeKey()) {}
  const char* typeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned steps() const override {
    // A class that declares no step of its own has Component's empty one.
    using Empty = void (Component::*)();
    using NoHandler = void (Component::*)(const PointerEvent&);
    constexpr bool hearsPointer = !std::is_same_v<decltype(&Derived::onPick), NoHandler> ||
                                  !std::is_same_v<decltype(&Derived::onPointerHeld), NoHandler> ||
                                  !std::is_same_v<decltype(&Derived::onPointerFree), NoHandler> ||
                                  !std::is_same_v<decltype(&Derived::onTap), NoHandler>;
    constexpr bool hearsPlatform = !std::is_same_v<decltype(&Derived::onBack), Empty> ||
                                   !std::is_same_v<decltype(&Derived::onFocusLost), Empty>;
    return (std::is_same_v<decltype(&Derived::update), Empty> && !hearsPointer && !hearsPlatform ? 0u : kUpdateStep) |
           (std::is_same_v<decltype(&Derived::lateUpdate), Empty> ? 0u : kLateUpdateStep) |
           (hearsPointer || hearsPlatform ? kHandlerStep : 0u);
  }
};

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(Scene& scene, std::string name, uint64_t id, bool isTemplate);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag = "Untagged";

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  void setActive(bool a);
  // Active, and so is every parent. Kept until the scene's activity or
  // parenting next changes (Scene::hierarchyChanged), as every pass asks it:
  // the kept answer is read inline, and worked out again out of line.
  bool activeInHierarchy() const {
    return activeVersion_ == *sceneHierarchyVersion_ ? activeInHierarchy_ : workOutActiveInHierarchy();
  }

  bool isTemplate() const { return isTemplate_; }
  // Destroy was asked for; the object lives on until the end of the frame.
  bool isDestroyed() const { return destroyed_; }
  // The object has been removed from its scene: every Ref to it reads null.
  bool isDestroyedForRefs() const { return removed_; }
  uint64_t id() const { return id_; }
  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (T* t = detail::componentAs<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* getComponentInChildren() const;  // this object first, then depth first
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* componentAt(int slot) const {
    return slot >= 0 && slot < static_cast<int>(components_.size()) ? components_[slot].get() : nullptr;
  }

 private:
  friend class Scene;
  friend class Transform;
  friend class Engine;
  void attach(std::unique_ptr<Component> c);
  void adopt(std::unique_ptr<Component> c);  // takes its slot, wakes nothing
  bool workOutActiveInHierarchy() const;

  Scene* scene_;
  // The scene's hierarchy version (Scene::hierarchyVersion), read without
  // its header; it moves with the object (Scene::moveTreeTo).
  const uint64_t* sceneHierarchyVersion_;
  uint64_t id_;
  bool isTemplate_;
  bool active_ = true;
  bool destroyed_ = false;
  bool removed_ = false;
  // Every component's first-frame step has run (cleared when one is added).
  bool allStarted_ = false;
  unsigned steps_ = 0;  // the per-frame steps any of the components has
  // activeInHierarchy's last answer, good while the scene's hierarchy
  // version is the one it was worked out at (0: never, or moved scenes).
  mutable uint64_t activeVersion_ = 0;
  mutable bool activeInHierarchy_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::getComponentInChildren() const {
  if (auto* t = getComponent<T>()) return t;
  for (GameObject* c : transform_.children())
    if (auto* t = c->getComponentInChildren<T>()) return t;
  return nullptr;
}

template <class T>
void Ref<T>::assign(T* target) {
  if (!target) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    obj_ = target->weak_from_this();
    object_ = target;
    index_ = -1;
  } else {
    obj_ = target->gameObject().weak_from_this();
    object_ = &target->gameObject();
    index_ = target->slot();
  }
}

template <class T>
T* Ref<T>::get() const {
  if (obj_.expired() || object_->isDestroyedForRefs()) return nullptr;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    return static_cast<T*>(object_);
  } else {
    return detail::componentAs<T>(object_->componentAt(index_));
  }
}

}  // namespace ss
