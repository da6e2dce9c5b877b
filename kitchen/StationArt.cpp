// The stations: the trays heaped with their ingredient, the serving plate,
// the grill, the status lights, the reach marker, the bin and the tray glow.
#include "kitchen/KitchenArtParts.h"

namespace ss::kitchen_art {

namespace {

// The label colour for each ingredient id. Ids 1 and 10 share one orange, and an id without a case
// gets grey, so its tray still has a label colour.
Color accentOf(int id) {
  switch (id) {
    case 1: case 10: return Color::rgb(0xF0A23C);
    case 2: return Color::rgb(0xE8828A);
    case 3: return Color::rgb(0xFFC62A);
    case 4: return Color::rgb(0x6CC04A);
    case 5: return Color::rgb(0xE2402C);
    case 6: return Color::rgb(0xC27BB8);
    case 7: return Color::rgb(0xC4483A);
    case 8: return Color::rgb(0x6E9E34);
    case 9: return Color::rgb(0xFFB31A);
    default: return Color::rgb(0x999999);
  }
}

}  // namespace

// A steel pan on the shelf, heaped with its ingredient.
void paintTray(SpriteRegistry& reg, int id) {
  // The shapes below are measured in units of 220 pixels, so a tray of 1.3 by 1.0 units becomes a
  // picture of 286 by 220 pixels.
  const float unit = 220;
  const float tw = 1.3f, th = 1.0f;
  art::paintOnce(reg, traySprite(id), static_cast<int>(tw * unit), static_cast<int>(th * unit), [=](Painter& p, float W, float H) {
    // The size of one pixel in those units. Once the painter is scaled by 220, a width of 3 * u.px
    // comes out as 3 pixels again.
    Units u{1.f / unit};
    p.save();
    // The origin moves to the picture's middle before the scaling, so x runs from -0.65 to 0.65
    // and y from -0.5 at the top to 0.5 at the bottom.
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    const Color steel = Color::rgb(0xC3CDD6);
    const Color accent = accentOf(id);
    // The pan's inside, dark, behind the heap.
    Path back = Path::roundedRect(-0.6f, -0.26f, 1.2f, 0.66f, 0.08f);
    // The shadow goes down first, so that the pan's own fill covers its middle.
    softShadow(p, back, u, 0.45f, 7, 6);
    p.fill(back, Paint::linear(0, -0.26f, 0, 0.4f, Color::rgb(0x7D8894), Color::rgb(0x4E5863)));
    p.stroke(back, Color::rgb(0x39424C), 3 * u.px);
    // The heap: two little stacks and a loose piece in front.
    Look look = Look::Fresh;
    const float s = 0.5f;
    auto layer = [&](float x, float y) { paintLayer(p, id, look, x, y, s); };
    // The lowest piece is painted first, at y -0.02, then those at -0.095 and -0.17, so each piece
    // lies on top of the one below it.
    for (int k = 0; k < 3; ++k) layer(-0.25f, -0.02f - 0.075f * static_cast<float>(k));
    for (int k = 0; k < 2; ++k) layer(0.27f, 0.0f - 0.075f * static_cast<float>(k));
    // The loose piece sits lower and is painted last, which puts it in front of both stacks.
    layer(0.02f, 0.06f);
    // The front of the pan with a coloured label strip.
    Path front = Path::roundedRect(-0.63f, 0.12f, 1.26f, 0.36f, CornerRadii{0.04f, 0.04f, 0.1f, 0.1f});
    // The front must follow the heap: it covers what lies below y 0.12, so the pieces seem to sit
    // inside the pan. It is a little wider than the back, 1.26 against 1.2.
    p.fill(front, Paint::linear(0, 0.12f, 0, 0.48f, Color::rgb(0xEEF3F7), steel));
    p.innerShadow(front, Shadow{.color = {0.2f, 0.25f, 0.3f, 0.5f}, .blur = 3 * u.px, .dx = 0, .dy = -5 * u.px});
    p.fill(Path::roundedRect(-0.63f, 0.12f, 1.26f, 0.035f, 0.017f), Color::rgb(0xFFFFFF));
    Path label = Path::roundedRect(-0.3f, 0.22f, 0.6f, 0.16f, 0.08f);
    p.fill(label, Paint::linear(0, 0.22f, 0, 0.38f, draw::lighter(accent, 0.25f), draw::darker(accent, 0.1f)));
    p.stroke(label, ink(accent), 2.4f * u.px);
    p.gloss(label, Gloss{.strength = 0.5f, .height = 0.5f, .inset = 0.1f});
    // The same ingredient again at less than half the heap's scale, centred on the label: 0.22 +
    // 0.16 / 2 = 0.3.
    paintLayer(p, id, look, 0, 0.3f, 0.22f);
    // Outlined last, so that neither the shading nor the white strip covers the edge.
    p.stroke(front, Color::rgb(0x56616C), 3.2f * u.px);
    p.restore();
  });
}

// Builds the plate from nested ellipses on a 330 by 121 pixel picture, from the rim inwards. The
// rim leaves 0.055 units, about 12 pixels, free above and below, which the shadow needs for its
// blur of 6 and drop of 5.
void paintPlate(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kPlate, static_cast<int>(1.5f * unit), static_cast<int>(0.55f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    Path rim = ellipse(0, 0, 0.7f, 0.22f);
    p.shadow(rim, Shadow{.color = {0.1f, 0.1f, 0.15f, 0.4f}, .blur = 6 * u.px, .dx = 0, .dy = 5 * u.px});
    p.fill(rim, Paint::linear(0, -0.22f, 0, 0.22f, Color::rgb(0xFFFFFF), Color::rgb(0xD5DEE8)));
    p.stroke(rim, Color::rgb(0x6F7F93), 3.2f * u.px);
    Path well = ellipse(0, -0.01f, 0.5f, 0.14f);
    // The shading runs the other way from the rim's, darker at the top and white at the bottom, so
    // the well looks sunken.
    p.fill(well, Paint::linear(0, -0.15f, 0, 0.13f, Color::rgb(0xE2E9F1), Color::rgb(0xFFFFFF)));
    p.stroke(well, draw::withAlpha(Color::rgb(0x8FA0B4), 0.8f), 2.2f * u.px);
    // A blue ring on the rim, between the well's edge at 0.5 and the outer edge at 0.7.
    p.stroke(ellipse(0, 0, 0.64f, 0.195f), draw::withAlpha(Color::rgb(0x5AA0E6), 0.7f), 2.4f * u.px);
    p.gloss(rim, Gloss{.strength = 0.35f, .height = 0.35f, .inset = 0.2f});
    p.restore();
  });
}

