/*
 * Turns a RunRecord into line-based text and back. The writer folds equal consecutive frames into
 * one counted line and closes with a hash of everything before it. The reader tests size and hash
 * first, then walks the lines through three stages: header lines in free order, input lines up to
 * "end", and an optional score. Size and scale lines are held back until the next input line,
 * whose first frame takes them. Writer and reader mirror each other word for word (encode with
 * decode, putFloat with number, putDouble with hexDouble), so a format change must touch both.
 */
#include "replay/RunFile.h"

#include "replay/RunCheck.h"

#include <bit>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

namespace ss::replay {
namespace {

constexpr std::string_view kMagic = "stack-serve run 1";
// Bounds a reader keeps to, whatever the file says: a damaged count must not
// make it allocate the machine away.
constexpr std::size_t kMaxFrames = kMaxRunFrames;
constexpr int kMaxTouches = static_cast<int>(InputState::kMaxTouches);

// Compares bit patterns, not values: 0.0 and -0.0 are equal as floats but differ here, so folding
// frames together cannot lose the sign.
bool sameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
bool samePoint(Vec2 a, Vec2 b) { return sameBits(a.x, b.x) && sameBits(a.y, b.y); }

// Decides which frames may share one line, so it must cover each field that putInputLine writes; a
// field left out here would have its changes dropped from the file. Touches are compared in order,
// so the same touches listed differently count as a change.
bool sameInput(const InputState& a, const InputState& b) {
  if (a.pointerDown != b.pointerDown || a.pointerHeld != b.pointerHeld || a.pointerUp != b.pointerUp) return false;
  if (a.focusLost != b.focusLost || a.focusGained != b.focusGained || a.backPressed != b.backPressed) return false;
  if (!samePoint(a.pointerPosition, b.pointerPosition) || a.touches.size() != b.touches.size()) return false;
  for (std::size_t i = 0; i < a.touches.size(); ++i) {
    const Touch& x = a.touches[i];
    const Touch& y = b.touches[i];
    if (x.id != y.id || x.phase != y.phase || !samePoint(x.position, y.position)) return false;
  }
  return true;
}

// to_chars writes the shortest text that reads back to the same float, such as 0.1 for 0.1f. It
// adds no terminating zero, hence the append up to end.
void putFloat(std::string& out, float v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  out.append(buf, end);
}

void putDouble(std::string& out, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%a", v);
  out += buf;
}

char phaseCode(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began: return 'B';
    case TouchPhase::Moved: return 'M';
    case TouchPhase::Stationary: return 'S';
    case TouchPhase::Ended: return 'E';
    case TouchPhase::Canceled: return 'C';
  }
  // A value outside the enum is written as a canceled touch, so the line still parses.
  return 'C';
}

std::optional<TouchPhase> phaseFrom(std::string_view c) {
  if (c == "B") return TouchPhase::Began;
  if (c == "M") return TouchPhase::Moved;
  if (c == "S") return TouchPhase::Stationary;
  if (c == "E") return TouchPhase::Ended;
  if (c == "C") return TouchPhase::Canceled;
  return std::nullopt;
}

// Escapes control bytes, space, '%' and non-ASCII bytes, so the result is one word on one line: "a
// b" becomes "a%20b". The loop variable is unsigned because a negative char would give a bad index
// into hex.
std::string encode(std::string_view s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '%' || c >= 0x7F) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out.empty() ? "%" : out;  // a lone "%" is the empty text
}

std::optional<std::string> decode(std::string_view s) {
  if (s == "%") return std::string();
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both hex digits must be there: in "%41" i + 2 is 2 and the size 3, which passes, while "%4"
    // has size 2 and is refused.
    if (i + 2 >= s.size()) return std::nullopt;
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data() + i + 1, s.data() + i + 3, v, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "%4G" would read
    // as 4; comparing the end pointer catches that.
    if (ec != std::errc() || p != s.data() + i + 3) return std::nullopt;
    out += static_cast<char>(v);
    // Skips the two digits; the loop's own step moves past the '%'.
    i += 2;
  }
  return out;
}

