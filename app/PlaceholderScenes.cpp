/*
 * Builds three small scenes in code and registers their builders with the engine by name. Each
 * builder makes a camera and a canvas, then adds its own objects; pictures are painted on first
 * use and kept in the sprite registry. Control moves between scenes through Engine::loadScene: the
 * start-up scene's coroutine opens the menu, and the buttons of the menu and the kitchen lead to
 * each other. The names passed there must match those registered at the end.
 */
#include "app/PlaceholderScenes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"

namespace ss::app {

namespace {

using draw::Painter;
using DC = draw::Color;

// ---------------------------------------------------------------- pictures

SpriteId paintOnce(const std::string& name, int w, int h, void (*paint)(Painter&, float, float)) {
  // The registry doubles as a cache, so loading a scene again reuses its pictures. The name alone
  // is the key: a second call with the same name but another size or painter gets the first
  // picture. The painter is a plain function pointer, so the lambdas passed in cannot capture
  // anything.
  auto& reg = SpriteRegistry::get();
  if (SpriteId id = reg.find(name); id != kNoSprite) return id;
  draw::Image img(w, h);
  Painter p(img);
  paint(p, static_cast<float>(w), static_cast<float>(h));
  return reg.add(name, std::move(img));
}

SpriteId buttonSprite() {
  return paintOnce("placeholder/button", 480, 160, [](Painter& p, float w, float h) {
    // At 480 by 160 the body spans y 6 to 146, the same span as the gradient. The margin below
    // leaves room for the shadow, which is shifted down by 6.
    const draw::Path body = draw::Path::roundedRect(8, 6, w - 16, h - 20, 48);
    p.shadow(body, {.color = {0, 0, 0, 0.35f}, .blur = 5, .dy = 6});
    p.fillOutlined(body, draw::Paint::linear(0, 6, 0, h - 14, DC::rgb(0xffb347), DC::rgb(0xf06d2f)), DC::rgb(0x7a2e12), 6);
    p.gloss(body);
  });
}

SpriteId tileSprite() {
  return paintOnce("placeholder/tiles", 256, 256, [](Painter& p, float w, float h) {
    p.rect(0, 0, w, h, DC::rgb(0xf3e3c3));
    // Darkens only the squares (0,0) and (1,1) of a two by two grid of 128-pixel squares; the
    // other two keep the base colour.
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x)
        if ((x + y) % 2 == 0) p.rect(static_cast<float>(x) * w / 2, static_cast<float>(y) * h / 2, w / 2, h / 2, DC::rgb(0xe7cfa3));
  });
}

SpriteId counterSprite() {
  return paintOnce("placeholder/counter", 512, 160, [](Painter& p, float w, float h) {
    const draw::Path top = draw::Path::roundedRect(4, 4, w - 8, 40, 16);
    // The front starts at y 36 while the top reaches down to 44, so they overlap by 8 pixels. The
    // top is painted later and covers the seam.
    const draw::Path front = draw::Path::rect(16, 36, w - 32, h - 40);
    p.fill(front, draw::Paint::linear(0, 36, 0, h, DC::rgb(0xa0522d), DC::rgb(0x6b3418)));
    p.fillOutlined(top, DC::rgb(0xd9d9d9), DC::rgb(0x555555), 4);
    p.gloss(top, {.strength = 0.7f});
  });
}

SpriteId plateSprite() {
  return paintOnce("placeholder/plate", 256, 128, [](Painter& p, float w, float h) {
    p.shadow(draw::Path::ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 14), {.blur = 4, .dy = 5});
    // The radii are 118 by 50 for the plate, 115 by 47 for the ring and 88 by 34 for the inner
    // area. A ring 6 wide reaches 3 to either side of its path, so its outer edge meets the
    // plate's rim.
    p.ellipse(w / 2, h / 2, w / 2 - 10, h / 2 - 14, DC::rgb(0xffffff));
    p.stroke(draw::Path::ellipse(w / 2, h / 2, w / 2 - 13, h / 2 - 17), DC::rgb(0x9fb7c9), 6);
    p.ellipse(w / 2, h / 2, w / 2 - 40, h / 2 - 30, DC::rgb(0xe9f1f7));
  });
}

