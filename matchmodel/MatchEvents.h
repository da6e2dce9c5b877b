// What happens in a match, as typed events: a station says what happened (a
// piece landed, a customer paid) and whoever cares listens (the tutorial, the
// autoplayer, the interface). The kitchen scene owns one channel; listeners
// hold a Subscription, which stops their handler when it goes.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Scene.h"

namespace ss {

namespace events {

// Where a dragged piece came to rest.
enum class Spot { Plate, Grill };

// A dispenser made a piece (raw when it must be grilled) and it is in the hand.
struct PieceTaken {
  int ingredient = 0;
  bool raw = false;
};
// A piece landed: fresh from a dispenser, or cooked and taken off the grill.
struct PieceLanded {
  int ingredient = 0;
  Spot spot = Spot::Plate;
  bool cooked = false;
};
// A raw piece finished cooking on the grill, or burnt there.
struct PattyCooked {};
struct PattyBurnt {};
// A dragged plate reached a customer, who took its stack.
struct PlateServed {
  std::string plate;
};
// One press on a plate asked for its stack to go to the customer who wants it
// (whether or not anyone does).
struct HandOverAsked {
  std::string plate;
};
// A customer reached its seat; `scripted` is the tutorial customer's number (1-4), or 0.
struct CustomerSeated {
  int scripted = 0;
};
struct CustomerPaid {
  int amount = 0;
};
// A customer gave up on the order: out of patience, or handed a wrong one.
struct CustomerLost {};
// A customer walked out of the kitchen, served or not: its seat is free again.
struct CustomerLeft {
  int seat = -1;
};
// A stack thrown away for the penalty: a plate binned, or a burnt piece discarded.
enum class Binned { Plate, BurntPiece };
struct ItemBinned {
  Binned what = Binned::Plate;
  int penalty = 0;
};
// A raw drink was put into the coffee maker; a drink finished brewing.
struct DrinkIntoMaker {
  int drink = 0;
};
struct DrinkBrewed {
  int drink = 0;
};
// A drink handed to a customer: a cold one from its dispenser, or a brewed one.
struct DrinkGiven {
  int drink = 0;
  bool brewed = false;
};
struct CandyGiven {};
// A long press on a customer lit the dispensers of its recipe.
struct OrderInspected {};
// The match's clock ran out, or its goal was decided.
struct MatchEnded {};

}  // namespace events

class MatchEvents;

// Keeps one handler listening; moving it keeps it, destroying it stops it.
// Copies start empty (a copied component listens only once it subscribes).
class Subscription {
 public:
  Subscription() = default;
  Subscription(const Subscription&) {}
  Subscription& operator=(const Subscription&) {
    reset();
    return *this;
  }
  Subscription(Subscription&& o) noexcept : owner_(std::move(o.owner_)), id_(o.id_) { o.id_ = 0; }
  Subscription& operator=(Subscription&& o) noexcept {
    if (this != &o) {
      reset();
      owner_ = std::move(o.owner_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  ~Subscription() { reset(); }
  void reset();
  explicit operator bool() const { return id_ != 0 && !owner_.expired(); }

 private:
  friend class MatchEvents;
  struct Handlers;
  Subscription(std::weak_ptr<Handlers> owner, unsigned id) : owner_(std::move(owner)), id_(id) {}
  std::weak_ptr<Handlers> owner_;
  unsigned id_ = 0;
};

struct Subscription::Handlers {
  struct Entry {
    unsigned id;
    std::type_index type;
    std::function<void(const void*)> call;
  };
  std::vector<Entry> entries;
  unsigned nextId = 1;
};

inline void Subscription::reset() {
  if (auto h = owner_.lock())
    std::erase_if(h->entries, [this](const Handlers::Entry& e) { return e.id == id_; });
  owner_.reset();
  id_ = 0;
}

class MatchEvents {
 public:
  // Handlers of one event run in the order they subscribed, at once, inside emit().
  template <class Event>
  [[nodiscard]] Subscription on(std::function<void(const Event&)> handler) {
    const unsigned id = handlers_->nextId++;
    handlers_->entries.push_back(
        {id, std::type_index(typeid(Event)), [h = std::move(handler)](const void* e) { h(*static_cast<const Event*>(e)); }});
    return Subscription(handlers_, id);
  }

  template <class Event>
  void emit(const Event& event) const {
    // A handler may subscribe or stop listening while it runs: walk a snapshot
    // and skip the handlers stopped meanwhile.
    const std::vector<Subscription::Handlers::Entry> now = handlers_->entries;
    for (const auto& e : now) {
      if (e.type != std::type_index(typeid(Event))) continue;
      const bool live = std::any_of(handlers_->entries.begin(), handlers_->entries.end(),
                                    [&](const Subscription::Handlers::Entry& x) { return x.id == e.id; });
      if (live) e.call(&event);
    }
  }

 private:
  std::shared_ptr<Subscription::Handlers> handlers_ = std::make_shared<Subscription::Handlers>();
};

// Tells the scene's match channel, if the scene has one (a bare test scene may not).
template <class Event>
void tellMatch(const Scene& scene, const Event& event) {
  if (const MatchEvents* channel = scene.service<MatchEvents>()) channel->emit(event);
}

}  // namespace ss
