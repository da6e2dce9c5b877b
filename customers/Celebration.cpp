// Hearts and stars over a happy customer; every draw here is cosmetic.
#include "customers/Celebration.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace ss {

void CelebrationBurst::start() { startCoroutine(play()); }

Task CelebrationBurst::play() {
  struct Piece {
    Ref<GameObject> obj;
    Vec3 base, dir;
    float spin, delay;
  };
  std::vector<Piece> pieces;
  Rng& rng = engine().cosmeticRandom();
  const auto& kids = transform().children();
  const size_t n = kids.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* c = kids[i];
    // Spreads the pieces evenly over a fan from 18 to 162 degrees, before the jitter. A single
    // piece gets 0.1 + 0.4 = 0.5 of pi, straight up.
    const float a = 3.1415926f * (0.1f + 0.8f * (static_cast<float>(i) + 0.5f) / static_cast<float>(n)) +
                    rng.range(-0.15f, 0.15f);
    pieces.push_back({Ref<GameObject>(c), c->transform().localPosition(),
                      Vec3{std::cos(a) * kSpread, std::sin(a) * kSpread * 0.5f - 0.35f, 0}, rng.range(3.f, 7.f),
                      static_cast<float>(i) * 0.05f});
  }
  // The pop's overshoot, the largest the pieces get: painted for it before they show.
  for (auto& pc : pieces)
    if (GameObject* o = pc.obj.get()) o->transform().setScaleReach({1.25f, 1.25f, 1});
  float t = 0;
  while (t < kLifetime) {
    t += engine().deltaTime();
    for (auto& pc : pieces) {
      // Frames pass between uses, so a piece may be gone by now and is looked up again each time.
      GameObject* o = pc.obj.get();
      if (!o) continue;
      const float u = std::max(0.f, t - pc.delay);
      const float out = 1.f - std::exp(-u * 5.f);
      o->transform().setLocalPosition(pc.base + pc.dir * out + Vec3{0, u * 0.35f, 0});
      // Grows to 1.25 in 0.18 seconds; the cosine starts at 1, so the twinkle takes over at the
      // same 1.25 without a jump.
      const float pop = u < 0.18f ? u / 0.18f * 1.25f : 1.f + 0.25f * std::cos((u - 0.18f) * pc.spin);
      o->transform().setLocalScale({pop, pop, 1});
      if (auto* r = o->getComponent<SpriteRenderer>()) {
        // Full strength until 0.95 seconds, then down to nothing at 1.4. A piece still waiting out
        // its delay stays invisible.
        const float fade = clamp01((kLifetime - t) / 0.45f);
        r->setColor(r->color().withAlpha(u > 0 ? fade : 0));
      }
    }
    co_await nextFrame();
  }
  scene().destroy(gameObject());
}

}  // namespace ss
