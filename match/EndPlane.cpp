// Decides the end plane's headline once, in the first frame it is shown, and
// takes the taps on its buttons.
#include "match/EndPlane.h"

#include <cmath>
#include <cstdio>

#include "career/CareerLevels.h"
#include "engine/core/InputRouter.h"
#include "engine/core/Log.h"
#include "match/KitchenMatch.h"
#include "matchmodel/MatchState.h"
#include "savedata/StoreKeys.h"
#include "screenkit/ModalCard.h"
#include "screenkit/SceneKit.h"
#include "engine/lang/Texts.h"

namespace ss {

void EndPlane::awake() { engine().router().hearEveryTap(*this); }

// Heard only while the plane shows; a card over the kitchen takes every tap.
void EndPlane::onTap(const PointerEvent& tap) {
  Engine& e = engine();
  const std::string& name = tap.target->name;
  const bool ours = name == "End-Menu" || name == "End-Restart" || name == "End-Next";
  if (!ours || ModalCard::anyOpen(e.scene()) || !e.scene().beginLeaving()) return;
  if (name == "End-Restart") e.loadScene(e.scene().name());
  else if (name == "End-Menu") e.loadScene("Menu");
  // Until the career map is part of the build, Next leads to the menu rather
  // than doing nothing.
  else if (e.hasScene("LevelSelection")) e.loadScene("LevelSelection");
  else {
    log::warn("EndPlane: no LevelSelection scene; End-Next opens the menu");
    e.loadScene("Menu");
  }
}

void EndPlane::update() {
  // Decided once: the bin and the grill keep working after the end, and a
  // later penalty must not turn a won level's plane into a lost one.
  if (decided_) return;
  auto* text = gameObject().getComponent<TextMesh>();
  if (!text) return;
  decided_ = true;
  const bool won = match(*this).money >= match(*this).goal;
  text->text = won ? tr("Level Complete!") : tr("Out of Time!");
  text->outlineColor = won ? Color::hex(0x1E5A24) : Color::hex(0x7A1A12);
  if (SpriteRenderer* r = settings.card.get()) r->setMaterial(won ? settings.wonLook : settings.lostLook);

  showResult(won);
}

void EndPlane::showResult(bool won) {
  Scene& s = scene();
  GameObject* plane = transform().parent() ? &transform().parent()->gameObject() : nullptr;
  PrefsStore& store = engine().store();
  const int level = keys::readCount(store, keys::kCareerLevelId, log::warn);
  // The map reckons a level's stars against the level's own time.
  const auto table = career::levels();
  const float available = level >= 1 && level <= static_cast<int>(table.size())
                              ? static_cast<float>(table[static_cast<size_t>(level - 1)].seconds)
                              : static_cast<float>(store.getInt(keys::kCareerTime, 0));
  // The map's stars come from the best time kept for the level, which the win
  // has just written.
  const float best = store.getFloat(keys::levelTime(level), available);
  starsShown_ = won ? career::starsFor(available - best) : 0;
  for (int i = 0; i < 3; ++i) {
    const bool middle = i == 1;
    GameObject& star = s.create("EndStar-" + std::to_string(i + 1), plane);
    star.transform().setLocalPosition({-0.79f + 0.79f * static_cast<float>(i), middle ? 1.03f : 0.86f, -0.01f});
    auto& r = star.addComponent<SpriteRenderer>();
    r.material = i < starsShown_ ? settings.starEarned : settings.starMissing;
    r.size = middle ? Vec2{0.95f, 0.95f} : Vec2{0.77f, 0.77f};
    r.order = 5;
  }
  auto line = [&](const char* name, const std::string& text, Vec3 at, float size, Color fill, Color outline, float outlineWidth) {
    TextMesh& t = kit::worldText(s, plane, name, text, at, size, outline);
    t.textColor = fill;
    t.outlineWidth = outlineWidth;
    t.maxWidth = 4.0f;  // within the card
  };
  std::string details;
  if (won) {
    const int left = std::max(0, static_cast<int>(std::ceil(match(*this).clock)));
    const int prize = keys::readCount(store, keys::kCareerPrize, log::warn);
    details = fill(trn("+{coins} coin   {time} left", "+{coins} coins   {time} left", prize),
                   {{"coins", lang::number(prize)}, {"time", lang::minutesSeconds(left)}});
  } else {
    details = fill(tr("{money} of {goal}"), {{"money", lang::money(match(*this).money)}, {"goal", lang::money(match(*this).goal)}});
  }
  line("EndDetails", details, {0, -0.2f, -0.01f}, 0.25f, Color::hex(0x7A4A22), Color::hex(0x5A3418), 0);
  const KitchenMatch* kitchenMatch = s.findComponent<KitchenMatch>();
  const float bestBefore = kitchenMatch ? kitchenMatch->careerBestBefore() : -1;
  if (won && bestBefore > 0 && best < bestBefore)
    line("EndNewBest", tr("New best!"), {0, 1.74f, -0.01f}, 0.3f, Color::hex(0xFFD23A), Color::hex(0x7A4A00), 0.12f);
}

}  // namespace ss
