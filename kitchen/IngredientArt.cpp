// The ingredient layers in ink outlines, soft shadows and gloss (the patty
// raw, cooked and burnt), and their pictures: a piece as its tray gives it, and
// a whole burger for the order bubbles.
#include "kitchen/KitchenArtParts.h"

namespace ss::kitchen_art {

namespace {

// Draws the burger's layers as vector paths and turns them into sprites, either one piece or a
// whole stack. paintPiece and paintProduct go through paintLayer, which moves and scales the
// painter and picks the layer's function by id. The layers therefore work around the origin in
// world units, with y growing downwards, and take pixel-sized strokes and blurs from Units. Within
// a layer the order of calls is the depth: shadow, body, details, and the ink outline near or at
// the end. Scattered details come from hash01, so each run gives the same picture.
void tomatoSlice(Painter& p, float cx, Units u) {
  const Color red = Color::rgb(0xE2402C);
  Path side = Path::roundedRect(cx - 0.28f, -0.05f, 0.56f, 0.15f, 0.07f);
  softShadow(p, side, u, 0.3f);
  toon(p, side, red, u, false, 0);
  p.stroke(side, ink(red), 3.0f * u.px);
  // The cut face is centred just below the top edge of the side, so it hides that edge and its
  // outline and the slice looks seen from slightly above.
  Path face = ellipse(cx, -0.04f, 0.265f, 0.07f);
  p.fill(face, Paint::radial(cx, -0.04f, 0.27f, Color::rgb(0xFF8A66), Color::rgb(0xF0553C)));
  for (int k = 0; k < 3; ++k) {
    float x = cx - 0.155f + 0.155f * static_cast<float>(k);
    p.fill(ellipse(x, -0.04f, 0.068f, 0.04f), Color::rgb(0xFFD9BE));
    p.fill(ellipse(x - 0.016f, -0.044f, 0.011f, 0.008f), Color::rgb(0xF7E07A));
    p.fill(ellipse(x + 0.02f, -0.036f, 0.011f, 0.008f), Color::rgb(0xF7E07A));
  }
  p.stroke(face, ink(red), 2.2f * u.px);
}

// Builds a closed band that waves along its length, 9.5 radians or about one and a half waves from
// end to end. Both edges use the same sine at the same t, so the vertical thickness stays
// constant. The wave follows t and not x, so bands of nearly equal length with the same phase run
// almost parallel.
Path wavyBand(float x0, float x1, float y, float thick, float amp, float phase) {
  Path s;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n, x = x0 + (x1 - x0) * t;
    float yy = y + amp * sinf_(t * 9.5f + phase) - thick * 0.5f;
    if (i == 0) s.moveTo(x, yy);
    else s.lineTo(x, yy);
  }
  // The lower edge is walked back from right to left; starting again at the left would make the
  // outline cross itself.
  for (int i = n; i >= 0; --i) {
    float t = static_cast<float>(i) / n, x = x0 + (x1 - x0) * t;
    s.lineTo(x, y + amp * sinf_(t * 9.5f + phase) + thick * 0.5f);
  }
  s.close();
  return s;
}

}  // namespace

// ---------------------------------------------------------------- layers

