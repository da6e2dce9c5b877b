/*
 * Shows what a tapped level asks and pays, and starts it. levelInfoCard() builds the whole card
 * once, hidden, and stores references to the parts that differ between levels. Each tap on the map
 * calls show(), which fills those parts and opens the ModalCard. The Play button goes through
 * play() back to CareerMap::playLevel() with the number that show() kept.
 */
#include "career/LevelInfoCard.h"

#include <nlohmann/json.hpp>
#include <string>

#include "career/CareerMap.h"
#include "engine/lang/Texts.h"
#include "kitchen/KitchenArt.h"
#include "screenkit/FrontendKit.h"
#include "screenkit/ModalCard.h"
#include "screenkit/PanelFit.h"
#include "screenkit/SceneKit.h"

namespace ss {

namespace {

constexpr float kPanelW = 900, kPanelH = 1320;
// Rows are 112 high, so this step leaves a gap of 12 between them.
constexpr float kRowStep = 124;
constexpr float kProductSize = 110;
constexpr Color kValueInk = Color::hex(0x3A1E0C);

// A row of the card: an icon, what it is, and its value on the right.
UiText& infoRow(Scene& s, GameObject& panel, const std::string& name, float y, const char* icon, const std::string& label) {
  GameObject& row = kit::node(s, &panel, {.name = "Row-" + name, .pos = {0, y}, .size = {760, 112}});
  kit::image(row, "career/info-row");
  GameObject& pic = kit::node(s, &row, {.name = "Icon-" + name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pos = {66, 0}, .size = {84, 84}});
  kit::image(pic, icon);
  GameObject& what = kit::node(s, &row, {.name = "Label-" + name, .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f},
                                         .pos = {126, 0}, .size = {300, 100}});
  kit::text(what, {.text = label, .size = 46, .color = kit::kCardBodyText, .align = TextAlign::Left, .outline = 0});
  // Anchor and pivot are both on the right edge, so values of different length end on the same
  // line, 36 inside the row.
  GameObject& value = kit::node(s, &row, {.name = "Value-" + name, .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {1, 0.5f},
                                          .pos = {-36, 0}, .size = {300, 100}});
  // The value starts empty and is returned to the caller, so that show() can write it for each
  // level.
  return kit::text(value, {.text = "", .size = 54, .color = kValueInk, .align = TextAlign::Right, .outline = 0});
}

// One line of what the stars ask: the stars, then the time left they need.
void starLine(Scene& s, GameObject& panel, int stars, float y, const std::string& need) {
  // The number chooses both the object names and the picture, so it has to be one with a
  // career/stars picture.
  const std::string n = std::to_string(stars);
  GameObject& pic = kit::node(s, &panel, {.name = "StarsNeed-" + n, .pos = {-200, y}, .size = {204, 68}});
  kit::image(pic, "career/stars-" + n);
  GameObject& text = kit::node(s, &panel, {.name = "StarsNeedText-" + n, .pivot = {0, 0.5f}, .pos = {-80, y}, .size = {440, 76}});
  kit::text(text, {.text = need, .size = 42, .color = kit::kCardBodyText, .align = TextAlign::Left, .outline = 0});
}

}  // namespace

// Fills the card for one level and opens it last, when its content is complete. A part whose
// reference is empty is skipped. The card is used again for each level, so whatever depends on the
// level has to be set here, or it would still show the one before.
void LevelInfoCard::show(int number, const career::Level& level) {
  number_ = number;
  const Settings& s = settings;
  if (UiText* t = s.title.get()) t->text = fill(tr("Level {number}"), {{"number", lang::number(number)}});
  if (UiText* t = s.goal.get()) t->text = lang::money(level.goal);
  if (UiText* t = s.time.get()) t->text = lang::minutesSeconds(level.seconds);
  if (UiText* t = s.prize.get()) t->text = lang::number(level.prize);
  // The level's burgers side by side, centred.
  const size_t shown = std::min(level.products.size(), kMostProducts);
  // Runs over all the slots and not just those in use, so slots left on by a level with more
  // products are switched off.
  for (size_t i = 0; i < LevelInfoCard::kMostProducts; ++i) {
    GameObject* slot = s.productSlots[i].get();
    if (!slot) continue;
    slot->setActive(i < shown);
    // From here i is a valid index into products. The product numbers are 1-based, so the sprite
    // is asked for with one less. The slots stand 120 apart around the centre: two products give x
    // = -60 and 60, three give -120, 0 and 120.
    if (i >= shown) continue;
    if (auto* img = slot->getComponent<UiImage>())
      img->sprite = engine().sprites().find(kitchen_art::productSprite(level.products[i] - 1));
    if (auto* rt = slot->getComponent<RectTransform>())
      rt->anchoredPosition.x = (static_cast<float>(i) - static_cast<float>(shown - 1) / 2) * (kProductSize + 10);
  }
  if (GameObject* o = s.noCandy.get()) o->setActive(!level.candy);
  if (ModalCard* c = s.card.get()) c->open();
}

