// A hand-sized line parser: the format is a few fixed verbs with numbers and
// names, so a table of verbs reads better than a grammar library.
#include "app/Script.h"

#include "app/ReadInput.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/Numbers.h"
#include "engine/core/Engine.h"

namespace ss::automation {

namespace {

using Kind = ScriptCommand::Kind;

// The text is a view into the line, so a token is usable only as long as the line's own storage.
struct Token {
  std::string_view text;
  size_t begin;  // offset in the line
};

// Splits at runs of spaces and tabs: "at  1.5 up" gives tokens beginning at 0, 4 and 8. The
// offsets let parseLine cut out a stretch of the line with its inner spacing intact.
std::vector<Token> tokenize(std::string_view line) {
  std::vector<Token> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // Blanks at the end of the line would otherwise add an empty token.
    if (i >= line.size()) break;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
    out.push_back({line.substr(i, j - i), i});
    i = j;
  }
  return out;
}

// Points are screen pixels or world units; anything beyond this is a typo, and
// would not even survive the trip to a float.
constexpr double kMaxCoordinate = 1e6;

std::optional<double> coordinate(std::string_view s) { return app::parseDecimal(s, -kMaxCoordinate, kMaxCoordinate); }

// Strips spaces and tabs only; a carriage return has to be removed by the caller beforehand.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  return s;
}

// One row of the verb table. The args value picks the branch of parseLine that reads what follows
// the verb, so a new verb with a known argument shape needs only a row and a Kind, plus its name
// in the "unknown command" message.
struct Verb {
  std::string_view name;
  Kind kind;
  enum class Args { Point, None, Name, NameSeconds, Path, Value, Focus } args;
};

// Used both ways: parseLine looks up a kind by name, kindName a name by kind.
constexpr Verb kVerbs[] = {
    {"down", Kind::Down, Verb::Args::Point},
    {"move", Kind::Move, Verb::Args::Point},
    {"up", Kind::Up, Verb::Args::None},
    {"touchdown", Kind::TouchDown, Verb::Args::Point},
    {"touchmove", Kind::TouchMove, Verb::Args::Point},
    {"touchup", Kind::TouchUp, Verb::Args::None},
    {"press", Kind::Press, Verb::Args::Name},
    {"hold", Kind::Hold, Verb::Args::NameSeconds},
    {"timescale", Kind::TimeScale, Verb::Args::Value},
    {"dump", Kind::Dump, Verb::Args::Path},
    {"screenshot", Kind::Screenshot, Verb::Args::Path},
    {"focus", Kind::FocusLost, Verb::Args::Focus},
    {"escape", Kind::Escape, Verb::Args::None},
};

