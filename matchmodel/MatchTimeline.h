// How a match went, for the chart on the score screen and in the watch view:
// the money over the match's clock, and a mark for each customer served, each
// penalty and each customer lost. It is written while the match plays, from
// the match's events, and read only by the chart: no rule of the game reads
// it and the automation dump does not show it, so recording it changes
// nothing a run does.
#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace ss {

struct MatchTimeline {
  enum class Mark { Served, Penalty, Lost };
  struct Point {
    float seconds = 0;  // of the match's clock: 0 when the kitchen opens
    int money = 0;
  };
  struct Event {
    float seconds = 0;
    Mark mark = Mark::Served;
  };

  float length = 120;         // the match's length in seconds
  std::vector<Point> money;   // the money at the start, after each change, at the end
  std::vector<Event> events;
  bool recording = false;

  void clear(float matchLength) {
    length = matchLength;
    money.clear();
    events.clear();
    recording = false;
  }
  // The money shown at a moment of the match (a step: it changes at once).
  int moneyAt(float seconds) const {
    int m = 0;
    for (const Point& p : money) {
      if (p.seconds > seconds) break;
      m = p.money;
    }
    return m;
  }

  // The engine's timeline, made on first use.
  static MatchTimeline& of(Engine& engine) {
    if (MatchTimeline* t = engine.service<MatchTimeline>()) return *t;
    return engine.addService<MatchTimeline>();
  }
};

}  // namespace ss