// The map checks the number again and drops the call if a level is already on its way, so a second
// press on Play does nothing.
void LevelInfoCard::play() {
  if (CareerMap* m = settings.map.get()) m->playLevel(number_);
}

void LevelInfoCard::dump(nlohmann::json& out) const { out["levelID"] = number_; }

// Builds the card under the canvas and returns its component, which the scene stores as the map's
// infoCard. The texts that stay the same are written here; title, values and products wait for
// show().
LevelInfoCard& levelInfoCard(Scene& s, GameObject& canvas, CareerMap& map) {
  GameObject& root = kit::cardRoot(s, canvas, "LevelInfoCard");
  auto& modal = root.addComponent<ModalCard>();
  auto& info = root.addComponent<LevelInfoCard>();
  GameObject& panel = kit::node(s, &root, {.name = "LevelInfoPanel", .pos = {0, 0}, .size = {kPanelW, kPanelH}});
  kit::image(panel, "career/info-panel");
  // On a short screen (a tablet, a landscape window) the card shrinks to fit.
  auto& fit = panel.addComponent<PanelFit>();
  // The content limits are half the panel's height up and down from its centre, 660 and -660, so
  // they follow kPanelH if it changes.
  fit.settings = {.topReserved = 24, .bottomReserved = 24, .contentTop = kPanelH / 2, .contentBottom = -kPanelH / 2};

  LevelInfoCard::Settings& set = info.settings;
  set.card = &modal;
  set.map = &map;
  GameObject& title = kit::node(s, &panel, {.name = "LevelInfoTitle", .pos = {0, 540}, .size = {800, 120}});
  set.title = &kit::text(title, {.text = "", .size = 86, .color = Color::hex(0xFFE7A8), .outline = 10, .outlineColor = kit::kCardTitleInk});
  modal.settings.title = set.title;

  // y runs down the panel and each block lowers it as it is placed: goal 400, time 276, prize 152,
  // products 2, no candy -118, stars -218, -302 and -386. A block put in between moves those below
  // it towards the buttons at -540.
  float y = 400;
  set.goal = &infoRow(s, panel, "Goal", y, "icon/goal", tr("Goal"));
  set.time = &infoRow(s, panel, "Time", y -= kRowStep, "icon/clock", tr("Time"));
  set.prize = &infoRow(s, panel, "Prize", y -= kRowStep, "icon/coin", tr("Prize"));

  GameObject& products = kit::node(s, &panel, {.name = "LevelInfoProducts", .pos = {0, y -= 150}, .size = {800, kProductSize}});
  set.products = &products;
  // The slots get no x here, since it depends on how many products the level has.
  for (size_t i = 0; i < LevelInfoCard::kMostProducts; ++i) {
    GameObject& slot = kit::node(s, &products, {.name = "Product-" + std::to_string(i + 1), .size = {kProductSize, kProductSize}});
    kit::image(slot, "");
    set.productSlots[i] = &slot;
  }
  // Icon and text share this parent, so show() can switch the whole line with one call.
  GameObject& noCandy = kit::node(s, &panel, {.name = "LevelInfoNoCandy", .pos = {0, y -= 120}, .size = {700, 80}});
  GameObject& noCandyIcon = kit::node(s, &noCandy, {.name = "NoCandyIcon", .anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f},
                                                    .pos = {-150, 0}, .size = {76, 76}});
  kit::image(noCandyIcon, "career/no-candy");
  GameObject& noCandyText = kit::node(s, &noCandy, {.name = "NoCandyText", .pivot = {0, 0.5f}, .pos = {-96, 0}, .size = {400, 76}});
  kit::text(noCandyText, {.text = tr("No candy"), .size = 42, .color = kit::kCardBodyText, .align = TextAlign::Left, .outline = 0});
  set.noCandy = &noCandy;

  // The stars as the map gives them: more than a minute left for three,
  // more than half a minute for two, any win for one.
  starLine(s, panel, 3, y -= 100, fill(tr("Over {time} left"), {{"time", lang::minutesSeconds(60)}}));
  // The 60 and 30 are written out here, apart from the limits in career::starsFor(); they have to
  // change together, or the card names times that the map doesn't go by.
  starLine(s, panel, 2, y -= 84, fill(tr("Over {time} left"), {{"time", lang::minutesSeconds(30)}}));
  starLine(s, panel, 1, y -= 84, tr("Win"));

  // The buttons keep Refs and not plain references, so a press finds out through get() whether the
  // card is still there.
  Ref<ModalCard> self(modal);
  Ref<LevelInfoCard> ref(info);
  kit::cardButton(s, panel, "LevelInfoClose", "card/btn-close", {-200, -540}, {340, 140}, [self] {
    if (ModalCard* m = self.get()) m->close();
  });
  // The card stays up while the kitchen loads.
  kit::cardButton(s, panel, "LevelInfoPlay", "career/btn-play", {200, -540}, {340, 140}, [ref] {
    if (LevelInfoCard* c = ref.get()) c->play();
  });
  // Switched off once everything is built; show() brings it up through ModalCard::open().
  root.setActive(false);
  return info;
}

}  // namespace ss