// Parses one line that holds a command (comments already cut off).
std::optional<ScriptCommand> parseLine(std::string_view line, int lineNo, std::string& err) {
  // The line must hold at least one token, because tok[0] is read unchecked. parseScript ensures
  // this by skipping lines that are empty after trimming.
  std::vector<Token> tok = tokenize(line);
  if (tok[0].text != "at") {
    err = "expected 'at <seconds> <command>', got '" + std::string(tok[0].text) + "'";
    return std::nullopt;
  }
  if (tok.size() < 2) {
    err = "'at' needs a time in seconds";
    return std::nullopt;
  }
  auto t = app::parseDecimal(tok[1].text, 0, app::kMaxRunSeconds);
  if (!t) {
    err = "bad time '" + std::string(tok[1].text) + "' (seconds since the run started, " +
          app::decimalRange(0, app::kMaxRunSeconds) + ")";
    return std::nullopt;
  }
  if (tok.size() < 3) {
    err = "a command must follow the time";
    return std::nullopt;
  }
  const std::string_view verbName = tok[2].text;
  const Verb* verb = nullptr;
  for (const Verb& v : kVerbs)
    if (v.name == verbName) verb = &v;
  if (!verb) {
    err = "unknown command '" + std::string(verbName) +
          "' (down, move, up, touchdown, touchmove, touchup, press, hold, timescale, dump, screenshot, focus, escape)";
    return std::nullopt;
  }

  ScriptCommand cmd{.kind = verb->kind, .time = *t, .line = lineNo};
  const std::string name(verbName);
  // At least three tokens are certain here, so the subtraction cannot wrap below zero.
  const size_t nArgs = tok.size() - 3;
  auto rest = [&](size_t from, size_t to) {  // text of tokens [from, to), spacing kept
    if (from >= to) return std::string();
    // Cuts from the start of the first token to the end of the last: "press Big  Plate" keeps both
    // spaces of the name.
    size_t b = tok[from].begin, e = tok[to - 1].begin + tok[to - 1].text.size();
    return std::string(line.substr(b, e - b));
  };

  switch (verb->args) {
    case Verb::Args::Point: {
      size_t first = 3;
      // "down world 1 2" moves the first number to token 4 and marks the point as world units;
      // without the word, the numbers start at token 3.
      if (nArgs >= 1 && tok[3].text == "world") {
        cmd.world = true;
        first = 4;
      }
      // Exactly two tokens must remain, so a third number is an error and not ignored. For "down
      // world" alone, 4 - 4 = 0 is refused.
      if (tok.size() - first != 2) {
        err = "'" + name + "' needs two numbers: " + name + (cmd.world ? " world X Y" : " X Y (or " + name + " world X Y)");
        return std::nullopt;
      }
      auto x = coordinate(tok[first].text), y = coordinate(tok[first + 1].text);
      if (!x || !y) {
        err = "'" + name + "' needs numbers (" + app::decimalRange(-kMaxCoordinate, kMaxCoordinate) + "), got '" +
              rest(first, tok.size()) + "'";
        return std::nullopt;
      }
      cmd.point = {static_cast<float>(*x), static_cast<float>(*y)};
      break;
    }
    case Verb::Args::None:
      if (nArgs != 0) {
        err = "'" + name + "' takes nothing, got '" + rest(3, tok.size()) + "'";
        return std::nullopt;
      }
      break;
    case Verb::Args::Name:
    case Verb::Args::Path:
      if (nArgs == 0) {
        err = "'" + name + (verb->args == Verb::Args::Name ? "' needs an object name" : "' needs a file path");
        return std::nullopt;
      }
      // Everything after the verb is one name or path, so spaces need no quotes.
      cmd.text = rest(3, tok.size());
      break;
    case Verb::Args::NameSeconds: {
      if (nArgs < 2) {
        err = "'hold' needs an object name and a duration: hold NAME SECONDS";
        return std::nullopt;
      }
      // The last token is the duration and the rest is the name: "hold Big Plate 0.5" holds "Big
      // Plate" for 0.5 seconds.
      auto s = app::parseDecimal(tok.back().text, 0, app::kMaxRunSeconds);
      // The parser's range includes 0, which is no use as a duration, so it is refused here.
      if (!s || *s <= 0) {
        err = "bad hold duration '" + std::string(tok.back().text) + "' (seconds, more than 0, at most " +
              std::to_string(static_cast<int64_t>(app::kMaxRunSeconds)) + ")";
        return std::nullopt;
      }
      cmd.text = rest(3, tok.size() - 1);
      cmd.seconds = *s;
      break;
    }
    case Verb::Args::Value: {
      // The count is tested first, so tok[3] is read only if it exists. Zero is accepted.
      auto v = nArgs == 1 ? app::parseDecimal(tok[3].text, 0, Engine::kMaxTimeScale) : std::nullopt;
      if (!v) {
        err = "'timescale' needs one number, " + app::decimalRange(0, Engine::kMaxTimeScale);
        return std::nullopt;
      }
      cmd.value = static_cast<float>(*v);
      break;
    }
    case Verb::Args::Focus:
      if (nArgs != 1 || (tok[3].text != "lost" && tok[3].text != "gained")) {
        err = "'focus' needs 'lost' or 'gained'";
        return std::nullopt;
      }
      // The table can hold only one kind per verb, so the row says FocusLost and the argument
      // decides here.
      cmd.kind = tok[3].text == "lost" ? Kind::FocusLost : Kind::FocusGained;
      break;
  }
  return cmd;
}

}  // namespace

// A hold counts until its release: one at 2 s lasting 3 s ends at 5, later than a command at 4. An
// empty script gives 0.
double Script::endTime() const {
  double end = 0;
  for (const auto& c : commands) end = std::max(end, c.time + (c.kind == Kind::Hold ? c.seconds : 0));
  return end;
}

// Stops at the first bad line and reports its number, counted from 1 with blank and comment lines
// included. Text without commands is a valid, empty script.
std::optional<Script> parseScript(std::string_view text, ScriptError& error) {
  Script script;
  int lineNo = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t nl = text.find('\n', pos);
    std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    // Going one past the size ends the loop after a last line without a newline. When the text
    // does end in a newline, one more empty line is seen and skipped.
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++lineNo;
    // The cut is made at any '#', even inside a word, so names and paths cannot contain one.
    if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    // Has to come before trim, which would stop at the '\r' of a Windows line ending and leave it
    // attached to the last token.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trim(line);
    if (line.empty()) continue;
    std::string err;
    auto cmd = parseLine(line, lineNo, err);
    if (!cmd) {
      error = {lineNo, err};
      return std::nullopt;
    }
    script.commands.push_back(std::move(*cmd));
  }
  // Lines may be written in any time order. The stable sort keeps file order for equal times, so a
  // down and an up both at 1 s stay in the order written.
  std::stable_sort(script.commands.begin(), script.commands.end(),
                   [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
  return script;
}

std::optional<Script> loadScript(const std::string& path, ScriptError& error) {
  std::string why;
  const std::optional<std::string> text = app::readInput(path, kMaxScriptBytes, "script file", why);
  if (!text) {
    error = {0, why};
    return std::nullopt;
  }
  return parseScript(*text, error);
}

const char* kindName(ScriptCommand::Kind kind) {
  // This kind has no row of its own in the table, as "focus" is listed under FocusLost.
  if (kind == Kind::FocusGained) return "focus";
  for (const Verb& v : kVerbs)
    if (v.kind == kind) return v.name.data();
  return "?";
}

}  // namespace ss::automation
