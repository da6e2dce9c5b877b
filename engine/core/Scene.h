// A scene: the live objects in creation order, the object templates it can
// copy from, lookups by name and tag, copying and destroying.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Services.h"

namespace ss {

class Camera;
class Engine;

class Scene {
 public:
  // Scenes are made by their engine, which their components reach through engine().
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  // The engine that runs this scene: its clock, input, store and services.
  Engine& engine() const { return *engine_; }

  // One tap, one scene change: the first caller that promises to leave this
  // scene (now or after a delay) gets true, every later one false. The next
  // scene starts fresh.
  bool beginLeaving() { return !std::exchange(leaving_, true); }
  bool leaving() const { return leaving_; }

  // A live object. Its components' creation steps run when the scene has
  // finished loading (for objects made by a scene builder), or at once later.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // An inert object template: never updated, drawn, found or hit, but its
  // fields can be read. Copied with instantiate().
  GameObject& createTemplate(std::string name, GameObject* parent = nullptr);
  // Copies a template (or a live object) with its whole tree and every
  // component field; references inside the copied tree point into the copy.
  GameObject& instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
  GameObject& instantiate(const GameObject& original, Vec3 position, Vec3 eulerDegrees = {}, GameObject* parent = nullptr) {
    return instantiate(original, position, Quat::euler(eulerDegrees), parent);
  }
  // Takes effect at the end of the frame (or of the frame in which the delay runs out).
  void destroy(GameObject& obj, float delaySeconds = 0);

  // Lookups see active objects only, in creation order.
  GameObject* find(std::string_view name) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findComponent() const {
    if constexpr (detail::ConcreteComponent<T>) {
      for (const Holder& h : holdersOf(T::staticTypeKey()))
        if (!h.object->isDestroyed() && h.object->activeInHierarchy()) return static_cast<T*>(h.component);
    } else {
      for (const auto& o : objects_)
        if (auto* c = o->getComponent<T>())
          if (!o->isDestroyed() && o->activeInHierarchy()) return c;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> findComponents() const {
    std::vector<T*> out;
    if constexpr (detail::ConcreteComponent<T>) {
      for (const Holder& h : holdersOf(T::staticTypeKey()))
        if (!h.object->isDestroyed() && h.object->activeInHierarchy()) out.push_back(static_cast<T*>(h.component));
    } else {
      for (const auto& o : objects_)
        if (auto* c = o->getComponent<T>())
          if (!o->isDestroyed() && o->activeInHierarchy()) out.push_back(c);
    }
    return out;
  }

  // fn(object, component) for every live object that holds a component of
  // the exact class T (its first one), in creation order, also those
  // destroyed this frame. fn must not change the scene.
  template <class T, class Fn>
  void forEachHolder(Fn&& fn) const {
    static_assert(detail::ConcreteComponent<T>);
    for (const Holder& h : holdersOf(T::staticTypeKey())) fn(*h.object, *static_cast<T*>(h.component));
  }

  // Every live object in creation order (the engine's update and draw order).
  const std::vector<std::shared_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> templates() const;

  Camera* mainCamera() const;

  // Objects the scene's builder hands to every component of the scene, one of
  // each type (the kitchen's match model and its event channel): found by type,
  // alive exactly as long as the scene, after all of its objects.
  template <class T, class... Args>
  T& addService(Args&&... args) {
    return services_.add<T>(std::forward<Args>(args)...);
  }
  template <class T>
  T* service() const {
    return services_.find<T>();
  }

  // Engine side.
  bool loaded() const { return loaded_; }
  void finishLoading();            // runs the creation steps of everything built so far
  void tickDelayedDestroys(double unscaledNow, double scaledNow);
  void flushDestroyed();           // end of frame: removes destroyed objects
  void moveTreeTo(GameObject& root, Scene& dest);  // keeps creation order
  // The list of live objects or a component of one changed: lookups by
  // component type build their lists again when next asked.
  void componentsChanged() {
    ++layoutVersion_;
    startsDue_ = true;
  }
  // An object of this scene was switched on or off, or moved to another
  // parent: every activeInHierarchy answer is worked out again when next asked.
  void hierarchyChanged() {
    ++hierarchyVersion_;
    startsDue_ = true;
  }
  const uint64_t& hierarchyVersion() const { return hierarchyVersion_; }
  // Whether a component of this scene may have become ready for its first-frame
  // step since the engine's last first-frame pass over it (and the pass is due
  // again): an object or component was added or moved here, an object switched
  // on or reparented, or a component enabled (Component::setEnabled). Nothing
  // else makes a waiting component ready, so the pass skips the scene otherwise.
  bool takeStartsDue() { return std::exchange(startsDue_, false); }
  void startsMayBeDue() { startsDue_ = true; }
  // The live objects with a per-frame step of one kind (Component::Step) in
  // creation order, as they stood when last asked after a change: what the
  // engine's passes walk. Objects made or given the step later join the list
  // when it is next asked for; objects leave a scene only at the end of a frame.
  const std::vector<GameObject*>& objectsWithStep(unsigned step) const;
  double loadTime() const { return loadTime_; }
  void setLoadTime(double t) { loadTime_ = t; }

 private:
  friend class GameObject;
  std::shared_ptr<GameObject> make(std::string name, GameObject* parent, bool isTemplate);
  void markDestroyed(GameObject& obj);
  void cloneInto(const GameObject& src, GameObject* parent, std::vector<std::pair<const GameObject*, GameObject*>>& pairs,
                 detail::CloneMap& map, bool asTemplate);

  // The live objects that hold a component of one exact class (the first
  // such component of each), in creation order: what findComponent(s) walk.
  struct Holder {
    GameObject* object;
    Component* component;
  };
  struct TypeIndex {
    const void* key;
    uint64_t version;
    std::vector<Holder> holders;
  };
  const std::vector<Holder>& holdersOf(const void* typeKey) const;
  mutable std::vector<TypeIndex> typeIndex_;
  uint64_t layoutVersion_ = 1;
  uint64_t hierarchyVersion_ = 1;
  bool startsDue_ = true;
  struct StepList {
    uint64_t version = 0;
    std::vector<GameObject*> objects;
  };
  mutable StepList stepLists_[2];  // update, late update

  struct PendingDestroy {
    std::weak_ptr<GameObject> obj;
    double at;
  };

  Engine* engine_;
  std::string name_;
  // Declared before the objects, so it is destroyed after them.
  ServiceSet services_;
  bool leaving_ = false;
  std::vector<std::shared_ptr<GameObject>> objects_;
  std::vector<std::shared_ptr<GameObject>> templates_;
  std::vector<PendingDestroy> pending_;
  bool loaded_ = false;
  bool anyDestroyed_ = false;
  double loadTime_ = 0;
  uint64_t nextId_ = 1;
};

}  // namespace ss
