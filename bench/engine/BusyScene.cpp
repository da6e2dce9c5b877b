/*
 * Builds a synthetic scene of moving sprites, tweens and interface widgets, and reports how much
 * of it is live. Registration defines the pictures first, then hands the engine a builder that
 * looks them up by name when the scene loads. The builder spends one sprite budget on tiles,
 * walkers, effects and loose pieces in turn, then adds texts and widgets. From there the
 * components keep it moving: coroutines walk the customers, tweens replay themselves, and one
 * component rewrites the labels and bars it was given references to.
 */
#include "bench/engine/BusyScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/draw/Painter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace ss::bench {

namespace {

// ---------------------------------------------------------------- pictures

using Art = void (*)(draw::Painter&, float, float);

// A recipe like the game's own: painted when first drawn, at the size it is
// shown at (so the busy scene is drawn the way the game's pictures are).
struct Recipe {
  // Nominal size in pixels; the art draws to the width and height it is called with, which come
  // from the registry.
  int w, h;
  Art art;
};
Recipe paint(int w, int h, Art art) { return {w, h, art}; }

// Art is a plain function pointer, so the painting lambdas must stay captureless. Copying the
// pointer into the callback lets it outlive the Recipe.
void define(SpriteRegistry& reg, const char* name, Recipe r) {
  reg.define(name, r.w, r.h, [art = r.art](int w, int h) {
    // Starts fully transparent, so whatever the art leaves unpainted stays see-through.
    draw::Image img(w, h, draw::Color{0, 0, 0, 0});
    draw::Painter p(img);
    art(p, static_cast<float>(w), static_cast<float>(h));
    return img;
  });
}

void paintPictures(SpriteRegistry& reg) {
  // The first picture stands for the whole set: if it is registered, nothing below is defined
  // again. Keep it in the set when changing the pictures.
  if (reg.has("bench/tile")) return;
  define(reg, "bench/tile", paint(128, 128, [](draw::Painter& p, float w, float h) {
    p.roundedRect(2, 2, w - 4, h - 4, 10,
                  draw::Paint::linear(0, 0, 0, h, draw::Color::rgb(0xf4e3c1), draw::Color::rgb(0xd9c29a)));
  }));
  define(reg, "bench/plate", paint(160, 96, [](draw::Painter& p, float w, float h) {
    // At 160x96 the radii are 74 and 40, which leaves 6 px at the sides and 8 px above and below
    // for the outline and shadow.
    auto path = draw::Path::ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 8);
    p.shadow(path);
    p.fillOutlined(path, draw::Paint(draw::Color::rgb(0xffffff)), draw::Paint(draw::Color::rgb(0x8a8f99)), 4);
    p.gloss(path);
  }));
  define(reg, "bench/bun", paint(128, 80, [](draw::Painter& p, float w, float h) {
    auto path = draw::Path::ellipse(w / 2, h / 2, w / 2 - 4, h / 2 - 4);
    p.fillOutlined(path, draw::Paint::radial(w / 2, h / 3, w / 2, draw::Color::rgb(0xf0b45a), draw::Color::rgb(0xc9772b)),
                   draw::Paint(draw::Color::rgb(0x5a3418)), 4);
  }));
  define(reg, "bench/body", paint(192, 256, [](draw::Painter& p, float w, float h) {
    auto path = draw::Path::roundedRect(8, 8, w - 16, h - 16, 60);
    p.shadow(path);
    p.fillOutlined(path, draw::Paint::linear(0, 0, 0, h, draw::Color::rgb(0x5b8fd6), draw::Color::rgb(0x2f5fa8)),
                   draw::Paint(draw::Color::rgb(0x1c2f55)), 6);
    p.innerShadow(path, draw::Shadow{.color = {0, 0, 0, 0.3f}, .blur = 6, .dx = 4, .dy = -4});
  }));
  define(reg, "bench/head", paint(128, 128, [](draw::Painter& p, float w, float h) {
    p.circle(w / 2, h / 2, w / 2 - 6, draw::Paint(draw::Color::rgb(0xf1c7a0)));
    p.circle(w * 0.35f, h * 0.45f, 7, draw::Paint(draw::Color::rgb(0x222222)));
    p.circle(w * 0.65f, h * 0.45f, 7, draw::Paint(draw::Color::rgb(0x222222)));
  }));
  define(reg, "bench/bubble", paint(160, 120, [](draw::Painter& p, float w, float h) {
    // At 120 px high the box runs from y 4 to 100, leaving the bottom 20 px empty.
    auto path = draw::Path::roundedRect(4, 4, w - 8, h - 24, 24);
    p.fillOutlined(path, draw::Paint(draw::Color::rgb(0xffffff)), draw::Paint(draw::Color::rgb(0x444444)), 4);
  }));
  define(reg, "bench/star", paint(96, 96, [](draw::Painter& p, float w, float h) {
    p.star(w / 2, h / 2, 5, w / 2 - 4, w / 4, draw::Paint(draw::Color::rgb(0xffd43b)));
  }));
  define(reg, "bench/coin", paint(64, 64, [](draw::Painter& p, float w, float h) {
    p.circle(w / 2, h / 2, w / 2 - 3,
             draw::Paint::radial(w / 2, h / 3, w / 2, draw::Color::rgb(0xffe89a), draw::Color::rgb(0xd89b1c)));
  }));
}

