// The RenderBackend on an SDL_Renderer. Every frame is drawn into an off-screen
// target texture of the game's screen size; in a window, endFrame() then copies
// it to the window and presents. So a screenshot is exactly what the window
// shows, and a headless run (software renderer, dummy video driver) draws the
// very same picture, byte for byte the same from run to run. A window on the
// software renderer that the game fills edge to edge, in the frame's own pixel
// layout, is drawn into directly: the same bytes, without a second screen's
// worth of memory and the copy.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/ScreenFit.h"
#include "engine/render/RenderBackend.h"
#include "platform/sdl/SdlTexture.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/PictureTextures.h"
#include "platform/sdl/TextCache.h"

namespace ss::sdl {

struct RenderConfig {
  std::string fontPath;  // TrueType font for every label
  int width = 1080;      // the game's screen, in pixels
  int height = 1920;
  bool presentToWindow = false;  // copy to the renderer's window at endFrame()
  bool linearSprites = true;     // bilinear scaling of sprites and labels
  // The side bands beside a pillar-boxed game (a window wider than the game's
  // portrait shape): one flat colour, a deep warm brown.
  Color bandColor = Color::hex(0x24150E);
  // Painted pictures are kept here between runs (empty: painted every run).
  std::string pictureCache;
  // Or in this storage (a platform's own), which then takes the folder's place.
  std::shared_ptr<PictureStorage> pictureStorage;
  // Draws opaque pictures without blending, skips what opaque pictures hide
  // and skips frames that would show what is already shown. The picture is the
  // same byte for byte either way; off only to compare against.
  bool shortcuts = true;
  // Redraws (and, on the software renderer, sends to the window) only the
  // parts of a frame that changed since the last. The same bytes either way.
  bool changedPartsOnly = true;
};

class SdlRenderBackend final : public RenderBackend {
 public:
  SdlRenderBackend(SDL_Renderer* renderer, RenderConfig config);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  // False when the frame texture could not be made (nothing will be drawn).
  bool ok() const { return !targetFailed_; }
  bool hasFont() const { return texts_.hasFont(); }
  // A new screen size (window resized); the next frame draws at it, filling the window.
  void resize(int width, int height);
  // The game's area inside a window: frames draw at the area's size; the
  // window and a screenshot show them inside the window, between the bands.
  void setFit(const ScreenFit& fit);
  const ScreenFit& fit() const { return fit_; }
  int width() const { return config_.width; }
  int height() const { return config_.height; }

  void useSprites(const SpriteRegistry& sprites) override;
  void beginFrame(Color clear) override;
  void draw(const DrawItem& item) override;
  void endFrame() override;
  bool drawFrame(Color clear, const std::vector<DrawItem>& items) override;
  Vec2 measureText(const std::string& text, const TextStyle& style) override;
  Vec2 measureInk(const std::string& text, const TextStyle& style) override;
  bool saveScreenshot(const std::string& path) override;
  std::string screenshotError() const override { return lastWriteError_; }

  // Shows the last frame again (a window frame in which the game did not step).
  void present();
  // The last finished frame as the window shows it (bands included).
  draw::Image readPixels();
  uint64_t framesDrawn() const { return framesDrawn_; }
  size_t cachedTexts() const { return texts_.size(); }
  const PictureTextures& pictures() const { return pictures_; }
  // Draw items drawn and skipped as hidden so far.
  uint64_t itemsDrawn() const { return itemsDrawn_; }
  uint64_t itemsHidden() const { return itemsHidden_; }
  uint64_t framesSkipped() const { return framesSkipped_; }
  // Told of every picture drawn and the painting it was drawn from (tools and
  // tests that check how pictures are shown).
  using SpriteWatcher = std::function<void(const DrawItem&, const PictureTextures::Source&)>;
  void watchSprites(SpriteWatcher watcher) { watcher_ = std::move(watcher); }

