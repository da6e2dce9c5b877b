// The small effects: heartbeat, rising money text, blinking image, scrolling
// texture, gradient background, self-removal and the coin burst's timing.
#include <gtest/gtest.h>

#include "CustomerLab.h"
#include "engine/draw/Color.h"
#include "engine/ui/Ui.h"
#include "screenkit/Effects.h"

namespace ss::test {
namespace {

TEST(Effects, HeartbeatPulsesAndReArms) {
  for (const float intensity : {1.0f, 1.2f}) {
    SCOPED_TRACE(intensity);
    CustomerLab lab;
    lab.load();
    GameObject& o = lab.scene().create("Pulse");
    auto& hb = o.addComponent<HeartBeatAnimationEffect>();
    hb.settings.intensity = intensity;
    float top = 0;
    int arms = 0;
    bool wasArmed = false;
    for (int i = 0; i < 300; ++i) {
      lab.frame();
      top = std::max(top, o.transform().localScale().x);
      // Counts the change from unarmed to armed, so an armed state lasting many frames counts
      // once.
      if (hb.armed() && !wasArmed) ++arms;
      wasArmed = hb.armed();
    }
    EXPECT_NEAR(top, intensity, 1e-4);
    // The 300 frames are 5 s, room for five full beats.
    EXPECT_GE(arms, 5) << "about one beat every 0.9 s";
    EXPECT_LE(o.transform().localScale().x, intensity + 1e-4);
  }
}

TEST(Effects, RisingTextGrowsDriftsAndGoes) {
  struct Case {
    float startScale;
    int lifeFrames;  // growth frames, then a one-second drift
  };
  // A start at 1 or above skips the growth and leaves the 60 frames of drift; 0.1 adds 20 frames
  // of growth.
  for (const Case& k : {Case{0.1f, 20 + 60}, Case{1.0f, 60}, Case{1.5f, 60}}) {
    SCOPED_TRACE(k.startScale);
    CustomerLab lab;
    lab.load();
    GameObject& t = lab.scene().instantiate(*lab.fx.money3dText.get(), Vec3{0, 1, 0});
    t.transform().setLocalScale({k.startScale, k.startScale, 1});
    // A Ref turns null when its object is destroyed, where t would dangle; t is not used after the
    // wait below.
    Ref<GameObject> ref(&t);
    t.getComponent<RisingMoneyText>()->setText("$42");
    lab.frame();
    EXPECT_EQ(t.getComponent<TextMesh>()->text, "$42");
    const int life = lab.framesUntil([&] { return ref.get() == nullptr; }, 5);
    // One frame ran before the count began, which the tolerance takes in. A text that never goes
    // gives -1 and fails here.
    EXPECT_NEAR(life, k.lifeFrames, 2);
  }
}

TEST(Effects, FadeBlinksForever) {
  CustomerLab lab;
  lab.load();
  GameObject& o = lab.scene().create("Blink");
  auto& r = o.addComponent<SpriteRenderer>();
  auto& f = o.addComponent<Fade>();
  f.settings.image = &o;
  f.awake();  // the image is set after creation here; the scene sets it before
  lab.seconds(1.01);
  // A full blink takes 2 s: clear at 1 s, opaque at 2 s, clear again at 3 s.
  EXPECT_NEAR(r.color().a, 0.f, 0.03f);
  lab.seconds(1.0);
  EXPECT_NEAR(r.color().a, 1.f, 0.03f);
  lab.seconds(1.0);
  EXPECT_NEAR(r.color().a, 0.f, 0.03f);
}

TEST(Effects, TextureScrollsAlongVOnly) {
  CustomerLab lab;
  lab.load();
  GameObject& o = lab.scene().create("Scroll");
  auto& r = o.addComponent<SpriteRenderer>();
  auto& s = o.addComponent<TextureScroller>();
  lab.seconds(2);
  // That is 5 per second at the default speed, and the offset is not wrapped back into 0 to 1.
  EXPECT_NEAR(r.material.textureOffset.y, 10.f, 0.1f);
  EXPECT_EQ(r.material.textureOffset.x, 0);
  s.settings.speed = 0;
  const float frozen = r.material.textureOffset.y;
  lab.seconds(1);
  // At speed 0 the offset stays where it was; computed as speed times elapsed time it would jump
  // to 0.
  EXPECT_EQ(r.material.textureOffset.y, frozen);
}

TEST(Effects, GradientHasBottomAndTopPixels) {
  CustomerLab lab;
  lab.load();
  GameObject& o = lab.scene().create("Backdrop");
  auto& raw = o.addComponent<UiRawImage>();
  auto& g = o.addComponent<GradientBackground>();
  g.settings.image = &raw;
  // No frame runs before the checks, so setColors has to fill the texture during the call.
  g.setColors({1, 0, 0, 1}, {0, 0, 1, 1});
  ASSERT_NE(raw.texture, nullptr);
  const draw::Image& img = raw.texture->image;
  ASSERT_EQ(img.width(), 1);
  ASSERT_EQ(img.height(), 2);
  // Row 0 is the top, so the first colour passed ends up in row 1.
  EXPECT_EQ(img.at(0, 1), (draw::Rgba8{255, 0, 0, 255})) << "bottom";
  EXPECT_EQ(img.at(0, 0), (draw::Rgba8{0, 0, 255, 255})) << "top";
  // Bilinear filtering turns the two pixels into a gradient; clamping keeps top and bottom from
  // blending into each other at the edges.
  EXPECT_TRUE(raw.texture->clampWrap);
  EXPECT_TRUE(raw.texture->bilinear);
}

TEST(Effects, FastDestroyRemovesItsObject) {
  CustomerLab lab;
  lab.load();
  GameObject& o = lab.scene().create("Puff");
  o.addComponent<FastDestroy>().settings.delay = 0.5f;
  Ref<GameObject> ref(&o);
  const int life = lab.framesUntil([&] { return ref.get() == nullptr; }, 2);
  EXPECT_NEAR(life, 31, 1);
}

TEST(Effects, CoinBurstTimingTargetAndSound) {
  CustomerLab lab;
  lab.load();
  // The coins fly to the object tagged as the coin target, whatever else is named like one.
  lab.scene().create("CoinTarget").transform().setPosition({-2, -3, 0});
  GameObject& target = lab.scene().create("CoinCounter");
  target.tag = "DummyCoinCollectionTarget";
  target.transform().setPosition({1.5f, 5.5f, 0});
  auto* reward = lab.fx.coinsGfx->getComponent<CoinReward>();
  // Set on the template before instantiate, so that the burst made from it has 5 coins.
  reward->settings.coins = 5;
  GameObject& burst = lab.scene().instantiate(*lab.fx.coinsGfx.get(), Vec3{0, 2.5f, -0.6f});
  Ref<GameObject> ref(&burst);
  const int sounds = lab.sfxSource().oneShots();
  // Flights start at 1.2, 1.4 ... 2.0 s and take about 0.36 s; the burst goes at 3.0 s.
  lab.seconds(1.3);
  // The first coin has been flying since 1.2 s and lands at about 1.56 s, so the sound belongs to
  // the landing. By 1.6 s one has landed; by 2.4 s all five have, the last at about 2.36 s.
  EXPECT_EQ(lab.sfxSource().oneShots(), sounds);
  lab.seconds(0.3);
  EXPECT_EQ(lab.sfxSource().oneShots() - sounds, 1);
  lab.seconds(0.8);
  EXPECT_EQ(lab.sfxSource().oneShots() - sounds, 5) << "one sound per landing coin";
  ASSERT_NE(ref.get(), nullptr);
  for (GameObject* coin : burst.transform().children()) {
    EXPECT_NEAR(coin->transform().position().x, 1.5f, 1e-3);
    EXPECT_NEAR(coin->transform().position().y, 5.5f, 1e-3);
  }
  const int gone = lab.framesUntil([&] { return ref.get() == nullptr; }, 2);
  // 1.3 + 0.3 + 0.8 = 2.4 s have passed, so 0.6 s, or 36 frames, remain.
  EXPECT_NEAR(gone, 36, 1);  // 3.0 s after creation
}

}  // namespace
}  // namespace ss::test
