// Every picture of every scene as a player sees it, frame by frame: a picture
// that grows on screen (a pop-in, a coin burst, a countdown number) is drawn
// from a painting at least as large as it is shown, and what is shown matches
// a painting made at that very size; flat pictures (veils) are painted small.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/sdl/SdlRenderBackend.h"
#include "screenkit/ModalCard.h"
#include "tests/app/SoftwareRendererTest.h"
#include "tests/support/GameHarness.h"

namespace ss::sdl {
namespace {

constexpr int kW = 360, kH = 640;

struct Shown {
  SpriteId sprite;
  int w, h;        // on screen
  int texW, texH;  // the painting it was drawn from
  bool operator<(const Shown& o) const {
    return std::tie(sprite, w, h, texW, texH) < std::tie(o.sprite, o.w, o.h, o.texW, o.texH);
  }
};

// The picture at w x h from a larger painting, each pixel the average of the
// painting's pixels under it (premultiplied).
draw::Image shrink(const draw::Image& from, int w, int h) {
  draw::Image out(w, h);
  const float sx = static_cast<float>(from.width()) / static_cast<float>(w);
  const float sy = static_cast<float>(from.height()) / static_cast<float>(h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int x0 = static_cast<int>(static_cast<float>(x) * sx), x1 = std::max(x0 + 1, static_cast<int>(static_cast<float>(x + 1) * sx));
      const int y0 = static_cast<int>(static_cast<float>(y) * sy), y1 = std::max(y0 + 1, static_cast<int>(static_cast<float>(y + 1) * sy));
      float r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int v = y0; v < std::min(y1, from.height()); ++v)
        for (int u = x0; u < std::min(x1, from.width()); ++u) {
          const draw::Rgba8 p = from.at(u, v);
          const float al = static_cast<float>(p.a) / 255.f;
          r += static_cast<float>(p.r) * al, g += static_cast<float>(p.g) * al, b += static_cast<float>(p.b) * al;
          a += static_cast<float>(p.a), n += 1;
        }
      const float al = a / n / 255.f;
      auto c = [&](float v) { return static_cast<uint8_t>(std::lround(al > 0 ? std::clamp(v / n / al, 0.f, 255.f) : 0.f)); };
      out.at(x, y) = {c(r), c(g), c(b), static_cast<uint8_t>(std::lround(a / n))};
    }
  return out;
}

// Mean difference of two pictures of one size, premultiplied, 0..255.
double difference(const draw::Image& a, const draw::Image& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const draw::Rgba8 p = a.at(x, y), q = b.at(x, y);
      const double pa = p.a / 255.0, qa = q.a / 255.0;
      sum += std::abs(p.r * pa - q.r * qa) + std::abs(p.g * pa - q.g * qa) + std::abs(p.b * pa - q.b * qa) +
             std::abs(static_cast<double>(p.a) - q.a);
    }
  return sum / (4.0 * a.width() * a.height());
}

