// A render back end that draws nothing: it measures texts with the game's
// font exactly as the SDL back end does and keeps the last frame's draw list,
// so a test sees every text as the player would, where it would be.
#pragma once

#include <string>
#include <vector>

#include "engine/draw/Font.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextMeasure.h"

namespace ss::test {

class MeasuringBackend final : public RenderBackend {
 public:
  explicit MeasuringBackend(draw::Font font) : font_(std::move(font)) {}

  void useSprites(const SpriteRegistry&) override {}
  void beginFrame(Color) override { drawing_.clear(); }
  void draw(const DrawItem& item) override { drawing_.push_back(item); }
  void endFrame() override { last_ = drawing_; }
  Vec2 measureText(const std::string& text, const TextStyle& style) override { return labelSize(font_, text, style); }
  Vec2 measureInk(const std::string& text, const TextStyle& style) override { return labelInk(font_, text, style); }
  bool saveScreenshot(const std::string&) override { return false; }

  const std::vector<DrawItem>& lastFrame() const { return last_; }

 private:
  draw::Font font_;
  std::vector<DrawItem> drawing_, last_;
};

}  // namespace ss::test
