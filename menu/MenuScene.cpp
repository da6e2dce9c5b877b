// Assembles the menu: a world backdrop and title, the four ray-tested 3D
// tiles ("Button-01" free play, "Button-02" career, "Button-03" shop,
// "Button-04" coin packs), and interface buttons for the tournament, the
// tutorial replay, the settings card and more games, with the coin balance.
// The menu canvas scales with the screen's height, as the world does, so the
// interface and the tiles keep their places from a tall phone to a 3:4 tablet.
#include "menu/MenuScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "menu/MenuScreen.h"
#include "screenkit/FrontendKit.h"
#include "settings/LanguageCard.h"
#include "settings/SettingsCard.h"
#include "screenkit/ModalCard.h"
#include "screenkit/SceneKit.h"
#include "screenkit/ScreenActions.h"
#include "screenkit/Sounds.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

// The menu's world: 5.05 units above and below the centre; a screen narrower
// than 9:16 widens the view so the tiles still fit across.
class MenuCameraFit : public ComponentT<MenuCameraFit> {
 public:
  static constexpr const char* kTypeName = "MenuCameraFit";
  static constexpr float kHalfHeight = 5.05f;
  // This is 5.05 * 9 / 16, rounded. The tiles reach 1.3 + 1.21 = 2.51 units from the centre, which
  // leaves about 0.33 at each side.
  static constexpr float kMinHalfWidth = 2.84f;
  void awake() override { fit(); }
  // Fitting again every frame lets the view follow a change of the screen's size.
  void lateUpdate() override { fit(); }

 private:
  void fit() {
    if (auto* cam = gameObject().getComponent<Camera>()) {
      // Both floors keep the divisions valid while the screen has no height or no width yet.
      const float aspect = static_cast<float>(engine().screenWidth()) / static_cast<float>(std::max(1, engine().screenHeight()));
      // The larger need wins. At 1080 by 1920 the width asks for 5.049, so 5.05 stays; at 1080 by
      // 2400 the aspect is 0.45 and the half height grows to about 6.31.
      cam->orthographicSize = std::max(kHalfHeight, kMinHalfWidth / std::max(aspect, 0.01f));
    }
  }
};

// Makes one tile: a sprite and a box for the pointer's ray to hit. No action is attached here, so
// a tile is told apart by its name; keep the names when moving tiles.
GameObject& tile(Scene& s, const std::string& name, const std::string& sprite, Vec2 pos) {
  constexpr Vec2 kSize{2.42f, 1.79f};
  GameObject& b = kit::sprite(s, nullptr, {.name = name, .sprite = sprite, .pos = {pos.x, pos.y, 0}, .size = kSize, .order = 2});
  // The box is a little smaller than the picture, about 2.32 by 1.65, so touches on the rim do not
  // count and neighbours stay some 0.28 units apart.
  b.addComponent<BoxCollider>().size = {kSize.x * 0.96f, kSize.y * 0.92f, 0.3f};
  return b;
}

// Returns the button so that the caller can hand it on, as is done with the tutorial and
// more-games buttons.
GameObject& uiButton(Scene& s, GameObject& parent, const kit::Node& n, const std::string& sprite, std::function<void()> onClick) {
  GameObject& b = kit::node(s, &parent, n);
  kit::image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back(std::move(onClick));
  return b;
}

}  // namespace