// Splits on spaces alone, and a run of several counts as one. The views point into the caller's
// text, so they must not outlive it, and a blank line gives an empty list.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    std::size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.push_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

// True only if the whole word is one number in T's range: "60x" fails although v already holds 60
// by then, so callers must not use v after a failure.
template <class T>
bool number(std::string_view s, T& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// strtod needs a terminated string, hence the copy. It also accepts inf and nan; the range tests
// on the clock line refuse both, since nan fails every ordered comparison.
bool hexDouble(std::string_view s, double& v) {
  const std::string z(s);
  char* end = nullptr;
  v = std::strtod(z.c_str(), &end);
  return !z.empty() && end == z.c_str() + z.size();
}

// nan differs from itself, and infinity minus itself is nan, so both fail. This relies on IEEE
// arithmetic and would break under compiler options that assume finite numbers.
bool finite(float v) { return v == v && v - v == 0; }

// Writes four fixed words, then four for each touch. Three equal frames held at (540, 960) with
// touch 0 stationary there give "3 H 540 960 0 S 540 960".
void putInputLine(std::string& out, std::size_t count, const InputState& in) {
  out += std::to_string(count);
  out += ' ';
  std::string flags;
  if (in.pointerDown) flags += 'D';
  if (in.pointerHeld) flags += 'H';
  if (in.pointerUp) flags += 'U';
  // Window events change the match (a lost focus pauses it), so they replay too.
  if (in.focusLost) flags += 'F';
  if (in.focusGained) flags += 'G';
  if (in.backPressed) flags += 'B';
  // The dash keeps the word count fixed when no flag is set, which the reader needs to find the
  // touches by position.
  out += flags.empty() ? "-" : flags;
  out += ' ';
  putFloat(out, in.pointerPosition.x);
  out += ' ';
  putFloat(out, in.pointerPosition.y);
  for (const Touch& t : in.touches) {
    out += ' ' + std::to_string(t.id) + ' ' + phaseCode(t.phase) + ' ';
    putFloat(out, t.position.x);
    out += ' ';
    putFloat(out, t.position.y);
  }
  out += '\n';
}

}  // namespace

