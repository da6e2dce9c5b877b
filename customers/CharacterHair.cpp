// A character's hair behind the head, the hair in front of it, and hats
// (the cap, the beret, the crown).
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

namespace {

// The path is left open at (214, 120). Whoever uses it must add a hairline leading back to (46,
// 120) and then close it.
Path capOuter() {
  Path c;
  c.moveTo(46, 120);
  c.cubicTo(30, -22, 230, -22, 214, 120);
  return c;
}

}  // namespace

// ---------------------------------------------------------------- hair behind the head

void backHair(Painter& p, const Look& L) {
  const Color h = L.hair;
  switch (L.hairStyle) {
    // The tail goes first so that the skull-shaped ellipse covers its root. That ellipse shows as
    // a rim of 6 beside the head and 10 above it, once the head is painted.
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
        // The angle runs from 0.95 to 2.05 pi. With y pointing down, that goes from just below the
        // centre on the left, over the top, to the same height on the right, leaving the underside
        // open.
        const double a = kPi * (0.95 + 1.1 * i / 10.0);
        c.push_back({HX + float(detCos(a)) * 86, 104 + float(detSin(a)) * 72, 30});
      }
      // cloud strokes at twice the width and then fills over the inner half, so kInk = 3.5 leaves
      // an outline of 3.5 outside the puffs.
      cloud(p, c, h, ink(h), kInk);
      p.save();
      p.clip(Path::circle(HX, 96, 114));
      for (int i = 0; i < 14; ++i) {
        // The remainders scatter the highlights without a random draw: i = 0 gives (50, 20) and i
        // = 5 gives (75, 45). The picture is therefore the same each time.
        const float x = 50 + float((i * 37) % 160), y = 20 + float((i * 53) % 120);
        p.circle(x, y, 9, withAlpha(lighter(h, 0.18f), 0.55f));
      }
      p.restore();
      break;
    }
    case Hair::Bob: {
      // The block reaches down to y = 202, past the chin at 188, so hair shows below the face.
      const Path bob = Path::roundedRect(38, 26, 184, 176, CornerRadii{86, 86, 30, 30});
      toon(p, bob, h, false);
      break;
    }
    case Hair::Pigtails: {
      toon(p, Path::ellipse(HX, HY - 6, HRX + 5, HRY + 2), h, false);
      for (const float s : {-1.0f, 1.0f}) {
        const float cx = HX + s * 98;
        Path tail;
        // The root lies 62 to 66 from HX, inside the head's half-width of 78, so the head hides
        // where the tail begins.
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
      // The bun is painted before the skull ellipse, whose top at y = 20 then covers the bun's
      // lower part.
      toon(p, Path::circle(HX, 24, 30), h);
      toon(p, Path::ellipse(HX, HY - 4, HRX + 6, HRY + 4), h, false);
      break;
    case Hair::Short:
    case Hair::Slick:
    case Hair::Crown:
      toon(p, Path::ellipse(HX, HY - 10, HRX + 3, HRY - 2), h, false);
      break;
    // Spiky, Bald and Cap have nothing behind the head; frontHair and hats draw all of their hair
    // and headwear.
    default:
      break;
  }
}

void frontHair(Painter& p, const Look& L) {
  const Color h = L.hair;
  // Shared by the styles that differ only in their hairline. The callback receives the path at its
  // right end and must finish at the left one, or closing it would cut a straight edge across the
  // face.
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
      // The streaks start 26 apart but end only 10 apart, so they draw together towards the right,
      // as combed hair does.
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
      // One outline makes both side strands and the fringe: up and over the outside, in by 20 at y
      // = 188, then back along the inner edge, leaving the face open.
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
      // The two curves meet at (132, 64), which puts the parting almost on the head's centre line.
      cap([](Path& c) {
        c.cubicTo(204, 94, 172, 70, 132, 64);
        c.cubicTo(92, 70, 58, 94, 46, 120);
      });
      break;
    case Hair::Spiky: {
      // Points alternate between tips and notches, apart from the two ends at y = 118. The curves
      // below return to the first point, so moving it means changing their end too.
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
        // From 1.08 to 1.92 pi the curls stay on the upper half, with the outermost at about y =
        // 86, so the eyes stay uncovered.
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
      // Only side tufts are needed, as hats paints the dome over everything higher. They start at
      // y = 84, above the dome's base at 92, so no gap opens.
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
    // Moving the origin before rotating tilts the beret about its own centre by roughly 10
    // degrees. In the other order it would also swing away from the head.
    p.translate(118, 30);
    p.rotate(-0.18f);
    toon(p, Path::ellipse(0, 0, 76, 26), L.hat);
    // The stalk ends at -22, below the beret's top at -26, so the two overlap.
    toon(p, Path::roundedRect(-4, -36, 8, 14, 4), darker(L.hat, 0.1f), false, 2.5f);
    p.restore();
  }
  if (L.hairStyle == Hair::Crown) {
    // The points mirror each other about HX, for example 90 and 170, so a change on one side needs
    // its match on the other.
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

}  // namespace ss::draw::customer_art
