// The menu through its real input path: each tile to its scene once, one
// second after the tap, whatever else is tapped meanwhile; scenes not in the
// build open the coming-next card; a tile takes only a finger that went down
// on it; the tablet canvas rule; more games; Escape asks before quitting; the
// 3D back button.
#include "FrontFixture.h"
#include "screenkit/InterfaceState.h"

#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "screenkit/BackButton.h"
#include "screenkit/FrontendKit.h"
#include "screenkit/ScreenActions.h"

namespace ss::test {

TEST_F(FrontTest, EachTileLoadsItsSceneOnceASecondAfterTheTap) {
  struct Case {
    const char* tile;
    const char* scene;
    const char* mode;  // stored "gameMode", or "" when the tile stores none
  };
  const Case cases[] = {{"Button-01", "Game", "FREEPLAY"},
                        {"Button-02", "LevelSelection", "CAREER"},
                        {"Button-03", "Shop", ""},
                        {"Button-04", "BuyCoinPack", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tile);
    harness(11);
    for (const char* other : {"LevelSelection", "Shop", "BuyCoinPack"}) stubScene(other);
    h().store().setInt("IsTutorial", 1);
    h().store().setInt("TraningCompleted", 1);
    h().load("Menu");
    h().frame();
    GameObject* tile = h().scene().find(c.tile);
    ASSERT_NE(tile, nullptr);
    const float fullX = tile->transform().localScale().x;
    const int loads = h().engine().sceneLoads();
    h().press(c.tile);
    EXPECT_LT(tile->transform().localScale().x, fullX);  // pressed in
    // A new player's taps while it waits: the same tile, another tile, the
    // tutorial and tournament buttons.
    h().press(c.tile);
    h().press(std::string(c.tile) == "Button-01" ? "Button-02" : "Button-01");
    h().press("TutorialButton");
    h().press("TournamentButton");
    h().input().backPressed();  // and Escape: the change on its way is not questioned
    h().frame();
    EXPECT_FALSE(cardOpen("QuitCard"));
    h().seconds(0.8);
    EXPECT_FLOAT_EQ(tile->transform().localScale().x, fullX);  // and back out
    EXPECT_EQ(h().scene().name(), "Menu");
    h().seconds(0.15);
    EXPECT_EQ(h().scene().name(), c.scene);
    EXPECT_EQ(h().engine().sceneLoads(), loads + 1);
    if (*c.mode) {
      EXPECT_EQ(h().store().getString("gameMode"), c.mode);
      EXPECT_EQ(h().store().getInt("IsTutorial"), 0);
    } else {
      EXPECT_EQ(h().store().getInt("IsTutorial"), 1);
    }
  }
}

TEST_F(FrontTest, TheFirstTournamentTapPlaysTheTutorialOnceEvenWhenTappedTwice) {
  harness(12);
  h().load("Menu");
  h().frame();
  EXPECT_FALSE(h().exists("TutorialButton"));
  const int loads = h().engine().sceneLoads();
  h().press("TournamentButton");
  h().press("TournamentButton");
  h().press("Button-01");
  h().seconds(0.6);
  EXPECT_EQ(h().scene().name(), "Game");
  EXPECT_EQ(h().engine().sceneLoads(), loads + 1);
  EXPECT_TRUE(match().tutorial);
  EXPECT_EQ(h().store().getInt("TraningCompleted"), 1);
  h().load("Menu");
  h().frame();
  EXPECT_TRUE(h().exists("TutorialButton"));
}

// Every menu entry's screen is in the build now; one that is not (a new
// entry before its screen lands) opens the coming-next card instead.
TEST_F(FrontTest, AScreenNotInTheBuildOpensTheComingNextCard) {
  harness(13);
  h().load("Menu");
  h().frame();
  ASSERT_NE(InterfaceState::of(h().engine()).actions(), nullptr);
  EXPECT_FALSE(InterfaceState::of(h().engine()).actions()->comingNext("Shop"));  // there: nothing to say
  EXPECT_TRUE(InterfaceState::of(h().engine()).actions()->comingNext("Arcade"));
  h().frame();
  ASSERT_TRUE(cardOpen("ComingNextCard"));
  EXPECT_EQ(uiText("ComingNextCardBody"), "Arcade is on its way.");
  // The card takes the taps: the free-play tile behind it does nothing.
  h().press("Button-01");
  h().seconds(1.2);
  EXPECT_EQ(h().scene().name(), "Menu");
  h().press("ComingNextOk");
  EXPECT_FALSE(cardOpen("ComingNextCard"));
  InterfaceState::of(h().engine()).actions()->comingNext("Arcade");
  h().input().backPressed();  // Escape closes it, it does not ask to quit
  h().frame();
  h().frame();
  EXPECT_FALSE(cardOpen("ComingNextCard"));
  EXPECT_FALSE(cardOpen("QuitCard"));
  h().press("Button-01");
  h().seconds(1.1);
  EXPECT_EQ(h().scene().name(), "Game");
}

// A tile answers the finger that went down on it and lifts from it: one that
// slides off a tile, or onto one from beside it, opens nothing.
TEST_F(FrontTest, ATileTakesOnlyAFingerThatWentDownOnItAndLiftsFromIt) {
  struct Case {
    const char* what;
    bool downOnTile, upOnTile;
    const char* scene;
  };
  const Case cases[] = {{"down on it, a wobble, up on it", true, true, "Game"},
                        {"down on it, slid off", true, false, "Menu"},
                        {"down beside it, slid on", false, true, "Menu"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness(20);
    h().load("Menu");
    h().frame();
    const Vec2 tile = h().screenPointOf("Button-01");
    const Vec2 beside = h().toScreen({0, 3.1f, 0});  // over the title
    h().downAt(c.downOnTile ? tile : beside);
    h().frame();
    h().moveTo((c.downOnTile ? tile : beside) + Vec2{6, 4});
    h().frame();
    h().moveTo(c.upOnTile ? tile : beside);
    h().frame();
    h().up();
    h().frame();
    h().seconds(1.1);
    EXPECT_EQ(h().scene().name(), c.scene);
  }
}

namespace {
class TabletDevice : public Device {
 public:
  std::string modelName() const override { return "iPad13,4"; }
};
}  // namespace

TEST_F(FrontTest, TheMenuCanvasScalesByWidthOnlyOnATablet) {
  harness(14);
  h().load("Menu");
  h().frame();
  EXPECT_EQ(h().scene().find("Canvas")->getComponent<Canvas>()->matchWidthOrHeight, 1.0f);
  TabletDevice tablet;
  h().engine().setDevice(&tablet);
  h().load("Menu");
  h().frame();
  EXPECT_EQ(h().scene().find("Canvas")->getComponent<Canvas>()->matchWidthOrHeight, 0.0f);
  h().load("Game");  // nothing may keep the device past its life
  static Device plain;  // outlives the harness, which keeps the pointer
  h().engine().setDevice(&plain);
}

TEST_F(FrontTest, MoreGamesOpensTheConfiguredWebAddressOnly) {
  harness(15);
  h().load("Menu");
  h().frame();
  h().press("MoreGamesButton");
  EXPECT_EQ(h().engine().device().openedUrls(), 1);
  EXPECT_EQ(h().engine().device().lastOpenedUrl(), moreGamesUrl());
  EXPECT_EQ(std::string(moreGamesUrl()).rfind("https://", 0), 0u);
  EXPECT_EQ(h().scene().name(), "Menu");

  struct Case {
    const char* url;
    bool opens;
  };
  const Case cases[] = {{"https://example.com/games", true}, {"http://example.com", true},
                        {"file:///etc/passwd", false},      {"javascript:alert(1)", false},
                        {"https://", false},                {"https:///path", false},
                        {"https://a.example/x y", false},   {"--help", false},
                        {"HTTPS-ish://example.com", false}, {"https://a.example/\n--x", false}};
  for (const Case& c : cases) {
    Device d;
    EXPECT_EQ(d.openUrl(c.url), c.opens) << c.url;
    EXPECT_EQ(d.openedUrls(), c.opens ? 1 : 0) << c.url;
  }
}

TEST_F(FrontTest, EscapeInTheMenuAsksBeforeQuitting) {
  harness(16);
  h().load("Menu");
  h().frame();
  auto escape = [this] {
    h().input().backPressed();
    h().frame();
  };
  escape();
  ASSERT_TRUE(cardOpen("QuitCard"));
  escape();  // a second Escape takes the question back
  EXPECT_FALSE(cardOpen("QuitCard"));
  escape();
  h().press("StayButton");
  EXPECT_FALSE(cardOpen("QuitCard"));
  EXPECT_FALSE(h().engine().quitRequested());
  escape();
  h().press("QuitButton");
  EXPECT_TRUE(h().engine().quitRequested());
}

TEST_F(FrontTest, TheBackButtonGoesBackOnceOnTheFingerGoingDown) {
  harness(17);
  h().engine().registerScene("Shop", [](Scene& s) {
    GameObject& cam = s.create("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    kit::backButton(s, "Menu");
  });
  h().load("Shop");
  h().frame();
  GameObject* back = h().scene().find("BackButton");
  ASSERT_NE(back, nullptr);
  const Vec3 before = back->transform().localScale();
  const int loads = h().engine().sceneLoads();
  h().downAt(h().screenPointOf("BackButton"));
  h().frame();  // down is enough
  EXPECT_FLOAT_EQ(back->transform().localScale().x, before.x + 0.25f);
  EXPECT_FLOAT_EQ(back->transform().localScale().y, before.y);
  EXPECT_FLOAT_EQ(back->transform().localScale().z, before.z + 0.25f);
  h().up();
  h().frame();
  h().press("BackButton");  // a second tap in the 0.15 s wait
  EXPECT_FLOAT_EQ(back->transform().localScale().x, before.x + 0.25f);
  h().seconds(0.15);
  EXPECT_EQ(h().scene().name(), "Menu");
  EXPECT_EQ(h().engine().sceneLoads(), loads + 1);

  // Escape is the same as the button.
  h().load("Shop");
  h().frame();
  h().input().backPressed();
  h().seconds(0.2);
  EXPECT_EQ(h().scene().name(), "Menu");
}

TEST_F(FrontTest, TheBackButtonGrowsAwayFromZeroDepth) {
  struct Case {
    float z, grown;
  };
  for (const Case c : {Case{1, 1.25f}, Case{0, 0.25f}, Case{-2, -2.25f}}) {
    harness(18);
    GameObject& o = h().scene().create("BackButton");
    o.transform().setLocalScale({1, 1, c.z});
    BackButton::makeButtonBigger(o);
    EXPECT_FLOAT_EQ(o.transform().localScale().x, 1.25f);
    EXPECT_FLOAT_EQ(o.transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(o.transform().localScale().z, c.grown);
  }
}

}  // namespace ss::test

namespace ss::test {

// A press after a scene change must not look at the last scene's hit (its
// object is gone); AddressSanitizer catches the read.
TEST_F(FrontTest, APressAfterASceneChangeDoesNotReadTheLastScenesHit) {
  harness(19);
  h().load("Menu");
  h().frame();
  h().downAt(h().screenPointOf("Button-03"));
  h().frame();
  h().up();
  h().frame();
  h().store().setString("gameMode", "FREEPLAY");
  h().load("Game");
  h().downAt({10, 10});
  h().frame();
  h().up();
  h().frame();
  EXPECT_EQ(h().scene().name(), "Game");
}

}  // namespace ss::test