// ---------------------------------------------------------------- components

// Opens the menu 0.1 s after the start-up scene's first frame.
class StartupLoader : public ComponentT<StartupLoader> {
 public:
  static constexpr const char* kTypeName = "StartupLoader";
  void start() override { startCoroutine(run()); }

 private:
  // Suspends at co_await instead of blocking, so the start-up scene goes on running during the
  // wait.
  Task run() {
    co_await waitSeconds(0.1);
    Engine::get().loadScene("Menu");
  }
};

// Counts taps on the placeholder plate and gives a little hop for each.
class PlateTapper : public ComponentT<PlateTapper> {
 public:
  static constexpr const char* kTypeName = "PlateTapper";
  // Set by buildGame. A tap checks it before use, so the plate still counts and hops without a
  // label.
  Ref<UiText> label;
  int taps = 0;

  // The resting place is read once, here. Reading it at each tap would take a position in mid-hop
  // as the new base, and quick taps would make the plate climb.
  void start() override { home_ = transform().position(); }
  void onPointerDown() override {
    ++taps;
    Engine::get().haptics().lightImpact();
    if (auto* l = label.get()) l->text = "Taps: " + std::to_string(taps);
    auto hop = Tweens::chain();
    const Vec3 base = home_;
    // The plate rises 0.3 units in 0.08 s, then falls back in 0.25 s, about a third of a second in
    // all. Both targets are absolute positions based on home_, so each hop ends at the resting
    // place.
    hop->append(Tweens::moveTo(gameObject(), base + Vec3{0, 0.3f, 0}, 0.08f));
    TweenPtr fall = Tweens::moveTo(gameObject(), base, 0.25f);
    // The bounce applies to the fall alone; the rise keeps the default ease.
    fall->setEase(Ease::OutBounce);
    hop->append(fall);
    hop->bindTo(gameObject());
    Tweens::play(hop);
  }
  // Puts the tap count into the JSON, where a scripted run can compare it with the taps it sent.
  void dump(nlohmann::json& out) const override { out["taps"] = taps; }

 private:
  Vec3 home_;
};

// ---------------------------------------------------------------- builders

GameObject& makeCamera(Scene& s, Color background) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  // The objects of the scenes sit at z 2 to 8, so the camera at z -10 has them all on its positive
  // side.
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = background;
  return cam;
}

GameObject& makeCanvas(Scene& s) {
  GameObject& c = s.create("Canvas");
  c.addComponent<Canvas>();
  c.addComponent<RectTransform>();
  return c;
}

UiText& makeLabel(Scene& s, GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
                  Vec2 pos, float size) {
  GameObject& o = s.create(name, &parent);
  auto& rt = o.addComponent<RectTransform>();
  // Both anchors are the same point, so the box does not stretch with its parent and sizeDelta
  // gives its full size.
  rt.anchorAll(anchor, anchor);
  rt.anchoredPosition = pos;
  // Height and outline follow the font size: 96 gives a box 134.4 high and an outline of 7.68.
  rt.sizeDelta = {1000, size * 1.4f};
  auto& t = o.addComponent<UiText>();
  t.text = text;
  t.fontSize = size;
  t.outlineWidth = size * 0.08f;
  t.outlineColor = Color::hex(0x5a2a10);
  return t;
}