// The name is resolved here, while the scene is built, so paintPictures must have run on this
// engine's registry before.
Material look(Scene& s, const char* sprite, Color tint = Color::white()) {
  return Material{.name = sprite, .sprite = s.engine().sprites().find(sprite), .color = tint};
}

SpriteRenderer& sprite(GameObject& o, const char* picture, Vec2 size, Color tint = Color::white()) {
  auto& r = o.addComponent<SpriteRenderer>();
  r.material = look(o.scene(), picture, tint);
  r.size = size;
  return r;
}

// ---------------------------------------------------------------- behaviour

// A customer-like walk: a step every frame, a short stop now and then.
class Walker : public ComponentT<Walker> {
 public:
  static constexpr const char* kTypeName = "BenchWalker";
  float speed = 1;
  float baseY = 0;

  void start() override { startCoroutine(walk()); }

 private:
  // Never finishes, so each walker keeps one sequence running. A burst is counted in frames but
  // moves by elapsed time: at 60 frames a second, 90 steps last 1.5 s and carry a walker of speed
  // 1 by 1.5 units.
  Task walk() {
    for (;;) {
      for (int i = 0; i < 90; ++i) {
        Vec3 p = transform().position();
        p.x += engine().deltaTime() * speed;
        // One wrap is enough because buildBusy gives positive speeds, so walkers leave only on the
        // right.
        if (p.x > 3.2f) p.x = -3.2f;
        // Computed from baseY and not from the current y, so the bob of 0.05 units either way
        // cannot build up into a drift.
        p.y = baseY + std::sin(static_cast<float>(engine().time()) * 10.f) / 20.f;
        transform().setPosition(p);
        co_await nextFrame();
      }
      co_await waitSeconds(0.25);
    }
  }
};

// A looping pop or fade that replays itself on completion, as the game's idle effects do.
class Pulser : public ComponentT<Pulser> {
 public:
  static constexpr const char* kTypeName = "BenchPulser";
  bool fade = false;
  float period = 0.6f;

  void start() override { play(); }

 private:
  // Builds a new tween each time and calls itself again on completion, which keeps the number of
  // active tweens steady. The callback holds a bare this, so it must not fire once the component
  // is gone.
  void play() {
    TweenPtr t = fade ? Tweens::alphaTo(gameObject(), 0.3f, period) : Tweens::scaleTo(gameObject(), {1.2f, 1.2f, 1}, period);
    t->setLoops(2, true).setEase(fade ? Ease::Linear : Ease::OutBounce);
    t->onComplete([this] { play(); });
    Tweens::play(engine(), t);
  }
};

std::string twoDigits(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", v);
  return buf;
}

// Labels that change as a match's do: a clock once a second, a counter every few frames.
class Hud : public ComponentT<Hud> {
 public:
  static constexpr const char* kTypeName = "BenchHud";
  // Filled in by buildBusy. A small label budget can leave these unset, hence the checks before
  // each write.
  Ref<UiText> clock, money;
  std::vector<Ref<UiImage>> bars;

  void update() override {
    // The cast drops the fraction: 0.5 s after loading gives 120, shown as "02 : 00", and 61.2 s
    // gives 59, shown as "00 : 59".
    int seconds = 120 - static_cast<int>(engine().timeSinceLevelLoad());
    if (seconds != lastSeconds_) {
      lastSeconds_ = seconds;
      if (auto* c = clock.get()) c->text = twoDigits(seconds / 60) + " : " + twoDigits(seconds % 60);
    }
    // Since 1000 is a multiple of 4, the amounts shown run 0, 4, 8 up to 996 and then start over.
    if (engine().frameCount() % 4 == 0)
      if (auto* m = money.get()) m->text = "$ " + std::to_string(engine().frameCount() % 1000);
    // Shifts the sine from -1..1 to the 0..1 that a fill needs; the bars share one value and take
    // about 6.3 s per cycle.
    float f = 0.5f + 0.5f * std::sin(static_cast<float>(engine().time()));
    for (auto& b : bars)
      if (auto* img = b.get()) img->fillAmount = f;
  }

