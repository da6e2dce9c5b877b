// The finger's gestures by state name, the highlight's pulse and their art.
#include "tutorial/TutorialFinger.h"

#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "screenkit/ArtKit.h"
#include "tutorial/Tutorial.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

enum class Gesture { Tap, Drag, Hold };

struct FingerPath {
  std::string_view state;
  // Object name, "#tag" for the first object with that tag, or "@plate" for
  // the plate a piece is best dragged to.
  std::string_view from;
  std::string_view to;
  Gesture gesture;
};

constexpr FingerPath kPaths[] = {
    {"Finger_Step-0", "Ingredient-01", "@plate", Gesture::Drag},
    {"Finger_Step-1", "Ingredient-02", "#grill", Gesture::Drag},
    {"Finger_Step-2", "Ingredient-Type-02", "@plate", Gesture::Drag},
    {"Finger_Step-3", "Ingredient-05", "@plate", Gesture::Drag},
    {"Finger_Step-4", "Ingredient-04", "@plate", Gesture::Drag},
    {"Finger_Step-5", "Ingredient-10", "@plate", Gesture::Drag},
    {"Finger_Step-6", "serverPlate-1", "", Gesture::Tap},
    {"Finger_Step-7", "SideRequest-04", "#coffeeMaker", Gesture::Drag},
    {"Finger_Step-8", "CoffeeMakerTutorialDummy", "#customer", Gesture::Drag},
    {"Finger_Step-10", "CandyController", "#customer", Gesture::Drag},
    {"Finger_Step-11", "SideRequest-03", "", Gesture::Tap},
    {"Finger_Step-12", "Ingredient-05", "@plate", Gesture::Drag},
    {"Finger_Step-13", "TrashBin", "", Gesture::Tap},
    {"Finger_Step-16", "#customer", "", Gesture::Hold},
    // The burger on the other plate: serve it from there.
    {"Finger_Plate-2", "serverPlate-2", "", Gesture::Tap},
};

GameObject* lookup(Scene& s, const Tutorial* tutorial, std::string_view key) {
  if (key.empty()) return nullptr;
  if (key == "@plate") return tutorial ? tutorial->platePointedAt() : s.find("serverPlate-1");
  if (key.front() == '#') return s.findWithTag(key.substr(1));
  return s.find(key);
}

float smooth(float t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

// Where the fingertip is and how far it is pressed (0 lifted, 1 pressed),
// `clock` seconds into a looping gesture from `a` to `b`.
struct Pose {
  Vec3 tip;
  float press = 0;
};

Pose poseAt(Gesture gesture, float clock, Vec3 a, Vec3 b) {
  Pose pose{a, 0};
  switch (gesture) {
    case Gesture::Tap: {
      const float t = std::fmod(clock, 1.2f);
      pose.press = t < 0.25f ? smooth(t / 0.25f) : t < 0.5f ? 1 - smooth((t - 0.25f) / 0.25f) : 0;
      break;
    }
    case Gesture::Hold: {
      const float t = std::fmod(clock, 2.4f);
      pose.press = t < 0.3f ? smooth(t / 0.3f) : t < 1.9f ? 1 : t < 2.2f ? 1 - smooth((t - 1.9f) / 0.3f) : 0;
      break;
    }
    case Gesture::Drag: {
      // Press, slide over, lift at the far end.
      const float t = std::fmod(clock, 2.2f);
      if (t < 0.3f) {
        pose.press = smooth(t / 0.3f);
      } else if (t < 1.5f) {
        pose.press = 1;
        pose.tip = lerp(a, b, smooth((t - 0.3f) / 1.2f));
      } else {
        pose.tip = b;
        pose.press = t < 1.8f ? 1 - smooth((t - 1.5f) / 0.3f) : 0;
      }
      break;
    }
  }
  return pose;
}

const FingerPath* pathFor(const std::string& state) {
  const FingerPath* path = nullptr;
  for (const auto& fp : kPaths)
    if (fp.state == state) path = &fp;
  return path;
}

}  // namespace

