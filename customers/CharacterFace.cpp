// A character's head and face: ears, the head itself, and the brows, eyes,
// glasses, nose, moustache, mouth and cheeks each mood shows.
#include "customers/CharacterParts.h"

namespace ss::draw::customer_art {

// ---------------------------------------------------------------- head

void ears(Painter& p, const Look& L) {
  // Each ear spans 61 to 91 from HX. The head, painted afterwards, is about 77 wide there on each
  // side, so it hides the inner half of the ear.
  for (const float s : {-1.0f, 1.0f}) {
    toon(p, Path::ellipse(HX + s * 76, 118, 15, 20), L.skin, false);
    p.ellipse(HX + s * 78, 118, 6, 10, withAlpha(darker(L.skin, 0.25f), 0.7f));
    // At y = 142 the head has narrowed to about 71 from HX, so an earring spanning 72 to 84 stays
    // clear of it.
    if (L.earrings) {
      p.circle(HX + s * 78, 142, 6, Color::rgb(0xFFD34D));
      p.stroke(Path::circle(HX + s * 78, 142, 6), Color::rgb(0x8A6400), 2);
    }
  }
}

void head(Painter& p, const Look& L, Mood mood) {
  const Path h = Path::ellipse(HX, HY, HRX, HRY);
  p.shadow(h, Shadow{.color = {0, 0, 0, 0.28f}, .blur = 6, .dx = 0, .dy = 7});
  // The gradient's radius of 92 exceeds both half-axes of the head, so the skin's edge stops short
  // of the last, darkest stop.
  p.fill(h, Paint::radialFocal({HX, HY}, 92, {HX - 26, HY - 34},
                               {{0.0f, lighter(L.skin, 0.28f)}, {0.7f, L.skin}, {1.0f, darker(L.skin, 0.1f)}}));
  // Mood washes go on after the skin but before the inner shade and outline, which would otherwise
  // be tinted too.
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
    // The alpha falls from 0.32 at y = 28, the top of the head, through 0.16 at y = 73 to nothing
    // at y = 118.
    p.fill(h, Paint::linear({0, HY - HRY}, {0, HY + 10},
                            {{0, Color::rgb(0x6B7BFF, 0.32f)}, {1, Color::rgb(0x6B7BFF, 0.0f)}}));
    p.restore();
  }
  p.innerShadow(h, Shadow{.color = withAlpha(darker(L.skin, 0.4f), 0.45f), .blur = 6, .dx = 0, .dy = -7});
  p.stroke(h, ink(L.skin), kInk);
  if (L.beard) {
    // The lower control points at y = 206 pull the curve down only to 182.5, so the beard stays
    // inside the chin at 188 and needs no clip.
    Path b;
    b.moveTo(HX - 74, 112);
    b.cubicTo(HX - 72, 206, HX + 72, 206, HX + 74, 112);
    b.cubicTo(HX + 62, 134, HX + 40, 140, HX, 138);
    b.cubicTo(HX - 40, 140, HX - 62, 134, HX - 74, 112);
    b.close();
    toon(p, b, L.hair, false);
  }
}

// ---------------------------------------------------------------- the face by mood

void brows(Painter& p, const Look& L, Mood mood) {
  // The Bald and Bun looks have pale grey and white hair, so their brows are darkened much more to
  // stand out against the skin.
  const Color c = L.hairStyle == Hair::Bald || L.hairStyle == Hair::Bun ? darker(L.hair, 0.35f) : darker(L.hair, 0.1f);
  const float y0 = L.sunglasses ? 88 : 84;
  for (const float s : {-1.0f, 1.0f}) {
    // s points away from the nose: for s = -1, ex is 100, so a brow starting at ex - s * 16 begins
    // at 116 and ends outward at 86.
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
      // The control point lifts the middle of the brow to y0 - 10.5, which is 73.5 without
      // sunglasses, against 79 for Calm.
      case Mood::Happy:
        b.moveTo(ex - s * 16, y0 - 4);
        b.quadTo(ex, y0 - 16, ex + s * 14, y0 - 6);
        break;
      case Mood::Angry:
        b.moveTo(ex - s * 18, y0 - 10);
        b.lineTo(ex + s * 14, y0 + 6);
        break;
    }
    // There is no default case above, so a mood added without one would stroke an empty path and
    // show no brows.
    p.stroke(b, c, StrokeStyle{.width = mood == Mood::Angry ? 9.f : 6.f});
  }
}

