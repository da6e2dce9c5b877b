// The two effects a station leaves behind when money moves: the rising money
// text and the coin burst that flies to the coin counter.
#include "screenkit/MoneyEffects.h"

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "screenkit/Feedback.h"

namespace ss {

// ---------------------------------------------------------------- rising money text

void RisingMoneyText::start() {
  startCoroutine(rise());
}

Task RisingMoneyText::rise() {
  if (auto* tm = gameObject().getComponent<TextMesh>()) {
    tm->text = text_;
    // Money taken (the bin's "- $15") reads red; money made keeps the template's gold.
    if (!text_.empty() && text_[0] == '-') tm->textColor = Color::hex(0xFF4A3D);
    // The upgrades' share rises with it, under the money.
    if (!note_.empty()) {
      GameObject& line = scene().create("BonusNote", &gameObject());
      line.transform().setLocalPosition({0, -0.62f, 0});
      auto& nt = line.addComponent<TextMesh>();
      nt.text = note_;
      nt.characterSize = tm->characterSize * 0.55f;
      nt.textColor = Color::hex(0x9CF06A);
      nt.outlineWidth = tm->outlineWidth;
      nt.outlineColor = Color::hex(0x1E4A10);
      nt.order = tm->order;
    }
  }
  // Growth and rise are per frame on purpose: the text pops faster on faster frames.
  while (transform().localScale().x < 1.0f) {
    Vec3 s = transform().localScale();
    transform().setLocalScale({s.x + 0.045f, s.y + 0.045f, s.z});
    transform().translate({0, 0.025f, 0});
    co_await nextFrame();
  }
  float timer = 2;
  for (;;) {
    timer -= 2 * engine().deltaTime();
    transform().translate({0, 0.005f, 0});
    if (timer <= 0) {
      scene().destroy(gameObject());
      co_return;
    }
    co_await nextFrame();
  }
}

void RisingMoneyText::dump(nlohmann::json& out) const {
  Component::dump(out);
  out["myText"] = text_;
  if (!note_.empty()) out["bonusNote"] = note_;
}

// ---------------------------------------------------------------- coin burst

namespace {

// The numbered effect of a coin dropping into the counter.
constexpr int kCoinLandedSfx = 9;

float easeOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1;
  const float u = t - 1;
  return 1 + c3 * u * u * u + c1 * u * u;
}

// One coin's flight to the target's current position, keeping the coin's own z.
// Without a target (a scene that has none) the coin flies straight up off the screen.
Task flyCoin(Engine& engine, Ref<GameObject> coinRef, Ref<GameObject> targetRef) {
  GameObject* coin = coinRef.get();
  if (!coin) co_return;
  const Vec3 p = coin->transform().position();
  float t = 0;
  do {
    t += engine.deltaTime() * 2.8f;
    coin = coinRef.get();
    if (!coin) co_return;
    const GameObject* target = targetRef.get();
    const Vec3 to = target ? target->transform().position() : p + Vec3{0, 6, 0};
    coin->transform().setPosition({smoothstep(p.x, to.x, t), smoothstep(p.y, to.y, t), p.z});
    // Coins shrink a little as they reach the counter, like they drop into it.
    const float s = 1.f - 0.35f * clamp01(t);
    coin->transform().setLocalScale({s, s, 1});
    co_await nextFrame();
  } while (t < 1);
  // Landed in the counter: it does not sit on top of it until the burst goes.
  if (GameObject* c = coinRef.get()) c->setActive(false);
  playNumbered(engine, kCoinLandedSfx, 1);
}

}  // namespace

void CoinReward::awake() { target_ = scene().findWithTag("DummyCoinCollectionTarget"); }

void CoinReward::start() {
  // The coins are made here rather than held in the template, so the count is a
  // setting; they pop out in a flat ring beside the customer rather than over its face.
  made_.clear();
  dirs_.clear();
  if (GameObject* tmpl = settings.coinTemplate.get()) {
    const int n = settings.coins < 0 ? 0 : settings.coins;
    Rng& rng = engine().cosmeticRandom();
    for (int i = 0; i < n; ++i) {
      GameObject& c = scene().instantiate(*tmpl, transform().position(), Vec3{}, &gameObject());
      c.name = "Coin-" + std::to_string(i);
      c.setActive(true);
      c.transform().setLocalScale({0.2f, 0.2f, 1});
      c.transform().setScaleReach({1, 1, 1});  // the size the pop ends at: painted for it before it shows
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(n) + rng.range(-0.3f, 0.3f);
      const float r = rng.range(0.55f, 0.8f);
      dirs_.push_back({std::cos(a) * r, std::sin(a) * r * 0.4f + 0.05f, -0.01f * static_cast<float>(i)});
      made_.emplace_back(&c);
    }
  }
  startCoroutine(flyCoins());
}

// The opening: the coins pop out with a small overshoot. It runs until the
// flights begin, which stop it where it is.
Task CoinReward::popCoinsOut() {
  const Vec3 centre = transform().position();
  float t = 0;
  for (;;) {
    t += engine().deltaTime();
    const float k = easeOutBack(clamp01(t / 0.45f));
    const float pop = 0.2f + 0.8f * clamp01(t / 0.3f);
    for (size_t i = 0; i < made_.size(); ++i) {
      if (GameObject* c = made_[i].get()) {
        c->transform().setPosition(centre + dirs_[i] * k);
        c->transform().setLocalScale({pop, pop, 1});
      }
    }
    co_await nextFrame();
  }
}

Task CoinReward::flyCoins() {
  const SequenceHandle opening = startCoroutine(popCoinsOut());
  co_await waitSeconds(1.0);
  stopCoroutine(opening);
  for (const Ref<GameObject>& c : made_) {
    co_await waitSeconds(0.2);
    startCoroutine(flyCoin(engine(), c, target_));
  }
  co_await waitSeconds(1.0);
  scene().destroy(gameObject());
}

}  // namespace ss
