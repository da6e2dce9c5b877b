// A render back end that draws nothing: it measures texts with the game's
// font exactly as the SDL back end does and keeps the last frame's draw list,
// so a test sees every text as the player would, where it would be.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextMeasure.h"

namespace ss::test {

class MeasuringBackend final : public RenderBackend {
 public:
  explicit MeasuringBackend(draw::Font font) : font_(std::move(font)) {}

  // Pictures drawn are painted once each, small: enough for their painting
  // code to run (and say what lettering it paints), cheap enough for tests.
  void useSprites(const SpriteRegistry& sprites) override { sprites_ = &sprites; }
  void beginFrame(Color) override { drawing_.clear(); }
  void draw(const DrawItem& item) override {
    drawing_.push_back(item);
    if (item.kind == DrawItem::Kind::Sprite && sprites_ && item.sprite != kNoSprite) {
      const uint64_t revision = sprites_->revision(item.sprite);
      if (painted_.size() <= static_cast<size_t>(item.sprite)) painted_.resize(static_cast<size_t>(item.sprite) + 1, 0);
      if (painted_[static_cast<size_t>(item.sprite)] != revision) {
        painted_[static_cast<size_t>(item.sprite)] = revision;
        if (sprites_->isRecipe(item.sprite)) sprites_->paint(item.sprite, 24, 24);
      }
    }
  }
  void endFrame() override { last_ = drawing_; }
  Vec2 measureText(const std::string& text, const TextStyle& style) override { return labelSize(font_, text, style); }
  Vec2 measureInk(const std::string& text, const TextStyle& style) override { return labelInk(font_, text, style); }
  bool saveScreenshot(const std::string&) override { return false; }

  const std::vector<DrawItem>& lastFrame() const { return last_; }

 private:
  draw::Font font_;
  const SpriteRegistry* sprites_ = nullptr;
  std::vector<uint64_t> painted_;
  std::vector<DrawItem> drawing_, last_;
};

}  // namespace ss::test