void TutorialFinger::update() {
  Tutorial* tutorial = settings.tutorial.get();
  const std::string state = tutorial ? tutorial->fingerState() : std::string();
  // A new state starts its gesture from the beginning.
  if (state != playing_) {
    playing_ = state;
    clock_ = 0;
  }
  clock_ += engine().deltaTime();
  const FingerPath* path = pathFor(playing_);
  if (!path) return;
  GameObject* from = lookup(scene(), tutorial, path->from);
  if (!from) return;
  const Vec3 a = from->transform().position();
  GameObject* toObj = lookup(scene(), tutorial, path->to);
  const Vec3 b = toObj ? toObj->transform().position() : a;
  const Pose pose = poseAt(path->gesture, clock_, a, b);

  // The fingertip sits at the hand's top-left; the hand hangs below-right of
  // it, lifted a little while it does not press and a little smaller while it does.
  const Vec3 tipOffset{0.32f, -0.42f, 0};
  const float lift = (1 - pose.press) * 0.18f;
  transform().setPosition(Vec3{pose.tip.x + tipOffset.x + lift * 0.5f, pose.tip.y + tipOffset.y + lift, settings.z});
  const float s = 1.0f - 0.08f * pose.press;
  transform().setLocalScale({s, s, 1});
}

void TutorialFinger::dump(nlohmann::json& out) const { out["state"] = playing_; }

void HighlightPulse::update() {
  clock_ += engine().deltaTime();
  const float s = 1.0f + 0.08f * std::sin(clock_ * 5.0f);
  transform().setLocalScale({s, s, 1});
}

void paintTutorialArt(SpriteRegistry& reg) {
  using art::Color;
  using art::Paint;
  using art::Painter;
  using art::Path;
  art::paintOnce(reg, "tutorial/finger", 200, 250, [](Painter& p, float, float) {
    const Color skin = Color::rgb(0xFFD2A8);
    const Color cuff = Color::rgb(0x2D8FD8);
    // The index finger points up-left; its tip is at (28, 20).
    Path hand;
    hand.moveTo(20, 34).quadTo(14, 10, 36, 10).quadTo(56, 12, 62, 40);
    hand.lineTo(88, 110).quadTo(100, 96, 116, 104).quadTo(128, 96, 142, 108).quadTo(156, 102, 166, 118);
    hand.quadTo(184, 160, 170, 196).lineTo(110, 222).quadTo(84, 212, 72, 180).lineTo(40, 130);
    hand.quadTo(28, 112, 44, 104).quadTo(56, 100, 66, 116).lineTo(74, 128).close();
    p.shadow(hand, draw::Shadow{.color = {0, 0, 0, 0.35f}, .blur = 6, .dx = 4, .dy = 8});
    art::toon(p, hand, skin, true, 5);
    p.line(112, 118, 118, 140, 3, draw::withAlpha(art::ink(skin), 0.6f));
    p.line(138, 122, 142, 144, 3, draw::withAlpha(art::ink(skin), 0.6f));
    p.fill(Path::ellipse(34, 22, 9, 6), draw::withAlpha(Color::rgb(0xFFFFFF), 0.6f));
    Path sleeve;
    sleeve.moveTo(104, 228).lineTo(174, 198).lineTo(196, 246).lineTo(126, 250).close();
    art::toon(p, sleeve, cuff, true, 5);
  });
  art::paintOnce(reg, "tutorial/highlight", 320, 320, [](Painter& p, float w, float h) {
    const float cx = w / 2, cy = h / 2;
    p.circle(cx, cy, 150, Paint::radial({cx, cy}, 150, {{0.0f, Color::rgb(0xFFF6B0, 0.0f)}, {0.62f, Color::rgb(0xFFF6B0, 0.15f)},
                                                        {0.8f, Color::rgb(0xFFE45A, 0.75f)}, {1.0f, Color::rgb(0xFFE45A, 0.0f)}}));
    p.stroke(Path::circle(cx, cy, 118), Color::rgb(0xFFFFFF, 0.9f), 6);
  });
  art::paintOnce(reg, "tutorial/panel", 900, 420, [](Painter& p, float w, float h) {
    art::card(p, 10, 10, w - 20, h - 30, 48, Color::rgb(0xFFF6E4), Color::rgb(0x2D8FD8));
    // A chef's hat mark in the corner.
    const Path hat = Path::roundedRect(40, 40, 90, 70, 20);
    art::toon(p, hat, Color::rgb(0xFFFFFF), true, 4);
    art::toon(p, Path::rect(52, 100, 66, 26), Color::rgb(0xFFFFFF), false, 4);
  });
  art::paintOnce(reg, "tutorial/next", 300, 120, [](Painter& p, float w, float h) {
    art::buttonBody(p, 8, 6, w - 16, h - 16, 36, Color::rgb(0x44C250));
    art::letters(p, tr("Next"), w / 2, (h - 16) * 0.46f + 4, {.px = 46, .outline = art::ink(Color::rgb(0x44C250)), .outlineWidth = 7, .maxWidth = w - 52});
  });
}

}  // namespace ss
