// Shows a screenshot as a viewer with protanopia or deuteranopia sees it, so
// that a designer can check that colour is never the only cue.
//
//   ss-colour-vision IN.png OUT_PREFIX
//
// writes OUT_PREFIX-protanopia.png, OUT_PREFIX-deuteranopia.png and
// OUT_PREFIX-side-by-side.png (normal | protanopia | deuteranopia, labelled by
// a coloured strip: none, red, green). The simulation is the full-severity
// model of Machado, Oliveira and Fernandes (2009), applied in linear light.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

constexpr Matrix kProtanopia{{{0.152286f, 1.052583f, -0.204868f},
                              {0.114503f, 0.786281f, 0.099216f},
                              {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix kDeuteranopia{{{0.367322f, 0.860646f, -0.227968f},
                                {0.280085f, 0.672501f, 0.047413f},
                                {-0.011820f, 0.042940f, 0.968881f}}};

float toLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float toSrgb(float c) {
  c = std::clamp(c, 0.f, 1.f);
  return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}

struct Picture {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

Picture simulate(const Picture& in, const Matrix& m) {
  std::array<float, 256> lin{};
  for (int i = 0; i < 256; ++i) lin[static_cast<size_t>(i)] = toLinear(static_cast<float>(i) / 255.f);
  Picture out = in;
  for (size_t p = 0; p + 3 < in.rgba.size(); p += 4) {
    const float rgb[3] = {lin[in.rgba[p]], lin[in.rgba[p + 1]], lin[in.rgba[p + 2]]};
    for (int k = 0; k < 3; ++k) {
      const float v = m[static_cast<size_t>(k)][0] * rgb[0] + m[static_cast<size_t>(k)][1] * rgb[1] +
                      m[static_cast<size_t>(k)][2] * rgb[2];
      out.rgba[p + static_cast<size_t>(k)] = static_cast<unsigned char>(std::lround(toSrgb(v) * 255.f));
    }
  }
  return out;
}

// The three pictures in a row with a gap, each under a thin strip saying which it is.
Picture sideBySide(const std::array<const Picture*, 3>& pics) {
  const int gap = 24, strip = 18;
  const int w = pics[0]->w, h = pics[0]->h;
  Picture out{.w = w * 3 + gap * 2, .h = h + strip, .rgba = {}};
  out.rgba.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4, 255);
  const unsigned char stripColour[3][3] = {{200, 200, 200}, {214, 40, 40}, {40, 160, 60}};
  for (int k = 0; k < 3; ++k) {
    const int x0 = k * (w + gap);
    for (int y = 0; y < out.h; ++y)
      for (int x = 0; x < w; ++x) {
        unsigned char* d = &out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.w) + static_cast<size_t>(x0 + x)) * 4];
        if (y < strip) {
          d[0] = stripColour[k][0], d[1] = stripColour[k][1], d[2] = stripColour[k][2], d[3] = 255;
        } else {
          const unsigned char* s = &pics[static_cast<size_t>(k)]->rgba[(static_cast<size_t>(y - strip) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
          std::copy(s, s + 4, d);
        }
      }
  }
  return out;
}

bool save(const Picture& p, const std::string& path) {
  if (stbi_write_png(path.c_str(), p.w, p.h, 4, p.rgba.data(), p.w * 4) == 0) {
    std::fprintf(stderr, "could not write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.png OUT_PREFIX\n", argv[0]);
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(argv[1], &w, &h, &n, 4);
  if (!data) {
    std::fprintf(stderr, "could not read %s: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  Picture normal{.w = w, .h = h, .rgba = std::vector<unsigned char>(data, data + static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  stbi_image_free(data);
  const std::string prefix = argv[2];
  const Picture protan = simulate(normal, kProtanopia);
  const Picture deutan = simulate(normal, kDeuteranopia);
  const bool ok = save(protan, prefix + "-protanopia.png") && save(deutan, prefix + "-deuteranopia.png") &&
                  save(sideBySide({&normal, &protan, &deutan}), prefix + "-side-by-side.png");
  return ok ? 0 : 1;
}
