// The state of the match that every kitchen component shares: the mode, the
// clock, the money and the penalties, the seats' scripted customer, the hand.
// One lives in each engine (found through the engine's services, never in a
// static), so a test builds a match on its own engine without resetting
// anything; the kitchen's match controller resets it when a match begins. What
// carries over to the next match (the flawless bonus, and the last match's
// figures that the automation dump shows after the kitchen is gone) is simply
// what the controller does not reset.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace ss {

struct MatchState {
  // Taken from the money for every binned stack or burnt piece.
  static constexpr int kBinPenalty = 15;
  // Pieces a serving plate holds.
  static constexpr int kPlateCapacity = 7;
  // Added to the final score of a match without a missed order.
  static constexpr int kFlawlessBonus = 500;

  std::string mode;  // "CHALLENGE", "FREEPLAY" or "CAREER"; empty until the first match
  bool tutorial = false;
  // A tournament match is the same kitchen for every entrant: the standard
  // one, with no upgrades from the shop (as it has no bought candy).
  bool tournament() const { return mode == "CHALLENGE" && !tutorial; }
  bool started = false;   // the start countdown has opened the kitchen
  bool finished = false;  // the clock ran out or the goal was decided: every station stops
  float clock = 0;        // seconds left (tournament, career)
  int timeLimit = 120;    // a tournament match's length in seconds
  int goal = 0;           // money to make in free play and career
  bool candyAllowed = false;
  int money = 0;
  int served = 0;
  int penalties = 0;
  bool missedOrder = false;
  // The flawless bonus as last scored: 0 after a match with a missed order,
  // until the next score is computed.
  int flawlessBonus = kFlawlessBonus;
  // A scripted tutorial customer is in the kitchen (the next waits for it to go).
  bool scriptedCustomerPresent = false;
  // A scripted customer (1 to 4) who left before its part of the script was
  // done comes again, so that no step can be lost by being slow, wrong or
  // early; 0: none. The script clears it when it moves on to the next customer.
  int scriptedCustomerToReplace = 0;
  // The scripted customer (1 to 4) the script still waits on: she comes again
  // whenever she walks out, paid or not, until her part is done; 0: none.
  int scriptedCustomerNeeded = 0;
  // Pieces a plate takes: 0 before the first match, then kPlateCapacity.
  int plateCapacity = 0;
  // The tutorial's step (its own table says what each means), and its end.
  int tutorialStep = 0;
  bool tutorialFinished = false;

  // The plate the player last put a piece on or served from: where the tap
  // assist sends a tapped piece. Null until then (the first plate is used).
  Ref<GameObject> lastPlate;

  // The player's hand: one dragged item at a time, for the whole kitchen.
  bool itemInHand = false;
  // A brewed drink is being dragged (the coffee maker's hand-over is open).
  bool drinkInHand = false;
  // Candy left for this match (the bought ones among them), and a candy on
  // its way to a customer.
  int candyLeft = 0;
  int candyBought = 0;
  bool candyInHand = false;

  // The engine's match state, made on first use.
  static MatchState& of(Engine& engine) {
    if (MatchState* m = engine.service<MatchState>()) return *m;
    return engine.addService<MatchState>();
  }
};

// The match state of the engine that runs a component.
inline MatchState& match(const Component& from) { return MatchState::of(from.engine()); }

}  // namespace ss
