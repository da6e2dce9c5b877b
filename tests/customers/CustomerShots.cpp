// customer_shots OUT_DIR [WxH] [SEED]: the real kitchen with four seated
// customers, one in each mood (again at the top of their bob), and a payment
// with its money text, coins and celebration, written to PNG files to look at.
#include <SDL2/SDL.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "customers/Customer.h"
#include "match/KitchenMatch.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "tests/customers/CustomerProbe.h"
#include "tests/support/GameHarness.h"

using namespace ss;

namespace {

struct Shooter {
  test::GameHarness& game;
  sdl::SdlRenderBackend& backend;
  std::string dir;
  void shot(const std::string& name) {
    game.engine().frame(test::GameHarness::kDt, InputState{}, true);
    const std::string path = dir + "/" + name + ".png";
    if (backend.saveScreenshot(path)) std::printf("%s\n", path.c_str());
    else std::fprintf(stderr, "could not write %s\n", path.c_str());
  }
};

Customer& seat(KitchenMatch& mgc, int templateIndex, int seatIndex) {
  return *mgc.seatCustomer(*mgc.settings.customers[static_cast<size_t>(templateIndex)].get(), seatIndex);
}

// Holds a mood for the picture: a leaving customer keeps its mood.
void holdMood(Customer& c, int mood) {
  CustomerProbe::leaving(c) = true;
  CustomerProbe::mood(c) = mood;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: customer_shots OUT_DIR [WxH] [SEED]\n");
    return 2;
  }
  int w = 1080, h = 1920;
  if (argc >= 3) std::sscanf(argv[2], "%dx%d", &w, &h);
  const uint64_t seed = argc >= 4 ? std::strtoull(argv[3], nullptr, 10) : 3;
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("shots", 0, 0, w, h, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  {
    sdl::SdlRenderBackend backend(renderer, {.fontPath = SS_FONT_PATH, .width = w, .height = h, .presentToWindow = false});
    test::GameHarness game(seed, w, h);
    game.engine().setRenderBackend(&backend);
    game.load("Game");
    Shooter s{game, backend, argv[1]};
    game.seconds(3.7);  // past the start countdown
    auto* mgc = game.scene().findWithTag("GameController")->getComponent<KitchenMatch>();
    mgc->setEnabled(false);  // no customers but ours
    for (GameObject* c : game.scene().findAllWithTag("customer")) game.scene().destroy(*c);
    for (int i = 0; i < mgc->seatCount(); ++i) mgc->setSeatFree(i, true);
    game.frame();

    Customer& calm = seat(*mgc, 0, 0);
    Customer& impatient = seat(*mgc, 2, 1);
    Customer& happy = seat(*mgc, 4, 2);
    Customer& angry = seat(*mgc, 8, 3);
    game.seconds(3);
    CustomerProbe::patienceLeft(impatient) = impatient.settings.patience * 0.2f;
    holdMood(happy, 2);
    holdMood(angry, 3);
    game.frame();
    s.shot("moods");
    // The same four at the top of their walking bob, where a seated customer may
    // stop: the bubbles must still clear the top bar and the pause button.
    for (Customer* c : {&calm, &impatient, &happy, &angry}) {
      Vec3 p = c->transform().position();
      p.y = CustomerProbe::madeAtPosition(*c).y + c->settings.walkHeight + 1.f / c->settings.bobDivisor;
      c->transform().setPosition(p);
    }
    s.shot("moods-bob-high");

    // The specials and the rest of the regulars, calm, in two rounds.
    for (int round = 0; round < 3; ++round) {
      for (GameObject* c : game.scene().findAllWithTag("customer")) game.scene().destroy(*c);
      game.frame();
      for (int i = 0; i < mgc->seatCount(); ++i) mgc->setSeatFree(i, true);
      for (int k = 0; k < 4; ++k) {
        const int t = round * 4 + k;
        if (t < static_cast<int>(mgc->settings.customers.size())) seat(*mgc, t, k);
      }
      game.seconds(3);
      s.shot("cast-" + std::to_string(round + 1));
    }

    // A payment: money text, coins, celebration.
    for (GameObject* c : game.scene().findAllWithTag("customer")) game.scene().destroy(*c);
    game.frame();
    for (int i = 0; i < mgc->seatCount(); ++i) mgc->setSeatFree(i, true);
    Customer& payer = seat(*mgc, 1, 1);
    seat(*mgc, 5, 2);
    game.seconds(3);
    CustomerProbe::productServed(payer) = true;
    CustomerProbe::drinkServed(payer) = true;
    game.seconds(0.45);
    s.shot("paid-0.45s");
    game.seconds(0.8);
    s.shot("paid-1.25s");
    game.seconds(0.6);
    s.shot("paid-1.85s");
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
