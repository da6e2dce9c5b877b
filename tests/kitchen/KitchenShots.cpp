// kitchen_shots OUT_DIR [WxH]: plays a few moments in the kitchen through the
// real input path and writes what the screen shows to PNG files, for people
// to look at (a building burger, a held piece, the grill cooking and burnt,
// a brewing coffee, the bin open).
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sdl/SdlRenderBackend.h"
#include "tests/kitchen/KitchenLab.h"

using namespace ss;

namespace {

struct Shooter {
  test::KitchenLab& lab;
  sdl::SdlRenderBackend& backend;
  std::string dir;
  void shot(const std::string& name) {
    lab.engine().frame(test::GameHarness::kDt, InputState{}, true);
    std::string path = dir + "/" + name + ".png";
    if (!backend.saveScreenshot(path)) std::fprintf(stderr, "could not write %s\n", path.c_str());
    else std::printf("%s\n", path.c_str());
  }
  // A frame drawn while the finger is still held at its current place.
  void heldShot(const std::string& name) {
    lab.frame();
    lab.engine().frame(test::GameHarness::kDt, lab.engine().input(), true);
    backend.saveScreenshot(dir + "/" + name + ".png");
    std::printf("%s/%s.png\n", dir.c_str(), name.c_str());
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: kitchen_shots OUT_DIR [WxH] [autoplay-seconds]\n");
    return 2;
  }
  int w = 1080, h = 1920;
  if (argc >= 3) std::sscanf(argv[2], "%dx%d", &w, &h);
  const double autoplaySeconds = argc >= 4 ? std::atof(argv[3]) : 0;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("shots", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  {
    sdl::SdlRenderBackend backend(renderer, {.fontPath = SS_FONT_PATH, .width = w, .height = h, .presentToWindow = false});
    test::KitchenLab lab(3);
    lab.engine().runOptions().autoplay = autoplaySeconds > 0;
    lab.engine().setScreenSize(w, h);
    lab.engine().setRenderBackend(&backend);
    Shooter s{lab, backend, argv[1]};

    if (autoplaySeconds > 0) {
      lab.open(true);
      for (double t = 0; t < autoplaySeconds; t += 10) {
        lab.seconds(10);
        char name[32];
        std::snprintf(name, sizeof name, "autoplay-%03d", static_cast<int>(t + 10));
        s.shot(name);
      }
    } else {
      lab.open(true);
      s.shot("01-open");
      lab.seconds(6);
      Vec3 plate1 = lab.obj("serverPlate-1").transform().position();
      Vec3 plate2 = lab.obj("serverPlate-2").transform().position();
      Vec3 grill = lab.obj("Grill").transform().position();
      lab.dragItemTo("Ingredient-02", grill);
      lab.stack(1, {1});
      lab.stack(2, {1, 4, 5, 6, 8});
      s.shot("02-cooking");
      lab.seconds(2.5);
      lab.dragWorld(lab.obj("Ingredient-Type-02").transform().position(), plate1 - Vec3{0, 0.55f, 0});
      lab.stack(1, {3, 7});
      // A top bun held over the first plate.
      lab.downAt(lab.screenPointOf("Ingredient-10"));
      lab.frame();
      for (int i = 1; i <= 10; ++i) {
        lab.moveWorld(lerp(lab.obj("Ingredient-10").transform().position(), plate1 - Vec3{0.3f, 0.3f, 0}, i / 10.f));
        lab.frame();
      }
      s.heldShot("03-holding");
      lab.up();
      lab.frame();
      // Coffee into the machine, and a burnt patty.
      lab.dragItemTo("SideRequest-04", lab.coffeeMaker().transform().position());
      lab.dragItemTo("Ingredient-02", grill);
      lab.seconds(2);
      s.shot("04-brewing");
      lab.seconds(6.3);
      s.shot("05-burnt");
      lab.seconds(1.05);
      s.shot("06-bin-open");
      // A plate carried half transparent.
      lab.downAt(lab.screenPointOf("serverPlate-2"));
      lab.frame();
      for (int i = 1; i <= 8; ++i) {
        lab.moveWorld(lerp(plate2, plate2 + Vec3{0.3f, 1.8f, 0}, i / 8.f));
        lab.frame();
      }
      s.heldShot("07-plate-drag");
      lab.up();
      lab.frames(3);
      // The order inspection lighting a customer's trays.
      if (GameObject* c = lab.scene().findWithTag("customer")) {
        lab.downWorld(c->transform().position() + Vec3{0, 0.2f, 0});
        lab.frame();
        lab.seconds(1.4);
        s.heldShot("08-inspect");
        lab.up();
        lab.frame();
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
