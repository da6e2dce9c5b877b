// Procedural art of the drinks corner, in the kitchen's cartoon hand.
#include "drinks/DrinksArt.h"

#include <algorithm>
#include <cstdio>

#include "engine/draw/DetMath.h"
#include "kitchen/KitchenArt.h"
#include "screenkit/ArtKit.h"

namespace ss::drinks_art {

using draw::Color;
using draw::CornerRadii;
using draw::Gloss;
using draw::Paint;
using draw::Painter;
using draw::Path;
using draw::Shadow;
namespace ka = kitchen_art;

namespace {

// Draws the drinks corner's pictures from vector shapes and hands them to the sprite registry by
// name, with paintAll running the whole set. Most go through paintWorld, which puts the origin in
// the middle and lets shapes use world units with y growing downwards; the pour, the lights and
// the count badge work in picture pixels. The px passed along is one pixel in the current units,
// so a painter that scales a nested picture divides px by the same factor. Shapes are painted back
// to front, so the order of the calls decides what covers what.
Color ink(Color c) { return draw::darker(c, 0.62f); }

// Paints in world units: `w`, `h` world size, `unit` pixels per unit, origin at the centre.
void paintWorld(SpriteRegistry& reg, const std::string& name, float w, float h, float unit, const std::function<void(Painter&, float px)>& fn) {
  // The size is cut down to whole pixels, not rounded: 0.86 wide at 240 is 206.4, so 206. The
  // lambda holds its own copies of fn and unit and does not depend on the caller's arguments. With
  // px at 1/240, a stroke of 2.4 * px comes out 2.4 pixels wide.
  art::paintOnce(reg, name, static_cast<int>(w * unit), static_cast<int>(h * unit), [=](Painter& p, float W, float H) {
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    fn(p, 1.f / unit);
    p.restore();
  });
}

struct DrinkLook {
  Color liquid;
  Color fruit;
  bool bubbles;
};

// Ids 1 to 3 are the cold drinks, and the default serves 3 as well as unlisted ids. The cola's
// fruit colour is not used for its cherry, which has its own colours; it tints the lid and the
// badge rim of the cola's station.
DrinkLook lookOf(int id) {
  switch (id) {
    case 1: return {Color::rgb(0x5A2A14), Color::rgb(0xE8412E), true};
    case 2: return {Color::rgb(0xFF9A1A), Color::rgb(0xFF8A00), false};
    default: return {Color::rgb(0xF8E46A), Color::rgb(0xFFE23A), true};
  }
}

// The outline is symmetric about x = 0, with a sharp rim and lower corners rounded over 0.05. Both
// the bottom half width and the height must stay well above 0.05, or the corner curves would
// cross.
Path glassShape(float top, float bottom, float halfTop, float halfBottom) {
  Path g;
  g.moveTo(-halfTop, top);
  g.lineTo(halfTop, top);
  g.lineTo(halfBottom, bottom - 0.05f);
  g.quadTo(halfBottom, bottom, halfBottom - 0.05f, bottom);
  g.lineTo(-halfBottom + 0.05f, bottom);
  g.quadTo(-halfBottom, bottom, -halfBottom, bottom - 0.05f);
  g.close();
  return g;
}

void fruitSlice(Painter& p, float cx, float cy, float r, Color c, float px) {
  Path rind = Path::circle(cx, cy, r);
  p.fill(rind, c);
  p.fill(Path::circle(cx, cy, r * 0.82f), draw::lighter(c, 0.45f));
  // Eight spokes, 45 degrees apart, stop at 0.78 of the radius, just inside the flesh's 0.82.
  // Their thickness grows with the radius, while the outline follows px and stays equally thin on
  // a small slice.
  for (int k = 0; k < 8; ++k) {
    double a = k * draw::kPi / 4.0;
    float s = static_cast<float>(draw::detSin(a)), co = static_cast<float>(draw::detCos(a));
    p.line(cx, cy, cx + co * r * 0.78f, cy + s * r * 0.78f, r * 0.08f, draw::withAlpha(Color::rgb(0xFFFFFF), 0.8f));
  }
  p.stroke(rind, ink(c), 2.4f * px);
}

// A lemon wedge: a half slice standing on its cut edge (a dome of rind over
// pale flesh with three segment lines), a shape no round orange wheel has.
void lemonWedge(Painter& p, float cx, float cy, float r, Color c, float px) {
  const float pi = static_cast<float>(draw::kPi);
  Path rind;
  // With y growing downwards, the angles from pi to 2 pi run over the top, which gives the dome;
  // close() then adds the flat cut edge. The segment lines below lie at 225, 270 and 315 degrees,
  // inside the same half.
  rind.arc(cx, cy, r, pi, 2 * pi);
  rind.close();
  p.fill(rind, c);
  Path flesh;
  flesh.arc(cx, cy, r * 0.8f, pi, 2 * pi);
  flesh.close();
  p.fill(flesh, draw::lighter(c, 0.55f));
  for (int k = 1; k <= 3; ++k) {
    const double a = draw::kPi + k * draw::kPi / 4.0;
    const float co = static_cast<float>(draw::detCos(a)), si = static_cast<float>(draw::detSin(a));
    p.line(cx, cy, cx + co * r * 0.74f, cy + si * r * 0.74f, r * 0.09f, draw::withAlpha(Color::rgb(0xFFFFFF), 0.85f));
  }
  p.stroke(rind, ink(c), 2.4f * px);
}

// The glass of each cold drink, so that the drinks differ in shape as well as
// in colour: cola in a tall glass, orange juice in a squat wide tumbler,
// lemonade in a slim highball that rises above both.
struct GlassShape {
  // Heights are y values, so top < liquidTop < bottom must hold. The gap from the rim to the
  // liquid is 0.12 for the juice and the lemonade and 0.15 for the cola.
  float top, bottom, halfTop, halfBottom;
  float liquidTop;
};

// The default here is the cola's glass, while lookOf defaults to the lemonade's colours, so a new
// cold drink needs a case in both.
GlassShape glassOf(int id) {
  switch (id) {
    case 2: return {-0.1f, 0.6f, 0.42f, 0.35f, 0.02f};
    case 3: return {-0.5f, 0.6f, 0.25f, 0.21f, -0.38f};
    default: return {-0.45f, 0.6f, 0.34f, 0.27f, -0.3f};
  }
}

// A cold drink in its glass; the picture is 1 wide and 1.3 tall (world units at scale 1).
void coldDrink(Painter& p, int id, float px) {
  DrinkLook L = lookOf(id);
  const GlassShape G = glassOf(id);
  Path glass = glassShape(G.top, G.bottom, G.halfTop, G.halfBottom);
  ka::softShadow(p, glass, px, 0.4f, 6, 6);
  p.fill(glass, draw::withAlpha(Color::rgb(0xDDF3FF), 0.55f));
  p.save();
  // The liquid is a plain rectangle, wider than the widest glass (0.5 against 0.42 each way) and
  // running past the bottom; the clip gives it the slanted sides. The clip must end before the
  // straw and the fruit, which stick out over the rim.
  p.clip(glass);
  Path liquid = Path::rect(-0.5f, G.liquidTop, 1.0f, 1.2f);
  p.fill(liquid, Paint::linear(0, G.liquidTop, 0, 0.6f, draw::lighter(L.liquid, 0.2f), draw::darker(L.liquid, 0.15f)));
  if (id == 2) {
    // Juice: no ice, a cloud of pulp.
    for (int i = 0; i < 14; ++i) {
      float x = -0.32f + 0.64f * ka::hash01(i, 53), y = 0.08f + 0.45f * ka::hash01(i, 54);
      p.fill(Path::ellipse(x, y, 0.028f, 0.016f), draw::withAlpha(draw::lighter(L.liquid, 0.5f), 0.8f));
    }
  } else {
    // Ice cubes, stacked up the slim glass for the lemonade.
    const int cubes = id == 3 ? 4 : 3;
    for (int i = 0; i < cubes; ++i) {
      float x, y;
      // The comma operator keeps both assignments inside each branch. For the lemonade, y is
      // -0.26, -0.06, 0.14 and 0.34 with x swinging between -0.06 and 0.06; for the cola, x is
      // -0.16, 0 and 0.16 with the middle cube 0.08 lower.
      if (id == 3) x = (i % 2 ? 0.06f : -0.06f), y = G.liquidTop + 0.12f + 0.2f * static_cast<float>(i);
      else x = -0.16f + 0.16f * static_cast<float>(i), y = -0.2f + 0.08f * static_cast<float>(i % 2);
      Path ice = Path::roundedRect(x - 0.08f, y - 0.07f, 0.16f, 0.14f, 0.03f);
      p.fill(ice, draw::withAlpha(Color::rgb(0xFFFFFF), 0.55f));
      p.stroke(ice, draw::withAlpha(Color::rgb(0xFFFFFF), 0.9f), 1.6f * px);
    }
  }
  if (L.bubbles)
    for (int i = 0; i < 9; ++i) {
      // The x spread uses the narrow bottom of the glass, so bubbles keep off the slanted sides at
      // whatever height they land. For the cola, y can run from -0.05 to 0.63, and the clip cuts
      // off what falls below the bottom at 0.6.
      float x = -G.halfBottom * 0.8f + 1.6f * G.halfBottom * ka::hash01(i, 51), y = G.liquidTop + 0.25f + (0.55f - G.liquidTop) * 0.8f * ka::hash01(i, 52);
      p.stroke(Path::circle(x, y, 0.018f), draw::withAlpha(Color::rgb(0xFFFFFF), 0.7f), 1.4f * px);
    }
  // The surface band comes after the ice and bubbles so that it lies over them, and before the
  // restore so that the clip ends it at the glass.
  p.fill(Path::rect(-0.5f, G.liquidTop - 0.02f, 1.0f, 0.05f), draw::withAlpha(id == 1 ? Color::rgb(0xE9C9A0) : Color::rgb(0xFFFFFF), 0.75f));
  p.restore();
  // Straw, the glass's outline and sheen, and the fruit on the rim.
  const float strawTop = std::max(G.top - 0.17f, -0.64f);
  // The picture reaches only 0.675 above the middle, hence the limit on strawTop: the lemonade's
  // would be -0.67 and is held at -0.64, which leaves room for half the straw's width. The cola's
  // -0.62 and the juice's -0.27 are not affected.
  p.line(0.06f, 0.3f, 0.2f, strawTop, 0.055f, Color::rgb(0xFFFFFF));
  if (id == 3) {
    // The lemonade's straw is striped.
    for (int k = 0; k < 6; ++k) {
      // The straw is split into six equal parts and the first half of each is coloured; for k = 1
      // that is from 0.167 to 0.25 of its length. The factors 0.14 and strawTop - 0.3 are the
      // white straw's own run and rise, so they must change along with its end points.
      const float t0 = static_cast<float>(k) / 6.f, t1 = t0 + 0.5f / 6.f;
      p.line(0.06f + 0.14f * t0, 0.3f + (strawTop - 0.3f) * t0, 0.06f + 0.14f * t1, 0.3f + (strawTop - 0.3f) * t1, 0.035f, Color::rgb(0x2F7FD8));
    }
  } else {
    p.line(0.06f, 0.3f, 0.2f, strawTop, 0.035f, id == 2 ? Color::rgb(0x2FA84F) : Color::rgb(0xE8412E));
  }
  p.stroke(glass, Color::rgb(0x4A6A80), 3.2f * px);
  p.fill(Path::roundedRect(-G.halfTop + 0.06f, G.top + 0.1f, 0.06f, (0.45f - G.top) * 0.85f, 0.03f), draw::withAlpha(Color::rgb(0xFFFFFF), 0.5f));
  if (id == 2) {
    fruitSlice(p, -G.halfTop + 0.04f, G.top, 0.19f, L.fruit, px);  // a whole orange wheel on the rim
  } else if (id == 3) {
    lemonWedge(p, -G.halfTop + 0.02f, G.top + 0.03f, 0.19f, L.fruit, px);
  } else {
    // Unlike the orange wheel and the lemon wedge, the cherry has fixed coordinates. They suit the
    // cola's glass, whose rim at -0.45 falls within the cherry's span from -0.58 to -0.42, and
    // must be moved by hand if that glass changes.
    Path cherry = Path::circle(-0.22f, -0.5f, 0.08f);
    p.fill(cherry, Paint::radial(-0.25f, -0.53f, 0.09f, Color::rgb(0xFF6A6A), Color::rgb(0xB0101A)));
    p.stroke(cherry, Color::rgb(0x5A0808), 2 * px);
    p.line(-0.22f, -0.57f, -0.12f, -0.66f, 0.02f, Color::rgb(0x3A6A1A));
  }
}

void coffeeCup(Painter& p, bool brewed, float px) {
  const Color cup = Color::rgb(0xFFFFFF);
  Path saucer = Path::ellipse(0, 0.5f, 0.46f, 0.09f);
  ka::softShadow(p, saucer, px, 0.35f, 5, 5);
  p.fill(saucer, Paint::linear(0, 0.41f, 0, 0.59f, Color::rgb(0xFFFFFF), Color::rgb(0xCBD5E0)));
  p.stroke(saucer, Color::rgb(0x6F7F93), 2.8f * px);
  // The handle goes in before the body, which then hides the part of the ring that reaches inside
  // the cup.
  Path handle = Path::ring(0.34f, 0.12f, 0.15f, 0.08f);
  p.fill(handle, Color::rgb(0xF2F5F8));
  p.stroke(Path::circle(0.34f, 0.12f, 0.15f), Color::rgb(0x6F7F93), 2.6f * px);
  Path body;
  body.moveTo(-0.36f, -0.12f);
  body.lineTo(0.36f, -0.12f);
  body.cubicTo(0.36f, 0.3f, 0.22f, 0.48f, 0.0f, 0.48f);
  body.cubicTo(-0.22f, 0.48f, -0.36f, 0.3f, -0.36f, -0.12f);
  body.close();
  p.fill(body, Paint::linear(-0.36f, 0, 0.36f, 0, Color::rgb(0xFFFFFF), Color::rgb(0xD9E1EA)));
  p.fill(Path::roundedRect(-0.34f, 0.05f, 0.68f, 0.08f, 0.03f), Color::rgb(0xE8412E));
  p.gloss(body, Gloss{.strength = 0.35f, .height = 0.5f, .inset = 0.2f});
  p.stroke(body, Color::rgb(0x6F7F93), 3.2f * px);
  // The mouth's half width of 0.36 and its centre at -0.12 match the body's top edge, so the
  // ellipse covers that straight edge and reads as a round rim.
  Path mouth = Path::ellipse(0, -0.12f, 0.36f, 0.075f);
  if (brewed) {
    p.fill(mouth, Paint::radial(0, -0.12f, 0.36f, Color::rgb(0xC98A4E), Color::rgb(0x5A2E12)));
    // A little heart of milk foam.
    Path heart;
    heart.moveTo(0, -0.09f);
    heart.cubicTo(-0.12f, -0.14f, -0.07f, -0.19f, 0, -0.15f);
    heart.cubicTo(0.07f, -0.19f, 0.12f, -0.14f, 0, -0.09f);
    heart.close();
    p.fill(heart, Color::rgb(0xFFF1DC));
    // The strands start at -0.22, just above the mouth's upper edge at -0.195, and their control
    // points pull left and then right for an S curve. Their width is in world units, not px, so it
    // shrinks with a scaled cup.
    for (int i = 0; i < 3; ++i) {
      float x = -0.16f + 0.16f * static_cast<float>(i);
      Path steam;
      steam.moveTo(x, -0.22f);
      steam.cubicTo(x - 0.08f, -0.32f, x + 0.08f, -0.4f, x, -0.52f);
      p.stroke(steam, draw::withAlpha(Color::rgb(0xFFFFFF), 0.85f), 0.035f);
    }
  } else {
    p.fill(mouth, Paint::linear(0, -0.2f, 0, -0.05f, Color::rgb(0xB8C4D0), Color::rgb(0xEEF2F6)));
  }
  p.stroke(mouth, Color::rgb(0x6F7F93), 2.6f * px);
  (void)cup;
}

// Id 4 is the coffee, the one drink whose picture depends on brewed; for a cold drink the flag
// would change only the sprite's name.
void drinkPicture(SpriteRegistry& reg, int id, bool brewed) {
  paintWorld(reg, drinkSprite(id, brewed), 1.0f, 1.35f, 240, [=](Painter& p, float px) {
    if (id == 4) coffeeCup(p, brewed, px);
    else coldDrink(p, id, px);
  });
}

// A beverage jug on a little stand with a tap, filled with its drink.
void station(SpriteRegistry& reg, int id) {
  paintWorld(reg, stationSprite(id), 0.86f, 0.95f, 240, [=](Painter& p, float px) {
    DrinkLook L = lookOf(id);
    Path stand = Path::roundedRect(-0.36f, 0.28f, 0.72f, 0.18f, 0.04f);
    ka::softShadow(p, stand, px, 0.45f, 6, 5);
    ka::toon(p, stand, Color::rgb(0x8E5A2C), px, true, 3);
    // The jug ends at -0.44 + 0.72 = 0.28, exactly the top of the stand, so the two have to be
    // moved together.
    Path jug = Path::roundedRect(-0.33f, -0.44f, 0.66f, 0.72f, CornerRadii{0.12f, 0.12f, 0.08f, 0.08f});
    p.fill(jug, draw::withAlpha(Color::rgb(0xE6F6FF), 0.6f));
    p.save();
    p.clip(jug);
    p.fill(Path::rect(-0.4f, -0.28f, 0.8f, 0.6f), Paint::linear(0, -0.28f, 0, 0.3f, draw::lighter(L.liquid, 0.25f), draw::darker(L.liquid, 0.1f)));
    // The fruit is painted over the liquid but inside the clip and under the sheen, so it appears
    // to float in the jug. The cola gets none.
    if (id == 2) {
      fruitSlice(p, -0.14f, -0.06f, 0.1f, L.fruit, px);
      fruitSlice(p, 0.13f, 0.12f, 0.09f, L.fruit, px);
    } else if (id == 3) {
      lemonWedge(p, -0.13f, 0.0f, 0.12f, L.fruit, px);
      lemonWedge(p, 0.14f, 0.2f, 0.11f, L.fruit, px);
    }
    for (int i = 0; i < 7; ++i) {
      float x = -0.25f + 0.5f * ka::hash01(i, 61), y = -0.2f + 0.45f * ka::hash01(i, 62);
      p.stroke(Path::circle(x, y, 0.02f), draw::withAlpha(Color::rgb(0xFFFFFF), 0.6f), 1.4f * px);
    }
    p.restore();
    p.fill(Path::roundedRect(-0.24f, -0.38f, 0.06f, 0.58f, 0.03f), draw::withAlpha(Color::rgb(0xFFFFFF), 0.55f));
    p.stroke(jug, Color::rgb(0x4A6A80), 3.2f * px);
    Path lid = Path::roundedRect(-0.35f, -0.48f, 0.7f, 0.09f, 0.04f);
    ka::toon(p, lid, L.fruit, px, true, 2.8f);
    // Tap.
    Path tap = Path::roundedRect(-0.06f, 0.2f, 0.12f, 0.16f, 0.03f);
    ka::toon(p, tap, Color::rgb(0xC3CDD6), px, true, 2.4f);
    // Label with a tiny glass.
    Path badge = Path::circle(0.0f, -0.2f, 0.13f);
    p.fill(badge, Color::rgb(0xFFFFFF));
    p.stroke(badge, ink(L.fruit), 2.4f * px);
    p.save();
    p.translate(0.0f, -0.2f);
    // At 0.17 the 1.35 tall drink picture becomes about 0.23, which fits the badge's diameter of
    // 0.26. Dividing px by 0.17 cancels the scale for strokes: the glass's outline stays 3.2
    // pixels wide instead of shrinking to about half a pixel.
    p.scale(0.17f);
    coldDrink(p, id, px / 0.17f);
    p.restore();
  });
}

void cupStack(SpriteRegistry& reg) {
  paintWorld(reg, kCupStack, 0.86f, 0.95f, 240, [=](Painter& p, float px) {
    Path stand = Path::roundedRect(-0.36f, 0.28f, 0.72f, 0.18f, 0.04f);
    ka::softShadow(p, stand, px, 0.45f, 6, 5);
    ka::toon(p, stand, Color::rgb(0x8E5A2C), px, true, 3);
    // The cups go from the bottom up, at y = 0.1, -0.07 and -0.24, so a higher cup is painted over
    // the one beneath it.
    for (int i = 0; i < 3; ++i) {
      p.save();
      p.translate(0, 0.1f - 0.17f * static_cast<float>(i));
      p.scale(0.62f);
      coffeeCup(p, false, px / 0.62f);
      p.restore();
    }
  });
}

void coffeeMachine(SpriteRegistry& reg) {
  // 1.2 wide, 1.35 tall; the cup stands on the drip tray, whose top is 0.535 below the middle.
  paintWorld(reg, kCoffeeMachine, 1.2f, 1.35f, 220, [=](Painter& p, float px) {
    const Color red = Color::rgb(0xD8342A);
    Path base = Path::roundedRect(-0.56f, 0.595f, 1.12f, 0.075f, 0.03f);
    ka::softShadow(p, base, px, 0.5f, 8, 6);
    Path column = Path::roundedRect(-0.54f, -0.58f, 1.08f, 1.2f, CornerRadii{0.1f, 0.1f, 0.02f, 0.02f});
    ka::softShadow(p, column, px, 0.45f, 8, 6);
    ka::toon(p, column, red, px, true, 0);
    // The recess where the cup stands.
    Path recess = Path::roundedRect(-0.4f, -0.16f, 0.8f, 0.71f, CornerRadii{0.1f, 0.1f, 0, 0});
    p.fill(recess, Paint::linear(0, -0.16f, 0, 0.55f, Color::rgb(0x2A2F36), Color::rgb(0x4A5058)));
    p.innerShadow(recess, Shadow{.color = {0, 0, 0, 0.6f}, .blur = 6 * px, .dx = 0, .dy = 6 * px});
    p.stroke(column, ink(red), 3.4f * px);
    // The base follows the column and covers its lower end, which reaches 0.62 while the base
    // starts at 0.595. In the same way the tray, from 0.535, hides the recess's bottom edge at
    // 0.55, and the top plate hides the column's upper edge.
    ka::toon(p, base, Color::rgb(0x3A3F46), px, false, 3);
    Path tray = Path::roundedRect(-0.42f, 0.535f, 0.84f, 0.065f, 0.03f);
    p.fill(tray, Color::rgb(0x9AA4AE));
    for (int i = 0; i < 8; ++i) {
      float x = -0.35f + 0.1f * static_cast<float>(i);
      p.line(x, 0.55f, x, 0.585f, 0.018f, Color::rgb(0x4E5863));
    }
    p.stroke(tray, Color::rgb(0x30363E), 2.4f * px);
    // Group head and spout over the cup.
    Path head = Path::roundedRect(-0.22f, -0.16f, 0.44f, 0.1f, 0.04f);
    ka::toon(p, head, Color::rgb(0xC3CDD6), px, true, 2.6f);
    Path spout = Path::roundedRect(-0.05f, -0.065f, 0.1f, 0.055f, 0.02f);
    p.fill(spout, Color::rgb(0x6E7882));
    p.stroke(spout, Color::rgb(0x30363E), 2 * px);
    // Top with a pressure gauge and a lever.
    Path top = Path::roundedRect(-0.58f, -0.67f, 1.16f, 0.14f, 0.06f);
    ka::toon(p, top, Color::rgb(0xC3CDD6), px, true, 3);
    Path gauge = Path::circle(-0.27f, -0.36f, 0.1f);
    p.fill(gauge, Color::rgb(0xFFFFFF));
    p.stroke(gauge, Color::rgb(0x30363E), 2.6f * px);
    p.line(-0.27f, -0.36f, -0.21f, -0.42f, 0.02f, Color::rgb(0xE8412E));
    Path plate = Path::roundedRect(0.1f, -0.46f, 0.36f, 0.2f, 0.05f);
    p.fill(plate, Color::rgb(0x30363E));
    p.stroke(plate, Color::rgb(0x1E2228), 2 * px);
  });
}

void pour(SpriteRegistry& reg) {
  art::paintOnce(reg, kPour, 48, 72, [](Painter& p, float W, float H) {
    // A stream narrowing as it falls, with a light streak and a splash ring.
    Path s;
    // The stream starts on the picture's top edge, 0.4 of the width across, and narrows to 0.2 at
    // nine tenths of the height: from 19.2 to 9.6 pixels. The splash is painted last to hide its
    // blunt end.
    s.moveTo(W * 0.3f, 0);
    s.lineTo(W * 0.7f, 0);
    s.quadTo(W * 0.6f, H * 0.5f, W * 0.6f, H * 0.9f);
    s.lineTo(W * 0.4f, H * 0.9f);
    s.quadTo(W * 0.4f, H * 0.5f, W * 0.3f, 0);
    s.close();
    p.fill(s, Paint::linear(0, 0, W, 0, Color::rgb(0x8A5028), Color::rgb(0x4A220C)));
    p.line(W * 0.45f, H * 0.05f, W * 0.47f, H * 0.8f, W * 0.06f, draw::withAlpha(Color::rgb(0xE8B07A), 0.8f));
    p.fill(Path::ellipse(W * 0.5f, H * 0.9f, W * 0.28f, H * 0.06f), draw::withAlpha(Color::rgb(0x6A3414), 0.9f));
  });
}

void lights(SpriteRegistry& reg) {
  // The two tuples must have the same type, or the braced list cannot be looped over. The lambda
  // copies c and lit by explicit captures because structured bindings cannot be captured plainly
  // before C++20.
  for (auto [name, c, lit] : {std::tuple{kLightIdle, Color::rgb(0x8FA0B0), false}, std::tuple{kLightBrewing, Color::rgb(0xFFB21A), true}}) {
    art::paintOnce(reg, name, 64, 64, [c = c, lit = lit](Painter& p, float W, float H) {
      const float cx = W * 0.5f, cy = H * 0.5f, r = W * 0.3f;
      // The glow belongs to the lit lamp alone. Its radius is 30.7 pixels in a half width of 32
      // and it fades to full transparency there, so no square edge shows.
      if (lit) p.fill(Path::circle(cx, cy, W * 0.48f), Paint::radial(cx, cy, W * 0.48f, draw::withAlpha(c, 0.75f), draw::withAlpha(c, 0)));
      Path bulb = Path::circle(cx, cy, r);
      p.fill(bulb, Paint::radialFocal({cx, cy}, r, {cx - r * 0.35f, cy - r * 0.4f},
                                      {{0.f, draw::lighter(c, lit ? 0.7f : 0.3f)}, {0.6f, lit ? c : draw::darker(c, 0.35f)}, {1.f, draw::darker(c, 0.5f)}}));
      p.gloss(bulb, Gloss{.strength = 0.6f, .height = 0.45f, .inset = 0.2f});
      p.stroke(bulb, Color::rgb(0x1E2228), 3.5f);
    });
  }
}

void candyShape(Painter& p, float px, Color c) {
  // One wrapper end is mirrored by the sign of side. Its inner tip at 0.22 lies inside the ball's
  // half width of 0.26, so the ball, painted afterwards, covers the joint.
  for (float side : {-1.f, 1.f}) {
    Path wrap;
    wrap.moveTo(side * 0.22f, 0);
    wrap.lineTo(side * 0.46f, -0.15f);
    wrap.quadTo(side * 0.5f, 0, side * 0.46f, 0.15f);
    wrap.close();
    ka::toon(p, wrap, draw::lighter(c, 0.2f), px, true, 2.6f);
  }
  Path ball = Path::ellipse(0, 0, 0.26f, 0.2f);
  ka::toon(p, ball, c, px, true, 3);
  for (int k = 0; k < 3; ++k) {
    float x = -0.12f + 0.12f * static_cast<float>(k);
    p.line(x - 0.04f, 0.15f, x + 0.06f, -0.15f, 0.035f, draw::withAlpha(Color::rgb(0xFFFFFF), 0.75f));
  }
  p.gloss(ball, Gloss{.strength = 0.6f, .height = 0.45f, .inset = 0.2f});
}

void candy(SpriteRegistry& reg) {
  paintWorld(reg, kCandy, 1.0f, 0.5f, 160, [](Painter& p, float px) { candyShape(p, px, Color::rgb(0xFF4D8A)); });
}

void jar(SpriteRegistry& reg) {
  paintWorld(reg, kJar, 1.0f, 1.05f, 220, [](Painter& p, float px) {
    Path glass = Path::roundedRect(-0.4f, -0.3f, 0.8f, 0.78f, 0.16f);
    ka::softShadow(p, glass, px, 0.45f, 7, 6);
    p.fill(glass, draw::withAlpha(Color::rgb(0xE6F6FF), 0.55f));
    p.save();
    p.clip(glass);
    const Color colors[] = {Color::rgb(0xFF4D8A), Color::rgb(0x4DC3FF), Color::rgb(0xFFD23A), Color::rgb(0x6BD66B), Color::rgb(0xB07AFF)};
    for (int i = 0; i < 24; ++i) {
      // Six rows of four, filled from the bottom up. Candy 6 is in row 1, column 2: x = -0.3 + 0.4
      // + 0.08 = 0.18 and y = 0.29 before the small hash offsets. Five colours over four columns
      // shift the colours from row to row, so they do not line up in columns.
      const int row = i / 4, col = i % 4;
      float x = -0.3f + 0.2f * static_cast<float>(col) + 0.08f * (ka::hash01(i, 71) - 0.5f) + (row % 2 ? 0.08f : 0.f);
      float y = 0.4f - 0.11f * static_cast<float>(row) + 0.04f * (ka::hash01(i, 72) - 0.5f);
      p.save();
      p.translate(x, y);
      p.rotate((ka::hash01(i, 74) - 0.5f) * 2.f);
      p.scale(0.32f);
      candyShape(p, px / 0.32f, colors[i % 5]);
      p.restore();
    }
    p.restore();
    p.fill(Path::roundedRect(-0.3f, -0.22f, 0.07f, 0.58f, 0.035f), draw::withAlpha(Color::rgb(0xFFFFFF), 0.55f));
    p.stroke(glass, Color::rgb(0x4A6A80), 3.2f * px);
    Path neck = Path::roundedRect(-0.3f, -0.38f, 0.6f, 0.1f, 0.03f);
    p.fill(neck, draw::withAlpha(Color::rgb(0xE6F6FF), 0.7f));
    p.stroke(neck, Color::rgb(0x4A6A80), 2.6f * px);
    Path lid = Path::roundedRect(-0.34f, -0.5f, 0.68f, 0.14f, 0.06f);
    ka::toon(p, lid, Color::rgb(0xE8412E), px, true, 3);
    Path knob = Path::circle(0, -0.52f, 0.06f);
    ka::toon(p, knob, Color::rgb(0xFFD23A), px, true, 2.4f);
  });
}

void countBadge(SpriteRegistry& reg) {
  art::paintOnce(reg, kCountBadge, 120, 72, [](Painter& p, float W, float H) {
    // The 4 pixel margin leaves room for the outer half of the outline and for part of the shadow.
    // A corner radius of half the pill's height, here 32, makes the ends full half circles.
    Path pill = Path::roundedRect(4, 4, W - 8, H - 8, (H - 8) * 0.5f);
    p.shadow(pill, Shadow{.color = {0, 0, 0, 0.35f}, .blur = 4, .dx = 0, .dy = 3});
    p.fill(pill, Paint::linear(0, 4, 0, H - 4, Color::rgb(0xFF7A5A), Color::rgb(0xD8342A)));
    p.gloss(pill, Gloss{.strength = 0.45f, .height = 0.5f, .inset = 0.12f});
    p.stroke(pill, Color::rgb(0x6A120C), 3.5f);
  });
}

}  // namespace

// The id is padded to two digits, so 4 brewed gives "drinks/drink-04-brewed". The painter and
// whoever looks the sprite up must build the name here. Even the longest int fits in the 48 bytes
// with the suffix.
std::string drinkSprite(int id, bool brewed) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "drinks/drink-%02d%s", id, brewed ? "-brewed" : "");
  return buf;
}

std::string stationSprite(int id) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "drinks/station-%02d", id);
  return buf;
}

// Only the coffee has a brewed picture, and it has no jug: stations are painted for ids 1 to 3,
// and the cup stack takes that place for 4. A new cold drink means changing these bounds as well
// as lookOf and glassOf.
void paintAll(SpriteRegistry& reg) {
  for (int id = 1; id <= 4; ++id) drinkPicture(reg, id, false);
  drinkPicture(reg, 4, true);
  for (int id = 1; id <= 3; ++id) station(reg, id);
  cupStack(reg);
  coffeeMachine(reg);
  pour(reg);
  lights(reg);
  candy(reg);
  jar(reg);
  countBadge(reg);
}

}  // namespace ss::drinks_art