// Builds in order of need: the controller's ScreenActions exists before the buttons that call it,
// the cards before the button that opens one, and MenuScreen gets its settings once everything
// they point at has been made.
void buildMenuScene(Scene& s) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = Color::hex(0xE8574A);
  cam.addComponent<MenuCameraFit>();

  // ---- world: backdrop, title, tiles
  kit::sprite(s, nullptr, {.name = "MenuBackdrop", .sprite = "menu/bg", .pos = {0, 0, 5}, .size = {7.62f, 10.16f}});
  // Larger z is farther away: the backdrop stands at 5, the title at 1 and the tiles at 0. The
  // size keeps the proportions of the 900 by 420 picture.
  kit::sprite(s, nullptr, {.name = "Title", .sprite = "menu/title", .pos = {0, 3.1f, 1}, .size = {4.74f, 2.21f}, .order = 1});
  tile(s, "Button-01", "menu/tile-free", {-1.3f, -0.25f});
  tile(s, "Button-02", "menu/tile-career", {1.3f, -0.25f});
  tile(s, "Button-03", "menu/tile-shop", {-1.3f, -2.2f});
  tile(s, "Button-04", "menu/tile-coins", {1.3f, -2.2f});

  // ---- interface
  GameObject& canvasObj = s.create("Canvas");
  auto& canvas = canvasObj.addComponent<Canvas>();
  canvas.matchWidthOrHeight = 1;
  canvasObj.addComponent<RectTransform>();

  GameObject& coins = kit::node(s, &canvasObj, {.name = "CoinsPill", .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .pos = {-36, -40}, .size = {300, 100}});
  kit::image(coins, "hud/pill");
  GameObject& icon = kit::node(s, &coins, {.name = "CoinsIcon", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {18, 2}, .size = {96, 96}});
  kit::image(icon, "icon/coin");
  // The anchors span the whole pill, so the size is a difference from the pill's: 300 - 70 = 230
  // wide. With the shift to the right, that leaves room for the coin.
  GameObject& coinText = kit::node(s, &coins, {.name = "PlayerCoins", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {30, 2}, .size = {-70, 0}});
  auto& coinLabel = kit::text(coinText, {.text = "0", .size = 50, .color = Color::hex(0x5A3418), .outline = 0});

  GameObject& controller = s.create("MenuController");
  controller.addComponent<AudioSource>();
  auto& ui = controller.addComponent<ScreenActions>();
  ui.settings.tapSound = sound("menuClick");
  Ref<ScreenActions> uiRef(ui);
  // Turns a ScreenActions method into a click handler. The handler outlives this function, so it
  // holds its own copy of the Ref and looks the component up at each press; once that is gone, a
  // press does nothing.
  auto call = [uiRef](void (ScreenActions::*op)()) {
    return [uiRef, op] {
      if (ScreenActions* u = uiRef.get()) (u->*op)();
    };
  };

  // Cards over the menu.
  GameObject& cards = kit::cardCanvas(s);
  ModalCard& settings = settingsCard(s, cards);
  kit::addLanguageChoice(s, cards, settings);
  ModalCard& comingNext = kit::messageCard(
      s, cards, {.name = "ComingNextCard", .title = tr("Coming Next!"), .body = "", .buttons = {{.name = "ComingNextOk", .sprite = "card/btn-ok"}}});
  ui.settings.comingNextCard = &comingNext;
  // QuitButton only asks the engine to quit, and closesCard = false leaves the card up after the
  // press. StayButton has no action of its own.
  ModalCard& quit = kit::messageCard(s, cards,
                                     {.name = "QuitCard",
                                      .title = tr("Quit the game?"),
                                      .body = tr("Your coins and progress are kept."),
                                      .buttons = {{.name = "QuitButton", .sprite = "card/btn-quit", .onClick = [&engine = s.engine()] { engine.requestQuit(); }, .closesCard = false},
                                                  {.name = "StayButton", .sprite = "card/btn-stay"}}});
  auto& menu = controller.addComponent<MenuScreen>();

  // The click handler holds a Ref for the same reason as the actions above: it checks that the
  // card still exists before opening it.
  Ref<ModalCard> settingsRef(settings);
  uiButton(s, canvasObj, {.name = "SettingsButton", .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .pos = {36, -30}, .size = {120, 120}},
           "menu/btn-settings", [settingsRef] {
             if (ModalCard* m = settingsRef.get()) m->open();
           });
  uiButton(s, canvasObj, {.name = "TournamentButton", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pos = {0, -705}, .size = {820, 210}},
           "menu/btn-tournament", call(&ScreenActions::openTournament));
  // This button and the next sit at -225 and 225, each 420 wide, which leaves 30 units between
  // them.
  GameObject& tut = uiButton(s, canvasObj, {.name = "TutorialButton", .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pos = {-225, 150}, .size = {420, 150}},
                             "menu/btn-tutorial", call(&ScreenActions::startTutorial));
  GameObject& more = uiButton(s, canvasObj, {.name = "MoreGamesButton", .anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pos = {225, 150}, .size = {420, 150}},
           "menu/btn-more", call(&ScreenActions::openMoreGames));

  // These are plain pointers to objects of this same scene. A button or label that is removed or
  // replaced above must be changed here too.
  menu.settings = {.tapSound = sound("menuClick"), .balanceLabel = &coinLabel, .tutorialButton = &tut,
                   .besideTutorial = more.getComponent<RectTransform>(), .canvas = &canvas, .quitCard = &quit};
  // Comes last, when the settings card has its language choice and the menu around it is complete.
  kit::reopenAfterLanguageSwitch(s.engine(), settings);
}

}  // namespace ss
