/*
 * Builds the language picker and carries the player's choice across the rebuilding of the menu.
 * addLanguageChoice only hooks the settings card's onOpen; the first opening makes the button and
 * the hidden picker. A tap on a language closes the picker, stores the choice, raises a flag in an
 * engine service and loads the current scene again. The new menu then calls
 * reopenAfterLanguageSwitch, which consumes the flag and opens the settings card. The flag lives
 * in the engine because the objects of the old scene do not survive the reload.
 */
#include "settings/LanguageCard.h"

#include "screenkit/GameLanguage.h"
#include "screenkit/SceneKit.h"
#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"
#include "screenkit/ModalCard.h"

namespace ss::kit {

namespace {

constexpr Color kInk = Color::hex(0x5A3418);
constexpr Color kTitleInk = Color::hex(0x6A2A0A);
constexpr Color kCurrent = Color::hex(0xFFD978);

// Run-wide: the menu being built again after a switch opens its settings card.
struct LanguageSwitch {
  bool reopenSettings = false;
};

// A language's name as short as a button takes it.
std::string shortName(const lang::LanguageInfo& l) {
  // Cuts at the first " (", so "Name (Region)" becomes "Name"; a name without one stays whole.
  const std::string_view name = l.name;
  const size_t cut = name.find(" (");
  if (cut != std::string_view::npos) return std::string(name.substr(0, cut));
  if (l.code == "id") return "Indonesia";
  return std::string(name);
}

GameObject& tapNode(Scene& s, GameObject& parent, const Node& n, const std::string& sprite, std::function<void()> onClick) {
  GameObject& b = node(s, &parent, n);
  image(b, sprite);
  b.addComponent<UiButton>().onClick.push_back(std::move(onClick));
  return b;
}

// Choosing the language in use, or a choice that chooseLanguage turns down, leaves the scene as it
// is.
void chosen(Engine& engine, const std::string& code) {
  if (code == lang::current().code) return;
  if (!chooseLanguage(engine, code)) return;
  // The service does not exist until the first switch. The flag must be up before loadScene, since
  // the rebuilt menu reads it.
  auto* sw = engine.service<LanguageSwitch>();
  (sw ? *sw : engine.addService<LanguageSwitch>()).reopenSettings = true;
  engine.loadScene(engine.scene().name());
}

// The card listing every language (the test language not among them), two
// columns, the one in use marked.
ModalCard& languageCard(Scene& s, GameObject& canvas) {
  GameObject& root = node(s, &canvas, fill("LanguageCard"));
  image(root, "card/veil");
  root.addComponent<UiButton>().pressedScale = 1;
  auto& modal = root.addComponent<ModalCard>();
  GameObject& panel = node(s, &root, {.name = "LanguagePanel", .pos = {0, 20}, .size = {900, 1000}});
  image(panel, "card/panel");
  GameObject& title = node(s, &panel, {.name = "LanguageTitle", .pos = {0, 400}, .size = {800, 110}});
  modal.settings.title = &text(title, {.text = tr("Language"), .size = 76, .color = Color::hex(0xFFE7A8), .outline = 9, .outlineColor = kTitleInk});
  Ref<ModalCard> self(modal);
  int i = 0;
  for (const lang::LanguageInfo& l : lang::languages()) {
    // Skipped before i advances, so the grid gets no hole.
    if (l.code == lang::kPseudo) continue;
    // Two columns, filled row by row: i = 3 lands at x 205, y 152. Five rows fit, the fifth ending
    // at -252; a sixth would end at -370 and cover Close, whose top edge is at -325.
    const float x = i % 2 == 0 ? -205.f : 205.f, y = 270.f - static_cast<float>(i / 2) * 118.f;
    const std::string code(l.code);
    const bool current = l.code == lang::current().code;
    GameObject& b = tapNode(s, panel, {.name = "Language-" + code, .pos = {x, y}, .size = {390, 100}}, "card/row",
                            [self, code, &engine = s.engine()] {
                              // Closed first, because chosen may replace the scene. For the
                              // language in use, closing is all the tap does.
                              if (ModalCard* m = self.get()) m->close();
                              chosen(engine, code);
                            });
    if (current) b.getComponent<UiImage>()->tint = kCurrent;
    GameObject& label = node(s, &b, fill("Language-" + code + "-Name"));
    text(label, {.text = std::string(l.name), .size = 38, .color = kInk, .outline = 0});
    ++i;
  }
  tapNode(s, panel, {.name = "LanguageClose", .pos = {0, -395}, .size = {340, 140}}, "card/btn-close", [self] {
    if (ModalCard* m = self.get()) m->close();
  });
  root.setActive(false);
  return modal;
}

}  // namespace

void addLanguageChoice(Scene& s, GameObject& canvas, ModalCard& settings) {
  Ref<ModalCard> settingsRef(settings);
  Ref<GameObject> canvasRef(canvas);
  // Shared, so that copies of the callback agree on whether the button has been made.
  auto built = std::make_shared<bool>(false);
  settings.settings.onOpen.push_back([&s, settingsRef, canvasRef, built] {
    ModalCard* card = settingsRef.get();
    GameObject* cards = canvasRef.get();
    // A vanished card or canvas leaves built false; a missing panel does not, so the search below
    // runs once.
    if (*built || !card || !cards) return;
    *built = true;
    GameObject* panel = nullptr;
    for (GameObject* child : card->gameObject().transform().children())
      if (child->name == "SettingsPanel") panel = child;
    if (!panel) return;
    ModalCard& picker = languageCard(s, *cards);
    Ref<ModalCard> pickerRef(picker);
    // Beside Close, at the panel's bottom left, in line with the rows above it.
    const float closeY = -panel->getComponent<RectTransform>()->sizeDelta.y / 2 + 95;
    // At a panel height of 1160 closeY is -485, the same as Close. The button ends at x -185, 15
    // short of Close's left edge at -170.
    GameObject& b = tapNode(s, *panel, {.name = "LanguageButton", .pos = {-280, closeY}, .size = {190, 100}}, "card/row", [pickerRef] {
      if (ModalCard* m = pickerRef.get()) m->open();
    });
    GameObject& label = node(s, &b, fill("LanguageButtonName"));
    text(label, {.text = shortName(lang::current()), .size = 34, .color = kInk, .outline = 0});
  });
}

void reopenAfterLanguageSwitch(Engine& engine, ModalCard& settings) {
  auto* sw = engine.service<LanguageSwitch>();
  if (!sw || !sw->reopenSettings) return;
  // Lowered before opening, so one switch reopens the card once.
  sw->reopenSettings = false;
  settings.open();
}

}  // namespace ss::kit
