// Decides the end plane's headline once, in the first frame it is shown.
#include "match/EndPlaneCaption.h"

#include <cmath>
#include <cstdio>

#include "career/CareerLevels.h"
#include "engine/core/Log.h"
#include "match/MainGameController.h"
#include "state/MatchState.h"
#include "state/StoreKeys.h"

namespace ss {

void EndPlaneCaption::update() {
  // Decided once: the bin and the grill keep working after the end, and a
  // later penalty must not turn a won level's plane into a lost one.
  if (decided_) return;
  auto* text = gameObject().getComponent<TextMesh>();
  if (!text) return;
  decided_ = true;
  const bool won = match(*this).money >= match(*this).goal;
  text->text = won ? "Level Complete!" : "Out of Time!";
  text->outlineColor = won ? Color::hex(0x1E5A24) : Color::hex(0x7A1A12);
  if (SpriteRenderer* r = card.get()) r->setMaterial(won ? wonLook : lostLook);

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
  for (int i = 0; i < 3; ++i)
    if (SpriteRenderer* r = stars[i].get()) r->setMaterial(i < starsShown_ ? starEarned : starMissing);

  char line[96];
  if (won) {
    const int left = std::max(0, static_cast<int>(std::ceil(match(*this).clock)));
    const int prize = keys::readCount(store, keys::kCareerPrize, log::warn);
    std::snprintf(line, sizeof line, "+%d coins   %d:%02d left", prize, left / 60, left % 60);
  } else {
    std::snprintf(line, sizeof line, "$%d of $%d", match(*this).money, match(*this).goal);
  }
  if (TextMesh* d = details.get()) d->text = line;
  const MainGameController* mgc = scene().findComponent<MainGameController>();
  const float bestBefore = mgc ? mgc->careerBestBefore : -1;
  const bool improved = won && best < bestBefore;
  if (TextMesh* b = newBest.get()) b->gameObject().setActive(improved && bestBefore > 0);
}

}  // namespace ss
