// The eleven characters' looks (hair, skin, clothes, accessories) and the
// cartoon hand every part of them is drawn with.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

namespace {

Path heartPath(float cx, float cy, float s) {
  Path h;
  h.moveTo(cx, cy + s * 0.85f);
  h.cubicTo(cx - s * 1.25f, cy + s * 0.05f, cx - s * 0.85f, cy - s * 0.95f, cx, cy - s * 0.35f);
  h.cubicTo(cx + s * 0.85f, cy - s * 0.95f, cx + s * 1.25f, cy + s * 0.05f, cx, cy + s * 0.85f);
  h.close();
  return h;
}

}  // namespace

const std::array<Look, kLooks>& looks() {
  static const std::array<Look, kLooks> all = [] {
    std::array<Look, kLooks> l{};
    // 0: ponytail girl in a teal tee.
    l[0] = {.skin = Color::rgb(0xFFD2B0), .hair = Color::rgb(0x7A4A2A), .outfit = Color::rgb(0x22B8A8),
            .accent = Color::rgb(0xFFF3B0), .hairStyle = Hair::Ponytail, .outfitStyle = Outfit::Tee, .lashes = true};
    // 1: spiky-haired boy in a red hoodie.
    l[1] = {.skin = Color::rgb(0xD9A066), .hair = Color::rgb(0x2B2B38), .outfit = Color::rgb(0xE94F37),
            .accent = Color::rgb(0xFFFFFF), .hairStyle = Hair::Spiky, .outfitStyle = Outfit::Hoodie};
    // 2: afro, yellow dress, gold earrings.
    l[2] = {.skin = Color::rgb(0x8D5A3B), .hair = Color::rgb(0x2A1A12), .outfit = Color::rgb(0xFFC23C),
            .accent = Color::rgb(0xFFFFFF), .hairStyle = Hair::Afro, .outfitStyle = Outfit::Dress, .earrings = true,
            .lashes = true, .eye = Color::rgb(0x2A170B)};
    // 3: older man, grey tufts, glasses, moustache, striped sweater.
    l[3] = {.skin = Color::rgb(0xF6C7A0), .hair = Color::rgb(0xC4C4CC), .outfit = Color::rgb(0x3A6EA5),
            .accent = Color::rgb(0xA8D0F5), .hairStyle = Hair::Bald, .outfitStyle = Outfit::Sweater, .glasses = true,
            .mustache = true, .eye = Color::rgb(0x3B5E8C)};
    // 4: pink bob, freckles, purple jacket.
    l[4] = {.skin = Color::rgb(0xFFE3D0), .hair = Color::rgb(0xFF6FAE), .outfit = Color::rgb(0x8E5BD9),
            .accent = Color::rgb(0xFFFFFF), .hairStyle = Hair::Bob, .outfitStyle = Outfit::Jacket, .freckles = true,
            .lashes = true, .eye = Color::rgb(0x2E7D5B)};
    // 5: bearded man in a green jacket.
    l[5] = {.skin = Color::rgb(0xB97A4F), .hair = Color::rgb(0x3B2416), .outfit = Color::rgb(0x3E9D5B),
            .accent = Color::rgb(0xF2E8D5), .hairStyle = Hair::Short, .outfitStyle = Outfit::Jacket, .beard = true,
            .eye = Color::rgb(0x2A170B)};
    // 6: blonde pigtails in overalls.
    l[6] = {.skin = Color::rgb(0xFFD9BF), .hair = Color::rgb(0xF5C542), .outfit = Color::rgb(0xFF8C42),
            .accent = Color::rgb(0x4A78C2), .hairStyle = Hair::Pigtails, .outfitStyle = Outfit::Overalls,
            .freckles = true, .lashes = true, .eye = Color::rgb(0x3B6FB6)};
    // 7: red hair under a blue cap, white tee.
    l[7] = {.skin = Color::rgb(0xE8B48A), .hair = Color::rgb(0xD2552B), .outfit = Color::rgb(0xF4F4F4),
            .accent = Color::rgb(0xE94F37), .hairStyle = Hair::Cap, .outfitStyle = Outfit::Tee, .freckles = true,
            .hat = Color::rgb(0x2F80ED)};
    // 8: the food critic: beret, monocle, curled moustache, dark suit and bow tie.
    l[8] = {.skin = Color::rgb(0xF3CDAA), .hair = Color::rgb(0x1E1E24), .outfit = Color::rgb(0x34364A),
            .accent = Color::rgb(0xD7263D), .hairStyle = Hair::Slick, .outfitStyle = Outfit::Suit, .monocle = true,
            .curledMustache = true, .bowtie = true, .beret = true, .hat = Color::rgb(0x7B1E3A)};
    // 9: the VIP: gold suit, crown, sunglasses.
    l[9] = {.skin = Color::rgb(0xC98E62), .hair = Color::rgb(0x1A1A1A), .outfit = Color::rgb(0xF2B705),
            .accent = Color::rgb(0x1A1A1A), .hairStyle = Hair::Crown, .outfitStyle = Outfit::GoldSuit,
            .sunglasses = true};
    // 10: grandma: white bun, glasses, lavender cardigan and pearls.
    l[10] = {.skin = Color::rgb(0xF7D3B8), .hair = Color::rgb(0xEDEDF3), .outfit = Color::rgb(0xB58ECF),
             .accent = Color::rgb(0xFFF6E8), .hairStyle = Hair::Bun, .outfitStyle = Outfit::Cardigan,
             .glasses = true, .pearls = true, .lashes = true, .eye = Color::rgb(0x5B4636)};
    return l;
  }();
  return all;
}

