// Paints the customers: head-and-shoulders cartoon people, each with their own
// hair, skin, clothes and accessories, and a face for each of the four moods.
// Drawn in a 260 x 340 design space (the picture's bottom is hidden by the counter
// below y = 300), then scaled to the painted resolution.
#include "customers/CustomerArt.h"

#include <array>
#include <string>
#include <vector>

#include "engine/draw/DetMath.h"
#include "engine/draw/Painter.h"

namespace ss::draw::customer_art {
namespace {

constexpr float kDesignW = 260, kDesignH = 340;
constexpr float kScale = kPixelsPerUnit * kBodyWidth / kDesignW;  // design px -> image px
constexpr float kInk = 3.5f;

// Head geometry in design space.
constexpr float HX = 130, HY = 108, HRX = 78, HRY = 80;

enum class Hair { Ponytail, Spiky, Afro, Bald, Bob, Short, Pigtails, Cap, Slick, Crown, Bun };
enum class Outfit { Tee, Hoodie, Sweater, Suit, Dress, Jacket, Overalls, Cardigan, GoldSuit };

struct Look {
  Color skin, hair, outfit, accent;
  Hair hairStyle;
  Outfit outfitStyle;
  bool glasses = false, sunglasses = false, monocle = false, beard = false, mustache = false, curledMustache = false,
       freckles = false, earrings = false, bowtie = false, pearls = false, lashes = false, beret = false;
  Color eye = Color::rgb(0x4A2C17);
  Color hat = Color::rgb(0x2F80ED);
};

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
void toon(Painter& p, const Path& path, Color base, bool shine = true, float outline = kInk) {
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

Path heartPath(float cx, float cy, float s) {
  Path h;
  h.moveTo(cx, cy + s * 0.85f);
  h.cubicTo(cx - s * 1.25f, cy + s * 0.05f, cx - s * 0.85f, cy - s * 0.95f, cx, cy - s * 0.35f);
  h.cubicTo(cx + s * 0.85f, cy - s * 0.95f, cx + s * 1.25f, cy + s * 0.05f, cx, cy + s * 0.85f);
  h.close();
  return h;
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

// ---------------------------------------------------------------- hair behind the head

void backHair(Painter& p, const Look& L) {
  const Color h = L.hair;
  switch (L.hairStyle) {
    case Hair::Ponytail: {
      Path tail;
      tail.moveTo(176, 44);
      tail.cubicTo(252, 22, 262, 132, 230, 182);
      tail.cubicTo(222, 138, 206, 104, 184, 84);
      tail.close();
      toon(p, tail, h);
      toon(p, Path::ellipse(HX, HY - 6, HRX + 6, HRY + 4), h, false);
      toon(p, Path::ellipse(192, 56, 12, 14), Color::rgb(0xFF5C8A), true, 3);
      break;
    }
    case Hair::Afro: {
      std::vector<std::array<float, 3>> c{{HX, 96, 86}};
      for (int i = 0; i < 11; ++i) {
        const double a = kPi * (0.95 + 1.1 * i / 10.0);
        c.push_back({HX + float(detCos(a)) * 86, 104 + float(detSin(a)) * 72, 30});
      }
      cloud(p, c, h, ink(h), kInk);
      p.save();
      p.clip(Path::circle(HX, 96, 114));
      for (int i = 0; i < 14; ++i) {
        const float x = 50 + float((i * 37) % 160), y = 20 + float((i * 53) % 120);
        p.circle(x, y, 9, withAlpha(lighter(h, 0.18f), 0.55f));
      }
      p.restore();
      break;
    }
    case Hair::Bob: {
      const Path bob = Path::roundedRect(38, 26, 184, 176, CornerRadii{86, 86, 30, 30});
      toon(p, bob, h, false);
      break;
    }
    case Hair::Pigtails: {
      toon(p, Path::ellipse(HX, HY - 6, HRX + 5, HRY + 2), h, false);
      for (const float s : {-1.0f, 1.0f}) {
        const float cx = HX + s * 98;
        Path tail;
        tail.moveTo(HX + s * 66, 96);
        tail.cubicTo(cx + s * 30, 90, cx + s * 34, 170, cx + s * 6, 196);
        tail.cubicTo(cx - s * 10, 168, HX + s * 70, 140, HX + s * 62, 120);
        tail.close();
        toon(p, tail, h);
        toon(p, Path::ellipse(HX + s * 70, 100, 10, 12), Color::rgb(0x3FA7F5), true, 3);
      }
      break;
    }
    case Hair::Bun:
      toon(p, Path::circle(HX, 24, 30), h);
      toon(p, Path::ellipse(HX, HY - 4, HRX + 6, HRY + 4), h, false);
      break;
    case Hair::Short:
    case Hair::Slick:
    case Hair::Crown:
      toon(p, Path::ellipse(HX, HY - 10, HRX + 3, HRY - 2), h, false);
      break;
    default:
      break;
  }
}

// ---------------------------------------------------------------- neck, torso and clothes

Path torsoPath() {
  Path t;
  t.moveTo(16, 346);
  t.cubicTo(16, 262, 28, 214, 82, 198);
  t.quadTo(HX, 186, 178, 198);
  t.cubicTo(232, 214, 244, 262, 244, 346);
  t.close();
  return t;
}

void collarV(Painter& p, Color c, float depth, float halfW = 26) {
  std::array<Vec2, 3> v{{{HX - halfW, 194}, {HX + halfW, 194}, {HX, 194 + depth}}};
  p.polygon(v, c);
  p.stroke(Path::polygon(v), ink(c), 3);
}

void torso(Painter& p, const Look& L) {
  // Neck first: the collar overlaps it.
  toon(p, Path::roundedRect(106, 150, 48, 64, 18), darker(L.skin, 0.08f), false);
  const Path body = torsoPath();
  p.shadow(body, Shadow{.color = {0, 0, 0, 0.25f}, .blur = 5, .dy = 3});
  const Color base = L.outfit;
  toon(p, body, base, true);
  p.save();
  p.clip(body);
  switch (L.outfitStyle) {
    case Outfit::Tee: {
      Path collar;
      collar.moveTo(100, 194);
      collar.quadTo(HX, 226, 160, 194);
      p.stroke(collar, darker(base, 0.22f), 9);
      p.stroke(collar, ink(base), 2);
      if (L.accent == Color::rgb(0xE94F37)) {
        p.rect(0, 250, 260, 16, L.accent);  // a sporty stripe
        p.rect(0, 270, 260, 6, L.accent);
      } else {
        star(p, HX + 38, 262, 18, L.accent);
      }
      break;
    }
    case Outfit::Hoodie: {
      toon(p, Path::ellipse(HX, 202, 64, 22), darker(base, 0.18f), false, 3);
      p.ellipse(HX, 198, 30, 10, darker(L.skin, 0.1f));
      for (const float s : {-1.0f, 1.0f}) {
        p.line(HX + s * 16, 212, HX + s * 20, 268, 4, L.accent);
        p.circle(HX + s * 20, 270, 5, L.accent);
        p.stroke(Path::circle(HX + s * 20, 270, 5), ink(base), 1.5f);
      }
      p.stroke(Path::roundedRect(76, 292, 108, 60, 16), ink(base), 3);
      break;
    }
    case Outfit::Sweater: {
      collarV(p, Color::rgb(0xFFFFFF), 38);
      for (const float y : {252.0f, 282.0f}) {
        p.rect(0, y, 260, 12, L.accent);
        p.line(0, y, 260, y, 2, ink(base));
        p.line(0, y + 12, 260, y + 12, 2, ink(base));
      }
      break;
    }
    case Outfit::Suit: {
      std::array<Vec2, 3> shirt{{{96, 192}, {164, 192}, {HX, 320}}};
      p.polygon(shirt, Color::rgb(0xFFFFFF));
      for (const float s : {-1.0f, 1.0f}) {
        std::array<Vec2, 4> lapel{{{HX + s * 36, 194}, {HX + s * 10, 232}, {HX + s * 24, 250}, {HX + s * 4, 318}}};
        Path lp;
        lp.moveTo(HX + s * 38, 192);
        lp.lineTo(HX + s * 8, 240);
        lp.lineTo(HX + s * 26, 252);
        lp.lineTo(HX + s * 2, 330);
        lp.lineTo(HX + s * 70, 330);
        lp.lineTo(HX + s * 60, 200);
        lp.close();
        toon(p, lp, lighter(base, 0.08f), false, 3);
        (void)lapel;
      }
      p.fill(Path::roundedRect(178, 262, 26, 10, 3), Color::rgb(0xFFFFFF));
      break;
    }
    case Outfit::Dress: {
      for (const float s : {-1.0f, 1.0f}) {
        const Path c = Path::ellipse(HX + s * 20, 202, 24, 13);
        p.fill(c, L.accent);
        p.stroke(c, ink(base), 3);
      }
      for (int i = 0; i < 3; ++i) {
        p.circle(HX, 236 + float(i) * 24, 5, Color::rgb(0xFFFFFF));
        p.stroke(Path::circle(HX, 236 + float(i) * 24, 5), ink(base), 1.5f);
      }
      break;
    }
    case Outfit::Jacket: {
      std::array<Vec2, 3> tee{{{100, 194}, {160, 194}, {HX, 240}}};
      p.polygon(tee, L.accent);
      p.line(HX, 236, HX, 346, 4, ink(base));
      p.fill(Path::roundedRect(HX - 5, 240, 10, 18, 3), Color::rgb(0xD8D8E0));
      for (const float s : {-1.0f, 1.0f}) {
        Path flap;
        flap.moveTo(HX + s * 30, 192);
        flap.lineTo(HX + s * 10, 236);
        flap.lineTo(HX + s * 54, 218);
        flap.lineTo(HX + s * 52, 200);
        flap.close();
        toon(p, flap, darker(base, 0.12f), false, 3);
      }
      break;
    }
    case Outfit::Overalls: {
      const Path bib = Path::roundedRect(80, 246, 100, 120, 14);
      toon(p, bib, L.accent, false, 3);
      for (const float s : {-1.0f, 1.0f}) {
        p.line(HX + s * 42, 252, HX + s * 56, 198, 14, L.accent);
        p.circle(HX + s * 40, 258, 7, Color::rgb(0xFFD34D));
        p.stroke(Path::circle(HX + s * 40, 258, 7), Color::rgb(0x8A6A00), 2);
      }
      p.stroke(Path::roundedRect(104, 276, 52, 30, 8), darker(L.accent, 0.3f), 2.5f);
      break;
    }
    case Outfit::Cardigan: {
      collarV(p, L.accent, 60, 30);
      p.line(HX, 254, HX, 346, 3, ink(base));
      for (int i = 0; i < 3; ++i) {
        p.circle(HX - 10, 268 + float(i) * 24, 5, Color::rgb(0xFFF1D6));
        p.stroke(Path::circle(HX - 10, 268 + float(i) * 24, 5), ink(base), 1.5f);
      }
      break;
    }
    case Outfit::GoldSuit: {
      collarV(p, Color::rgb(0x1A1A1A), 70, 30);
      for (int i = 0; i < 7; ++i) {
        const double a = kPi * (0.15 + 0.7 * i / 6.0);
        const float x = HX + float(detCos(a)) * 36, y = 196 + float(detSin(a)) * 44;
        p.circle(x, y, 5, Color::rgb(0xFFE066));
        p.stroke(Path::circle(x, y, 5), Color::rgb(0x8A6400), 1.5f);
      }
      for (const auto& s : std::array<std::array<float, 3>, 4>{{{44, 250, 9}, {212, 232, 7}, {196, 296, 10}, {62, 300, 6}}})
        sparkle(p, s[0], s[1], s[2], Color::rgb(0xFFFFFF, 0.9f));
      break;
    }
  }
  p.restore();
  p.stroke(body, ink(base), kInk);
  if (L.bowtie) {
    for (const float s : {-1.0f, 1.0f}) {
      std::array<Vec2, 3> wing{{{HX, 204}, {HX + s * 24, 192}, {HX + s * 24, 218}}};
      toon(p, Path::polygon(wing), L.accent, true, 3);
    }
    toon(p, Path::circle(HX, 205, 7), darker(L.accent, 0.1f), false, 3);
  }
  if (L.pearls) {
    for (int i = 0; i < 11; ++i) {
      const double a = kPi * (0.1 + 0.8 * i / 10.0);
      const float x = HX + float(detCos(a)) * 34, y = 184 + float(detSin(a)) * 28;
      p.circle(x, y, 5.5f, Paint::radial(x - 1.5f, y - 1.5f, 6, Color::rgb(0xFFFFFF), Color::rgb(0xE6DCCF)));
      p.stroke(Path::circle(x, y, 5.5f), Color::rgb(0x9A8F80), 1.2f);
    }
  }
}

// ---------------------------------------------------------------- head

void ears(Painter& p, const Look& L) {
  for (const float s : {-1.0f, 1.0f}) {
    toon(p, Path::ellipse(HX + s * 76, 118, 15, 20), L.skin, false);
    p.ellipse(HX + s * 78, 118, 6, 10, withAlpha(darker(L.skin, 0.25f), 0.7f));
    if (L.earrings) {
      p.circle(HX + s * 78, 142, 6, Color::rgb(0xFFD34D));
      p.stroke(Path::circle(HX + s * 78, 142, 6), Color::rgb(0x8A6400), 2);
    }
  }
}

void head(Painter& p, const Look& L, Mood mood) {
  const Path h = Path::ellipse(HX, HY, HRX, HRY);
  p.shadow(h, Shadow{.color = {0, 0, 0, 0.28f}, .blur = 6, .dx = 0, .dy = 7});
  p.fill(h, Paint::radialFocal({HX, HY}, 92, {HX - 26, HY - 34},
                               {{0.0f, lighter(L.skin, 0.28f)}, {0.7f, L.skin}, {1.0f, darker(L.skin, 0.1f)}}));
  if (mood == Mood::Angry) {
    p.save();
    p.clip(h);
    p.fill(h, Paint::linear({0, HY - HRY}, {0, HY + HRY},
                            {{0, Color::rgb(0xFF2A1A, 0.7f)}, {0.55f, Color::rgb(0xFF3B30, 0.45f)},
                             {1, Color::rgb(0xFF3B30, 0.25f)}}));
    p.restore();
  }
  if (mood == Mood::Impatient) {
    // A cool, drained tint over the forehead.
    p.save();
    p.clip(h);
    p.fill(h, Paint::linear({0, HY - HRY}, {0, HY + 10},
                            {{0, Color::rgb(0x6B7BFF, 0.32f)}, {1, Color::rgb(0x6B7BFF, 0.0f)}}));
    p.restore();
  }
  p.innerShadow(h, Shadow{.color = withAlpha(darker(L.skin, 0.4f), 0.45f), .blur = 6, .dx = 0, .dy = -7});
  p.stroke(h, ink(L.skin), kInk);
  if (L.beard) {
    Path b;
    b.moveTo(HX - 74, 112);
    b.cubicTo(HX - 72, 206, HX + 72, 206, HX + 74, 112);
    b.cubicTo(HX + 62, 134, HX + 40, 140, HX, 138);
    b.cubicTo(HX - 40, 140, HX - 62, 134, HX - 74, 112);
    b.close();
    toon(p, b, L.hair, false);
  }
}

Path capOuter() {
  Path c;
  c.moveTo(46, 120);
  c.cubicTo(30, -22, 230, -22, 214, 120);
  return c;
}

void frontHair(Painter& p, const Look& L) {
  const Color h = L.hair;
  auto cap = [&](auto&& hairline) {
    Path c = capOuter();
    hairline(c);
    c.close();
    toon(p, c, h);
    return c;
  };
  switch (L.hairStyle) {
    case Hair::Ponytail:
      cap([](Path& c) {
        c.cubicTo(206, 92, 190, 72, 168, 66);
        c.cubicTo(140, 96, 96, 86, 62, 104);
        c.cubicTo(54, 108, 50, 114, 46, 120);
      });
      break;
    case Hair::Short:
      cap([](Path& c) {
        c.cubicTo(206, 88, 188, 66, 158, 60);
        c.cubicTo(132, 74, 92, 66, 70, 86);
        c.cubicTo(58, 96, 52, 108, 46, 120);
      });
      break;
    case Hair::Slick: {
      const Path c = cap([](Path& c) {
        c.cubicTo(208, 86, 190, 64, 150, 58);
        c.cubicTo(110, 56, 74, 70, 46, 120);
      });
      for (int i = 0; i < 3; ++i) {
        Path streak;
        streak.moveTo(80 + float(i) * 26, 44 - float(i) * 4);
        streak.quadTo(120 + float(i) * 20, 20, 170 + float(i) * 10, 34 + float(i) * 6);
        p.stroke(streak, Color::rgb(0xFFFFFF, 0.35f), 3);
      }
      (void)c;
      break;
    }
    case Hair::Crown:
      cap([](Path& c) {
        c.cubicTo(206, 90, 184, 70, 150, 68);
        c.cubicTo(116, 66, 80, 74, 46, 120);
      });
      break;
    case Hair::Bob: {
      Path c;
      c.moveTo(42, 188);
      c.cubicTo(14, -6, 246, -6, 218, 188);
      c.lineTo(198, 188);
      c.cubicTo(206, 130, 204, 96, 196, 80);
      c.cubicTo(160, 88, 100, 88, 64, 80);
      c.cubicTo(56, 96, 54, 130, 62, 188);
      c.close();
      toon(p, c, h);
      p.stroke(Path::line(96, 36, 112, 78), darker(h, 0.25f), 2.5f);
      p.stroke(Path::line(160, 36, 150, 80), darker(h, 0.25f), 2.5f);
      break;
    }
    case Hair::Pigtails:
    case Hair::Bun:
      cap([](Path& c) {
        c.cubicTo(204, 94, 172, 70, 132, 64);
        c.cubicTo(92, 70, 58, 94, 46, 120);
      });
      break;
    case Hair::Spiky: {
      static const std::array<Vec2, 13> pts{{{46, 118}, {30, 56}, {62, 56}, {56, 12}, {94, 32}, {108, -2}, {132, 26},
                                              {160, -4}, {172, 30}, {210, 10}, {200, 52}, {232, 58}, {214, 118}}};
      Path c;
      c.moveTo(pts[0].x, pts[0].y);
      for (size_t i = 1; i < pts.size(); ++i) c.lineTo(pts[i].x, pts[i].y);
      c.cubicTo(200, 84, 170, 70, 142, 78);
      c.cubicTo(112, 66, 80, 74, 46, 118);
      c.close();
      toon(p, c, h);
      break;
    }
    case Hair::Afro: {
      std::vector<std::array<float, 3>> curls;
      for (int i = 0; i < 8; ++i) {
        const double a = kPi * (1.08 + 0.84 * i / 7.0);
        curls.push_back({HX + float(detCos(a)) * 66, 100 + float(detSin(a)) * 58, 19});
      }
      cloud(p, curls, h, ink(h), 3);
      break;
    }
    case Hair::Bald: {
      for (const float s : {-1.0f, 1.0f}) {
        std::vector<std::array<float, 3>> tuft{{HX + s * 70, 88, 16}, {HX + s * 76, 106, 14}, {HX + s * 64, 72, 12}};
        cloud(p, tuft, h, ink(h), 3);
      }
      p.ellipse(HX - 24, 46, 20, 10, Color::rgb(0xFFFFFF, 0.55f));
      break;
    }
    case Hair::Cap: {
      for (const float s : {-1.0f, 1.0f}) {
        std::vector<std::array<float, 3>> tuft{{HX + s * 70, 98, 14}, {HX + s * 74, 114, 11}};
        cloud(p, tuft, h, ink(h), 3);
      }
      break;
    }
  }
}

void hats(Painter& p, const Look& L) {
  if (L.hairStyle == Hair::Cap) {
    Path dome;
    dome.moveTo(48, 92);
    dome.cubicTo(40, -18, 220, -18, 212, 92);
    dome.close();
    toon(p, dome, L.hat);
    toon(p, Path::ellipse(108, 92, 76, 15), darker(L.hat, 0.18f), true, 3);
    toon(p, Path::circle(HX, 14, 8), darker(L.hat, 0.1f), false, 3);
    p.circle(HX + 14, 54, 16, Color::rgb(0xFFFFFF));
    p.stroke(Path::circle(HX + 14, 54, 16), ink(L.hat), 2.5f);
    star(p, HX + 14, 55, 10, Color::rgb(0xFFC531));
  }
  if (L.beret) {
    p.save();
    p.translate(118, 30);
    p.rotate(-0.18f);
    toon(p, Path::ellipse(0, 0, 76, 26), L.hat);
    toon(p, Path::roundedRect(-4, -36, 8, 14, 4), darker(L.hat, 0.1f), false, 2.5f);
    p.restore();
  }
  if (L.hairStyle == Hair::Crown) {
    static const std::array<Vec2, 7> pts{{{90, 46}, {84, 8}, {108, 26}, {HX, 0}, {152, 26}, {176, 8}, {170, 46}}};
    const Path c = Path::polygon(pts);
    p.shadow(c, Shadow{.color = {0.3f, 0.2f, 0, 0.35f}, .blur = 3, .dy = 3});
    toon(p, c, Color::rgb(0xFFC531));
    p.circle(HX, 32, 7, Color::rgb(0xE0245E));
    p.circle(106, 36, 5, Color::rgb(0x3FA7F5));
    p.circle(154, 36, 5, Color::rgb(0x3FA7F5));
    sparkle(p, 96, 14, 7, Color::rgb(0xFFFFFF, 0.95f));
  }
}

// ---------------------------------------------------------------- the face by mood

void brows(Painter& p, const Look& L, Mood mood) {
  const Color c = L.hairStyle == Hair::Bald || L.hairStyle == Hair::Bun ? darker(L.hair, 0.35f) : darker(L.hair, 0.1f);
  const float y0 = L.sunglasses ? 88 : 84;
  for (const float s : {-1.0f, 1.0f}) {
    const float ex = HX + s * 30;
    Path b;
    switch (mood) {
      case Mood::Calm:
        b.moveTo(ex - s * 16, y0);
        b.quadTo(ex, y0 - 9, ex + s * 14, y0 - 2);
        break;
      case Mood::Impatient:
        // Raised on the inside, as in "well?".
        b.moveTo(ex - s * 16, y0 - 4);
        b.quadTo(ex, y0 - 4, ex + s * 14, y0 + 3);
        break;
      case Mood::Happy:
        b.moveTo(ex - s * 16, y0 - 4);
        b.quadTo(ex, y0 - 16, ex + s * 14, y0 - 6);
        break;
      case Mood::Angry:
        b.moveTo(ex - s * 18, y0 - 10);
        b.lineTo(ex + s * 14, y0 + 6);
        break;
    }
    p.stroke(b, c, StrokeStyle{.width = mood == Mood::Angry ? 9.f : 6.f});
  }
}

void eyes(Painter& p, const Look& L, Mood mood) {
  if (L.sunglasses) {
    for (const float s : {-1.0f, 1.0f}) {
      const Path lens = Path::roundedRect(HX + s * 30 - 24, 98, 48, 30, CornerRadii{8, 8, 16, 16});
      p.fill(lens, Paint::linear(0, 98, 0, 128, Color::rgb(0x3A3A48), Color::rgb(0x0E0E14)));
      p.stroke(lens, Color::rgb(0xB08A00), 3.5f);
      p.line(HX + s * 30 - 14, 106, HX + s * 30 - 4, 104, 3, Color::rgb(0xFFFFFF, 0.7f));
    }
    p.line(HX - 6, 106, HX + 6, 106, 4, Color::rgb(0xB08A00));
    return;
  }
  for (const float s : {-1.0f, 1.0f}) {
    const float ex = HX + s * 30, ey = 114;
    if (mood == Mood::Happy) {
      Path arc;
      arc.moveTo(ex - 14, ey + 4);
      arc.quadTo(ex, ey - 16, ex + 14, ey + 4);
      p.stroke(arc, Color::rgb(0x2A1A12), 6);
      continue;
    }
    const float ry = mood == Mood::Angry ? 13.f : 16.f;
    const Path white = Path::ellipse(ex, ey, 13, ry);
    p.fill(white, Paint::linear(0, ey - ry, 0, ey + ry, Color::rgb(0xFFFFFF), Color::rgb(0xDCE6F0)));
    p.save();
    p.clip(white);
    float px = ex + 1, py = ey + 3;
    if (mood == Mood::Impatient) px = ex + 5, py = ey + 4;  // a side glance at the kitchen
    const float pr = mood == Mood::Angry ? 7.f : 9.f;
    p.circle(px, py, pr, Paint::radial(px, py, pr, lighter(L.eye, 0.25f), darker(L.eye, 0.4f)));
    p.circle(px, py, pr * 0.45f, Color::rgb(0x120A05));
    p.circle(px + 3, py - 4, 3.2f, Color::rgb(0xFFFFFF));
    if (mood == Mood::Impatient) {
      // Heavy lids.
      p.rect(ex - 16, ey - ry - 2, 32, ry * 0.9f + 2, L.skin);
      p.line(ex - 16, ey - ry * 0.1f, ex + 16, ey - ry * 0.1f, 4, ink(L.skin));
    }
    if (mood == Mood::Angry) {
      std::array<Vec2, 3> lid{{{ex - s * 18, ey - 20}, {ex + s * 18, ey - 20}, {ex + s * 18, ey - 2}}};
      p.polygon(lid, L.skin);
      p.line(ex - s * 16, ey - 10, ex + s * 16, ey - 1, 3.5f, ink(L.skin));
    }
    p.restore();
    p.stroke(white, ink(L.skin), 2.5f);
    if (L.lashes && mood != Mood::Angry) {
      p.line(ex + s * 11, ey - ry * 0.7f, ex + s * 18, ey - ry * 1.0f, 3, Color::rgb(0x2A1A12));
      p.line(ex + s * 13, ey - ry * 0.35f, ex + s * 20, ey - ry * 0.5f, 3, Color::rgb(0x2A1A12));
    }
  }
}

void eyewear(Painter& p, const Look& L) {
  if (L.glasses) {
    const Color frame = L.hairStyle == Hair::Bun ? Color::rgb(0xB0472A) : Color::rgb(0x2E3A59);
    for (const float s : {-1.0f, 1.0f}) {
      const Path lens = Path::circle(HX + s * 30, 114, 22);
      p.fill(lens, Color::rgb(0xE8F4FF, 0.18f));
      p.stroke(lens, frame, 4.5f);
      p.line(HX + s * 30 - 10, 104, HX + s * 30 - 2, 100, 2.5f, Color::rgb(0xFFFFFF, 0.8f));
      p.line(HX + s * 52, 110, HX + s * 74, 104, 4, frame);
    }
    p.line(HX - 8, 110, HX + 8, 110, 4, frame);
  }
  if (L.monocle) {
    const Path lens = Path::circle(HX + 30, 114, 21);
    p.fill(lens, Color::rgb(0xE8F4FF, 0.2f));
    p.stroke(lens, Color::rgb(0xD4A017), 5);
    p.line(HX + 20, 104, HX + 28, 100, 2.5f, Color::rgb(0xFFFFFF, 0.85f));
    Path chain;
    chain.moveTo(HX + 44, 128);
    chain.quadTo(HX + 66, 170, HX + 54, 226);
    p.stroke(chain, Color::rgb(0xD4A017), 2.5f);
  }
}

void nose(Painter& p, const Look& L) {
  Path n;
  n.moveTo(HX - 6, 128);
  n.quadTo(HX - 9, 140, HX, 140);
  n.quadTo(HX + 8, 140, HX + 6, 132);
  p.stroke(n, darker(L.skin, 0.35f), 3.5f);
}

void mouth(Painter& p, const Look& L, Mood mood) {
  const float my = L.beard ? 156 : 152;
  const Color lips = Color::rgb(0x7A2230);
  switch (mood) {
    case Mood::Calm: {
      Path m;
      m.moveTo(HX - 20, my - 2);
      m.quadTo(HX, my + 6, HX + 20, my - 2);
      m.quadTo(HX, my + 22, HX - 20, my - 2);
      m.close();
      p.fill(m, lips);
      p.save();
      p.clip(m);
      p.ellipse(HX + 2, my + 14, 10, 6, Color::rgb(0xFF7F8F));
      p.restore();
      p.stroke(m, ink(L.skin), 3);
      break;
    }
    case Mood::Impatient: {
      Path m;
      m.moveTo(HX - 18, my + 10);
      m.quadTo(HX - 9, my, HX, my + 5);
      m.quadTo(HX + 9, my + 10, HX + 18, my + 2);
      p.stroke(m, ink(L.skin), 5);
      break;
    }
    case Mood::Happy: {
      Path m;
      m.moveTo(HX - 32, my - 8);
      m.quadTo(HX, my + 2, HX + 32, my - 8);
      m.cubicTo(HX + 28, my + 36, HX - 28, my + 36, HX - 32, my - 8);
      m.close();
      p.fill(m, lips);
      p.save();
      p.clip(m);
      p.rect(HX - 40, my - 12, 80, 12, Color::rgb(0xFFFFFF));
      p.ellipse(HX + 4, my + 24, 18, 11, Color::rgb(0xFF6F7F));
      p.restore();
      p.stroke(m, ink(L.skin), 3);
      break;
    }
    case Mood::Angry: {
      const Path teeth = Path::roundedRect(HX - 26, my - 4, 52, 24, 10);
      p.fill(teeth, Color::rgb(0xFFFFFF));
      for (const float x : {HX - 13, HX, HX + 13}) p.line(x, my - 3, x, my + 19, 2, Color::rgb(0xB8B8C0));
      p.line(HX - 25, my + 8, HX + 25, my + 8, 2.5f, Color::rgb(0x8A8A96));
      p.stroke(teeth, Color::rgb(0x5A1010), 4);
      break;
    }
  }
}

void moustache(Painter& p, const Look& L) {
  const Color c = L.hair;
  if (L.mustache) {
    Path m;
    m.moveTo(HX, 140);
    m.cubicTo(HX - 12, 132, HX - 34, 136, HX - 38, 152);
    m.cubicTo(HX - 22, 148, HX - 10, 150, HX, 146);
    m.cubicTo(HX + 10, 150, HX + 22, 148, HX + 38, 152);
    m.cubicTo(HX + 34, 136, HX + 12, 132, HX, 140);
    m.close();
    toon(p, m, c, false, 3);
  }
  if (L.curledMustache) {
    for (const float s : {-1.0f, 1.0f}) {
      Path m;
      m.moveTo(HX, 142);
      m.quadTo(HX + s * 20, 136, HX + s * 30, 144);
      m.quadTo(HX + s * 36, 150, HX + s * 30, 154);
      m.quadTo(HX + s * 24, 152, HX + s * 28, 146);
      p.stroke(m, c, 5);
    }
  }
}

void cheeks(Painter& p, const Look& L, Mood mood) {
  if (mood == Mood::Calm || mood == Mood::Happy) {
    const float a = mood == Mood::Happy ? 0.7f : 0.45f;
    for (const float s : {-1.0f, 1.0f}) {
      const float cx = HX + s * 48, cy = 140;
      p.fill(Path::ellipse(cx, cy, 17, 10), Paint::radial(cx, cy, 17, Color::rgb(0xFF6F7F, a), Color::rgb(0xFF6F7F, 0)));
    }
  }
  if (L.freckles) {
    for (const float s : {-1.0f, 1.0f})
      for (int i = 0; i < 3; ++i)
        p.circle(HX + s * (40 + float(i) * 7), 134 + float((i * 5) % 7), 2.2f, withAlpha(darker(L.skin, 0.45f), 0.8f));
  }
}

// ---------------------------------------------------------------- mood effects

void moodEffects(Painter& p, Mood mood) {
  switch (mood) {
    case Mood::Calm:
      break;
    case Mood::Impatient: {
      teardrop(p, 214, 74, 12);
      teardrop(p, 44, 64, 8);
      // A sigh puff by the mouth.
      cloud(p, {{206, 168, 12}, {222, 160, 10}, {230, 174, 9}}, Color::rgb(0xF2F5FA), Color::rgb(0x8A94A6), 2);
      break;
    }
    case Mood::Happy: {
      heart(p, 30, 44, 18, Color::rgb(0xFF4D7D));
      heart(p, 232, 76, 14, Color::rgb(0xFF4D7D));
      star(p, 230, 24, 15, Color::rgb(0xFFC531));
      star(p, 26, 104, 11, Color::rgb(0xFFC531));
      sparkle(p, 60, 14, 9, Color::rgb(0xFFFFFF));
      sparkle(p, 204, 46, 7, Color::rgb(0xFFFFFF));
      break;
    }
    case Mood::Angry: {
      for (const float s : {-1.0f, 1.0f}) {
        const float cx = HX + s * 102;
        cloud(p, {{cx, 46, 16}, {cx + s * 10, 28, 13}, {cx - s * 8, 16, 10}}, Color::rgb(0xFFFFFF),
              Color::rgb(0x9AA3B5), 2.5f);
      }
      // The throbbing anger mark.
      const float vx = 186, vy = 42;
      for (int i = 0; i < 4; ++i) {
        const double a = kPi * 0.5 * i + kPi * 0.25;
        const float cx = vx + float(detCos(a)) * 11, cy = vy + float(detSin(a)) * 11;
        Path v;
        v.arc(cx, cy, 8, float(a + kPi * 0.75), float(a + kPi * 1.25));
        p.stroke(v, Color::rgb(0xE0161E), 4.5f);
      }
      break;
    }
  }
}

}  // namespace

namespace {
// Pictures are painted at the size they are shown: the design fills whatever
// image it is given (w = h = 0 keeps the design size).
void fitDesign(Painter& p, const Image& img, int dw, int dh) {
  if (img.width() != dw || img.height() != dh)
    p.scale(static_cast<float>(img.width()) / static_cast<float>(dw), static_cast<float>(img.height()) / static_cast<float>(dh));
}
}  // namespace

std::string spriteName(int look, Mood mood) {
  static const char* kNames[] = {"calm", "impatient", "happy", "angry"};
  return "customer-" + std::to_string(look) + "-" + kNames[static_cast<int>(mood)];
}

Image paintCharacter(int look, Mood mood, int pw, int ph) {
  const Look& L = looks().at(static_cast<size_t>(look < 0 || look >= kLooks ? 0 : look));
  const int dw = int(kDesignW * kScale + 0.5f), dh = int(kDesignH * kScale + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(kScale);
  backHair(p, L);
  torso(p, L);
  ears(p, L);
  head(p, L, mood);
  frontHair(p, L);
  hats(p, L);
  brows(p, L, mood);
  eyes(p, L, mood);
  eyewear(p, L);
  nose(p, L);
  moustache(p, L);
  mouth(p, L, mood);
  cheeks(p, L, mood);
  moodEffects(p, mood);
  return img;
}

Image paintBubble(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;  // design: 100 per unit
  const float W = kBubbleWidth * 100, H = kBubbleHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  // A short tail: the bubble sits right on the head, there is no room for a long one.
  const float x = 3, y = 3, w = W - 6, h = H - 10.5f, r = 22;
  const float pi = float(kPi), tail = W * 0.5f;
  // One outline for the box and its tail, so the ink runs round both.
  Path b;
  b.moveTo(x + r, y);
  b.lineTo(x + w - r, y);
  b.arc(x + w - r, y + r, r, -pi / 2, 0);
  b.lineTo(x + w, y + h - r);
  b.arc(x + w - r, y + h - r, r, 0, pi / 2);
  b.lineTo(tail + 14, y + h);
  b.lineTo(tail + 4, H - 1.5f);
  b.lineTo(tail - 10, y + h);
  b.lineTo(x + r, y + h);
  b.arc(x + r, y + h - r, r, pi / 2, pi);
  b.lineTo(x, y + r);
  b.arc(x + r, y + r, r, pi, pi * 1.5f);
  b.close();
  p.shadow(b, Shadow{.color = {0.1f, 0.05f, 0.0f, 0.35f}, .blur = 2.5f, .dx = 0, .dy = 2});
  p.fill(b, Paint::linear(0, y, 0, y + h, Color::rgb(0xFFFFFF), Color::rgb(0xF1EDE4)));
  p.gloss(Path::roundedRect(x, y, w, h, r), Gloss{.strength = 0.3f, .height = 0.25f, .inset = 0.08f});
  p.stroke(b, Color::rgb(0x5A4632), 2.5f);
  return img;
}

Image paintRecipeStrip(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kStripWidth * 100, H = kStripHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const Path strip = Path::roundedRect(1, 1, W - 2, H - 2, 16);
  p.fill(strip, Paint::linear(0, 0, 0, H, Color::rgb(0xFFF4D9), Color::rgb(0xFBE3B0)));
  p.stroke(strip, Color::rgb(0xE8C98A), 1.2f);
  return img;
}

Image paintBarFrame(int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kBarWidth * 100, H = kBarHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const float cx = W * 0.5f;
  // The groove the fill runs in.
  const Path groove = Path::roundedRect(cx - 6.5f, 21, 13, H - 23, 6.5f);
  p.shadow(groove, Shadow{.color = {0, 0, 0, 0.35f}, .blur = 1.5f, .dy = 1.5f});
  p.fill(groove, Paint::linear(0, 0, W, 0, Color::rgb(0x2A1D14), Color::rgb(0x4A3426)));
  p.stroke(groove, Color::rgb(0x24170E), 2);
  // A little stopwatch on top.
  const Path watch = Path::circle(cx, 11, 8.5f);
  p.fill(watch, Paint::radial(cx - 3, 8, 10, Color::rgb(0xFFFFFF), Color::rgb(0xD8E2EE)));
  p.stroke(watch, Color::rgb(0x24170E), 2);
  p.line(cx, 11, cx, 5.5f, 1.6f, Color::rgb(0xE0161E));
  p.line(cx, 11, cx + 3.5f, 13, 1.6f, Color::rgb(0x24170E));
  p.rect(cx - 2, 0.5f, 4, 2.2f, Color::rgb(0x24170E));
  return img;
}

Image paintBarFill(Color base, BarPattern pattern, int pw, int ph) {
  const float k = kPixelsPerUnit / 100.f;
  const float W = kFillWidth * 100, H = kFillHeight * 100;
  const int dw = int(W * k + 0.5f), dh = int(H * k + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  p.scale(k);
  const Path f = Path::roundedRect(0.5f, 0.5f, W - 1, H - 1, (W - 1) * 0.5f);
  p.fill(f, Paint::linear({0, 0}, {W, 0}, {{0, lighter(base, 0.3f)}, {0.45f, base}, {1, darker(base, 0.25f)}}));
  // The states differ by pattern too, not only by colour: calm is plain,
  // impatient carries pale stripes, leaving-soon dark zigzags.
  p.save();
  p.clip(f);
  if (pattern == BarPattern::Stripes) {
    for (float y = -W; y < H + W; y += 5.5f) p.line(-1, y + W, W + 1, y, 2.2f, Color::rgb(0xFFFFFF, 0.75f));
  } else if (pattern == BarPattern::Zigzag) {
    for (float y = 2; y < H + 4; y += 6.f) {
      Path z;
      z.moveTo(-1, y);
      z.lineTo(W * 0.5f, y - 3.2f);
      z.lineTo(W + 1, y);
      p.stroke(z, Color::rgb(0x3A0A06, 0.85f), StrokeStyle{.width = 1.9f, .cap = LineCap::Butt, .join = LineJoin::Miter});
    }
  }
  p.restore();
  p.fill(Path::roundedRect(W * 0.22f, 3, W * 0.18f, H - 6, W * 0.09f), Color::rgb(0xFFFFFF, 0.45f));
  return img;
}

Image paintCoin(int pw, int ph) {
  const float size = 0.34f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  const float c = size * 0.5f, r = size * 0.42f;
  p.scale(1);
  p.shadow(Path::circle(c, c, r), Shadow{.color = {0.3f, 0.2f, 0, 0.4f}, .blur = 2.5f, .dy = 2.5f});
  p.circle(c, c, r, Paint::radialFocal({c, c}, r, {c - r * 0.35f, c - r * 0.4f},
                                       {{0, Color::rgb(0xFFF3A0)}, {0.6f, Color::rgb(0xFFC531)}, {1, Color::rgb(0xE09A10)}}));
  p.ring(c, c, r * 0.78f, r * 0.66f, Color::rgb(0xD08A0A, 0.8f));
  p.star(c, c, 5, r * 0.45f, r * 0.2f, Color::rgb(0xFFE680));
  p.stroke(Path::star(c, c, 5, r * 0.45f, r * 0.2f), Color::rgb(0xB07000), StrokeStyle{.width = 2});
  p.stroke(Path::circle(c, c, r), Color::rgb(0x8A5A00), 3);
  p.ellipse(c - r * 0.4f, c - r * 0.45f, r * 0.2f, r * 0.12f, Color::rgb(0xFFFFFF, 0.85f));
  return img;
}

Image paintHeart(Color base, int pw, int ph) {
  const float size = 0.4f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  heart(p, size * 0.5f, size * 0.5f, size * 0.4f, base);
  return img;
}

Image paintStar(Color base, int pw, int ph) {
  const float size = 0.4f * kPixelsPerUnit;
  const int dw = int(size + 0.5f), dh = int(size + 0.5f);
  Image img(pw > 0 ? pw : dw, ph > 0 ? ph : dh);
  Painter p(img);
  fitDesign(p, img, dw, dh);
  star(p, size * 0.5f, size * 0.52f, size * 0.44f, base);
  return img;
}

}  // namespace ss::draw::customer_art