// Every layer is about 0.22 tall: stacked 0.18 apart, each overlaps the one
// below a little, so a stack reads as one burger with no gaps.
void bottomBun(Painter& p, Units u) {
  const Color crust = Color::rgb(0xE8973A);
  Path body;
  body.moveTo(-0.5f, -0.075f);
  body.lineTo(0.5f, -0.075f);
  body.cubicTo(0.53f, 0.02f, 0.48f, 0.12f, 0.3f, 0.125f);
  body.lineTo(-0.3f, 0.125f);
  body.cubicTo(-0.48f, 0.12f, -0.53f, 0.02f, -0.5f, -0.075f);
  body.close();
  softShadow(p, body, u);
  // An outline width of 0 switches off toon's own stroke, because the cut face and crumbs still
  // have to go on before the body's outline.
  toon(p, body, crust, u, false, 0);
  Path cut = Path::roundedRect(-0.49f, -0.105f, 0.98f, 0.06f, 0.03f);
  p.fill(cut, Paint::linear(0, -0.105f, 0, -0.045f, Color::rgb(0xFFE6B8), Color::rgb(0xF3C985)));
  for (int i = 0; i < 16; ++i) {
    // Separate salts, 3 for x and 4 for y, keep the two coordinates unrelated; one shared salt
    // would line the crumbs up on a diagonal.
    float x = -0.43f + 0.86f * hash01(i, 3), y = -0.09f + 0.03f * hash01(i, 4);
    p.fill(ellipse(x, y, 0.013f, 0.007f), draw::withAlpha(Color::rgb(0xD9A560), 0.8f));
  }
  p.stroke(cut, ink(Color::rgb(0xF3C985)), 2.2f * u.px);
  p.stroke(body, ink(crust), 3.2f * u.px);
}

void topBun(Painter& p, Units u) {
  const Color crust = Color::rgb(0xF0A23C);
  Path dome;
  dome.moveTo(-0.52f, 0.07f);
  dome.cubicTo(-0.56f, -0.09f, -0.3f, -0.168f, 0.f, -0.168f);
  dome.cubicTo(0.3f, -0.168f, 0.56f, -0.09f, 0.52f, 0.07f);
  dome.cubicTo(0.3f, 0.1f, -0.3f, 0.1f, -0.52f, 0.07f);
  dome.close();
  softShadow(p, dome, u);
  // The focus sits up and to the left of the gradient's centre, which puts the brightest part of
  // the dome there.
  p.fill(dome, Paint::radialFocal({0, -0.05f}, 0.62f, {-0.15f, -0.14f},
                                  {{0.f, Color::rgb(0xFFCB6B)}, {0.55f, crust}, {1.f, Color::rgb(0xC4741F)}}));
  p.innerShadow(dome, Shadow{.color = draw::withAlpha(Color::rgb(0x8A4A10), 0.5f), .blur = 3 * u.px, .dx = 0, .dy = -5 * u.px});
  // Sesame seeds on the dome.
  static constexpr std::array<std::array<float, 2>, 11> kSeeds{{{-0.34f, -0.05f}, {-0.2f, -0.11f}, {-0.03f, -0.135f}, {0.14f, -0.12f},
                                                                 {0.3f, -0.08f}, {-0.1f, -0.06f}, {0.07f, -0.07f}, {0.22f, -0.025f},
                                                                 {-0.26f, 0.0f}, {0.4f, -0.01f}, {-0.42f, 0.02f}}};
  for (size_t i = 0; i < kSeeds.size(); ++i) {
    float x = kSeeds[i][0], y = kSeeds[i][1];
    // Each seed needs its own save and restore, or the shifts and turns would add up from one seed
    // to the next.
    p.save();
    p.translate(x, y);
    // hash01 lies in [0, 1], so the angle stays between -0.6 and 0.6.
    p.rotate((hash01(static_cast<int>(i), 9) - 0.5f) * 1.2f);
    Path seed = ellipse(0, 0, 0.026f, 0.013f);
    p.fill(seed, Color::rgb(0xFFF4D8));
    p.stroke(seed, draw::withAlpha(Color::rgb(0xB07A3A), 0.9f), 1.4f * u.px);
    p.restore();
  }
  p.gloss(dome, Gloss{.strength = 0.5f, .height = 0.42f, .inset = 0.16f});
  p.stroke(dome, ink(crust), 3.2f * u.px);
}

