// The registry's pictures as textures on one SDL renderer, each painted when a
// frame first shows it and at the pixel size it has there, so the software
// renderer copies it without scaling. A picture that an animation is about to
// enlarge (a pop-in, a pulse) is painted at the largest size the animation
// reaches before it is shown, so it is only ever drawn shrunk from a good
// painting, never stretched up from a small one. A picture later shown at
// another size for a few frames in a row (a resized window, a tween that has
// settled) is painted again at that size. Flat pictures are painted once at
// their design size and stretched. No picture is painted larger than the
// screen. The painted pixels are freed once uploaded; the disk cache, when
// given, saves painting them next time. A big picture that no frame has shown
// for a while (the countdown's numbers, a closed card) is let go while its file
// is in the disk cache, and read back at the very same size when shown again.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Sprites.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SdlTexture.h"

namespace ss::sdl {

class PictureTextures {
 public:
  // Frames a new on-screen size must hold before the picture is repainted at it.
  static constexpr int kSettleFrames = 3;
  // A picture still growing is painted this much larger than it is shown.
  static constexpr float kGrowthRoom = 1.25f;
  // A picture of at least this many bytes not shown for this many drawn frames
  // is let go (while the disk cache holds it).
  static constexpr int64_t kReleaseBytes = 1 << 20;
  static constexpr uint64_t kReleaseFrames = 120;

  struct Source {
    SDL_Texture* texture = nullptr;
    SDL_Rect rect{};      // the picture's pixels in that texture
    bool opaque = false;  // every pixel fully opaque
    uint64_t painting = 0;  // which painting: a new one for every texture made
  };
  struct Stats {
    uint64_t painted = 0;    // pictures painted by their recipes
    uint64_t fromCache = 0;  // pictures read from the disk cache
    uint64_t repainted = 0;  // of the painted or read, those replacing another size
    uint64_t released = 0;   // pictures let go for not being shown
    uint64_t restored = 0;   // of those, the ones shown (and so made) again
  };

  PictureTextures(SDL_Renderer* renderer, bool linear, const PictureCache* cache)
      : renderer_(renderer), linear_(linear), cache_(cache), maxSide_(kMaxSide) {}
  static constexpr int kMaxSide = 4096;

  // What a draw asks for: w x h screen pixels, and the largest size its
  // animation reaches (0 x 0: not growing). `wholePicture` is false for a draw
  // that shows only part of it (a fill amount): such draws never decide the
  // size a picture is painted at.
  struct Ask {
    float w = 0, h = 0;
    bool wholePicture = true;
    float reachW = 0, reachH = 0;
  };
  // The picture for such a draw.
  Source get(const SpriteRegistry& registry, SpriteId id, const Ask& ask);
  // Before a frame's draws: notes the sizes a picture not painted yet is about
  // to be shown at, so it is painted once, at the largest, whatever the order.
  void plan(const SpriteRegistry& registry, SpriteId id, const Ask& ask);
  // The screen's size: no picture is painted wider or taller than its longer side.
  void setScreen(int width, int height);
  int largestSide() const { return maxSide_; }
  // Counts the frame: pictures whose new size has settled are painted at it.
  void endFrame(const SpriteRegistry& registry);
  // A picture is waiting to settle at a new size: the next frames must be drawn
  // even if nothing else changed, or it would never be repainted.
  bool settling() const { return settling_; }
  // Drops every texture (a new renderer, or tests).
  void clear() { entries_.clear(); }
  size_t textures() const;
  const Stats& stats() const { return stats_; }

 private:
  struct Entry {
    TexturePtr texture;
    int w = 0, h = 0;
    bool opaque = false;
    uint64_t revision = 0;
    // The largest whole-picture size asked for this frame, and a new size
    // waiting to settle.
    int askW = 0, askH = 0;
    int nextW = 0, nextH = 0, nextFrames = 0;
    int planW = 0, planH = 0;  // the first paint's size, from plan()
    uint64_t grewFrame = 0;
    uint64_t painting = 0;    // the frame it was last painted larger for being shown larger
    uint64_t shownFrame = 0;  // the last frame that showed it
    bool onDisk = false;      // the disk cache holds this painting
    bool released = false;    // let go unshown: made again at w x h when next shown
  };
  // The texture of an entry that is up to date, made again if it was let go.
  void restore(const SpriteRegistry& registry, SpriteId id, Entry& e);
  void make(const SpriteRegistry& registry, SpriteId id, Entry& e, int w, int h);
  // Whole pixels painted for a span of screen pixels.
  int paintSpan(float size) const;

  SDL_Renderer* renderer_;
  bool linear_;
  const PictureCache* cache_;
  std::vector<Entry> entries_;
  bool settling_ = false;
  uint64_t frame_ = 1;
  uint64_t paintings_ = 0;
  int maxSide_;
  Stats stats_;
};

// Whole pixels a span of `size` screen pixels covers when drawn (never below 1).
int pixelSpan(float size);

}  // namespace ss::sdl
