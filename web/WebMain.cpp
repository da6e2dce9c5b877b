// The browser build's entry point. The page's frame callback drives the very
// runner the desktop uses (window, sound, input, fixed 1/60 s game steps fed
// from the display's time stamps), with the browser's device, haptics and a
// store saved to IndexedDB after each commit. The few automation hooks the
// browser tests use are plain C functions the page calls.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/DesktopRunner.h"
#include "autoplay/AutoplayerBrain.h"
#include "app/Dump.h"
#include "app/Options.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "platform/tournament/FetchTournaments.h"
#include "platform/web/BrowserDevice.h"
#include "platform/web/BrowserPictureStorage.h"
#include "platform/web/StoreSync.h"

namespace {

using ss::app::DesktopRunner;
using ss::app::Options;

// The store file inside the folder the page mirrors to IndexedDB.
constexpr const char* kStorePath = "/store/prefs.sqlite";

// Everything the page's game owns, alive for as long as the page is.
struct Page {
  Options options;
  ss::web::BrowserDevice device;
  ss::web::BrowserHaptics haptics;
  std::unique_ptr<DesktopRunner> runner;
  std::string reply;  // the last string handed to the page
  bool stopped = false;  // another tab took the game over
};
Page* gPage = nullptr;

// The page passes its address's parameters as arguments: --seed N,
// --scene NAME, --autoplay, --verbose, --server URL (a tournament server:
// http or https, nothing but its origin; it is never stored, and the player's
// identity with one server is never sent to another). Anything else is logged
// and ignored, so a stray parameter in a shared link never stops the game.
Options pageOptions(int argc, char** argv) {
  Options o;
  o.fontPath = SS_FONT_PATH;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else if (a == "--seed" && hasValue) {
      const std::string_view v = argv[++i];
      uint64_t seed = 0;
      const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), seed);
      if (ec == std::errc() && end == v.data() + v.size()) o.seed = seed;
      else ss::log::warn("page: ignoring the seed '" + std::string(v) + "' (not a whole number)");
    } else if (a == "--scene" && hasValue) {
      o.scene = argv[++i];
    } else if (a == "--server" && hasValue) {
      const std::string v = argv[++i];
      if (const auto origin = ss::tournament::serverOrigin(v)) o.serverUrl = *origin;
      else ss::log::warn("page: ignoring the server '" + v + "' (not an http or https address)");
    } else {
      ss::log::warn("page: ignoring the parameter '" + std::string(a) + "'");
    }
  }
  return o;
}

void tellPage(const char* what) {
  EM_ASM({ if (Module.page) Module.page.gameSays(UTF8ToString($0)); }, what);
}

EM_BOOL onFrame(double timeMs, void*) {
  if (gPage->stopped) return EM_FALSE;
  if (gPage->runner->frame(timeMs / 1000.0)) return EM_TRUE;
  gPage->runner->finish();
  tellPage("stopped");
  return EM_FALSE;
}

ss::Engine* engine() {
  ss::app::Session* s = gPage && gPage->runner ? gPage->runner->session() : nullptr;
  return s ? &s->engine() : nullptr;
}

}  // namespace