void patty(Painter& p, Look look, Units u) {
  // Any look other than Fresh or Cooked falls through to the burnt colour, and likewise to the
  // last branch of the details below.
  Color base = look == Look::Fresh ? Color::rgb(0xE8828A) : look == Look::Cooked ? Color::rgb(0x8C4A22) : Color::rgb(0x3A2A22);
  Path body;
  // A slightly lumpy top edge reads as minced meat.
  body.moveTo(-0.52f, -0.04f);
  const int bumps = 9;
  for (int i = 0; i < bumps; ++i) {
    float x0 = -0.47f + 0.94f * static_cast<float>(i) / bumps;
    float x1 = -0.47f + 0.94f * static_cast<float>(i + 1) / bumps;
    // Each bump ends at -0.115 while its control point lies at -0.135 to -0.149. The first bump
    // starts from the lower corner at (-0.52, -0.04), so it also rounds the left shoulder.
    body.quadTo((x0 + x1) * 0.5f, -0.135f - 0.014f * hash01(i, 1), x1, -0.115f);
  }
  body.quadTo(0.53f, -0.11f, 0.53f, -0.01f);
  body.quadTo(0.53f, 0.125f, 0.42f, 0.125f);
  body.lineTo(-0.42f, 0.125f);
  body.quadTo(-0.53f, 0.125f, -0.53f, -0.01f);
  body.close();
  softShadow(p, body, u);
  // The burnt patty gets no gloss, which leaves it looking dry.
  toon(p, body, base, u, look != Look::Burnt, 0);
  if (look == Look::Fresh) {
    for (int i = 0; i < 26; ++i) {
      float x = -0.44f + 0.88f * hash01(i, 5), y = -0.09f + 0.19f * hash01(i, 6);
      p.fill(ellipse(x, y, 0.028f, 0.014f), draw::withAlpha(Color::rgb(0xFFF1F3), 0.95f));
    }
  } else if (look == Look::Cooked) {
    for (int i = 0; i < 22; ++i) {
      float x = -0.44f + 0.88f * hash01(i, 7), y = -0.08f + 0.18f * hash01(i, 8);
      p.fill(ellipse(x, y, 0.015f, 0.009f), draw::withAlpha(Color::rgb(0x5A2A10), 0.7f));
    }
    // Seared edge and grill stripes.
    p.fill(Path::roundedRect(-0.48f, -0.12f, 0.96f, 0.035f, 0.017f), draw::withAlpha(Color::rgb(0xC07A40), 0.7f));
    for (int i = 0; i < 5; ++i) {
      float x = -0.34f + 0.17f * static_cast<float>(i);
      // Stripe centres run from -0.34 to 0.34, and each stripe leans to the right by 0.09 from
      // bottom to top.
      p.line(x - 0.035f, 0.085f, x + 0.055f, -0.07f, 0.024f, draw::withAlpha(Color::rgb(0x3A1A08), 0.75f));
    }
  } else {
    for (int i = 0; i < 7; ++i) {
      float x = -0.4f + 0.8f * hash01(i, 11);
      p.line(x, -0.09f, x + 0.06f * (hash01(i, 12) - 0.5f), 0.09f, 0.013f, Color::rgb(0x140C08));
    }
    // The orange specks come after the dark cracks, so they glow on top of them.
    for (int i = 0; i < 12; ++i) {
      float x = -0.42f + 0.84f * hash01(i, 13), y = -0.08f + 0.17f * hash01(i, 14);
      p.fill(Path::circle(x, y, 0.013f), draw::withAlpha(Color::rgb(0xFF7A1A), 0.9f));
    }
  }
  p.stroke(body, ink(base), 3.2f * u.px);
}

void cheese(Painter& p, Units u) {
  const Color c = Color::rgb(0xFFC62A);
  Path s;
  s.moveTo(-0.57f, -0.075f);
  s.lineTo(0.57f, -0.075f);
  s.lineTo(0.56f, 0.125f);
  s.lineTo(0.44f, 0.02f);
  s.lineTo(0.3f, 0.02f);
  // A drip reaches only three quarters of the way to its control points: here from 0.02 towards
  // 0.1, so down to 0.08. The second drip, with controls at 0.13, hangs to about 0.10.
  s.cubicTo(0.3f, 0.1f, 0.19f, 0.1f, 0.19f, 0.02f);
  s.lineTo(-0.08f, 0.02f);
  s.cubicTo(-0.08f, 0.13f, -0.21f, 0.13f, -0.21f, 0.02f);
  s.lineTo(-0.44f, 0.02f);
  s.lineTo(-0.56f, 0.125f);
  s.close();
  softShadow(p, s, u, 0.3f);
  toon(p, s, c, u, true, 0);
  for (int i = 0; i < 5; ++i) {
    float x = -0.42f + 0.84f * hash01(i, 21);
    p.fill(ellipse(x, -0.03f, 0.026f, 0.014f), draw::withAlpha(Color::rgb(0xE89B10), 0.7f));
  }
  p.stroke(s, ink(c), 3.0f * u.px);
}