// Paints the grill from back to front: ground shadow, legs, body, panel, then the cooking surface
// and the lip that joins it to the body. Later shapes hide the ends of earlier ones, so the order
// matters.
void paintGrill(SpriteRegistry& reg) {
  const float unit = 220;
  art::paintOnce(reg, kGrill, static_cast<int>(1.5f * unit), static_cast<int>(1.25f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    p.translate(W * 0.5f, H * 0.5f);
    p.scale(unit);
    // Legs and ground shadow.
    p.shadow(ellipse(0, 0.56f, 0.66f, 0.05f), Shadow{.color = {0, 0, 0, 0.45f}, .blur = 6 * u.px, .dx = 0, .dy = 0});
    // The legs start at y 0.42 while the body reaches down to 0.46, so the body painted next hides
    // their tops.
    for (float x : {-0.55f, 0.55f}) {
      Path leg = Path::roundedRect(x - 0.05f, 0.42f, 0.1f, 0.15f, 0.03f);
      p.fill(leg, Color::rgb(0x2E3238));
    }
    // Body.
    Path body = Path::roundedRect(-0.68f, -0.08f, 1.36f, 0.54f, CornerRadii{0.06f, 0.06f, 0.1f, 0.1f});
    p.fill(body, Paint::linear(0, -0.08f, 0, 0.46f, Color::rgb(0xB9C3CC), Color::rgb(0x6E7882)));
    p.innerShadow(body, Shadow{.color = {0.1f, 0.1f, 0.15f, 0.6f}, .blur = 3 * u.px, .dx = 0, .dy = -6 * u.px});
    p.stroke(body, Color::rgb(0x30363E), 3.4f * u.px);
    // Front panel with knobs and the flame window.
    Path panel = Path::roundedRect(-0.58f, 0.12f, 1.16f, 0.27f, 0.05f);
    p.fill(panel, Paint::linear(0, 0.12f, 0, 0.39f, Color::rgb(0x434A53), Color::rgb(0x2A2F36)));
    p.stroke(panel, Color::rgb(0x1E2228), 2.4f * u.px);
    Path window = Path::roundedRect(-0.3f, 0.17f, 0.6f, 0.16f, 0.06f);
    p.fill(window, Paint::linear(0, 0.17f, 0, 0.33f, Color::rgb(0xFFD24A), Color::rgb(0xFF5A1A)));
    // Five flames, centred from x -0.24 to 0.24 and 0.08 wide, so the outer ones reach 0.28 in a
    // window that ends at 0.3.
    for (int i = 0; i < 5; ++i) {
      float x = -0.24f + 0.12f * static_cast<float>(i);
      Path flame;
      flame.moveTo(x - 0.04f, 0.33f);
      flame.quadTo(x - 0.04f, 0.24f, x, 0.19f);
      flame.quadTo(x + 0.04f, 0.24f, x + 0.04f, 0.33f);
      flame.close();
      p.fill(flame, Paint::linear(0, 0.19f, 0, 0.33f, Color::rgb(0xFFF6C0), Color::rgb(0x4FA6FF)));
    }
    // The frame comes after the flames because their feet stand on the window's lower edge at y
    // 0.33.
    p.stroke(window, Color::rgb(0x1E2228), 2.4f * u.px);
    for (float x : {-0.46f, 0.46f}) {
      Path knob = Path::circle(x, 0.255f, 0.065f);
      // The light centre sits 0.02 up and left of the knob's own centre, which makes the knob look
      // round.
      p.fill(knob, Paint::radial(x - 0.02f, 0.235f, 0.07f, Color::rgb(0xF25A4A), Color::rgb(0xA8231A)));
      p.line(x, 0.255f, x, 0.205f, 0.018f, Color::rgb(0xFFFFFF));
      p.stroke(knob, Color::rgb(0x5A120C), 2.2f * u.px);
    }
    // Cooking surface seen from above, with the glow of the fire through the bars.
    Path top;
    // A trapezoid, 1.2 wide at the front and 1.04 at the back, gives the view from above. The two
    // curves only round its far corners.
    top.moveTo(-0.6f, -0.08f);
    top.lineTo(-0.52f, -0.55f);
    top.quadTo(-0.52f, -0.58f, -0.48f, -0.58f);
    top.lineTo(0.48f, -0.58f);
    top.quadTo(0.52f, -0.58f, 0.52f, -0.55f);
    top.lineTo(0.6f, -0.08f);
    top.close();
    p.fill(top, Paint::radial(0, -0.32f, 0.62f, Color::rgb(0xFF7A2A), Color::rgb(0x3A1A10)));
    // The bars run from -0.7 to 0.7, past the slanted sides, so they are clipped to the surface.
    p.save();
    p.clip(top);
    // Nine bars from y -0.55 to -0.11. They are 0.055 apart and 0.024 thick, which leaves gaps of
    // 0.031 for the glow.
    for (int i = 0; i < 9; ++i) {
      float y = -0.55f + 0.055f * static_cast<float>(i);
      p.line(-0.7f, y, 0.7f, y, 0.024f, Color::rgb(0x2A2A30));
      p.line(-0.7f, y - 0.008f, 0.7f, y - 0.008f, 0.007f, Color::rgb(0x8A8E98));
    }
    // The clip has to end before the outline is stroked, or the outer half of that stroke would be
    // cut off.
    p.restore();
    p.stroke(top, Color::rgb(0x1E2228), 3.4f * u.px);
    // The lip spans y -0.11 to -0.05 and so covers the seam at -0.08 where the surface meets the
    // body.
    Path lip = Path::roundedRect(-0.66f, -0.11f, 1.32f, 0.06f, 0.03f);
    p.fill(lip, Paint::linear(0, -0.11f, 0, -0.05f, Color::rgb(0xE6ECF1), Color::rgb(0x9AA4AE)));
    p.stroke(lip, Color::rgb(0x30363E), 2.4f * u.px);
    p.restore();
  });
}

