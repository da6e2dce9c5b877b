// Small builders for scene set-up code: interface nodes with anchors, images
// and labels, and world sprites, each from a plain description.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Ui.h"
#include "matchmodel/KitchenLayout.h"

namespace ss::kit {

struct Node {
  std::string name;
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 pos{};
  Vec2 size{100, 100};
};

inline GameObject& node(Scene& s, GameObject* parent, const Node& n) {
  GameObject& o = s.create(n.name, parent);
  auto& rt = o.addComponent<RectTransform>();
  rt.anchorMin = n.anchorMin;
  rt.anchorMax = n.anchorMax;
  rt.pivot = n.pivot;
  rt.anchoredPosition = n.pos;
  rt.sizeDelta = n.size;
  return o;
}

inline UiImage& image(GameObject& o, const std::string& sprite, Color tint = {1, 1, 1, 1}) {
  auto& img = o.addComponent<UiImage>();
  img.sprite = sprite.empty() ? kNoSprite : o.scene().engine().sprites().find(sprite);
  img.tint = tint;
  return img;
}

struct Label {
  std::string text;
  float size = 48;
  Color color{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  float outline = 5;
  Color outlineColor = Color::hex(0x3A1E0C);
};

inline UiText& text(GameObject& o, const Label& l) {
  auto& t = o.addComponent<UiText>();
  t.text = l.text;
  t.fontSize = l.size;
  t.textColor = l.color;
  t.align = l.align;
  t.outlineWidth = l.outline;
  t.outlineColor = l.outlineColor;
  return t;
}

// A full-stretch child (fills its parent).
inline Node fill(const std::string& name) { return Node{.name = name, .anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {0, 0}}; }

struct Sprite {
  std::string name;
  std::string sprite;
  Vec3 pos{};
  Vec2 size{1, 1};
  int order = 0;
  Color color{1, 1, 1, 1};
};

inline GameObject& sprite(Scene& s, GameObject* parent, const Sprite& d) {
  GameObject& o = s.create(d.name, parent);
  o.transform().setLocalPosition(d.pos);
  auto& r = o.addComponent<SpriteRenderer>();
  r.material = Material{.name = d.sprite, .sprite = s.engine().sprites().find(d.sprite), .color = d.color};
  r.size = d.size;
  r.order = d.order;
  return o;
}

// A ray-tested round button in the world; a small one is tapped in a larger
// area, at least a thumb wide on a phone.
inline GameObject& worldButton(Scene& s, GameObject* parent, const std::string& name, const std::string& picture, Vec3 pos,
                               float size) {
  GameObject& b = sprite(s, parent, {.name = name, .sprite = picture, .pos = pos, .size = {size, size}, .order = 5});
  const float tap = std::max(size, layout::kMinTapWorld);
  b.addComponent<BoxCollider>().size = {tap, tap, 0.2f};
  return b;
}

// A line of text in the world, drawn over the sprites of its panel.
inline TextMesh& worldText(Scene& s, GameObject* parent, const std::string& name, const std::string& text, Vec3 pos, float size,
                           Color outline) {
  GameObject& o = s.create(name, parent);
  o.transform().setLocalPosition(pos);
  auto& t = o.addComponent<TextMesh>();
  t.text = text;
  t.characterSize = size;
  t.outlineColor = outline;
  t.order = 6;
  return t;
}

}  // namespace ss::kit
