// The order inspection: the long press that lights a customer's ingredients.
#include "kitchen/OrderInspection.h"

#include "state/Diner.h"
#include "state/MatchEvents.h"

namespace ss {

void IngredientsHolder::awake() { engine().router().track(*this); }

void IngredientsHolder::inspect(const PointerEvent& p, bool held) {
  if (p.down) {
    pressing = true;
    heldFor = 0;
  }
  if (pressing) {
    if (held) {
      heldFor += engine().deltaTime();
      if (heldFor >= holdSeconds) {
        auto hit = p.hit();
        if (hit && hit->object->tag == "customer") {
          pressing = false;
          lit = true;
          const Diner* diner = dinerOf(hit->object);
          if (diner && !diner->asksOnlyForDrink()) light(diner->recipe());
        }
      }
    }
    if (pressing && p.up) {
      pressing = false;
      lit = false;
    }
  }
  if (lit && p.up) {
    putOut();
    pressing = false;
    lit = false;
  }
}

void IngredientsHolder::light(const std::vector<int>& ids) {
  for (int id : ids)
    for (auto& ref : trays)
      if (auto* ic = ref.get(); ic && ic->itemId == id) {
        if (GameObject* h = ic->highlighter.get()) h->setActive(true);
        break;
      }
  tellMatch(scene(), events::OrderInspected{});
}

void IngredientsHolder::putOut() {
  for (auto& ref : trays)
    if (auto* ic = ref.get())
      if (GameObject* h = ic->highlighter.get()) h->setActive(false);
}

}  // namespace ss
