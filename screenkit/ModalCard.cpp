/*
 * Shows and hides a card by switching its object on and off. close() only marks the card and runs
 * the callbacks; lateUpdate then does the hiding.
 */
#include "screenkit/ModalCard.h"

#include <nlohmann/json.hpp>

namespace ss {

void ModalCard::open() {
  // Drops a close asked for earlier in the same frame, or lateUpdate would hide the card just
  // opened.
  closing_ = false;
  openedAt_ = engine().frameCount();
  gameObject().setActive(true);
  for (auto& fn : settings.onOpen) fn();
}

void ModalCard::open(const std::string& titleText, const std::string& bodyText) {
  if (UiText* t = settings.title.get()) t->text = titleText;
  if (UiText* b = settings.body.get()) b->text = bodyText;
  open();
}

void ModalCard::close() {
  // A second close in one frame finds closing_ set and stops here, so onClose runs once per
  // closing.
  if (!isOpen()) return;
  closing_ = true;
  for (auto& fn : settings.onClose) fn();
}

void ModalCard::lateUpdate() {
  if (!closing_) return;
  closing_ = false;
  gameObject().setActive(false);
}

bool ModalCard::anyOpen(const Scene& scene) { return scene.findComponent<ModalCard>() != nullptr; }

bool ModalCard::closeTop(const Scene& scene) {
  ModalCard* top = nullptr;
  for (ModalCard* c : scene.findComponents<ModalCard>())
    if (c->isOpen() && (!top || c->openedAt_ >= top->openedAt_)) top = c;  // the later of two opened in one frame
  if (!top) return false;
  top->close();
  return true;
}

void ModalCard::dump(nlohmann::json& out) const { out["open"] = isOpen(); }

}  // namespace ss
