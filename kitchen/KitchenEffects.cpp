// The pulsing highlight and the grill's sizzle, driven by game time only.
#include "kitchen/KitchenEffects.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "kitchen/KitchenArt.h"
#include "kitchen/KitchenStations.h"
#include "screenkit/Feedback.h"

namespace ss {

void Pulse::start() {
  base_ = transform().localScale();
  captured_ = true;
}

void Pulse::update() {
  if (!captured_) start();
  float s = std::sin(static_cast<float>(engine().time()) * settings.speed);
  transform().setLocalScale(base_ * (1.f + settings.scaleAmount * s));
  if (auto* r = gameObject().getComponent<SpriteRenderer>())
    r->material.color.a = settings.alphaMin + (1.f - settings.alphaMin) * (0.5f + 0.5f * s);
}

namespace {
// std::fmod(x, 1.f) without the library call, which is slow and asked many
// times a frame here: x less its whole part is exact in floating point, and
// the result takes x's sign, as fmod's does (a zero's too), so every value is
// the same to the bit.
float wrap01(float x) { return std::copysign(x - std::trunc(x), x); }

// The cooked piece keeping warm on the grill, if any.
const CarriedItem* warmPiece(const ProcessingStation* g) {
  if (!g || !g->ready()) return nullptr;
  for (GameObject* child : g->transform().children())
    if (auto* m = child->getComponent<CarriedItem>(); m && !child->isDestroyed() && m->processed() && !m->spoilt())
      return m;
  return nullptr;
}
}  // namespace

void GrillSizzle::update() {
  ProcessingStation* g = settings.grill.get();
  const CarriedItem* piece = warmPiece(g);
  const bool warn = piece && piece->keepWarmLeft() >= 0 && piece->keepWarmLeft() <= kWarnSeconds;
  if (warn && !warning_) playGated(*this, settings.warningSfx);
  warning_ = warn;
  const bool busy = g && !g->free();
  const bool burnt = g && (g->spoilt() || warning_);
  const bool cooking = busy && !g->ready() && !burnt;
  const float t = static_cast<float>(engine().time());
  const Vec3 origin = transform().position();
  for (size_t i = 0; i < settings.puffs.size(); ++i) {
    GameObject* puff = settings.puffs[i].get();
    if (!puff) continue;
    puff->setActive(busy);
    if (!busy) continue;
    // Each puff rises and fades on its own phase; a burnt piece smokes faster and darker.
    const float rate = burnt ? 0.9f : cooking ? 0.75f : 0.4f;
    const float phase = static_cast<float>(i) / static_cast<float>(settings.puffs.size());
    float k = wrap01(t * rate + phase);
    float sway = std::sin((t + static_cast<float>(i)) * 2.3f) * 0.08f;
    float x = -0.36f + 0.72f * wrap01(phase * 2.618f);
    puff->transform().setPosition(origin + Vec3{x + sway, 0.05f + k * (burnt ? 0.9f : 0.7f), 0});
    float s = (burnt ? 0.45f : 0.32f) + 0.5f * k;
    puff->transform().setLocalScale({s, s, 1});
    if (auto* r = puff->getComponent<SpriteRenderer>()) {
      r->material.sprite = burnt ? settings.smoke : settings.steam;
      float fade = std::sin(k * 3.14159265f);
      r->material.color.a = fade * (burnt ? 0.9f : cooking ? 0.75f : 0.4f);
    }
  }
  for (size_t i = 0; i < settings.sparks.size(); ++i) {
    GameObject* spark = settings.sparks[i].get();
    if (!spark) continue;
    spark->setActive(cooking);
    if (!cooking) continue;
    const float phase = static_cast<float>(i) * 0.37f;
    float k = wrap01(t * 2.2f + phase);
    float dir = (i % 2 ? 1.f : -1.f) * (0.2f + 0.3f * wrap01(phase * 3.1f));
    spark->transform().setPosition(origin + Vec3{dir * k * 1.2f, 0.02f + 0.35f * k - 0.5f * k * k, -0.02f});
    if (auto* r = spark->getComponent<SpriteRenderer>()) r->material.color.a = 1.f - k;
  }
}

GameObject& addReachMarker(Scene& scene, GameObject* parent, const std::string& name, SpriteRenderer& tinted, Vec3 at, Vec2 size) {
  GameObject& holder = scene.create(name, parent);
  GameObject& mark = scene.create("ReachMark", &holder);
  if (parent) {
    mark.transform().setLocalPosition(at);
    // Drawn at its world size whatever the parent's own scale.
    const Vec3 s = parent->transform().lossyScale();
    mark.transform().setLocalScale({1 / s.x, 1 / s.y, 1 / s.z});
  } else {
    mark.transform().setPosition(at);
  }
  auto& r = mark.addComponent<SpriteRenderer>();
  r.material = Material{.name = kitchen_art::kReachMarker, .sprite = scene.engine().sprites().find(kitchen_art::kReachMarker)};
  r.size = size;
  r.order = 20;
  mark.addComponent<Pulse>().settings = {.speed = 9, .scaleAmount = 0.05f, .alphaMin = 1};
  mark.setActive(false);
  holder.addComponent<ReachMarker>().settings = {.tinted = tinted, .marker = mark};
  return holder;
}

void GrillSizzle::lateUpdate() {
  // After the grill has set its light for the frame: flash it while warning.
  ProcessingStation* g = settings.grill.get();
  if (!warning_ || !g || g->settings.lightLooks.size() < 3) return;
  const bool crossShown = wrap01(static_cast<float>(engine().time()) * 6.f) < 0.5f;
  g->showLightLook(crossShown ? 2 : 1);
}

void GrillSizzle::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["warning"] = warning_;
}

void ReachMarker::lateUpdate() {
  GameObject* m = settings.marker.get();
  if (!m) return;
  const SpriteRenderer* r = settings.tinted.get();
  // Every reach tint is the same mid grey; anything darker than a light tint counts.
  const bool inReach = r && r->enabled() && r->material.color.r < 0.75f && r->material.color.a > 0.5f;
  if (m->activeSelf() != inReach) m->setActive(inReach);
}

void ReachMarker::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["shown"] = shown();
}

bool ReachMarker::shown() const {
  const GameObject* m = settings.marker.get();
  return m && m->activeSelf();
}

}  // namespace ss