 private:
  void makeTarget();
  // Whether this frame can be drawn straight into the window's surface.
  bool windowIsFrame();
  // Readies what the frame is drawn into (the window or the frame texture);
  // false when there is nothing to draw into.
  bool prepareFrame();
  bool hasFrame() const { return direct_ || target_ != nullptr; }
  // `exact`: a picture painted for this very draw, placed pixel for pixel (see exactPlace).
  // `stretchy`: a flat picture, whose part on screen may be drawn alone.
  void drawTextured(SDL_Texture* tex, SDL_Rect src, const DrawItem& item, Color tint, bool opaque = false,
                    bool exact = false, bool stretchy = false);
  PictureTextures::Source spriteSource(const DrawItem& item);
  void drawSprite(const DrawItem& item, const PictureTextures::Source& src);
  void drawItem(const DrawItem& item, const PictureTextures::Source* sprite);
  // Marks the items that opaque pictures drawn after them hide completely;
  // returns whether those pictures hide the whole frame (no clear needed).
  bool findHidden(const std::vector<DrawItem>& items, std::vector<PictureTextures::Source>& sources,
                  std::vector<char>& hidden);
  // The parts of the frame that differ from the one shown, as rectangles
  // that can be redrawn on their own; false when it is all to be drawn.
  bool changedParts(const std::vector<DrawItem>& items, const std::vector<PictureTextures::Source>& sources,
                    const std::vector<char>& hidden, std::vector<SDL_Rect>& parts) const;
  void remember(Color clear, const std::vector<DrawItem>& items, const std::vector<PictureTextures::Source>& sources);
  // Sends only these parts of the frame to the window (software renderer).
  void presentParts(const std::vector<SDL_Rect>& parts);
  bool sameAsShown(Color clear, const std::vector<DrawItem>& items) const;
  void drawText(const DrawItem& item);
  void drawRaw(const DrawItem& item);
  SDL_Texture* rawTexture(const std::shared_ptr<RawTexture>& raw);

  struct RawEntry {
    std::weak_ptr<RawTexture> owner;
    uint64_t version = 0;
    bool bilinear = true;
    int w = 0, h = 0;
    TexturePtr texture;
    uint64_t lastUsed = 0;
  };

  SDL_Renderer* renderer_;
  RenderConfig config_;
  ScreenFit fit_;
  TexturePtr target_;  // the frame, unless it is drawn into the window itself
  bool direct_ = false;
  bool targetFailed_ = false;
  TexturePtr white_;  // 1x1, for plain rectangles
  PictureCache cache_;
  PictureTextures pictures_;
  // Until an engine gives its pictures, sprites draw nothing.
  SpriteRegistry noSprites_;
  const SpriteRegistry* sprites_ = &noSprites_;
  TextCache texts_;
  std::map<const RawTexture*, RawEntry> raws_;
  SpriteWatcher watcher_;
  uint64_t framesDrawn_ = 0;
  uint64_t itemsDrawn_ = 0, itemsHidden_ = 0, framesSkipped_ = 0;
  bool inFrame_ = false;
  // What the target shows, when drawFrame() drew it: an identical frame is skipped.
  struct Shown {
    bool valid = false;
    Color clear;
    int width = 0, height = 0;
    uint64_t registryVersion = 0;
    std::vector<DrawItem> items;
    std::vector<uint64_t> rawVersions;
    std::vector<uint64_t> paintings;  // the painting each sprite was drawn from (0: none, or hidden)
  } shown_;
  // Parts of the window to update at the next present (empty: all of it).
  std::vector<SDL_Rect> changed_;
  // The software renderer draws straight into the window's surface, which
  // then holds the last frame presented: changed parts can be sent alone.
  bool softwareWindow_ = false;
  bool windowHoldsFrame_ = false;
  uint64_t framesPartial_ = 0;

 public:
  // Frames drawn only where they changed.
  uint64_t framesPartial() const { return framesPartial_; }

 private:
  std::string lastWriteError_;  // why the last screenshot was not written
};

}  // namespace ss::sdl
