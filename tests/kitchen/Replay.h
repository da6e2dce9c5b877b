// Recorded finger input: one line per touch event (down, move, up) with the
// frame it happened in and its exact screen position, plus the seed and the
// result the recording ended with. Played back frame by frame, it must end
// with the very same result.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace ss::test {

struct TouchEvent {
  int frame = 0;  // frames since the scene was loaded, counting from 1
  char kind = 'D';  // D down, M move, U up
  Vec2 at;
};

struct MatchSummary {
  int money = 0, penalties = 0, served = 0;
  bool operator==(const MatchSummary&) const = default;
};

struct Recording {
  uint64_t seed = 1;
  int frames = 0;
  MatchSummary result;
  std::vector<TouchEvent> events;
};

// The events of one frame's input record, compared with the record before it.
inline void diffInput(int frame, const InputState& in, std::vector<TouchEvent>& out) {
  for (const Touch& t : in.touches) {
    if (t.phase == TouchPhase::Began) out.push_back({frame, 'D', t.position});
    else if (t.phase == TouchPhase::Moved) out.push_back({frame, 'M', t.position});
    else if (t.phase == TouchPhase::Ended) out.push_back({frame, 'U', t.position});
  }
}

// Feeds one frame's events to a builder; the record it builds is the frame's input.
inline void applyEvents(InputBuilder& b, const std::vector<TouchEvent>& events, size_t& next, int frame) {
  while (next < events.size() && events[next].frame == frame) {
    const TouchEvent& e = events[next++];
    if (e.kind == 'D') b.touchDown(1, e.at);
    else if (e.kind == 'M') b.touchMove(1, e.at);
    else b.touchUp(1, e.at);
  }
}

inline bool writeRecording(const std::string& path, const Recording& r) {
  std::FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "# A minute of autoplayed tournament match, replayed by GoldenReplayTest.\n");
  std::fprintf(f, "seed %llu\nframes %d\nresult %d %d %d\n", static_cast<unsigned long long>(r.seed), r.frames, r.result.money,
               r.result.penalties, r.result.served);
  for (const TouchEvent& e : r.events) std::fprintf(f, "%c %d %a %a\n", e.kind, e.frame, e.at.x, e.at.y);
  return std::fclose(f) == 0;
}

inline bool readRecording(const std::string& path, Recording& r) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string key;
    ls >> key;
    if (key == "seed") ls >> r.seed;
    else if (key == "frames") ls >> r.frames;
    else if (key == "result") ls >> r.result.money >> r.result.penalties >> r.result.served;
    else if (key.size() == 1) {
      TouchEvent e;
      e.kind = key[0];
      std::string x, y;
      ls >> e.frame >> x >> y;
      e.at = {std::strtof(x.c_str(), nullptr), std::strtof(y.c_str(), nullptr)};
      r.events.push_back(e);
    }
  }
  return r.frames > 0;
}

}  // namespace ss::test
