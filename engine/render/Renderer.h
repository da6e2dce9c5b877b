// World-space drawing components: sprites with materials, and 3D text.
// Pictures stay upright; an object's rotation only decides which of its local
// axes span the picture (so a piece lying in its local XZ plane still shows).
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/Sprites.h"

namespace ss {

// A look: picture, colour (with alpha) and texture offset.
struct Material {
  std::string name;
  SpriteId sprite = kNoSprite;
  Color color;
  Vec2 textureOffset;
};

// Components whose colour tweens and fades can drive.
class Colored {
 public:
  virtual ~Colored() = default;
  virtual Color color() const = 0;
  virtual void setColor(Color c) = 0;
};

enum class QuadPlane { XY, XZ };

class SpriteRenderer : public ComponentT<SpriteRenderer>, public Colored {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  Material material;
  Vec2 size{1, 1};             // in the object's local units, at scale 1
  QuadPlane plane = QuadPlane::XY;
  Vec2 pivot{0.5f, 0.5f};      // picture point placed at the object's position
  Vec3 offset{};               // local offset of the picture's pivot
  int order = 0;               // breaks depth ties: higher draws later
  float depthBias = 0;         // added to the world z when sorting
  bool flipX = false;

  void setMaterial(const Material& m) { material = m; }
  Color color() const override { return material.color; }
  void setColor(Color c) override { material.color = c; }
  void dump(nlohmann::json& out) const override;
};

class TextMesh : public ComponentT<TextMesh>, public Colored {
 public:
  static constexpr const char* kTypeName = "TextMesh";
  std::string text;
  float characterSize = 0.4f;  // world units of the text height at scale 1
  Color textColor{1, 1, 1, 1};
  float outlineWidth = 0.12f;  // fraction of the height
  Color outlineColor{0.2f, 0.1f, 0.05f, 1};
  // The widest the caption may be drawn, in local units (0: no limit): a
  // longer text shrinks to it.
  float maxWidth = 0;
  int order = 0;
  float depthBias = 0;

  Color color() const override { return textColor; }
  void setColor(Color c) override { textColor = c; }
  void dump(nlohmann::json& out) const override;
};

}  // namespace ss