void lettuce(Painter& p, Units u) {
  const Color c = Color::rgb(0x6CC04A);
  Path s;
  const float x0 = -0.58f, x1 = 0.58f;
  s.moveTo(x0, -0.02f);
  const int topWaves = 12;
  for (int i = 0; i < topWaves; ++i) {
    float a = x0 + (x1 - x0) * static_cast<float>(i) / topWaves;
    float b = x0 + (x1 - x0) * static_cast<float>(i + 1) / topWaves;
    s.quadTo((a + b) * 0.5f, -0.13f - 0.02f * hash01(i, 31), b, -0.085f);
  }
  s.lineTo(x1, 0.03f);
  const int bottomWaves = 8;
  for (int i = 0; i < bottomWaves; ++i) {
    // The lower edge runs from right to left to continue the outline from the top: with steps of
    // 0.145 the first wave goes from 0.58 to 0.435, and the last ends at the left side, where
    // close() joins it to the start.
    float a = x1 - (x1 - x0) * static_cast<float>(i) / bottomWaves;
    float b = x1 - (x1 - x0) * static_cast<float>(i + 1) / bottomWaves;
    s.quadTo((a + b) * 0.5f, 0.13f + 0.03f * hash01(i, 32), b, 0.05f);
  }
  s.close();
  softShadow(p, s, u, 0.3f);
  toon(p, s, c, u, true, 0);
  for (int i = 0; i < 7; ++i) {
    float x = -0.48f + 0.96f * static_cast<float>(i) / 6.f;
    p.line(x, 0.07f, x + 0.05f, -0.08f, 0.014f, draw::withAlpha(Color::rgb(0xC8F59A), 0.8f));
  }
  p.stroke(s, ink(c), 3.0f * u.px);
}

void tomato(Painter& p, Units u) {
  // Each slice is 0.56 wide and their centres are 0.5 apart, so the right one covers the left by
  // 0.06 in the middle.
  tomatoSlice(p, -0.25f, u);
  tomatoSlice(p, 0.25f, u);
}

void onion(Painter& p, Units u) {
  const Color edge = Color::rgb(0xB0609F);
  // Each row holds centre x, centre y and horizontal radius. The three lower rings come first, so
  // the two upper ones lie over them.
  static constexpr std::array<std::array<float, 3>, 5> kRings{{{-0.36f, 0.035f, 0.2f}, {0.36f, 0.035f, 0.2f}, {0.0f, 0.045f, 0.21f},
                                                               {-0.2f, -0.035f, 0.19f}, {0.2f, -0.035f, 0.19f}}};
  for (const auto& r : kRings) {
    float cx = r[0], cy = r[1], rx = r[2], ry = rx * 0.36f;
    Path ring = ellipse(cx, cy, rx, ry);
    // The inner ellipse joins the same path, and the even-odd fill below then leaves it as a hole
    // through which the layer underneath shows.
    ring.addPath(ellipse(cx, cy, rx * 0.62f, ry * 0.55f));
    softShadow(p, ring, u, 0.25f, 3, 3);
    p.fill(ring, Paint::linear(0, cy - ry, 0, cy + ry, Color::rgb(0xF8EAF6), Color::rgb(0xD9A3D2)), FillRule::EvenOdd);
    p.stroke(ellipse(cx, cy, rx, ry), ink(edge), 2.6f * u.px);
    p.stroke(ellipse(cx, cy, rx * 0.62f, ry * 0.55f), draw::withAlpha(edge, 0.9f), 2.2f * u.px);
    // The faint line runs midway between rim and hole, since 0.81 is the mean of 1 and 0.62.
    p.stroke(ellipse(cx, cy, rx * 0.81f, ry * 0.78f), draw::withAlpha(edge, 0.45f), 1.6f * u.px);
  }
}