 private:
  // Differs from the 120 or so of the first update, so the clock text is written at once.
  int lastSeconds_ = -1;
};

// Watches the pointer like a draggable piece: a pick test in every frame.
class Pickable : public ComponentT<Pickable> {
 public:
  static constexpr const char* kTypeName = "BenchPickable";
  int presses = 0;
  void onPointerDown() override { ++presses; }
};

// ---------------------------------------------------------------- the scene

RectTransform& widget(Scene& s, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 pos, Vec2 size) {
  auto& rt = s.create(name, &parent).addComponent<RectTransform>();
  // Both anchors sit on one point, so sizeDelta acts as the widget's own size and does not stretch
  // with the parent.
  rt.anchorMin = rt.anchorMax = anchor;
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return rt;
}

// Sprites are a shared budget, spent in the order below. The defaults give 60 tiles, 48 walkers of
// 4 sprites (192), 40 effects and 188 pieces, 480 in all. With the camera, 3 world texts, the
// canvas, 9 labels, 8 bars of two objects and the button, that makes 511 objects.
void buildBusy(Scene& s, const BusySceneSize& size) {
  // The fixed seed gives the same layout in every run. An extra draw from it shifts all the random
  // values after it, and so changes what is being measured.
  Rng rng(7);
  auto& cam = s.create("Main Camera").addComponent<Camera>();
  cam.gameObject().tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  int sprites = 0;

  // Floor tiles, far back.
  for (int y = 0; y < 10 && sprites < size.sprites; ++y)
    for (int x = 0; x < 6 && sprites < size.sprites; ++x, ++sprites) {
      GameObject& t = s.create("Tile");
      // Centres run from -2.5 to 2.5 across and -4.5 to 4.5 up, one unit apart; the size of 1.02
      // makes neighbours overlap slightly, so no seams show.
      t.transform().setPosition({-2.5f + static_cast<float>(x), -4.5f + static_cast<float>(y), 20});
      sprite(t, "bench/tile", {1.02f, 1.02f});
    }

  // Walkers: a body with a head, a bubble and an icon.
  for (int i = 0; i < size.walkers && sprites + 4 <= size.sprites; ++i, sprites += 4) {
    // The loop needs room for four sprites, so a walker is built whole or not at all.
    GameObject& w = s.create("Customer-" + std::to_string(i));
    w.tag = "customer";
    // Drawn before the position because the walker needs the same height as its baseY.
    float y = rng.range(-3.f, 4.f);
    w.transform().setPosition({rng.range(-3.f, 3.f), y, 5.f + rng.range(0.f, 2.f)});
    sprite(w, "bench/body", {0.9f, 1.2f});
    auto& walker = w.addComponent<Walker>();
    walker.speed = rng.range(0.4f, 1.2f);
    walker.baseY = y;
    GameObject& head = s.create("Head", &w);
    // Head and bubble are children, so moving the root carries them along. The small negative z
    // puts them on the camera's side of the body.
    head.transform().setLocalPosition({0, 0.75f, -0.01f});
    sprite(head, "bench/head", {0.6f, 0.6f});
    GameObject& bubble = s.create("Bubble", &w);
    bubble.transform().setLocalPosition({0.6f, 1.1f, -0.02f});
    sprite(bubble, "bench/bubble", {0.8f, 0.6f});
    // A child of the bubble, so its offset is measured from there and its z adds to the bubble's.
    GameObject& icon = s.create("Icon", &bubble);
    icon.transform().setLocalPosition({0, 0.05f, -0.01f});
    sprite(icon, "bench/bun", {0.4f, 0.25f});
  }

  // Pulsing effects.
  for (int i = 0; i < size.pulsers && sprites < size.sprites; ++i, ++sprites) {
    GameObject& p = s.create("Effect");
    p.transform().setPosition({rng.range(-2.6f, 2.6f), rng.range(-4.5f, 4.5f), 2});
    sprite(p, i % 2 ? "bench/star" : "bench/coin", {0.45f, 0.45f});
    auto& pulse = p.addComponent<Pulser>();
    // Indices 0, 3, 6 and so on fade and the rest pop: 14 against 26 with the default 40. The
    // varied periods keep the replays from falling on the same frame.
    pulse.fade = i % 3 == 0;
    pulse.period = rng.range(0.4f, 0.9f);
  }

  // Plates and pieces fill up the rest; some take presses.
  for (int i = 0; sprites < size.sprites; ++i, ++sprites) {
    // Runs until the sprite budget is used up, so a larger total adds pieces once the tiles,
    // walkers and effects have their share.
    GameObject& piece = s.create("Ingredient-" + std::to_string(i));
    piece.tag = "ingredient";
    piece.transform().setPosition({rng.range(-2.7f, 2.7f), rng.range(-4.8f, 0.f), 1.f + rng.range(0.f, 1.f)});
    sprite(piece, i % 2 ? "bench/plate" : "bench/bun", {0.7f, 0.42f}, Color{1, 1, 1, rng.range(0.7f, 1.f)});
    if (i < size.colliders) {
      // As wide and high as the sprite, so the area that takes a press matches the picture.
      piece.addComponent<BoxCollider>().size = {0.7f, 0.42f, 0.2f};
      piece.addComponent<Pickable>();
    }
  }

  // A few 3D texts in the world.
  int labels = 0;
  // World texts come out of the same label budget: the default 12 splits into 3 here and 9 on the
  // canvas.
  for (int i = 0; i < 3 && labels < size.labels; ++i, ++labels) {
    GameObject& t = s.create("Money Text");
    t.transform().setPosition({-1.5f + 1.5f * static_cast<float>(i), 2.f, 0});
    t.addComponent<TextMesh>().text = "+ $" + std::to_string(25 * (i + 1));
  }

  // The interface: labels along the top, patience bars, a button.
  GameObject& canvas = s.create("Canvas");
  canvas.addComponent<Canvas>();
  auto& hud = canvas.addComponent<Hud>();
  const char* texts[] = {"02 : 00", "$ 0", "Level 12", "Goal $ 450", "x2", "Best 1200",
                         "Tips 35", "Combo", "Day 3", "Orders 7", "Rush!", "Paused"};
  for (int i = 0; labels < size.labels; ++i, ++labels) {
    // Four to a row: label 5 is in column 1 of row 1, at x -130 and y -170.
    RectTransform& rt = widget(s, "Label", canvas, {0.5f, 1}, {-400.f + 270.f * static_cast<float>(i % 4),
                                                               -80.f - 90.f * static_cast<float>(i / 4)},
                               {260, 80});
    auto& txt = rt.gameObject().addComponent<UiText>();
    txt.text = texts[i % 12];
    txt.fontSize = 54;
    txt.outlineWidth = 4;
    // Hud drives the first two labels, whose starting texts have the form it writes. The money
    // label exists only with a budget of at least 5.
    if (i == 0) hud.clock = txt;
    if (i == 1) hud.money = txt;
  }
  for (int i = 0; i < size.bars; ++i) {
    // Eight bars run from x -420 to 420, centred on the anchor. They are interface images and do
    // not count towards the sprite budget.
    RectTransform& rt = widget(s, "Bar", canvas, {0.5f, 0}, {-420.f + 120.f * static_cast<float>(i), 160}, {100, 24});
    auto& back = rt.gameObject().addComponent<UiImage>();
    back.tint = Color{0.2f, 0.2f, 0.2f, 0.8f};
    // Four pixels smaller than the backing each way, which leaves a 2 px rim around the centred
    // fill.
    RectTransform& fill = widget(s, "Fill", rt.gameObject(), {0.5f, 0.5f}, {0, 0}, {96, 20});
    auto& img = fill.gameObject().addComponent<UiImage>();
    img.sprite = s.engine().sprites().find("bench/tile");
    // Gives the fillAmount that Hud sets in each update a direction to act in.
    img.fillMethod = FillMethod::Horizontal;
    img.tint = Color{0.3f, 0.9f, 0.3f, 1};
    hud.bars.push_back(img);
  }
  RectTransform& btn = widget(s, "PauseBtn", canvas, {1, 1}, {-90, -90}, {120, 120});
  btn.gameObject().addComponent<UiImage>().sprite = s.engine().sprites().find("bench/coin");
  btn.gameObject().addComponent<UiButton>();
}

}  // namespace

// The builder keeps its own copy of size because it runs at scene load, when the caller's object,
// perhaps the default temporary, may be gone.
void registerBusyScenes(Engine& engine, const BusySceneSize& size) {
  paintPictures(engine.sprites());
  engine.registerScene("Busy", [size](Scene& s) { buildBusy(s, size); });
}

// Reads the engine's current scene, so call it after "Busy" has loaded and its components have
// started; walkers and effects begin their sequences and tweens in start().
BusySceneCounts countBusyScene(Engine& engine) {
  BusySceneCounts c;
  Scene& s = engine.scene();
  c.objects = s.objects().size();
  c.sprites = s.findComponents<SpriteRenderer>().size();
  c.labels = s.findComponents<UiText>().size() + s.findComponents<TextMesh>().size();
  c.sequences = engine.runningSequences();
  c.tweens = engine.tweens().active();
  return c;
}

}  // namespace ss::bench
