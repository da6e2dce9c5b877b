// SDL, loaded the first time the game calls it rather than when the process
// starts. SDL brings some fifty libraries with it (X11, Wayland, the sound
// servers, their codecs), and loading and binding them is most of what a run
// that never opens a window or a sound device spends before its first line of
// work: `--verify` re-runs a match without SDL at all.
//
// stack-serve links this file instead of libSDL2; tests and benchmarks link
// libSDL2 itself. Each function the game calls is defined here with SDL's own
// signature (a mismatch with SDL's header does not compile) and forwards to the
// library's own copy. A call to an SDL function not listed here is an
// "undefined reference" when stack-serve links: add a line below.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include <SDL2/SDL.h>

namespace {

void* sdlLibrary() {
  static void* const library = [] {
    void* handle = dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!handle) {
      std::fprintf(stderr, "stack-serve: cannot load SDL (%s); the window and headless runs need it\n", dlerror());
      std::exit(1);
    }
    return handle;
  }();
  return library;
}

template <typename Function>
Function sdlFunction(const char* name) {
  void* found = dlsym(sdlLibrary(), name);
  if (!found) {
    std::fprintf(stderr, "stack-serve: the SDL installed has no %s\n", name);
    std::exit(1);
  }
  return reinterpret_cast<Function>(found);
}

}  // namespace

// Each function looks its real one up once (thread-safe: the sound device opens
// on a thread of its own).
#define SS_SDL_FORWARD(result, name, params, args)                                     \
  result SDLCALL name params {                                                         \
    static const auto real = sdlFunction<decltype(&name)>(#name);                     \
    return real args;                                                                 \
  }

SS_SDL_FORWARD(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
SS_SDL_FORWARD(int, SDL_ConvertPixels, (int width, int height, Uint32 src_format, const void * src, int src_pitch, Uint32 dst_format, void * dst, int dst_pitch), (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch))
SS_SDL_FORWARD(SDL_Renderer *, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags), (window, index, flags))
SS_SDL_FORWARD(SDL_Texture *, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h))
SS_SDL_FORWARD(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
SS_SDL_FORWARD(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
SS_SDL_FORWARD(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
SS_SDL_FORWARD(void, SDL_DestroyWindow, (SDL_Window * window), (window))
SS_SDL_FORWARD(void, SDL_DisableScreenSaver, (void), ())
SS_SDL_FORWARD(void, SDL_EnableScreenSaver, (void), ())
SS_SDL_FORWARD(SDL_AudioStatus, SDL_GetAudioDeviceStatus, (SDL_AudioDeviceID dev), (dev))
SS_SDL_FORWARD(const char *, SDL_GetCurrentVideoDriver, (void), ())
SS_SDL_FORWARD(const char *, SDL_GetError, (void), ())
SS_SDL_FORWARD(Uint64, SDL_GetPerformanceCounter, (void), ())
SS_SDL_FORWARD(Uint64, SDL_GetPerformanceFrequency, (void), ())
SS_SDL_FORWARD(const char *, SDL_GetPlatform, (void), ())
SS_SDL_FORWARD(SDL_Texture *, SDL_GetRenderTarget, (SDL_Renderer *renderer), (renderer))
SS_SDL_FORWARD(int, SDL_GetRendererInfo, (SDL_Renderer * renderer, SDL_RendererInfo * info), (renderer, info))
SS_SDL_FORWARD(int, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int *w, int *h), (renderer, w, h))
SS_SDL_FORWARD(Uint32, SDL_GetWindowPixelFormat, (SDL_Window * window), (window))
SS_SDL_FORWARD(void, SDL_GetWindowSize, (SDL_Window * window, int *w, int *h), (window, w, h))
SS_SDL_FORWARD(int, SDL_Init, (Uint32 flags), (flags))
SS_SDL_FORWARD(int, SDL_InitSubSystem, (Uint32 flags), (flags))
SS_SDL_FORWARD(SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes))
SS_SDL_FORWARD(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on))
SS_SDL_FORWARD(int, SDL_PollEvent, (SDL_Event * event), (event))
SS_SDL_FORWARD(void, SDL_Quit, (void), ())
SS_SDL_FORWARD(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
SS_SDL_FORWARD(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
SS_SDL_FORWARD(int, SDL_RenderCopy, (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect * srcrect, const SDL_Rect * dstrect), (renderer, texture, srcrect, dstrect))
SS_SDL_FORWARD(int, SDL_RenderCopyExF, (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect * srcrect, const SDL_FRect * dstrect, const double angle, const SDL_FPoint *center, const SDL_RendererFlip flip), (renderer, texture, srcrect, dstrect, angle, center, flip))
SS_SDL_FORWARD(int, SDL_RenderCopyF, (SDL_Renderer * renderer, SDL_Texture * texture, const SDL_Rect * srcrect, const SDL_FRect * dstrect), (renderer, texture, srcrect, dstrect))
SS_SDL_FORWARD(int, SDL_RenderFillRect, (SDL_Renderer * renderer, const SDL_Rect * rect), (renderer, rect))
SS_SDL_FORWARD(int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))
SS_SDL_FORWARD(SDL_Window *, SDL_RenderGetWindow, (SDL_Renderer *renderer), (renderer))
SS_SDL_FORWARD(void, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
SS_SDL_FORWARD(int, SDL_RenderReadPixels, (SDL_Renderer * renderer, const SDL_Rect * rect, Uint32 format, void *pixels, int pitch), (renderer, rect, format, pixels, pitch))
SS_SDL_FORWARD(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect * rect), (renderer, rect))
SS_SDL_FORWARD(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value))
SS_SDL_FORWARD(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode blendMode), (renderer, blendMode))
SS_SDL_FORWARD(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
SS_SDL_FORWARD(int, SDL_SetRenderTarget, (SDL_Renderer *renderer, SDL_Texture *texture), (renderer, texture))
SS_SDL_FORWARD(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))
SS_SDL_FORWARD(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode blendMode), (texture, blendMode))
SS_SDL_FORWARD(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
SS_SDL_FORWARD(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode scaleMode), (texture, scaleMode))
SS_SDL_FORWARD(void, SDL_ShowWindow, (SDL_Window * window), (window))
SS_SDL_FORWARD(int, SDL_UpdateTexture, (SDL_Texture * texture, const SDL_Rect * rect, const void *pixels, int pitch), (texture, rect, pixels, pitch))
SS_SDL_FORWARD(int, SDL_UpdateWindowSurfaceRects, (SDL_Window * window, const SDL_Rect * rects, int numrects), (window, rects, numrects))
SS_SDL_FORWARD(int, SDL_WaitEventTimeout, (SDL_Event * event, int timeout), (event, timeout))