extern "C" {

// The automation dump (the same JSON as the desktop's --dump: the watched
// match's while the watch view shows), or "" before the game runs.
EMSCRIPTEN_KEEPALIVE const char* ss_web_dump() {
  ss::app::Session* s = gPage && gPage->runner ? gPage->runner->session() : nullptr;
  ss::Engine* e = s ? &s->shownEngine() : nullptr;
  if (!e) return "";
  nlohmann::json dump = ss::automation::buildDump(*e);
  ss::automation::roundFloats(dump);
  gPage->reply = dump.dump(2);
  return gPage->reply.c_str();
}

// Writes a PNG of the last drawn frame into the page's file system; 1 on success.
EMSCRIPTEN_KEEPALIVE int ss_web_screenshot(const char* path) {
  ss::sdl::SdlRenderBackend* backend = gPage && gPage->runner ? gPage->runner->renderBackend() : nullptr;
  return backend && backend->saveScreenshot(path) ? 1 : 0;
}

// Where a tap on the named object lands, "x y" in canvas pixels (the point a
// script's press uses, moved out of the game's frame by the screen fit: on a
// page wider than the game, past the band at its left), or "" when no active
// object has that name.
EMSCRIPTEN_KEEPALIVE const char* ss_web_object_point(const char* name) {
  gPage->reply.clear();
  ss::Engine* e = engine();
  if (!e) return gPage->reply.c_str();
  ss::GameObject* obj = e->scene().find(name);
  if (!obj) obj = e->persistentScene().find(name);
  if (!obj) return gPage->reply.c_str();
  ss::Vec2 p;
  bool found = false;
  if (auto* box = obj->getComponent<ss::BoxCollider>(); box && box->enabled() && e->scene().mainCamera()) {
    ss::Vec3 mn, mx;
    box->worldBounds(mn, mx);
    p = e->scene().mainCamera()->worldToScreen((mn + mx) * 0.5f);
    found = true;
  } else if (auto* rt = obj->getComponent<ss::RectTransform>()) {
    p = ss::Ui::screenCenter(*rt);
    found = true;
  }
  if (found) {
    p = gPage->runner->session()->input().toWindow(p);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f %.2f", static_cast<double>(p.x), static_cast<double>(p.y));
    gPage->reply = buf;
  }
  return gPage->reply.c_str();
}

// The phone's back button (the page turns it into this call): the game's back
// key, as Escape is on the desktop.
// What a player would do next, for the browser tests that play with real
// touches: the autoplayer's choice, {"kind": "tap" or "drag", "from": [x, y],
// "to": [x, y], "holdFrames", "moveFrames", "what"} in canvas pixels, or ""
// when there is nothing to do now (or the game is paused).
EMSCRIPTEN_KEEPALIVE const char* ss_web_next_gesture() {
  gPage->reply.clear();
  ss::Engine* e = engine();
  if (!e || e->timeScale() == 0) return gPage->reply.c_str();
  const auto g = ss::autoplay::decide(e->scene());
  ss::Camera* cam = e->scene().mainCamera();
  if (!g || (!g->screen && !cam)) return gPage->reply.c_str();
  const auto canvasPoint = [&](ss::Vec3 p) {
    const ss::Vec2 game = g->screen ? ss::Vec2{p.x, p.y} : cam->worldToScreen(p);
    const ss::Vec2 c = gPage->runner->session()->input().toWindow(game);
    return nlohmann::json::array({c.x, c.y});
  };
  const nlohmann::json out = {{"kind", g->kind == ss::autoplay::Gesture::Kind::Drag ? "drag" : "tap"},
                              {"from", canvasPoint(g->from)},
                              {"to", canvasPoint(g->to)},
                              {"holdFrames", g->holdFrames},
                              {"moveFrames", g->moveFrames},
                              {"what", g->what}};
  gPage->reply = out.dump();
  return gPage->reply.c_str();
}

// The scene on screen ("" before the game runs): the page shows its update
// banner only outside a match ("Game").
EMSCRIPTEN_KEEPALIVE const char* ss_web_scene() {
  ss::Engine* e = engine();
  gPage->reply = e ? e->scene().name() : std::string();
  return gPage->reply.c_str();
}

// How the pictures shown so far were made: "painted fromCache" (painted by
// their recipes, or read from the pictures kept by an earlier visit).
EMSCRIPTEN_KEEPALIVE const char* ss_web_pictures() {
  ss::sdl::SdlRenderBackend* backend = gPage && gPage->runner ? gPage->runner->renderBackend() : nullptr;
  gPage->reply.clear();
  if (!backend) return gPage->reply.c_str();
  const auto& stats = backend->pictures().stats();
  gPage->reply = std::to_string(stats.painted) + " " + std::to_string(stats.fromCache);
  return gPage->reply.c_str();
}

// Another tab plays now: this one stops at its next frame, for good.
EMSCRIPTEN_KEEPALIVE void ss_web_stop() {
  if (gPage) gPage->stopped = true;
}

EMSCRIPTEN_KEEPALIVE void ss_web_back() {
  if (gPage && gPage->runner && gPage->runner->session()) gPage->runner->session()->input().backPressed();
}

}  // extern "C"

int main(int argc, char** argv) {
  gPage = new Page;  // lives as long as the page
  gPage->options = pageOptions(argc, argv);
  ss::log::setQuiet(!gPage->options.verbose);

  if (!ss::web::installStoreSync(ss::web::requestStoreSave))
    ss::log::warn("page: the store cannot save to IndexedDB after each change; it saves on leaving the page");

  // SDL's keys come from the canvas, which never takes focus: SDL would cancel
  // every key of the whole page (the browser's own reload and zoom keys too),
  // and the game needs only its back key, which the page hands over through
  // ss_web_back from Escape and the phone's back button alike.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  gPage->runner = std::make_unique<DesktopRunner>(
      gPage->options, ss::app::WindowPlatform{.device = &gPage->device,
                                              .haptics = &gPage->haptics,
                                              .storePath = std::string(kStorePath),
                                              .waitWhenIdle = false,
                                              .escapeQuits = false,
                                              .keepPictures = false,
                                              .pictureStorage = std::make_shared<ss::web::BrowserPictureStorage>(),
                                              .firstFrameDrawn = [] { tellPage("first-frame"); },
                                              .sceneFirstDrawn = [](const std::string& scene) {
                                                tellPage(("scene-drawn:" + scene).c_str());
                                              }});
  std::string error;
  int code = 0;
  if (!gPage->runner->start(error, code)) {
    ss::log::error("the game could not start: " + error);
    EM_ASM({ if (Module.page) Module.page.fail(UTF8ToString($0)); }, error.c_str());
    return code;
  }
  // After the store was opened (and perhaps created or set aside): save that too.
  ss::web::requestStoreSave();
  tellPage("started");
  emscripten_request_animation_frame_loop(onFrame, nullptr);
  return 0;  // the runtime stays alive: the frame callback goes on
}