Color ink(Color base) { return darker(base, 0.62f); }

// Body gradient, inner shade, gloss and outline: the standard cartoon treatment of one part.
void toon(Painter& p, const Path& path, Color base, bool shine, float outline) {
  const RectF b = path.bounds();
  p.fill(path, Paint::linear({0, b.y}, {0, b.y + b.h},
                             {{0.0f, lighter(base, 0.2f)}, {0.5f, base}, {1.0f, darker(base, 0.16f)}}));
  p.innerShadow(path, Shadow{.color = withAlpha(darker(base, 0.5f), 0.45f), .blur = 3.0f, .dx = 0, .dy = -4});
  if (shine) p.gloss(path, Gloss{.strength = 0.4f, .height = 0.4f, .inset = 0.18f});
  p.stroke(path, ink(base), outline);
}

// Several circles drawn as one puffy shape with a single outer outline.
void cloud(Painter& p, const std::vector<std::array<float, 3>>& circles, Color fill, Color line, float width) {
  for (const auto& c : circles) p.stroke(Path::circle(c[0], c[1], c[2]), line, width * 2);
  for (const auto& c : circles) p.circle(c[0], c[1], c[2], fill);
}

void heart(Painter& p, float cx, float cy, float s, Color base) {
  const Path h = heartPath(cx, cy, s);
  p.shadow(h, Shadow{.color = {0.3f, 0, 0.1f, 0.3f}, .blur = 2, .dy = 2});
  p.fill(h, Paint::radialFocal({cx, cy}, s * 1.2f, {cx - s * 0.3f, cy - s * 0.4f},
                               {{0, lighter(base, 0.35f)}, {0.7f, base}, {1, darker(base, 0.15f)}}));
  p.stroke(h, ink(base), 2.5f);
  p.ellipse(cx - s * 0.38f, cy - s * 0.3f, s * 0.18f, s * 0.12f, Color::rgb(0xFFFFFF, 0.8f));
}

void star(Painter& p, float cx, float cy, float r, Color base) {
  const Path s = Path::star(cx, cy, 5, r, r * 0.48f);
  p.shadow(s, Shadow{.color = {0.3f, 0.2f, 0, 0.3f}, .blur = 2, .dy = 2});
  p.fill(s, Paint::radial(cx, cy - r * 0.2f, r, lighter(base, 0.4f), base));
  p.stroke(s, ink(base), StrokeStyle{.width = 2.5f, .join = LineJoin::Round});
}

void sparkle(Painter& p, float cx, float cy, float r, Color c) {
  Path s;
  s.moveTo(cx, cy - r);
  s.quadTo(cx, cy, cx + r, cy);
  s.quadTo(cx, cy, cx, cy + r);
  s.quadTo(cx, cy, cx - r, cy);
  s.quadTo(cx, cy, cx, cy - r);
  s.close();
  p.fill(s, c);
}

void teardrop(Painter& p, float cx, float cy, float s) {
  Path d;
  d.moveTo(cx, cy - s * 1.3f);
  d.cubicTo(cx + s * 0.4f, cy - s * 0.5f, cx + s, cy, cx + s, cy + s * 0.35f);
  d.arc(cx, cy + s * 0.35f, s, 0, float(kPi));
  d.cubicTo(cx - s, cy, cx - s * 0.4f, cy - s * 0.5f, cx, cy - s * 1.3f);
  d.close();
  const Color blue = Color::rgb(0x5CC8FF);
  p.fill(d, Paint::linear(0, cy - s * 1.3f, 0, cy + s * 1.35f, lighter(blue, 0.5f), blue));
  p.stroke(d, Color::rgb(0x1F6FA8), 2.5f);
  p.ellipse(cx - s * 0.4f, cy + s * 0.2f, s * 0.22f, s * 0.35f, Color::rgb(0xFFFFFF, 0.85f));
}

// Pictures are painted at the size they are shown: the design fills whatever
// image it is given (w = h = 0 keeps the design size).
void fitDesign(Painter& p, const Image& img, int dw, int dh) {
  if (img.width() != dw || img.height() != dh)
    p.scale(static_cast<float>(img.width()) / static_cast<float>(dw), static_cast<float>(img.height()) / static_cast<float>(dh));
}

}  // namespace ss::draw::customer_art