UiButton& makeButton(Scene& s, GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
                     Vec2 pos) {
  GameObject& o = s.create(name, &parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorAll(anchor, anchor);
  rt.anchoredPosition = pos;
  // The same 480 by 160 as the button picture, which keeps its proportions.
  rt.sizeDelta = {480, 160};
  o.addComponent<UiImage>().sprite = buttonSprite();
  auto& b = o.addComponent<UiButton>();
  // The label is a child of the button, so its anchor is the middle of the button and not of the
  // canvas.
  UiText& t = makeLabel(s, o, name + "-Label", text, {0.5f, 0.5f}, {0, 6}, 64);
  // Replaces the 1000-wide box from makeLabel, which would stick out of the button, with one that
  // fits inside it.
  t.gameObject().getComponent<RectTransform>()->sizeDelta = {460, 120};
  // Returned so that the caller can add its own onClick handler; the button does nothing until
  // then.
  return b;
}

void buildStartup(Scene& s) {
  makeCamera(s, Color::hex(0x2b1a12));
  s.create("Startup").addComponent<StartupLoader>();
  GameObject& canvas = makeCanvas(s);
  makeLabel(s, canvas, "Loading", "Stack & Serve", {0.5f, 0.5f}, {0, 0}, 96);
}

void buildMenu(Scene& s) {
  makeCamera(s, Color::hex(0x3d8fb8));
  GameObject& bg = s.create("Backdrop");
  auto& sr = bg.addComponent<SpriteRenderer>();
  sr.material.sprite = tileSprite();
  sr.size = {12, 12};
  sr.material.textureOffset = {0.5f, 0.5f};
  bg.transform().setPosition({0, 0, 5});
  GameObject& canvas = makeCanvas(s);
  makeLabel(s, canvas, "Title", "Stack & Serve", {0.5f, 0.75f}, {0, 0}, 120);
  UiButton& play = makeButton(s, canvas, "Btn-Play", "Play", {0.5f, 0.4f}, {0, 0});
  // The handler captures nothing and asks for the engine when clicked, so it holds no reference to
  // the scene being replaced.
  play.onClick.push_back([] { Engine::get().loadScene("Game"); });
}

void buildGame(Scene& s) {
  makeCamera(s, Color::hex(0x8fd3e8));
  GameObject& floor = s.create("Floor");
  auto& fr = floor.addComponent<SpriteRenderer>();
  fr.material.sprite = tileSprite();
  fr.size = {6, 6};
  fr.material.textureOffset = {0.25f, 0};
  // Depth sets the layers: floor at z 8, counter at 4, plate at 2, which is 18, 14 and 12 units
  // from the camera. Keep this order when moving them, or the plate may end up behind the counter.
  floor.transform().setPosition({0, 2.5f, 8});

  GameObject& counter = s.create("Counter");
  auto& cr = counter.addComponent<SpriteRenderer>();
  cr.material.sprite = counterSprite();
  cr.size = {6, 1.9f};
  counter.transform().setPosition({0, -2.2f, 4});

  GameObject& canvas = makeCanvas(s);
  makeLabel(s, canvas, "Title", "Kitchen", {0.5f, 0.92f}, {0, 0}, 88);
  UiText& taps = makeLabel(s, canvas, "TapCount", "Tap the plate", {0.5f, 0.82f}, {0, 0}, 56);
  UiButton& back = makeButton(s, canvas, "Btn-Menu", "Menu", {0.5f, 0.1f}, {0, 0});
  back.onClick.push_back([] { Engine::get().loadScene("Menu"); });

  GameObject& plate = s.create("Plate");
  plate.tag = "serverPlate";
  plate.transform().setPosition({0, -1.6f, 2});
  auto& pr = plate.addComponent<SpriteRenderer>();
  pr.material.sprite = plateSprite();
  pr.size = {2, 1};
  // The same 2 by 1 as the sprite, so the area that takes taps matches the picture; the small
  // depth only gives the box some thickness.
  plate.addComponent<BoxCollider>().size = {2, 1, 0.2f};
  // Ties the plate to the TapCount label made above, which therefore has to exist first.
  plate.addComponent<PlateTapper>().label = taps;
}

}  // namespace

// Only the builder functions are handed over here. "Startup" is also the default of
// Options::scene, so renaming it means changing both.
void registerPlaceholderScenes(Engine& engine) {
  engine.registerScene("Startup", buildStartup);
  engine.registerScene("Menu", buildMenu);
  engine.registerScene("Game", buildGame);
}

}  // namespace ss::app
