// Screen-space interface widgets: a canvas with its scaler, rectangle
// transforms with anchors, text labels, images with fill amounts, raw images
// and buttons. Layout follows the usual anchored-rectangle rules with y up.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/TextLayout.h"

namespace ss {

struct Rect {
  float x = 0, y = 0, w = 0, h = 0;  // canvas units, y up, origin bottom-left
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// Root of an interface tree. Children with a RectTransform are laid out in it.
class Canvas : public ComponentT<Canvas> {
 public:
  static constexpr const char* kTypeName = "Canvas";
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;  // 0 width, 1 height
  int sortOrder = 0;                // canvases draw in this order after the world

  float scaleFactor() const;        // pixels per canvas unit
  Rect rect() const;                // the whole screen, in canvas units
};

class RectTransform : public ComponentT<RectTransform> {
 public:
  static constexpr const char* kTypeName = "RectTransform";
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  // The laid-out rectangle in canvas units before scaling, and the scale the
  // object and its parents apply around their pivots.
  Rect rect() const;
  Vec2 worldScale() const;
  // The drawn rectangle (scales applied), in canvas units.
  Rect drawnRect() const;
  Canvas* canvas() const;
  // Convenience for set-up code.
  void anchorAll(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
};

enum class TextAlign { Left, Center, Right };

class UiText : public ComponentT<UiText>, public Colored {
 public:
  static constexpr const char* kTypeName = "Text";
  std::string text;
  float fontSize = 48;  // canvas units
  Color textColor{1, 1, 1, 1};
  TextAlign align = TextAlign::Center;
  float outlineWidth = 0;  // canvas units
  Color outlineColor{0, 0, 0, 1};
  // How the text keeps within its box when it is longer than the box is wide.
  TextFit fit = TextFit::ShrinkThenWrap;
  // The smallest readable size (canvas units); 0: kDefaultMinScale of fontSize.
  float minFontSize = 0;
  // The room the text has, in canvas units, centred on its rectangle; an
  // axis at 0 takes the rectangle's own extent.
  Vec2 box{0, 0};
  float lineSpacing = 1.15f;  // between the centres of two lines, in font sizes

  static constexpr float kDefaultMinScale = 0.7f;

  Color color() const override { return textColor; }
  void setColor(Color c) override { textColor = c; }
  void dump(nlohmann::json& out) const override;

  // The lines to draw for an ask about this text; the last answer is kept
  // while the text and its room stay the same.
  const FittedText& fitted(const TextFitAsk& ask, const InkMeasure& ink) const;

 private:
  mutable std::string fittedText_;
  mutable TextFitAsk fittedAsk_;
  mutable FittedText fitted_;
  mutable bool hasFitted_ = false;
};

enum class FillMethod { None, Horizontal, Vertical };

class UiImage : public ComponentT<UiImage>, public Colored {
 public:
  static constexpr const char* kTypeName = "Image";
  SpriteId sprite = kNoSprite;
  Color tint{1, 1, 1, 1};
  FillMethod fillMethod = FillMethod::None;
  float fillAmount = 1;  // 0..1, from the left (or the bottom)
  // A panel's backdrop that takes every press on it while it shows, so that
  // nothing behind the panel (the world included) is reached.
  bool catchesPresses = false;

  Color color() const override { return tint; }
  void setColor(Color c) override { tint = c; }
  void dump(nlohmann::json& out) const override;
};

class UiRawImage : public ComponentT<UiRawImage>, public Colored {
 public:
  static constexpr const char* kTypeName = "RawImage";
  std::shared_ptr<RawTexture> texture;
  Color tint{1, 1, 1, 1};
  Color color() const override { return tint; }
  void setColor(Color c) override { tint = c; }
};

// Clicks when a press that began on the button is released over it.
class UiButton : public ComponentT<UiButton> {
 public:
  static constexpr const char* kTypeName = "Button";
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  float pressedScale = 0.94f;
  // The smallest area a tap finds the button in, in canvas units, centred on
  // its drawn rectangle: a thumb needs more than some pictures are wide.
  Vec2 minTapSize{0, 0};

  // Where a tap counts, in canvas units: the drawn rectangle, grown to minTapSize.
  Rect tapRect(const RectTransform& rt) const;

  void click();  // what a tap does
  bool pressed() const { return pressed_; }
  void setPressed(bool p) { pressed_ = p; }
  void dump(nlohmann::json& out) const override;

 private:
  bool pressed_ = false;
};

namespace Ui {
// Screen pixels (origin top-left) to canvas units (origin bottom-left) of a canvas.
Vec2 screenToCanvas(const Canvas& c, Vec2 screen);
// The centre of a widget on screen, in pixels.
Vec2 screenCenter(const RectTransform& rt);
}  // namespace Ui

}  // namespace ss
