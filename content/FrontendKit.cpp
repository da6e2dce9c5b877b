#include "content/FrontendKit.h"

#include "content/SceneKit.h"
#include "content/ScreenAnchor.h"
#include "kit/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "frontend/BackButton.h"
#include "frontend/FrontendArt.h"
#include "frontend/ModalCard.h"
#include "presentation/Audio.h"
#include "state/StoreKeys.h"

namespace ss::kit {

namespace {

constexpr Color kTitleInk = Color::hex(0x6A2A0A);
constexpr Color kBodyText = Color::hex(0x5A3418);

GameObject& button(Scene& s, GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size,
                   std::function<void()> onClick) {
  GameObject& b = node(s, &parent, {.name = name, .pos = pos, .size = size});
  image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back(std::move(onClick));
  return b;
}

// The dim veil over the whole screen; its button takes the taps the card's
// own buttons do not.
GameObject& cardRoot(Scene& s, GameObject& canvas, const std::string& name) {
  GameObject& root = node(s, &canvas, fill(name));
  image(root, "card/veil");
  root.addComponent<UiButton>().pressedScale = 1;
  return root;
}

}  // namespace

GameObject& cardCanvas(Scene& s) {
  GameObject& c = s.create("CardCanvas");
  auto& canvas = c.addComponent<Canvas>();
  canvas.matchWidthOrHeight = 0;
  canvas.sortOrder = 10;
  c.addComponent<RectTransform>();
  return c;
}

ModalCard& messageCard(Scene& s, GameObject& canvas, const MessageCard& card) {
  GameObject& root = cardRoot(s, canvas, card.name);
  auto& modal = root.addComponent<ModalCard>();
  GameObject& panel = node(s, &root, {.name = card.name + "Panel", .pos = {0, 40}, .size = {900, 620}});
  image(panel, "card/panel");
  GameObject& title = node(s, &panel, {.name = card.name + "Title", .pos = {0, 170}, .size = {800, 110}});
  modal.settings.title = &text(title, {.text = card.title, .size = 76, .color = Color::hex(0xFFE7A8), .outline = 9, .outlineColor = kTitleInk});
  // Room for two lines between the title and the buttons: a longer sentence wraps.
  GameObject& body = node(s, &panel, {.name = card.name + "Body", .pos = {0, 30}, .size = {800, 180}});
  text(body, {.text = card.body, .size = 44, .color = kBodyText, .outline = 0}).fit = TextFit::Wrap;
  modal.settings.body = body.getComponent<UiText>();
  const float n = static_cast<float>(card.buttons.size());
  Ref<ModalCard> self(modal);
  for (size_t i = 0; i < card.buttons.size(); ++i) {
    const CardButton& b = card.buttons[i];
    const float x = (static_cast<float>(i) - (n - 1) / 2) * 400;
    const Vec2 size = b.sprite == "card/btn-keep" ? Vec2{400, 140} : Vec2{340, 140};
    button(s, panel, b.name, b.sprite, {x, -170}, size, [self, closes = b.closesCard, fn = b.onClick] {
      if (closes)
        if (ModalCard* m = self.get()) m->close();
      if (fn) fn();
    });
  }
  root.setActive(false);
  return modal;
}

ModalCard& settingsCard(Scene& s, GameObject& canvas) {
  struct Row {
    const char* name;
    const char* label;
    const char* icon;
    std::string_view key;
    int whenUnset;                             // what a key never written reads as
    void (ButtonStateController::*live)();     // the live flag that follows the key; none for keys read when used
  };
  const Row rows[] = {
      {"Sound", "Sound Effects", "icon/sound", keys::kSoundState, 1, &ButtonStateController::applySoundSwitch},
      {"Music", "Music", "icon/music", keys::kMusicState, 1, &ButtonStateController::applyMusicSwitch},
      {"Vibration", "Vibration", "icon/vibration", keys::kVibrationState, 1, &ButtonStateController::applyVibrationSwitch},
      // Read when the next piece is made, so it holds from the next tap on.
      {"TapAssist", "Tap Assist", "icon/tap-assist", keys::kTapAssist, 0, nullptr},
      // Read when a kitchen is built: the next match (or a restart) is laid out for it.
      {"LeftHanded", "Left-Handed", "icon/left-handed", keys::kLeftHanded, 0, nullptr},
  };
  static_assert(std::size(rows) == kSettingsRows, "paint the settings panel for this many rows (frontend/FrontendArt.h)");
  constexpr float kRowStep = 160;
  const float rowsTop = static_cast<float>(std::size(rows) - 1) * kRowStep / 2;
  const float titleY = rowsTop + 165, closeY = -rowsTop - 165;

  GameObject& root = cardRoot(s, canvas, "SettingsCard");
  auto& modal = root.addComponent<ModalCard>();
  root.addComponent<AudioSource>();
  GameObject& panel = node(s, &root, {.name = "SettingsPanel", .pos = {0, 20}, .size = {900, kSettingsPanelHeight}});
  image(panel, "card/settings");
  GameObject& title = node(s, &panel, {.name = "SettingsTitle", .pos = {0, titleY}, .size = {800, 120}});
  modal.settings.title = &text(title, {.text = "Settings", .size = 86, .color = Color::hex(0xFFE7A8), .outline = 10, .outlineColor = kTitleInk});

  std::vector<Ref<ButtonStateController>> switches;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const float y = rowsTop - static_cast<float>(i) * kRowStep;
    GameObject& row = node(s, &panel, {.name = std::string("Row-") + r.name, .pos = {0, y}, .size = {760, 140}});
    image(row, "card/row");
    GameObject& icon = node(s, &row, {.name = std::string("Icon-") + r.name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {78, 0}, .size = {106, 106}});
    image(icon, r.icon);
    GameObject& label = node(s, &row, {.name = std::string("Label-") + r.name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .pos = {150, 0}, .size = {340, 124}});
    // As tall as the row allows: a long name takes two lines rather than shrinking away.
    text(label, {.text = r.label, .size = 46, .color = kBodyText, .align = TextAlign::Left, .outline = 0});
    // The switch pictures say ON and OFF themselves.
    GameObject& sw = node(s, &row, {.name = std::string("Switch-") + r.name, .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pos = {-118, 0}, .size = {208, 104}});
    image(sw, r.whenUnset == 1 ? "switch/on" : "switch/off");
    auto& bsc = sw.addComponent<ButtonStateController>();
    bsc.settings = {.key = std::string(r.key),
                    .looks = {s.engine().sprites().find("switch/off"), s.engine().sprites().find("switch/on")},
                    .image = &sw,
                    .stateWhenUnset = r.whenUnset};
    Ref<ButtonStateController> ref(bsc);
    Ref<AudioSource> click(*root.getComponent<AudioSource>());
    auto live = r.live;
    sw.addComponent<UiButton>().onClick.push_back([ref, live, click] {
      ButtonStateController* b = ref.get();
      if (!b) return;
      b->flip();
      if (live) (b->*live)();
      playGated(*b, click.get(), sound("tap"));  // heard when sound effects are (now) on
    });
    switches.push_back(ref);
  }
  // Another switch of the same key (the pause panel's sound) may have
  // changed it while the card was closed.
  modal.settings.onOpen.push_back([switches] {
    for (const auto& sw : switches)
      if (ButtonStateController* b = sw.get()) b->reload();
  });
  Ref<ModalCard> self(modal);
  button(s, panel, "SettingsClose", "card/btn-close", {0, closeY}, {340, 140}, [self] {
    if (ModalCard* m = self.get()) m->close();
  });
  root.setActive(false);
  return modal;
}

GameObject& backButton(Scene& s, const std::string& backTo) {
  GameObject& b = sprite(s, nullptr, {.name = "BackButton", .sprite = "btn3d/back", .pos = {0, 0, -1}, .size = {0.9f, 0.9f}, .order = 5});
  b.addComponent<BoxCollider>().size = {0.9f, 0.9f, 0.2f};
  b.addComponent<ScreenAnchor>().settings = {.corner = {0, 0}, .offset = {100, 110}};
  b.addComponent<AudioSource>();
  b.addComponent<BackButton>().settings = {.backTo = backTo, .clickSound = sound("menuClick")};
  return b;
}

}  // namespace ss::kit
