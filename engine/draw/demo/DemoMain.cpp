// ss_draw_demo OUT.png [X Y W H ZOOM]: paints the sample sheet and writes it out, or a
// pixel-zoomed crop of it for checking edge quality.
#include <cstdio>
#include <algorithm>
#include <cstdlib>

#include "engine/draw/Png.h"
#include "engine/draw/demo/DemoArt.h"

namespace {

ss::draw::Image zoomed(const ss::draw::Image& src, int zoom) {
  ss::draw::Image out(src.width() * zoom, src.height() * zoom);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) out.at(x, y) = src.at(x / zoom, y / zoom);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 7) {
    std::fprintf(stderr, "usage: %s OUT.png [X Y W H ZOOM]\n", argv[0]);
    return 2;
  }
  const auto font = ss::draw::Font::load(SS_FONT_PATH);
  if (!font) {
    std::fprintf(stderr, "cannot load font %s\n", SS_FONT_PATH);
    return 1;
  }
  ss::draw::Image sheet = ss::draw::demo::paintSheet(*font);
  if (argc == 7) {
    const int zoom = std::max(1, std::atoi(argv[6]));
    sheet = zoomed(sheet.sub(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])), zoom);
  }
  if (!ss::draw::writePng(sheet, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
