// A test fixture for drawing tests: SDL's dummy video driver, started once per
// suite, and a hidden window of the test's size with a software renderer that
// can draw into textures, as headless runs draw.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/SdlContext.h"

namespace ss::sdl {

class SoftwareRendererTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    sdl = new app::SdlSystem(SDL_INIT_VIDEO);
    ASSERT_TRUE(sdl->ok()) << SDL_GetError();
  }
  static void TearDownTestSuite() {
    delete sdl;
    sdl = nullptr;
  }
  // Opens the window and its renderer; call it from SetUp.
  void openRenderer(int w, int h) {
    window.reset(SDL_CreateWindow("test", 0, 0, w, h, SDL_WINDOW_HIDDEN));
    ASSERT_TRUE(window) << SDL_GetError();
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    ASSERT_TRUE(renderer) << SDL_GetError();
  }

  static inline app::SdlSystem* sdl = nullptr;
  app::WindowPtr window;
  app::RendererPtr renderer;
};

}  // namespace ss::sdl
