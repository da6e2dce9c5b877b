#include "settings/SettingsCard.h"

#include <functional>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/lang/Texts.h"
#include "savedata/StoreKeys.h"
#include "screenkit/Audio.h"
#include "screenkit/FrontendKit.h"
#include "screenkit/ModalCard.h"
#include "screenkit/SceneKit.h"
#include "screenkit/Sounds.h"
#include "settings/SettingSwitch.h"
#include "settings/SettingsArt.h"
#include "engine/lang/Texts.h"

namespace ss {

ModalCard& settingsCard(Scene& s, GameObject& canvas, bool duringMatch) {
  struct Row {
    const char* name;
    const char* label;
    const char* icon;
    std::string_view key;
    int whenUnset;                             // what a key never written reads as
    void (SettingSwitch::*live)();     // the live flag that follows the key; none for keys read when used
  };
  const Row rows[] = {
      {"Sound", phrase("Sound Effects"), "icon/sound", keys::kSoundState, 1, &SettingSwitch::applySoundSwitch},
      {"Music", phrase("Music"), "icon/music", keys::kMusicState, 1, &SettingSwitch::applyMusicSwitch},
      {"Vibration", phrase("Vibration"), "icon/vibration", keys::kVibrationState, 1, &SettingSwitch::applyVibrationSwitch},
      // Read when the next piece is made, so it holds from the next tap on.
      {"TapAssist", phrase("Tap Assist"), "icon/tap-assist", keys::kTapAssist, 0, nullptr},
      // Read when a kitchen is built: the next match (or a restart) is laid out for it.
      {"LeftHanded", phrase("Left-Handed"), "icon/left-handed", keys::kLeftHanded, 0, nullptr},
  };
  static_assert(std::size(rows) == kSettingsRows, "paint the settings panel for this many rows (settings/SettingsArt.h)");
  constexpr float kRowStep = 160;
  const float rowsTop = static_cast<float>(std::size(rows) - 1) * kRowStep / 2;
  const float titleY = rowsTop + 165, closeY = -rowsTop - 165;

  GameObject& root = kit::cardRoot(s, canvas, "SettingsCard");
  auto& modal = root.addComponent<ModalCard>();
  root.addComponent<AudioSource>();
  GameObject& panel = kit::node(s, &root, {.name = "SettingsPanel", .pos = {0, 20}, .size = {900, kSettingsPanelHeight}});
  kit::image(panel, "card/settings");
  GameObject& title = kit::node(s, &panel, {.name = "SettingsTitle", .pos = {0, titleY}, .size = {800, 120}});
  modal.settings.title = &kit::text(title, {.text = tr("Settings"), .size = 86, .color = Color::hex(0xFFE7A8), .outline = 10, .outlineColor = kit::kCardTitleInk});

  std::vector<Ref<SettingSwitch>> switches;
  for (size_t i = 0; i < std::size(rows); ++i) {
    const Row& r = rows[i];
    const float y = rowsTop - static_cast<float>(i) * kRowStep;
    GameObject& row = kit::node(s, &panel, {.name = std::string("Row-") + r.name, .pos = {0, y}, .size = {760, 140}});
    kit::image(row, "card/row");
    GameObject& icon = kit::node(s, &row, {.name = std::string("Icon-") + r.name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {78, 0}, .size = {106, 106}});
    kit::image(icon, r.icon);
    GameObject& label = kit::node(s, &row, {.name = std::string("Label-") + r.name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .pos = {150, 0}, .size = {340, 124}});
    // As tall as the row allows: a long name takes two lines rather than shrinking away.
    UiText& labelText = kit::text(label, {.text = tr(r.label), .size = 46, .color = kit::kCardBodyText, .align = TextAlign::Left, .outline = 0});
    // The switch pictures say ON and OFF themselves.
    GameObject& sw = kit::node(s, &row, {.name = std::string("Switch-") + r.name, .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pos = {-118, 0}, .size = {208, 104}});
    kit::image(sw, r.whenUnset == 1 ? "switch/on" : "switch/off");
    auto& bsc = sw.addComponent<SettingSwitch>();
    bsc.settings = {.key = std::string(r.key),
                    .looks = {s.engine().sprites().find("switch/off"), s.engine().sprites().find("switch/on")},
                    .image = &sw,
                    .stateWhenUnset = r.whenUnset};
    Ref<SettingSwitch> ref(bsc);
    Ref<AudioSource> click(*root.getComponent<AudioSource>());
    auto live = r.live;
    // The kitchen in use was laid out for the switch as it stood when it was built.
    std::function<void(int)> note;
    if (duringMatch && r.key == keys::kLeftHanded) {
      const int laidOutFor = s.engine().store().getInt(r.key, r.whenUnset);
      Ref<UiText> text(labelText);
      const std::string name = tr(r.label);
      note = [text, laidOutFor, name](int now) {
        if (UiText* t = text.get()) t->text = now == laidOutFor ? name : name + "\n" + tr("from the next match");
      };
    }
    sw.addComponent<UiButton>().onClick.push_back([ref, live, click, note, key = std::string(r.key), whenUnset = r.whenUnset] {
      SettingSwitch* b = ref.get();
      if (!b) return;
      b->flip();
      if (live) (b->*live)();
      if (note) note(b->engine().store().getInt(key, whenUnset));
      playGated(*b, click.get(), sound("tap"));  // heard when sound effects are (now) on
    });
    switches.push_back(ref);
  }
  // Another switch of the same key (the pause panel's sound) may have
  // changed it while the card was closed.
  modal.settings.onOpen.push_back([switches] {
    for (const auto& sw : switches)
      if (SettingSwitch* b = sw.get()) b->reload();
  });
  Ref<ModalCard> self(modal);
  kit::cardButton(s, panel, "SettingsClose", "card/btn-close", {0, closeY}, {340, 140}, [self] {
    if (ModalCard* m = self.get()) m->close();
  });
  root.setActive(false);
  return modal;
}

}  // namespace ss