// The unsigned multiplication wraps modulo 2^64 by design. Bytes are taken as unsigned so that the
// hash does not depend on whether plain char is signed.
std::uint64_t fnv1a64(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Checks no ranges: a record outside the limits in parseRunFile, such as more than kMaxRunFrames
// frames, is written but will not read back.
std::string writeRunFile(const RunRecord& run) {
  std::string out;
  out += kMagic;
  out += '\n';
  out += "build " + encode(run.build) + '\n';
  out += "match " + std::to_string(run.matchId) + '\n';
  out += "seed " + std::to_string(run.seed) + '\n';
  out += "fps " + std::to_string(run.fps) + '\n';
  out += "screen " + std::to_string(run.width) + ' ' + std::to_string(run.height) + '\n';
  out += "clock ";
  putDouble(out, run.start.time);
  out += ' ';
  putDouble(out, run.start.unscaledTime);
  out += ' ';
  putFloat(out, run.start.timeScale);
  out += ' ' + std::to_string(run.start.frameCount) + '\n';
  out += "rng";
  // The gameplay words go first and the cosmetic words second; the reader splits the eight by
  // position alone.
  for (auto* st : {&run.start.gameplay, &run.start.cosmetic})
    for (std::uint32_t w : st->words) {
      char buf[16];
      std::snprintf(buf, sizeof buf, " %08" PRIx32, w);
      out += buf;
    }
  out += '\n';
  for (const PrefsStore::Entry& e : run.store) {
    switch (e.kind) {
      case PrefsStore::Entry::Kind::Int: out += "store i " + encode(e.key) + ' ' + std::to_string(e.i) + '\n'; break;
      case PrefsStore::Entry::Kind::Float:
        out += "store f " + encode(e.key) + ' ';
        putFloat(out, e.f);
        out += '\n';
        break;
      case PrefsStore::Entry::Kind::String: out += "store s " + encode(e.key) + ' ' + encode(e.s) + '\n'; break;
    }
  }
  out += "input\n";
  std::size_t i = 0;
  while (i < run.frames.size()) {
    const RunFrame& f = run.frames[i];
    // Written before the frame's own line, because the reader hands a pending size or scale to the
    // next frame it builds.
    if (f.screen) out += "size " + std::to_string(f.screen->first) + ' ' + std::to_string(f.screen->second) + '\n';
    if (f.timeScale) {
      out += "scale ";
      putFloat(out, *f.timeScale);
      out += '\n';
    }
    // Extends the group while the input stays equal and no size or scale is set, since repeats are
    // read back without either. Frames A A A B with a scale on the third give "2 A", the scale
    // line, "1 A", "1 B".
    std::size_t j = i + 1;
    while (j < run.frames.size() && !run.frames[j].screen && !run.frames[j].timeScale &&
           sameInput(run.frames[j].input, f.input))
      ++j;
    putInputLine(out, j - i, f.input);
    i = j;
  }
  out += "end\n";
  if (run.score) out += "score " + std::to_string(*run.score) + '\n';
  // The hash is computed before the check line is appended, so it covers the text up to and
  // including the newline before "check".
  char check[40];
  std::snprintf(check, sizeof check, "check %016" PRIx64 "\n", fnv1a64(out));
  out += check;
  return out;
}

// Error is written only on failure. Values are read straight into run as they are met, but a
// refused line discards the whole record, so no half-read run gets out.
std::optional<RunRecord> parseRunFile(std::string_view text, std::string& error) {
  if (text.size() > kMaxRunFileBytes) {
    error = "the run file is larger than " + std::to_string(kMaxRunFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  if (text.empty()) {
    error = "the run file is empty";
    return std::nullopt;
  }
  // The check line first: a damaged file is rejected before anything is read from it.
  const std::size_t checkAt = text.rfind("check ");
  // The word must start a line, or it could be part of another value. At position 0 it passes this
  // test, and a matching hash then leads to the "empty run file" error below.
  if (checkAt == std::string_view::npos || (checkAt > 0 && text[checkAt - 1] != '\n')) {
    error = "not a complete run file (no check line)";
    return std::nullopt;
  }
  std::string_view checkLine = text.substr(checkAt + 6);
  if (!checkLine.empty() && checkLine.back() == '\n') checkLine.remove_suffix(1);
  std::uint64_t expected = 0;
  {
    auto [p, ec] = std::from_chars(checkLine.data(), checkLine.data() + checkLine.size(), expected, 16);
    // The length is tested too, because from_chars would accept a shorter number such as "ab".
    if (ec != std::errc() || p != checkLine.data() + checkLine.size() || checkLine.size() != 16) {
      error = "the check line is damaged";
      return std::nullopt;
    }
  }
  const std::string_view body = text.substr(0, checkAt);
  if (fnv1a64(body) != expected) {
    error = "the run file is damaged (its check does not match its contents)";
    return std::nullopt;
  }

  RunRecord run;
  int lineNo = 0;
  bool sawMagic = false, inInput = false, ended = false;
  bool have[6] = {};  // build match seed fps screen clock
  bool haveRng = false;
  // Held until the next input line. Of two size lines in a row, the later one wins; the same goes
  // for scale.
  std::optional<std::pair<int, int>> pendingSize;
  std::optional<float> pendingScale;
  // Returns nullopt itself, so a caller can leave with "return fail(...)" and have the line number
  // added.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  std::size_t pos = 0;
  while (pos < body.size()) {
    std::size_t nl = body.find('\n', pos);
    if (nl == std::string_view::npos) nl = body.size();
    const std::string_view line = body.substr(pos, nl - pos);
    pos = nl + 1;
    ++lineNo;
    if (!sawMagic) {
      if (line != kMagic) return fail("not a stack-serve run file");
      sawMagic = true;
      continue;
    }
    const auto w = words(line);
    if (w.empty()) return fail("empty line");
    // Between "input" and "end" header keys are not recognised; a word other than end, size or
    // scale must be a frame count.
    if (inInput) {
      if (w[0] == "end") {
        if (w.size() != 1) return fail("'end' takes nothing");
        inInput = false;
        ended = true;
        continue;
      }
      if (w[0] == "size") {
        int sw = 0, sh = 0;
        if (w.size() != 3 || !number(w[1], sw) || !number(w[2], sh) || sw < 16 || sh < 16 || sw > 8192 || sh > 8192)
          return fail("bad screen size");
        pendingSize = {sw, sh};
        continue;
      }
      if (w[0] == "scale") {
        float sc = 0;
        if (w.size() != 2 || !number(w[1], sc) || !finite(sc) || sc < 0 || sc > 100) return fail("bad time scale");
        pendingScale = sc;
        continue;
      }
      std::size_t count = 0;
      // The size is tested for less than 4 first because the subtraction is unsigned and would
      // wrap. One touch makes 8 words, two make 12.
      if (w.size() < 4 || (w.size() - 4) % 4 != 0 || !number(w[0], count) || count == 0)
        return fail("bad input line");
      // Testing count by itself first keeps the sum from wrapping: a count near the top of size_t
      // plus the frames already read could come out small and pass.
      if (count > kMaxFrames || run.frames.size() + count > kMaxFrames) return fail("too many frames");
      RunFrame f;
      if (w[1] != "-") {
        for (char c : w[1]) {
          bool* flag = c == 'D'   ? &f.input.pointerDown
                       : c == 'H' ? &f.input.pointerHeld
                       : c == 'U' ? &f.input.pointerUp
                       : c == 'F' ? &f.input.focusLost
                       : c == 'G' ? &f.input.focusGained
                       : c == 'B' ? &f.input.backPressed
                                  : nullptr;
          // Refuses a repeated letter as well as an unknown one, so "HH" is an error.
          if (!flag || *flag) return fail("bad pointer flags '" + std::string(w[1]) + "'");
          *flag = true;
        }
      }
      // from_chars accepts inf and nan as floats, so a parsed position still has to be tested for
      // being finite.
      if (!number(w[2], f.input.pointerPosition.x) || !number(w[3], f.input.pointerPosition.y) ||
          !finite(f.input.pointerPosition.x) || !finite(f.input.pointerPosition.y))
        return fail("bad pointer position");
      const std::size_t touches = (w.size() - 4) / 4;
      if (touches > static_cast<std::size_t>(kMaxTouches)) return fail("too many touches");
      // Touch k takes words 4 + 4k to 7 + 4k: id, phase, x, y. The second touch is therefore words
      // 8 to 11.
      for (std::size_t k = 0; k < touches; ++k) {
        Touch t;
        const auto phase = phaseFrom(w[5 + 4 * k]);
        if (!number(w[4 + 4 * k], t.id) || !phase || !number(w[6 + 4 * k], t.position.x) ||
            !number(w[7 + 4 * k], t.position.y) || !finite(t.position.x) || !finite(t.position.y))
          return fail("bad touch");
        t.phase = *phase;
        f.input.touches.push_back(t);
      }
      // exchange empties the pending values as it hands them over, so the change lands on one
      // frame and is not applied again by the next input line.
      f.screen = std::exchange(pendingSize, std::nullopt);
      f.timeScale = std::exchange(pendingScale, std::nullopt);
      run.frames.push_back(f);
      // Starts at 1 because the first frame is already in: a count of 3 adds two copies, with the
      // input but without size or scale.
      for (std::size_t k = 1; k < count; ++k) {
        RunFrame again;
        again.input = f.input;
        run.frames.push_back(std::move(again));
      }
      continue;
    }
    const std::string_view key = w[0];
    if (ended) {
      // After "end" a single score line is accepted; a second one, or another key, is an error.
      if (key != "score" || run.score) return fail("unexpected '" + std::string(key) + "' after the input");
      int score = 0;
      if (w.size() != 2 || !number(w[1], score)) return fail("bad score");
      run.score = score;
    } else if (key == "build" && w.size() == 2) {
      auto b = decode(w[1]);
      if (!b) return fail("bad build id");
      run.build = *b;
      have[0] = true;
    } else if (key == "match" && w.size() == 2 && number(w[1], run.matchId)) {
      have[1] = true;
    } else if (key == "seed" && w.size() == 2 && number(w[1], run.seed)) {
      have[2] = true;
    } else if (key == "fps" && w.size() == 2 && number(w[1], run.fps) && run.fps >= 1 && run.fps <= 1000) {
      // The lower bound of 1 matters beyond the file: Rerun divides by fps to get the frame time.
      have[3] = true;
    } else if (key == "screen" && w.size() == 3 && number(w[1], run.width) && number(w[2], run.height) &&
               run.width >= 16 && run.height >= 16 && run.width <= 8192 && run.height <= 8192) {
      have[4] = true;
    } else if (key == "clock" && w.size() == 5 && hexDouble(w[1], run.start.time) &&
               hexDouble(w[2], run.start.unscaledTime) && number(w[3], run.start.timeScale) &&
               number(w[4], run.start.frameCount) && run.start.time >= 0 && run.start.time < 1e9 &&
               run.start.unscaledTime >= 0 && run.start.unscaledTime < 1e9 && finite(run.start.timeScale) &&
               run.start.timeScale >= 0 && run.start.timeScale <= 100 && run.start.frameCount >= 0) {
      have[5] = true;
    } else if (key == "rng" && w.size() == 9) {
      std::uint32_t v[8];
      for (int k = 0; k < 8; ++k) {
        auto [p, ec] = std::from_chars(w[1 + k].data(), w[1 + k].data() + w[1 + k].size(), v[k], 16);
        if (ec != std::errc() || p != w[1 + k].data() + w[1 + k].size()) return fail("bad generator state");
      }
      run.start.gameplay.words = {v[0], v[1], v[2], v[3]};
      run.start.cosmetic.words = {v[4], v[5], v[6], v[7]};
      if (run.start.gameplay == Rng::State{} || run.start.cosmetic == Rng::State{}) return fail("bad generator state");
      haveRng = true;
    } else if (key == "store" && w.size() == 4) {
      // Tested before the entry is added, so 256 keys fit and the next is refused.
      if (run.store.size() >= 256) return fail("too many store keys");
      PrefsStore::Entry e;
      auto k = decode(w[2]);
      if (!k || k->empty()) return fail("bad store key");
      e.key = *k;
      // The letter picks the type and the value must fit it: "i" with 1.5 matches no branch here
      // and ends as a bad store line.
      if (w[1] == "i" && number(w[3], e.i)) {
        e.kind = PrefsStore::Entry::Kind::Int;
      } else if (w[1] == "f" && number(w[3], e.f) && finite(e.f)) {
        e.kind = PrefsStore::Entry::Kind::Float;
      } else if (w[1] == "s") {
        auto v = decode(w[3]);
        if (!v) return fail("bad store text");
        e.kind = PrefsStore::Entry::Kind::String;
        e.s = *v;
      } else {
        return fail("bad store line");
      }
      run.store.push_back(std::move(e));
    } else if (key == "input" && w.size() == 1) {
      inInput = true;
    } else {
      return fail("unexpected '" + std::string(line.substr(0, 40)) + "'");
    }
  }
  if (!sawMagic) {
    error = "empty run file";
    return std::nullopt;
  }
  // Missing header lines can be found only now, as their order is free. Once "end" is read they
  // can no longer be supplied.
  for (bool h : have)
    if (!h) {
      error = "the run file lacks one of build, match, seed, fps, screen, clock";
      return std::nullopt;
    }
  // ended is also false when "input" never came, so this covers a file without an input section.
  // An input section with no frames is accepted.
  if (!haveRng || !ended) {
    error = !haveRng ? "the run file lacks the generator state" : "the input is not closed by 'end'";
    return std::nullopt;
  }
  return run;
}

}  // namespace ss::replay
