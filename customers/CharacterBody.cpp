// A character's neck, torso and clothes: the tee, hoodie, sweater, suit,
// dress, jacket, overalls, cardigan and the gold suit, with their trimmings.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

namespace {

// The outline mirrors about x = 130, with y growing downwards: shoulders near 198, a flat hem at
// 346.
Path torsoPath() {
  Path t;
  t.moveTo(16, 346);
  t.cubicTo(16, 262, 28, 214, 82, 198);
  t.quadTo(HX, 186, 178, 198);
  t.cubicTo(232, 214, 244, 262, 244, 346);
  t.close();
  return t;
}

}  // namespace

// ---------------------------------------------------------------- neck, torso and clothes

void collarV(Painter& p, Color c, float depth, float halfW) {
  // The V hangs from y = 194 and its tip lies depth below that, on the centre line.
  std::array<Vec2, 3> v{{{HX - halfW, 194}, {HX + halfW, 194}, {HX, 194 + depth}}};
  p.polygon(v, c);
  p.stroke(Path::polygon(v), ink(c), 3);
}

// Paints from back to front: neck, body, the outfit's details clipped to the body, the outline,
// then bow tie and pearls. The order matters, since each layer covers part of the one before.
void torso(Painter& p, const Look& L) {
  // Neck first: the collar overlaps it.
  toon(p, Path::roundedRect(106, 150, 48, 64, 18), darker(L.skin, 0.08f), false);
  // One path serves the shadow, fill, clip and outline, so their edges agree.
  const Path body = torsoPath();
  p.shadow(body, Shadow{.color = {0, 0, 0, 0.25f}, .blur = 5, .dy = 3});
  const Color base = L.outfit;
  toon(p, body, base, true);
  p.save();
  // The clip lets the styles below draw stripes right across and shapes past the hem without
  // spilling off the body. It must be undone by the restore after the switch.
  p.clip(body);
  switch (L.outfitStyle) {
    case Outfit::Tee: {
      Path collar;
      collar.moveTo(100, 194);
      collar.quadTo(HX, 226, 160, 194);
      p.stroke(collar, darker(base, 0.22f), 9);
      p.stroke(collar, ink(base), 2);
      // This exact accent colour selects the stripes; any other accent gets a star on one side of
      // the chest.
      if (L.accent == Color::rgb(0xE94F37)) {
        p.rect(0, 250, 260, 16, L.accent);  // a sporty stripe
        p.rect(0, 270, 260, 6, L.accent);
      } else {
        star(p, HX + 38, 262, 18, L.accent);
      }
      break;
    }
    case Outfit::Hoodie: {
      // The hood is a wide dark ellipse, and the smaller skin-toned one on top of it reads as the
      // neck opening.
      toon(p, Path::ellipse(HX, 202, 64, 22), darker(base, 0.18f), false, 3);
      p.ellipse(HX, 198, 30, 10, darker(L.skin, 0.1f));
      // Here and below, s is -1 then 1, which mirrors a detail about the centre line.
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
      // Two bands, at 252 to 264 and 282 to 294, each edged above and below in ink.
      for (const float y : {252.0f, 282.0f}) {
        p.rect(0, y, 260, 12, L.accent);
        p.line(0, y, 260, y, 2, ink(base));
        p.line(0, y + 12, 260, y + 12, 2, ink(base));
      }
      break;
    }
    case Outfit::Suit: {
      // The white shirt goes down first as a plain triangle; the lapels then cover its sides and
      // leave the narrow V.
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
      // The tee is laid first so that the zip line starts just above its tip and the collar flaps
      // overlap its upper corners.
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
      // The bib runs to y = 366, past the hem at 346, and the clip trims the rest.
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
        // The buttons sit 10 left of the opening line, at y = 268, 292 and 316.
        p.circle(HX - 10, 268 + float(i) * 24, 5, Color::rgb(0xFFF1D6));
        p.stroke(Path::circle(HX - 10, 268 + float(i) * 24, 5), ink(base), 1.5f);
      }
      break;
    }
    case Outfit::GoldSuit: {
      collarV(p, Color::rgb(0x1A1A1A), 70, 30);
      for (int i = 0; i < 7; ++i) {
        // Seven beads run from 27 to 153 degrees. As y grows downwards, the sine makes the chain
        // sag: the middle bead, i = 3, lies at 90 degrees and y = 240, the ends near 216.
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
  // Drawn after the clip is lifted, so the line keeps its full width and covers the cut edges of
  // the outfit's details.
  p.stroke(body, ink(base), kInk);
  if (L.bowtie) {
    for (const float s : {-1.0f, 1.0f}) {
      std::array<Vec2, 3> wing{{{HX, 204}, {HX + s * 24, 192}, {HX + s * 24, 218}}};
      toon(p, Path::polygon(wing), L.accent, true, 3);
    }
    // The knot comes last to hide the point where the two wings meet.
    toon(p, Path::circle(HX, 205, 7), darker(L.accent, 0.1f), false, 3);
  }
  if (L.pearls) {
    for (int i = 0; i < 11; ++i) {
      // Eleven pearls hang the same way from 18 to 162 degrees; the lowest, i = 5, is at y = 212.
      // They are painted last and so lie over the clothes and any bow tie.
      const double a = kPi * (0.1 + 0.8 * i / 10.0);
      const float x = HX + float(detCos(a)) * 34, y = 184 + float(detSin(a)) * 28;
      // Moving the gradient's centre 1.5 up and left puts the highlight off centre, which makes
      // the bead look round.
      p.circle(x, y, 5.5f, Paint::radial(x - 1.5f, y - 1.5f, 6, Color::rgb(0xFFFFFF), Color::rgb(0xE6DCCF)));
      p.stroke(Path::circle(x, y, 5.5f), Color::rgb(0x9A8F80), 1.2f);
    }
  }
}

}  // namespace ss::draw::customer_art
