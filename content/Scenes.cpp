// Registers the game's scenes with an engine, gives it the recipes of every
// picture and registers the match-wide statics with its automation dump.
#include "content/Scenes.h"

#include "content/ArtVersion.h"
#include "content/BackdropArt.h"
#include "content/CareerMapScene.h"
#include "content/GameScene.h"
#include "content/LobbyScene.h"
#include "content/MenuScene.h"
#include "content/SceneKit.h"
#include "content/ShopScenes.h"
#include "kit/SceneParts.h"
#include "kit/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "frontend/FrontendArt.h"
#include "frontend/InitManager.h"
#include "frontend/LobbyArt.h"
#include "frontend/TournamentLobbyScreen.h"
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
void paintAllArt(SpriteRegistry& sprites) {
  sprites.addPainter([](SpriteRegistry& reg) {
    paintBackdropArt(reg);
    paintMatchArt(reg);
    paintTutorialArt(reg);
    paintFrontendArt(reg);
    paintLobbyArt(reg);
    paintCustomerArt(reg);
    paintKitchenArt(reg);
    paintDrinksArt(reg);
    paintProgressionArt(reg);
    paintShopArt(reg);
  });
}

GameObject& screenCamera(Scene& s, Color background) {
  GameObject& cam = s.create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().background = background;
  return cam;
}

// The music player lives for the whole run: made once, by whichever scene the
// run starts in (the start-up scene, or the one an automated run jumps to),
// and kept across loads.
void ensureMusicPlayer(Scene& s) {
  if (!VoMusicPlayer::of(s.engine())) {
    GameObject& music = s.create("VoMusicPlayer");
    auto& src = music.addComponent<AudioSource>();
    src.loop = true;
    auto& player = music.addComponent<VoMusicPlayer>();
    player.settings = {.music = sound("music"), .source = &src};
  }
}

void buildStartup(Scene& s) {
  screenCamera(s, Color::hex(0xE8574A));
  s.create("InitManager").addComponent<InitManager>();
  ensureMusicPlayer(s);
}

}  // namespace

void registerGameScenes(Engine& engine) {
  engine.sprites().setArtVersion(kArtVersion);
  paintAllArt(engine.sprites());
  MainGameController::registerDump(engine);
  engine.registerScene("Startup", buildStartup);
  engine.registerScene("Menu", [](Scene& s) {
    ensureMusicPlayer(s);
    buildMenuScene(s);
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
    buildTournamentLobby(s);
  });
}

}  // namespace ss