// A status light. Lit lights carry a symbol as well as a colour, so that
// their states differ for every eye: a tick when the piece is ready, a cross
// once it has burnt, three dots while the coffee brews.
void paintLight(SpriteRegistry& reg, const char* name, Color c, bool lit, LightSymbol symbol) {
  art::paintOnce(reg, name, 64, 64, [=](Painter& p, float W, float H) {
    // This picture is drawn straight in pixels, without the unit scaling used for the stations. At
    // 64 pixels the bulb's radius is 21.76.
    const float cx = W * 0.5f, cy = H * 0.5f, r = W * 0.34f;
    // The halo fades to nothing just inside the picture's border, so no hard edge shows.
    if (lit) p.fill(Path::circle(cx, cy, W * 0.49f), Paint::radial(cx, cy, W * 0.49f, draw::withAlpha(c, 0.75f), draw::withAlpha(c, 0)));
    Path bulb = Path::circle(cx, cy, r);
    p.fill(bulb, Paint::radialFocal({cx, cy}, r, {cx - r * 0.35f, cy - r * 0.4f},
                                    {{0.f, draw::lighter(c, lit ? 0.7f : 0.3f)}, {0.6f, lit ? c : draw::darker(c, 0.35f)}, {1.f, draw::darker(c, 0.5f)}}));
    p.gloss(bulb, Gloss{.strength = 0.6f, .height = 0.45f, .inset = 0.2f});
    // This local colour hides the ink() helper used elsewhere, so that helper cannot be called by
    // its plain name in here.
    const Color ink = Color::rgb(0x1E2228);
    const Color white = Color::rgb(0xFFFFFF);
    // Takes points measured in bulb radii from the centre and strokes one line through them twice.
    // The dark stroke of 0.46 r under the white one of 0.26 r leaves a rim of 0.1 r, about 2
    // pixels, on each side.
    auto bold = [&](std::initializer_list<draw::Vec2> pts) {
      Path path;
      bool first = true;
      for (draw::Vec2 q : pts) {
        if (first) path.moveTo(cx + q.x * r, cy + q.y * r);
        else path.lineTo(cx + q.x * r, cy + q.y * r);
        first = false;
      }
      p.stroke(path, ink, draw::StrokeStyle{.width = r * 0.46f, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
      p.stroke(path, white, draw::StrokeStyle{.width = r * 0.26f, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
    };
    // The symbol does not depend on lit: whatever the caller passes is drawn, so a light without a
    // mark needs LightSymbol::None.
    switch (symbol) {
      case LightSymbol::Tick: bold({{-0.5f, 0.02f}, {-0.15f, 0.38f}, {0.52f, -0.36f}}); break;
      case LightSymbol::Cross:
        // Two separate strokes, because a single path would also join the ends of the arms.
        bold({{-0.42f, -0.42f}, {0.42f, 0.42f}});
        bold({{-0.42f, 0.42f}, {0.42f, -0.42f}});
        break;
      case LightSymbol::Dots:
        for (int k = -1; k <= 1; ++k) {
          p.circle(cx + static_cast<float>(k) * r * 0.5f, cy, r * 0.19f, ink);
          p.circle(cx + static_cast<float>(k) * r * 0.5f, cy, r * 0.12f, white);
        }
        break;
      case LightSymbol::None: break;
    }
    p.stroke(bulb, ink, 3.5f);
  });
}

// The mark round a station that the held item would land on: four bold
// corner brackets, so that being in reach shows by shape as well as by the
// station's darker tint, and stays visible under the held item.
void paintReachMarker(SpriteRegistry& reg) {
  art::paintOnce(reg, kReachMarker, 200, 200, [](Painter& p, float W, float H) {
    // The inset of 12 leaves room for half of the 20 pixel stroke, so the brackets stay 2 pixels
    // inside the picture.
    const float m = 12, arm = 52;
    for (int corner = 0; corner < 4; ++corner) {
      // Bit 0 of the index picks the right side and bit 1 the bottom, so 0 to 3 give top left, top
      // right, bottom left and bottom right.
      const bool right = corner & 1, bottom = corner & 2;
      const float x = right ? W - m : m, y = bottom ? H - m : m;
      // Both arms point inwards. Corner 3 runs from (136, 188) through (188, 188) to (188, 136).
      const float dx = right ? -arm : arm, dy = bottom ? -arm : arm;
      Path l;
      l.moveTo(x + dx, y);
      l.lineTo(x, y);
      l.lineTo(x, y + dy);
      p.stroke(l, Color::rgb(0x3A2400), draw::StrokeStyle{.width = 20, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
      p.stroke(l, Color::rgb(0xFFD23A), draw::StrokeStyle{.width = 11, .cap = draw::LineCap::Round, .join = draw::LineJoin::Round});
    }
  });
}

// Paints either state of the bin. Both share the picture size, the origin and the can, so swapping
// the sprites moves only the lid.
void paintBin(SpriteRegistry& reg, const char* name, bool open) {
  const float unit = 220;
  art::paintOnce(reg, name, static_cast<int>(0.95f * unit), static_cast<int>(1.25f * unit), [=](Painter& p, float W, float H) {
    Units u{1.f / unit};
    p.save();
    // Shifted down by 0.05 units, 11 pixels, to give the raised lid more room above.
    p.translate(W * 0.5f, H * 0.5f + 0.05f * unit);
    p.scale(unit);
    const Color body = Color::rgb(0x3FA46A);
    p.shadow(ellipse(0, 0.5f, 0.38f, 0.05f), Shadow{.color = {0, 0, 0, 0.45f}, .blur = 6 * u.px, .dx = 0, .dy = 0});
    Path can;
    can.moveTo(-0.36f, -0.22f);
    can.lineTo(0.36f, -0.22f);
    can.lineTo(0.3f, 0.48f);
    can.quadTo(0.29f, 0.52f, 0.25f, 0.52f);
    can.lineTo(-0.25f, 0.52f);
    can.quadTo(-0.29f, 0.52f, -0.3f, 0.48f);
    can.close();
    toon(p, can, body, u, true, 3.4f);
    // The ribs lean inwards towards the bottom, from 0.16 to 0.136, to follow the can's taper.
    for (float x : {-0.16f, 0.0f, 0.16f}) p.line(x, -0.12f, x * 0.85f, 0.42f, 0.03f, draw::withAlpha(draw::darker(body, 0.3f), 0.6f));
    // Pedal.
    Path pedal = Path::roundedRect(-0.14f, 0.44f, 0.28f, 0.07f, 0.03f);
    p.fill(pedal, Color::rgb(0x9AA4AE));
    p.stroke(pedal, Color::rgb(0x30363E), 2.2f * u.px);
    // A little bin sign on the front.
    Path sign = Path::circle(0, 0.12f, 0.12f);
    p.fill(sign, Color::rgb(0xFFFFFF));
    p.stroke(sign, ink(body), 2.4f * u.px);
    p.fill(Path::roundedRect(-0.05f, 0.08f, 0.1f, 0.11f, 0.015f), Color::rgb(0x2E7A4C));
    p.fill(Path::roundedRect(-0.065f, 0.06f, 0.13f, 0.02f, 0.01f), Color::rgb(0x2E7A4C));
    if (open) {
      // As wide as the can's top edge and centred on it, so the dark ellipse reads as the opening.
      Path hole = ellipse(0, -0.22f, 0.36f, 0.07f);
      p.fill(hole, Paint::linear(0, -0.29f, 0, -0.15f, Color::rgb(0x0E1A12), Color::rgb(0x2A3A30)));
      p.stroke(hole, ink(body), 2.8f * u.px);
      // The lid swung up behind the opening.
      Path lid;
      lid.moveTo(-0.36f, -0.26f);
      lid.quadTo(-0.42f, -0.5f, -0.2f, -0.58f);
      lid.lineTo(0.22f, -0.58f);
      lid.quadTo(0.42f, -0.5f, 0.36f, -0.26f);
      lid.close();
      toon(p, lid, draw::lighter(body, 0.08f), u, true, 3.2f);
    } else {
      Path lid;
      // The closed lid overhangs the can by 0.04 on each side and reaches down to -0.2, which
      // covers the rim at -0.22.
      lid.moveTo(-0.4f, -0.2f);
      lid.quadTo(-0.4f, -0.36f, 0.0f, -0.37f);
      lid.quadTo(0.4f, -0.36f, 0.4f, -0.2f);
      lid.close();
      toon(p, lid, draw::lighter(body, 0.08f), u, true, 3.2f);
      Path knob = Path::roundedRect(-0.07f, -0.43f, 0.14f, 0.07f, 0.035f);
      p.fill(knob, Color::rgb(0x2E7A4C));
      p.stroke(knob, ink(body), 2.2f * u.px);
    }
    p.restore();
  });
}

void paintHighlight(SpriteRegistry& reg) {
  // Here the unit only sets the picture's size, 300 by 240; the drawing below is in pixels.
  const float unit = 200;
  art::paintOnce(reg, kHighlight, static_cast<int>(1.5f * unit), static_cast<int>(1.2f * unit), [=](Painter& p, float W, float H) {
    const Color gold = Color::rgb(0xFFC21A);
    // A soft outer glow, then a bold gold frame with a white core.
    for (int i = 0; i < 8; ++i) {
      // Eight frames step inwards from 2 to 19.5 pixels while their opacity grows from 0.1 to
      // 0.52. Each is 5 wide and they are 2.5 apart, so they overlap into a smooth glow.
      float in = 2.f + 2.5f * static_cast<float>(i);
      p.stroke(Path::roundedRect(in, in, W - 2 * in, H - 2 * in, 34 - in * 0.3f), draw::withAlpha(Color::rgb(0xFFE680), 0.1f + 0.06f * static_cast<float>(i)), 5);
    }
    const Path frame = Path::roundedRect(22, 22, W - 44, H - 44, 24);
    // Three strokes on one path, widest first: 15, 11 and 4 leave 2 pixels of dark edge and 3.5 of
    // gold on each side of the pale core. Nothing is filled, so the middle stays clear.
    p.stroke(frame, draw::darker(gold, 0.35f), 15);
    p.stroke(frame, gold, 11);
    p.stroke(frame, Color::rgb(0xFFF6C8), 4);
  });
}

}  // namespace ss::kitchen_art
