// The run file: everything needed to re-run one tournament match and reach its
// score. A small line-based text, so that it can be read, diffed and mailed:
//
//   stack-serve run 1
//   build ss-0.1.0-0123456789abcdef     the simulation that played it
//   match 17                            the match id and its seed
//   seed 9876543210
//   fps 60                              the fixed frame rate
//   screen 1080 1920                    screen size at the match's start
//   clock <time> <unscaled> <scale> <frames>    engine clock when the kitchen loaded
//   rng <8 hex words>                   the local gameplay and cosmetic generators then
//   store i KEY VALUE | f KEY VALUE | s KEY TEXT   the store keys that shape the match then
//   input                               then one line per run of identical frames:
//   N FLAGS PX PY [ID PHASE X Y]...     N frames of this record; FLAGS from D H U or -
//   size W H                            (between frame lines) the screen changed size
//   scale F                             (between frame lines) the time scale was set from outside
//   end                                 the input ends
//   score 2595                          the score the match submitted (absent: unfinished)
//   check <16 hex>                      FNV-1a 64 of every byte before this line
//
// Numbers are written so that reading them back gives the very same bits
// (shortest round-trip decimal for floats, exact hex for doubles). Keys and
// texts are percent-encoded, so a value can hold spaces or line breaks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/PrefsStore.h"

namespace ss::replay {

struct RunFrame {
  InputState input;
  // Set from outside the game before this frame (a resized window, a script's
  // time scale); empty when nothing changed.
  std::optional<std::pair<int, int>> screen;
  std::optional<float> timeScale;
};

struct RunRecord {
  std::string build;
  std::uint64_t matchId = 0;
  std::uint64_t seed = 0;
  int fps = 60;
  int width = 1080, height = 1920;
  Engine::ReplayPoint start;
  std::vector<PrefsStore::Entry> store;
  std::vector<RunFrame> frames;
  std::optional<int> score;
};

// Frames a run file may hold (half an hour at 60 fps): a reader keeps to it
// whatever the file says.
inline constexpr std::size_t kMaxRunFrames = 60 * 60 * 30;
// The highest frame rate at which a whole tournament match (well under 150 s
// with its countdowns) still fits in a run file.
inline constexpr int kMaxRecordFps = static_cast<int>(kMaxRunFrames / 150);

std::string writeRunFile(const RunRecord& run);
// Nullopt with a reason (naming the line) when the text is damaged or not a run file.
std::optional<RunRecord> parseRunFile(std::string_view text, std::string& error);

// FNV-1a, 64 bits: the file's integrity check (damage, not forgery: the server
// re-runs the match to trust a score).
std::uint64_t fnv1a64(std::string_view bytes);

}  // namespace ss::replay