void bacon(Painter& p, Units u) {
  const Color meat = Color::rgb(0xC4483A);
  for (int k = 0; k < 2; ++k) {
    float y = k == 0 ? -0.06f : 0.045f;
    // The second strip is painted over the first, and its phase of 1.7 keeps their waves from
    // matching. The fat and the streak must reuse the strip's amplitude and phase to stay inside
    // it.
    Path strip = wavyBand(-0.57f, 0.57f, y, 0.09f, 0.025f, static_cast<float>(k) * 1.7f);
    softShadow(p, strip, u, 0.28f, 3, 3);
    toon(p, strip, meat, u, true, 0);
    // Bold fat streaks give bacon its striped look, whatever the eye makes of its red.
    Path fat = wavyBand(-0.55f, 0.55f, y - 0.008f, 0.034f, 0.025f, static_cast<float>(k) * 1.7f);
    p.fill(fat, draw::withAlpha(Color::rgb(0xFFF0E4), 0.97f));
    // The streak ends 0.036 below the strip's middle line, within the strip's half thickness of
    // 0.045.
    Path streak = wavyBand(-0.52f, 0.52f, y + 0.03f, 0.012f, 0.025f, static_cast<float>(k) * 1.7f);
    p.fill(streak, draw::withAlpha(Color::rgb(0xFFF0E4), 0.8f));
    p.stroke(strip, ink(meat), 2.8f * u.px);
  }
}

void pickles(Painter& p, Units u) {
  const Color green = Color::rgb(0x6E9E34);
  static constexpr std::array<std::array<float, 2>, 6> kDiscs{{{-0.4f, 0.03f}, {0.0f, 0.04f}, {0.4f, 0.03f}, {-0.2f, -0.04f}, {0.2f, -0.045f}, {0.42f, -0.05f}}};
  for (const auto& d : kDiscs) {
    float cx = d[0], cy = d[1];
    Path disc = ellipse(cx, cy, 0.15f, 0.07f);
    softShadow(p, disc, u, 0.28f, 3, 3);
    p.fill(disc, Paint::linear(0, cy - 0.07f, 0, cy + 0.07f, Color::rgb(0x9CC84E), green));
    p.fill(ellipse(cx, cy - 0.006f, 0.1f, 0.042f), Color::rgb(0xCDE58A));
    for (int k = 0; k < 5; ++k) {
      // 1.2566 is a fifth of a full turn in radians, so the five seeds are evenly spaced; the
      // smaller vertical radius flattens their circle like the disc.
      float a = static_cast<float>(k) * 1.2566f;
      p.fill(ellipse(cx + 0.055f * cosf_(a), cy - 0.006f + 0.02f * sinf_(a), 0.011f, 0.007f), Color::rgb(0xF2F6D0));
    }
    p.stroke(disc, ink(green), 2.6f * u.px);
  }
}

void egg(Painter& p, Units u) {
  Path white;
  white.moveTo(-0.52f, 0.0f);
  white.cubicTo(-0.54f, -0.09f, -0.3f, -0.1f, -0.15f, -0.08f);
  white.cubicTo(0.0f, -0.11f, 0.25f, -0.095f, 0.4f, -0.075f);
  white.cubicTo(0.58f, -0.04f, 0.57f, 0.08f, 0.38f, 0.09f);
  white.cubicTo(0.15f, 0.11f, -0.2f, 0.1f, -0.38f, 0.085f);
  white.cubicTo(-0.54f, 0.07f, -0.54f, 0.03f, -0.52f, 0.0f);
  white.close();
  softShadow(p, white, u, 0.3f);
  p.fill(white, Paint::linear(0, -0.1f, 0, 0.1f, Color::rgb(0xFFFFFF), Color::rgb(0xEDE6DA)));
  p.stroke(white, Color::rgb(0x9C8F7E), 2.8f * u.px);
  // The yolk's top reaches -0.14, above the edge of the white, so it bulges over the rim.
  Path yolk = ellipse(0.02f, -0.05f, 0.18f, 0.09f);
  p.fill(yolk, Paint::radialFocal({0.02f, -0.05f}, 0.19f, {-0.04f, -0.09f},
                                  {{0.f, Color::rgb(0xFFE066)}, {0.6f, Color::rgb(0xFFB31A)}, {1.f, Color::rgb(0xF08A00)}}));
  p.gloss(yolk, Gloss{.strength = 0.6f, .height = 0.5f, .inset = 0.25f});
  p.stroke(yolk, ink(Color::rgb(0xF5A000)), 2.6f * u.px);
}