class AnimatedPicturesTest : public SoftwareRendererTest {
 protected:
  void SetUp() override {
    openRenderer(kW, kH);
    if (HasFatalFailure()) return;
    backend = std::make_unique<SdlRenderBackend>(renderer.get(), RenderConfig{.fontPath = SS_FONT_PATH, .width = kW, .height = kH});
    ASSERT_TRUE(backend->ok());
  }
  // Watches every picture drawn while the game runs in the given way.
  void watch(test::GameHarness& game) {
    game.engine().setRenderBackend(backend.get());
    game.setDrawing(true);
    backend->watchSprites([this, &game](const DrawItem& d, const PictureTextures::Source& src) {
      const SpriteRegistry& reg = game.engine().sprites();
      if (!reg.isRecipe(d.sprite)) return;
      if (reg.paintedAtDesignSize(d.sprite)) {
        const SpriteRegistry::Size design = reg.designSize(d.sprite);
        flat[reg.name(d.sprite)] = std::max(flat[reg.name(d.sprite)], std::max(src.rect.w * 10000 / design.w, src.rect.h * 10000 / design.h));
        return;
      }
      // A cropped draw (a bar's fill) shows part of a picture painted whole.
      if (d.u1 - d.u0 < 0.999f || d.v1 - d.v0 < 0.999f) return;
      shown.insert({d.sprite, static_cast<int>(std::lround(d.w)), static_cast<int>(std::lround(d.h)), src.rect.w, src.rect.h});
    });
  }
  void check(test::GameHarness& game, const std::string& where) {
    const SpriteRegistry& reg = game.engine().sprites();
    std::map<SpriteId, int> compared;
    std::map<std::string, Shown> enlarged;  // the worst case of each picture
    for (const Shown& s : shown) {
      // Never enlarged: at most the rounding of a pixel.
      const int side = backend->pictures().largestSide();
      const float by = std::max(static_cast<float>(std::min(s.w, side)) / static_cast<float>(s.texW + 1),
                                static_cast<float>(std::min(s.h, side)) / static_cast<float>(s.texH + 1));
      if (by > 1.f) {
        Shown& worst = enlarged.try_emplace(reg.name(s.sprite), s).first->second;
        if (by > std::max(static_cast<float>(worst.w) / static_cast<float>(worst.texW + 1),
                          static_cast<float>(worst.h) / static_cast<float>(worst.texH + 1)))
          worst = s;
      }
    }
    for (const auto& [name, s] : enlarged)
      ADD_FAILURE() << where << ": '" << name << "' shown at " << s.w << "x" << s.h << " from a painting of " << s.texW << "x"
                    << s.texH;
    for (const Shown& s : shown) {
      const std::string name = reg.name(s.sprite);
      // What the player sees against a painting at the shown size (a few sizes of each picture).
      if (s.w < 40 || s.h < 40 || (s.w == s.texW && s.h == s.texH) || s.texW < s.w || s.texH < s.h) continue;
      if (++compared[s.sprite] > 3) continue;
      const draw::Image seen = shrink(reg.paint(s.sprite, s.texW, s.texH), s.w, s.h);
      const draw::Image reference = reg.paint(s.sprite, s.w, s.h);
      EXPECT_LT(difference(seen, reference), 20.0) << where << ": '" << name << "' at " << s.w << "x" << s.h << " from "
                                                   << s.texW << "x" << s.texH;
    }
    // Flat pictures stay at their design size, however large they are shown.
    for (const auto& [name, scale] : flat) EXPECT_EQ(scale, 10000) << where << ": '" << name << "'";
    shown.clear();
    flat.clear();
  }
  void finish(test::GameHarness& game) {
    backend->watchSprites({});
    game.engine().setRenderBackend(nullptr);
  }

  std::unique_ptr<SdlRenderBackend> backend;
  std::set<Shown> shown;
  std::map<std::string, int> flat;  // the largest painting against the design size, x10000
};

TEST_F(AnimatedPicturesTest, MenusAndShopsShowEveryPictureWell) {
  for (const char* scene : {"Startup", "Menu", "LevelSelection", "Shop", "BuyCoinPack", "TournamentLobby"}) {
    test::GameHarness game(3, kW, kH);
    watch(game);
    game.load(scene);
    game.seconds(3);
    check(game, scene);
    finish(game);
  }
}

TEST_F(AnimatedPicturesTest, AMatchShowsItsCountdownCoinsPausePanelAndScoreScreenWell) {
  test::GameHarness game(11, kW, kH);
  game.engine().runOptions().autoplay = true;
  watch(game);
  game.store().setString("gameMode", "CHALLENGE");
  game.load("Game");
  game.seconds(16);  // the countdown, the first customers, served orders and their coins
  check(game, "the match's start");

  // The bot's hands off: the pause panel and the settings card are tapped by the test.
  game.scene().destroy(*game.scene().find("Autoplayer"));
  game.input().focusLost();  // paused: the veil and the pause card
  game.seconds(1.5);
  game.press("Btn-Settings");
  ASSERT_TRUE(ModalCard::anyOpen(game.scene()));
  game.seconds(1.5);
  check(game, "the pause panel");
  game.input().focusGained();
  game.press("SettingsClose");
  game.seconds(0.5);
  game.press("Btn-Resume");
  ASSERT_GT(game.engine().timeScale(), 0.f);

  game.setDrawing(false);
  ASSERT_TRUE(game.until([&] { return game.match().finished; }, 140));
  game.setDrawing(true);
  game.seconds(6);
  check(game, "the score screen");
  finish(game);
}

}  // namespace
}  // namespace ss::sdl
