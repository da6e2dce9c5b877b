// Registers the game's scenes, paints every picture once per process and
// registers the match-wide statics with the automation dump.
#include "content/Scenes.h"

#include "content/ArtVersion.h"
#include "content/BackdropArt.h"
#include "content/CareerMapScene.h"
#include "content/GameScene.h"
#include "content/SceneKit.h"
#include "content/ShopScenes.h"
#include "kit/SceneParts.h"
#include "kit/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "frontend/FrontendArt.h"
#include "frontend/InitManager.h"
#include "frontend/MenuController.h"
#include "frontend/TournamentLobbyScreen.h"
#include "frontend/UIController.h"
#include "match/MainGameController.h"
#include "match/MatchArt.h"
#include "presentation/Audio.h"
#include "tutorial/TutorialFinger.h"

namespace ss {

namespace {

using kit::Label;
using kit::Node;

// The pictures are defined the first time one is looked up and painted the
// first time one is drawn, at its size on screen: headless runs that never draw
// skip the cost, and a frame paints only what it shows.
void paintAllArt() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  SpriteRegistry::get().addPainter([] {
    paintBackdropArt();
    paintMatchArt();
    paintTutorialArt();
    paintFrontendArt();
    paintCustomerArt();
    paintKitchenArt();
    paintDrinksArt();
    paintProgressionArt();
    paintShopArt();
  });
}

GameObject& screenCamera(Scene& s, Color background) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = background;
  return cam;
}

GameObject& screenCanvas(Scene& s) {
  GameObject& c = s.create("Canvas");
  c.addComponent<Canvas>().matchWidthOrHeight = 0;
  c.addComponent<RectTransform>();
  return c;
}

GameObject& textButton(Scene& s, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos,
                       std::function<void()> onClick) {
  GameObject& b = kit::node(s, &parent, {.name = name, .pos = pos, .size = {640, 170}});
  kit::image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back(std::move(onClick));
  return b;
}

// The music player lives for the whole run: made once, by whichever scene the
// run starts in (the start-up scene, or the one an automated run jumps to),
// and kept across loads.
void ensureMusicPlayer(Scene& s) {
  if (!VoMusicPlayer::instance.get()) {
    GameObject& music = s.create("VoMusicPlayer");
    auto& src = music.addComponent<AudioSource>();
    src.loop = true;
    auto& player = music.addComponent<VoMusicPlayer>();
    player.main = sound("music");
    player.MainSource = &src;
  }
}

void buildStartup(Scene& s) {
  screenCamera(s, Color::hex(0xE8574A));
  s.create("InitManager").addComponent<InitManager>();
  ensureMusicPlayer(s);
}

void buildMenu(Scene& s) {
  screenCamera(s, Color::hex(0xE8574A));
  GameObject& canvas = screenCanvas(s);
  GameObject& bg = kit::node(s, &canvas, kit::fill("Background"));
  kit::image(bg, "menu/bg");
  GameObject& title = kit::node(s, &canvas, {.name = "Title", .anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .pos = {0, -150}, .size = {900, 420}});
  kit::image(title, "menu/title");

  GameObject& coins = kit::node(s, &canvas, {.name = "CoinsPill", .anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .pos = {-40, -40}, .size = {300, 100}});
  kit::image(coins, "hud/pill");
  GameObject& icon = kit::node(s, &coins, {.name = "CoinsIcon", .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {18, 2}, .size = {96, 96}});
  kit::image(icon, "icon/coin");
  GameObject& coinText = kit::node(s, &coins, {.name = "PlayerCoins", .anchorMin = {0, 0}, .anchorMax = {1, 1}, .pos = {30, 2}, .size = {-70, 0}});
  auto& coinLabel = kit::text(coinText, {.text = "0", .size = 50, .color = Color::hex(0x5A3418), .outline = 0});

  GameObject& controller = s.create("MenuController");
  controller.addComponent<AudioSource>();
  auto& ui = controller.addComponent<UIController>();
  ui.tapSfx = sound("menuClick");
  Ref<UIController> uiRef(ui);
  auto call = [uiRef](void (UIController::*op)()) {
    return [uiRef, op] {
      if (UIController* u = uiRef.get()) (u->*op)();
    };
  };
  textButton(s, canvas, "PlayButton", "menu/btn-play", {0, -60}, call(&UIController::LoadChallange));
  textButton(s, canvas, "FreePlayButton", "menu/btn-free", {0, -260}, call(&UIController::LoadFreePlay));
  GameObject& tut = textButton(s, canvas, "TutorialButton", "menu/btn-tutorial", {0, -460}, call(&UIController::LoadTutorial));

  auto& menu = controller.addComponent<MenuController>();
  menu.tapSfx = sound("menuClick");
  menu.playerCoinsUI = &coinLabel;
  menu.TutorialButton = &tut;
  menu.mainCanvas = canvas.getComponent<Canvas>();
}

