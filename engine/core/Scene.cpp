/*
 * Holds a scene's objects from creation through copying and lookup to removal. New objects come
 * from make, called by create, createTemplate and instantiate, and land in one of two lists: live
 * objects or templates. Destroying only sets flags; flushDestroyed later unlinks and erases, so
 * pointers stay usable until then. Changes to the live list raise layoutVersion_, and the cached
 * step and type lists rebuild when they see a different number. Creation steps wait for
 * finishLoading while the scene is being built; afterwards instantiate runs them itself.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

namespace ss {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Someone else's shared_ptr may keep an object alive past its scene, so every object is flagged as
// removed before the lists are freed.
Scene::~Scene() {
  for (auto& o : objects_) o->removed_ = true;
  for (auto& o : templates_) o->removed_ = true;
}

std::shared_ptr<GameObject> Scene::make(std::string name, GameObject* parent, bool isTemplate) {
  // Live objects and templates draw ids from the same counter, so no two objects made by one scene
  // share an id.
  auto obj = std::make_shared<GameObject>(*this, std::move(name), nextId_++, isTemplate);
  if (parent) obj->transform().setParent(&parent->transform(), false);
  (isTemplate ? templates_ : objects_).push_back(obj);
  componentsChanged();
  return obj;
}

GameObject& Scene::create(std::string name, GameObject* parent) {
  // A child of a template becomes a template too, so a tree built through create never mixes the
  // two lists.
  return *make(std::move(name), parent, parent ? parent->isTemplate() : false);
}

GameObject& Scene::createTemplate(std::string name, GameObject* parent) { return *make(std::move(name), parent, true); }

// Template children sit in templates_ as well; only the roots are returned.
std::vector<GameObject*> Scene::templates() const {
  std::vector<GameObject*> out;
  for (auto& t : templates_)
    if (!t->transform().parent()) out.push_back(t.get());
  return out;
}

// Copies the tree without its components, parents before children, so the first pair is always the
// root. The map leads from each original to its copy, the pairs keep the order for instantiate.
void Scene::cloneInto(const GameObject& src, GameObject* parent, std::vector<std::pair<const GameObject*, GameObject*>>& pairs,
                      detail::CloneMap& map, bool asTemplate) {
  // Made without a parent and linked by hand below, which leaves the copied local position,
  // rotation and scale as they are.
  auto copy = make(src.name, nullptr, asTemplate);
  copy->tag = src.tag;
  copy->active_ = src.active_;
  copy->transform_.localPos_ = src.transform_.localPos_;
  copy->transform_.localRot_ = src.transform_.localRot_;
  copy->transform_.localScale_ = src.transform_.localScale_;
  if (parent) {
    copy->transform_.parent_ = parent;
    parent->transform_.children_.push_back(copy.get());
  }
  map[&src] = copy;
  pairs.emplace_back(&src, copy.get());
  for (GameObject* child : src.transform_.children_) cloneInto(*child, copy.get(), pairs, map, asTemplate);
}

GameObject& Scene::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> pairs;
  detail::CloneMap map;
  cloneInto(original, nullptr, pairs, map, false);
  // Components are copied once every object of the copy exists, so that their
  // references can be pointed into the copy.
  const detail::CloneMap* previous = detail::activeCloneMap();
  // The previous map is put back afterwards, so a copy started while another is under way does not
  // lose the outer one's map.
  detail::activeCloneMap() = &map;
  for (auto& [src, dst] : pairs)
    for (const auto& c : src->components_) dst->adopt(c->clone());
  detail::activeCloneMap() = previous;

  GameObject& root = *pairs.front().second;
  if (parent) root.transform().setParent(&parent->transform(), false);
  root.transform().setPosition(position);
  root.transform().setRotation(rotation);
  if (loaded_)
    for (auto& [src, dst] : pairs)
      for (auto& c : dst->components_) {
        // Set before the call, so that a pass over the components during awake does not wake this
        // one a second time.
        c->awoken_ = true;
        c->awake();
      }
  return root;
}

// Marks the whole subtree but leaves it in the lists; flushDestroyed does the removing.
void Scene::markDestroyed(GameObject& obj) {
  obj.destroyed_ = true;
  anyDestroyed_ = true;
  for (GameObject* c : obj.transform_.children_) markDestroyed(*c);
}

void Scene::destroy(GameObject& obj, float delaySeconds) {
  // Game code destroys through the active scene, also objects kept across loads.
  if (obj.scene_ != this) {
    obj.scene_->destroy(obj, delaySeconds);
    return;
  }
  if (delaySeconds <= 0) {
    markDestroyed(obj);
    return;
  }
  // The weak pointer lets the object go earlier by another way; the entry is then dropped. A
  // destroy at time 10 with a delay of 2 is stored as 12.
  pending_.push_back({obj.weak_from_this(), engine_->time() + delaySeconds});
}

// Delays run on scaled time, the clock destroy stored them in; the unscaled time is ignored. The
// tolerance lets a time that rounding left just short of the due moment count as reached.
void Scene::tickDelayedDestroys(double, double scaledNow) {
  for (auto it = pending_.begin(); it != pending_.end();) {
    auto sp = it->obj.lock();
    if (!sp) {
      it = pending_.erase(it);
    } else if (scaledNow + Engine::kTimeTolerance >= it->at) {
      markDestroyed(*sp);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
}

void Scene::flushDestroyed() {
  if (!anyDestroyed_) return;
  // Children attached after their parent's destroy call go with it; left
  // behind they would point at a freed parent.
  for (auto& o : objects_)
    if (o->destroyed_)
      for (GameObject* c : o->transform_.children_) markDestroyed(*c);
  // Cleared after the marking above, because markDestroyed sets it again.
  anyDestroyed_ = false;
  for (auto& o : objects_) {
    if (!o->destroyed_) continue;
    o->removed_ = true;
    // A surviving parent must forget the child before the erase below frees it. A destroyed parent
    // takes its child list with it, so it is skipped.
    if (auto* p = o->transform_.parent_; p && !p->destroyed_) std::erase(p->transform_.children_, o.get());
  }
  std::erase_if(objects_, [](const std::shared_ptr<GameObject>& o) { return o->destroyed_; });
  componentsChanged();
}

namespace {
// a == b, with the first letters compared before the library's compare is
// called: most names and tags of a scene differ there already, and many are
// of the same length ("Untagged", "customer").
bool sameText(const std::string& a, std::string_view b) {
  return a.size() == b.size() && (b.empty() || (a[0] == b[0] && std::string_view(a) == b));
}
}  // namespace

// The test is on removed_, which flushDestroyed sets, and not on destroyed_, which destroy sets.
GameObject* Scene::find(std::string_view n) const {
  for (const auto& o : objects_)
    if (!o->removed_ && sameText(o->name, n) && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
  for (const auto& o : objects_)
    if (!o->removed_ && sameText(o->tag, tag) && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_)
    if (!o->removed_ && sameText(o->tag, tag) && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

// An active object tagged MainCamera that holds a camera wins; without one, the first active
// camera in creation order is taken.
Camera* Scene::mainCamera() const {
  for (const auto& o : objects_)
    if (!o->removed_ && o->tag == "MainCamera" && o->activeInHierarchy())
      if (auto* c = o->getComponent<Camera>()) return c;
  return findComponent<Camera>();
}

void Scene::finishLoading() {
  // Set first, so that copies instantiated by a creation step are woken by instantiate.
  loaded_ = true;
  // A snapshot: a creation step may move its object out of this scene (kept
  // across loads) or create objects, which wake at once by themselves.
  const std::vector<std::shared_ptr<GameObject>> built = objects_;
  for (const auto& obj : built) {
    // Counted by index because awake may add components to its own object; the size is read again
    // each round, so those are woken here too.
    for (size_t k = 0; k < obj->components_.size(); ++k) {
      Component* c = obj->components_[k].get();
      if (c && !c->awoken_) {
        c->awoken_ = true;
        c->awake();
      }
    }
  }
}

void Scene::moveTreeTo(GameObject& root, Scene& dest) {
  // The list grows while it is walked, which gathers the root and all its descendants.
  std::vector<GameObject*> tree{&root};
  for (size_t i = 0; i < tree.size(); ++i)
    for (GameObject* c : tree[i]->transform_.children_) tree.push_back(c);
  std::erase_if(objects_, [&](const std::shared_ptr<GameObject>& o) {
    if (std::find(tree.begin(), tree.end(), o.get()) == tree.end()) return false;
    o->scene_ = &dest;
    o->sceneHierarchyVersion_ = &dest.hierarchyVersion();
    o->activeVersion_ = 0;  // the other scene counts its own versions
    dest.objects_.push_back(o);
    return true;
  });
  componentsChanged();
  dest.componentsChanged();
}

// Slot 1 serves late update, slot 0 any other step. List versions start at 0 and layoutVersion_ at
// 1, so the first call always builds.
const std::vector<GameObject*>& Scene::objectsWithStep(unsigned step) const {
  StepList& list = stepLists_[step == Component::kLateUpdateStep ? 1 : 0];
  if (list.version != layoutVersion_) {
    list.version = layoutVersion_;
    list.objects.clear();
    for (const auto& o : objects_)
      if (o->steps_ & step) list.objects.push_back(o.get());
  }
  return list.objects;
}

// Matches the exact class by key, not derived ones. Use the reference before the next call: a new
// type may move the entries, and a layout change refills the list.
const std::vector<Scene::Holder>& Scene::holdersOf(const void* typeKey) const {
  auto it = std::find_if(typeIndex_.begin(), typeIndex_.end(), [&](const TypeIndex& t) { return t.key == typeKey; });
  if (it == typeIndex_.end()) it = typeIndex_.insert(typeIndex_.end(), TypeIndex{typeKey, 0, {}});
  if (it->version != layoutVersion_) {
    it->version = layoutVersion_;
    it->holders.clear();
    for (const auto& o : objects_)
      for (const auto& c : o->components_)
        if (c->typeKey() == typeKey) {
          it->holders.push_back({o.get(), c.get()});
          break;
        }
  }
  return it->holders;
}

}  // namespace ss
