// Registers the game's scenes with an engine, gives it the recipes of every
// picture and registers the match-wide statics with its automation dump.
#include "startup/Scenes.h"

#include "career/CareerMapScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "kitchen/BackdropArt.h"
#include "lobby/LobbyArt.h"
#include "lobby/LobbyScene.h"
#include "lobby/TournamentLobbyScreen.h"
#include "match/GameScene.h"
#include "match/KitchenMatch.h"
#include "match/MatchArt.h"
#include "matchmodel/SceneParts.h"
#include "menu/MenuScene.h"
#include "screenkit/ArtVersion.h"
#include "screenkit/Audio.h"
#include "menu/MenuArt.h"
#include "pause/PauseArt.h"
#include "screenkit/ScreenArt.h"
#include "settings/SettingsArt.h"
#include "screenkit/SceneKit.h"
#include "screenkit/Sounds.h"
#include "shop/ShopScenes.h"
#include "startup/StartupHandOff.h"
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
    paintScreenArt(reg);
    paintMenuArt(reg);
    paintSettingsArt(reg);
    paintPauseArt(reg);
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
  s.create("InitManager").addComponent<StartupHandOff>();
  ensureMusicPlayer(s);
}

}  // namespace

void registerGameScenes(Engine& engine) {
  engine.sprites().setArtVersion(kArtVersion);
  paintAllArt(engine.sprites());
  KitchenMatch::registerDump(engine);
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