void buildLobby(Scene& s) {
  screenCamera(s, Color::hex(0x3A2060));
  GameObject& canvas = screenCanvas(s);
  GameObject& bg = kit::node(s, &canvas, kit::fill("Background"));
  kit::image(bg, "menu/bg", Color{0.55f, 0.45f, 0.95f, 1});
  GameObject& card = kit::node(s, &canvas, {.name = "LobbyCard", .pos = {0, 260}, .size = {900, 700}});
  kit::image(card, "lobby/card");
  GameObject& head = kit::node(s, &card, {.name = "LobbyTitle", .pos = {0, 140}, .size = {800, 100}});
  kit::text(head, {.text = "Tournament", .size = 84, .outline = 8, .outlineColor = Color::hex(0x3A1A60)});
  GameObject& cap = kit::node(s, &card, {.name = "LastScoreCaption", .pos = {0, 20}, .size = {800, 60}});
  kit::text(cap, {.text = "Last score", .size = 44, .color = Color::hex(0x5A3418), .outline = 0});
  GameObject& last = kit::node(s, &card, {.name = "LastScore", .pos = {0, -80}, .size = {800, 120}});
  auto& lastLabel = kit::text(last, {.text = "-", .size = 100, .color = Color::hex(0xFFC531), .outline = 8, .outlineColor = Color::hex(0x6A3A0A)});
  GameObject& status = kit::node(s, &card, {.name = "LobbyStatus", .pos = {0, -200}, .size = {800, 60}});
  auto& statusLabel = kit::text(status, {.text = "", .size = 38, .color = Color::hex(0x6A3FA0), .outline = 0});

  GameObject& screen = s.create("TournamentLobby");
  auto& lobby = screen.addComponent<TournamentLobbyScreen>();
  lobby.lastScoreText = &lastLabel;
  lobby.statusText = &statusLabel;
  Ref<TournamentLobbyScreen> ref(lobby);
  textButton(s, canvas, "PlayMatchButton", "lobby/btn-play", {0, -330}, [ref] {
    if (auto* l = ref.get()) l->PlayMatch();
  });
  textButton(s, canvas, "LobbyBackButton", "lobby/btn-back", {0, -530}, [ref] {
    if (auto* l = ref.get()) l->Back();
  });
}

}  // namespace

void registerGameScenes(Engine& engine) {
  SpriteRegistry::get().setArtVersion(kArtVersion);
  paintAllArt();
  MainGameController::registerDump();
  engine.registerScene("Startup", buildStartup);
  engine.registerScene("Menu", [](Scene& s) {
    ensureMusicPlayer(s);
    buildMenu(s);
  });
  engine.registerScene("Game", [](Scene& s) {
    ensureMusicPlayer(s);
    buildGameScene(s);
  });
  engine.registerScene("LevelSelection", [](Scene& s) {
    ensureMusicPlayer(s);
    buildLevelSelection(s);
  });
  engine.registerScene("Shop", [](Scene& s) {
    ensureMusicPlayer(s);
    buildShop(s);
  });
  engine.registerScene("BuyCoinPack", [](Scene& s) {
    ensureMusicPlayer(s);
    buildCoinPacks(s);
  });
  engine.registerScene("TournamentLobby", [](Scene& s) {
    ensureMusicPlayer(s);
    buildLobby(s);
  });
}

}  // namespace ss
