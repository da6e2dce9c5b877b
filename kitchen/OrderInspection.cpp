// The order inspection: the long press that lights a customer's ingredients.
#include "kitchen/OrderInspection.h"

#include "matchmodel/Diner.h"
#include "matchmodel/MatchEvents.h"

namespace ss {

// Lights the ingredient trays of a customer's recipe after a long press. Tracking starts here, and
// both pointer callbacks feed inspect(), which times the press, looks for a customer under the
// pointer and hands the diner's recipe to light(). pressing_ covers the wait and lit_ the time
// after it; a release in the lit state runs putOut().
void IngredientsHolder::awake() { engine().router().track(*this); }

void IngredientsHolder::inspect(const PointerEvent& p, bool held) {
  if (p.down) {
    pressing_ = true;
    heldFor_ = 0;
  }
  if (pressing_) {
    if (held) {
      heldFor_ += engine().deltaTime();
      // The hit is tested only once the time is up, and a miss leaves pressing_ set, so a finger
      // that slides onto a customer late still counts at once.
      if (heldFor_ >= settings.holdSeconds) {
        auto hit = p.hit();
        if (hit && hit->object->tag == "customer") {
          pressing_ = false;
          lit_ = true;
          const Diner* diner = dinerOf(hit->object);
          if (diner && !diner->asksOnlyForDrink()) light(diner->recipe());
        }
      }
    }
    if (pressing_ && p.up) {
      pressing_ = false;
      lit_ = false;
    }
  }
  if (lit_ && p.up) {
    putOut();
    pressing_ = false;
    lit_ = false;
  }
}

void IngredientsHolder::light(const std::vector<int>& ids) {
  for (int id : ids)
    for (auto& ref : settings.trays)
      if (auto* ic = ref.get(); ic && ic->settings.itemId == id) {
        ic->highlight(true);
        break;
      }
  tellMatch(scene(), events::OrderInspected{});
}

void IngredientsHolder::putOut() {
  for (auto& ref : settings.trays)
    if (auto* ic = ref.get()) ic->highlight(false);
}

}  // namespace ss
