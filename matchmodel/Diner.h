// A customer as the kitchen's stations see it: what it wants, whether it is
// within reach of what the player carries, how long it will still wait, and
// the things it can be handed. The customer implements it; plates, drinks and
// candy find it on the objects tagged "customer", so no station needs to know
// the customer's own class. The customer keeps its own reach and tint: a
// carried plate only offers itself when it is let go.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace ss {

class Diner {
 public:
  virtual ~Diner() = default;

  // ---- what it wants
  // A stack of ingredient ids (bottom first) that its order matches.
  virtual bool wantsStack(const std::vector<int>& stack) const = 0;
  // It asked for a drink, and its bubble shows it (from the moment its order
  // is drawn); a drink is handed only to a customer who asked for one.
  virtual bool asksForDrink() const = 0;
  // The drink (1-based id) it asked for.
  virtual bool wantsDrink(int drink) const = 0;
  virtual bool drinkServed() const = 0;
  virtual bool asksOnlyForDrink() const = 0;
  // Its product's ingredient ids, bottom first (empty for a drink alone).
  virtual const std::vector<int>& recipe() const = 0;

  // ---- where it is
  virtual bool seated() const = 0;
  // Seconds of patience left.
  virtual float patienceLeft() const = 0;

  // ---- handing it something (a wrong stack or drink sends it away unpaid)
  // A carried plate let go: it takes the plate's stack when the plate was in
  // its reach (as it last measured, at the end of the frame before), and
  // answers whether it took it.
  virtual bool offerPlate(const std::vector<int>& stack) = 0;
  virtual void takeStack(const std::vector<int>& stack) = 0;
  virtual void takeDrink(int drink) = 0;
  virtual void takeCandy() = 0;
};

// The diner on a customer object, if it is one.
inline Diner* dinerOf(const GameObject* object) { return object ? object->getComponent<Diner>() : nullptr; }

}  // namespace ss