void eyes(Painter& p, const Look& L, Mood mood) {
  // Sunglasses replace the eyes in every mood, and the early return skips lids and lashes as well.
  // Brows, mouth and cheeks then carry the mood.
  if (L.sunglasses) {
    for (const float s : {-1.0f, 1.0f}) {
      // The lenses cover x = 76 to 124 and 136 to 184; the bridge drawn after the loop fills the
      // gap of 12 between them.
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
      // Happy eyes are a closed arc, so the white, pupil and lashes below are all skipped.
      continue;
    }
    const float ry = mood == Mood::Angry ? 13.f : 16.f;
    const Path white = Path::ellipse(ex, ey, 13, ry);
    p.fill(white, Paint::linear(0, ey - ry, 0, ey + ry, Color::rgb(0xFFFFFF), Color::rgb(0xDCE6F0)));
    // The clip holds pupil and lids inside the white. It must be lifted before the outline and
    // lashes, which reach outside that shape and would be cut.
    p.save();
    p.clip(white);
    // The offset is not multiplied by s, so both pupils shift the same way and the eyes look in
    // one direction.
    float px = ex + 1, py = ey + 3;
    if (mood == Mood::Impatient) px = ex + 5, py = ey + 4;  // a side glance at the kitchen
    const float pr = mood == Mood::Angry ? 7.f : 9.f;
    p.circle(px, py, pr, Paint::radial(px, py, pr, lighter(L.eye, 0.25f), darker(L.eye, 0.4f)));
    p.circle(px, py, pr * 0.45f, Color::rgb(0x120A05));
    p.circle(px + 3, py - 4, 3.2f, Color::rgb(0xFFFFFF));
    if (mood == Mood::Impatient) {
      // Heavy lids.
      p.rect(ex - 16, ey - ry - 2, 32, ry * 0.9f + 2, L.skin);
      // With ry = 16 the lid runs from ey - 18 to ey - 1.6, and this line marks that lower edge.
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
      // The eyes are already painted, so the glass has to stay nearly clear.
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
    // The chain starts on the monocle's rim, about 20 from the lens centre, and ends below the
    // chin, over the torso painted earlier.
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
  // Every mood's mouth is laid out from my, so a beard moves the whole mouth down by 4.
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
      // The tongue spans my + 8 to my + 20, but the mouth's lower edge is at my + 10, so the clip
      // leaves only its top.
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
      // The teeth end at my. The upper lip sags from my - 8 at the corners to my - 3 in the
      // middle, so the strip is thinnest there.
      p.rect(HX - 40, my - 12, 80, 12, Color::rgb(0xFFFFFF));
      p.ellipse(HX + 4, my + 24, 18, 11, Color::rgb(0xFF6F7F));
      p.restore();
      p.stroke(m, ink(L.skin), 3);
      break;
    }
    case Mood::Angry: {
      const Path teeth = Path::roundedRect(HX - 26, my - 4, 52, 24, 10);
      p.fill(teeth, Color::rgb(0xFFFFFF));
      // Lines at 117, 130 and 143 split the 52-wide box into four teeth of 13.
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
      // Both halves start at the same point, so the two strokes meet under the nose.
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
      // The blush fades to the same pink at zero alpha at radius 17, the ellipse's half-width, so
      // its sides have no hard edge.
      p.fill(Path::ellipse(cx, cy, 17, 10), Paint::radial(cx, cy, 17, Color::rgb(0xFF6F7F, a), Color::rgb(0xFF6F7F, 0)));
    }
  }
  if (L.freckles) {
    // Freckles sit 40, 47 and 54 from HX at y = 134, 139 and 137. Plain arithmetic scatters them,
    // so every painting matches.
    for (const float s : {-1.0f, 1.0f})
      for (int i = 0; i < 3; ++i)
        p.circle(HX + s * (40 + float(i) * 7), 134 + float((i * 5) % 7), 2.2f, withAlpha(darker(L.skin, 0.45f), 0.8f));
  }
}

}  // namespace ss::draw::customer_art
