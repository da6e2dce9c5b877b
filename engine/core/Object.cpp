/*
 * Keeps game objects in a parent-child tree and ties components to them. Only local placement is
 * stored; world values are worked out on demand by recursing through the parents, so moving a
 * parent touches none of its children. A change of parent or of an active flag is reported to the
 * scene through hierarchyChanged(), which makes the kept activeInHierarchy() answers stale. A new
 * component gets its owner and slot in adopt(), and attach() then wakes it if the scene is loaded.
 */
#include "engine/core/Object.h"

#include <cassert>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace ss {

namespace detail {
// Returns a reference to the pointer itself, so the copying code can set and clear it. Each thread
// has its own; while it is null, copying a Ref redirects nothing.
const CloneMap*& activeCloneMap() {
  static thread_local const CloneMap* map = nullptr;
  return map;
}
}  // namespace detail

// ---------------------------------------------------------------- Transform

Transform* Transform::parent() const { return parent_ ? &parent_->transform() : nullptr; }

Transform* Transform::child(size_t i) const { return i < children_.size() ? &children_[i]->transform() : nullptr; }

Quat Transform::rotation() const {
  return parent_ ? parent_->transform().rotation() * localRot_ : localRot_;
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  return Vec3::scale(parent_->transform().lossyScale(), localScale_);
}

Vec3 Transform::transformVector(Vec3 local) const {
  Vec3 v = localRot_.rotate(Vec3::scale(local, localScale_));
  return parent_ ? parent_->transform().transformVector(v) : v;
}

// Scale, then rotate, then offset, and the result is a point in the parent's space. With scale 2,
// no rotation and position x = 5, local x = 1 gives 7.
Vec3 Transform::transformPoint(Vec3 local) const {
  Vec3 p = localPos_ + localRot_.rotate(Vec3::scale(local, localScale_));
  return parent_ ? parent_->transform().transformPoint(p) : p;
}

// Undoes transformPoint() from the root down, in reverse order: x = 7 less position 5 is 2,
// divided by scale 2 is 1. An axis with zero scale gives 0 instead of infinity.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->transform().inverseTransformPoint(world) : world;
  Vec3 q = localRot_.inverse().rotate(p - localPos_);
  auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
  return {safeDiv(q.x, localScale_.x), safeDiv(q.y, localScale_.y), safeDiv(q.z, localScale_.z)};
}

Vec3 Transform::position() const {
  return parent_ ? parent_->transform().transformPoint(localPos_) : localPos_;
}

void Transform::setPosition(Vec3 world) {
  localPos_ = parent_ ? parent_->transform().inverseTransformPoint(world) : world;
}

// World rotation is parent times local, so the inverse goes on the left.
void Transform::setRotation(Quat world) {
  localRot_ = parent_ ? parent_->transform().rotation().inverse() * world : world;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  GameObject* np = newParent ? &newParent->gameObject() : nullptr;
  if (np == parent_) return;
  // Starts at the new parent itself, so self-parenting is caught too. A cycle would leave the
  // recursive world lookups without an end.
  for (GameObject* p = np; p; p = p->transform().parent_)
    assert(p != owner_ && "an object cannot become a child of its own descendant");
  // Read before the links change, since all three are computed through parent_.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->transform().children_;
    std::erase(sib, owner_);
  }
  parent_ = np;
  if (parent_) parent_->transform().children_.push_back(owner_);
  owner_->scene().hierarchyChanged();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    Vec3 ps = parent_ ? parent_->transform().lossyScale() : Vec3::one();
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    // World scale 6 under a parent of scale 2 becomes local 3. Where the parent's axis is 0, the
    // local scale becomes 0 as well.
    localScale_ = {safeDiv(ws.x, ps.x), safeDiv(ws.y, ps.y), safeDiv(ws.z, ps.z)};
  }
}

// ---------------------------------------------------------------- Component

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }

Engine& Component::engine() const { return owner_->scene().engine(); }

void Component::setEnabled(bool e) {
  // One switched on before its first-frame step may have it in the next pass.
  if (e && !enabled_ && !started_ && owner_) owner_->scene().startsMayBeDue();
  enabled_ = e;
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::dump(nlohmann::json& out) const { out["enabled"] = enabled_; }

SequenceHandle Component::startCoroutine(Task task) { return engine().startSequence(*this, std::move(task)); }
void Component::stopCoroutine(SequenceHandle h) { engine().stopSequence(h); }
void Component::stopAllCoroutines() { engine().stopSequencesOf(*this); }

// ---------------------------------------------------------------- GameObject

GameObject::GameObject(Scene& scene, std::string n, uint64_t id, bool isTemplate)
    : name(std::move(n)),
      scene_(&scene),
      sceneHierarchyVersion_(&scene.hierarchyVersion()),
      id_(id),
      isTemplate_(isTemplate),
      transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool a) {
  if (a == active_) return;
  active_ = a;
  scene_->hierarchyChanged();
}

// The walk up stops at the first inactive object, and the answer is stored with the version it
// holds for.
bool GameObject::workOutActiveInHierarchy() const {
  const uint64_t version = scene_->hierarchyVersion();
  bool active = true;
  for (const GameObject* o = this; o && active; o = o->transform_.parent_) active = o->active_;
  activeVersion_ = version;
  activeInHierarchy_ = active;
  return active;
}

void GameObject::adopt(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Taken before the push, so it equals the index the component will have; a Ref finds its
  // component by this number.
  c->slot_ = static_cast<int>(components_.size());
  const unsigned steps = c->steps();
  steps_ |= steps;
  c->hasHandlers_ = (steps & Component::kHandlerStep) != 0;
  allStarted_ = false;
  components_.push_back(std::move(c));
  scene_->componentsChanged();
}

void GameObject::attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  adopt(std::move(c));
  // Components of templates are never woken here.
  if (!isTemplate_ && scene_->loaded()) {
    raw->awoken_ = true;
    raw->awake();
  }
}

}  // namespace ss