// Only the patty, id 2, uses the look. An id outside 1 to 10 paints nothing, and the painter's
// state is still restored.
void paintLayer(Painter& p, int id, Look look, float cx, float cy, float unit) {
  p.save();
  // The shift comes before the scaling, so cx and cy are in the caller's units and not multiplied
  // by unit.
  p.translate(cx, cy);
  p.scale(unit);
  // Pieces are also painted small inside other pictures: a pixel is whatever the transform says.
  Units u{1.f / p.transform().scaleFactor()};
  switch (id) {
    case 1: bottomBun(p, u); break;
    case 2: patty(p, look, u); break;
    case 3: cheese(p, u); break;
    case 4: lettuce(p, u); break;
    case 5: tomato(p, u); break;
    case 6: onion(p, u); break;
    case 7: bacon(p, u); break;
    case 8: pickles(p, u); break;
    case 9: egg(p, u); break;
    case 10: topBun(p, u); break;
    default: break;
  }
  p.restore();
}

void paintPiece(SpriteRegistry& reg, const std::string& name, int id, Look look, float heightUnits) {
  const float unit = 300;
  // The size in pixels is cut to whole numbers: a width of 1.105 units gives 331 pixels, not
  // 331.5.
  const int w = static_cast<int>(kPieceWidth * unit), h = static_cast<int>(heightUnits * unit);
  art::paintOnce(reg, name, w, h, [=](Painter& p, float W, float H) { paintLayer(p, id, look, W * 0.5f, H * 0.5f, unit); });
}

// A whole burger centred in a square picture, for the order bubbles.
void paintProduct(SpriteRegistry& reg, const std::string& name, const std::vector<int>& ids) {
  const int size = 320;
  art::paintOnce(reg, name, size, size, [=](Painter& p, float W, float H) {
    // An empty recipe gives n = 0 and a stack height of 0.25, so the division below still works
    // and only the ground shadow is painted.
    const float n = static_cast<float>(ids.size());
    const float stackH = kPieceHeight + 0.18f * (n - 1) + 0.08f;
    // The tighter of width and height sets the scale. Four layers are 0.97 tall and limited by
    // width, 249 pixels per unit against 270; five are 1.15 tall and limited by height, at 228.
    const float unit = std::min(W * 0.86f / kPieceWidth, H * 0.82f / stackH);
    // This is the middle of the lowest layer, not its lower edge; with four layers it lies at
    // about 246 of 320.
    const float bottom = H * 0.5f + stackH * unit * 0.5f - 0.14f * unit;
    Path ground = Path::ellipse(W * 0.5f, bottom + 0.1f * unit, 0.55f * unit, 0.06f * unit);
    p.shadow(ground, Shadow{.color = {0.2f, 0.1f, 0.05f, 0.45f}, .blur = 6, .dx = 0, .dy = 0});
    // Ids run from the bottom of the burger upwards, each layer 0.18 units higher and painted over
    // the one before.
    for (size_t i = 0; i < ids.size(); ++i)
      paintLayer(p, ids[i], ids[i] == 2 ? Look::Cooked : Look::Fresh, W * 0.5f, bottom - 0.18f * unit * static_cast<float>(i), unit);
  });
}

}  // namespace ss::kitchen_art
