/*
 * Turns argv into an Options value in two passes. CLI11 first collects the raw text and enforces
 * which options exclude or need each other; the code after the parse then converts that text with
 * the strict parsers of Numbers and fills the optional fields, which stay empty for options not
 * given. Flags, the scene, the font and the server CA file are bound straight to the result, so it
 * can be partly filled even when the caller is told to exit. The store settings come last, rebuilt
 * in command-line order from three separate lists.
 */
#include "app/Options.h"

#include <cfloat>
#include <cstdio>
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "app/Numbers.h"
#include "engine/lang/Language.h"
#include "replay/RunFile.h"

namespace ss::app {

namespace {

// Limits for each side of --size, both ends included.
constexpr int64_t kMinSide = 16, kMaxSide = 8192;
constexpr int64_t kMaxFps = 1000;

// "en, es, pt_BR, ...": the codes --language takes.
std::string languageCodes() {
  std::string out;
  for (const lang::LanguageInfo& l : lang::languages()) {
    // The separator goes in front of every code but the first, so the list has no trailing comma.
    if (!out.empty()) out += ", ";
    out += l.code;
  }
  return out;
}

}  // namespace

// Splits at the first '=', so "a=b=c" gives key "a" and value "b=c". An empty key is refused for
// every kind; an empty value is accepted only for String, since the number parsers need at least
// one digit.
bool parseSetting(StoreSetting::Kind kind, const std::string& text, StoreSetting& out, std::string& why) {
  const size_t eq = text.find('=');
  if (eq == std::string::npos || eq == 0) {
    why = "expected KEY=VALUE, got '" + text + "'";
    return false;
  }
  // Replaces the whole struct, so the value fields of the other kinds go back to their defaults.
  // The key is already set when a bad value is refused below, and the messages use it.
  out = {.kind = kind, .key = text.substr(0, eq)};
  const std::string value = text.substr(eq + 1);
  switch (kind) {
    case StoreSetting::Kind::Int: {
      auto v = parseWhole(value, INT32_MIN, INT32_MAX);
      if (!v) {
        why = "'" + value + "' is not " + wholeRange(INT32_MIN, INT32_MAX) + " (for " + out.key + ")";
        return false;
      }
      out.i = static_cast<int32_t>(*v);
      break;
    }
    case StoreSetting::Kind::Float: {
      // Bounding the double by FLT_MAX first keeps the cast to float below within range; "1e39" is
      // refused here rather than becoming infinity.
      auto v = parseDecimal(value, -FLT_MAX, FLT_MAX);
      if (!v) {
        why = "'" + value + "' is not a finite 32-bit number (for " + out.key + ")";
        return false;
      }
      out.f = static_cast<float>(*v);
      break;
    }
    case StoreSetting::Kind::String: out.s = value; break;
  }
  return true;
}

// Writes w and h only when both sides are valid, so a refused text leaves them as they were.
bool parseSize(const std::string& text, int& w, int& h) {
  // Only the first x splits: "100x200x300" leaves "200x300" as the height, which is no whole
  // number and is refused. With nothing after the x, the height is empty and refused too.
  const size_t x = text.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto pw = parseWhole(std::string_view(text).substr(0, x), kMinSide, kMaxSide);
  auto ph = parseWhole(std::string_view(text).substr(x + 1), kMinSide, kMaxSide);
  if (!pw || !ph) return false;
  w = static_cast<int>(*pw);
  h = static_cast<int>(*ph);
  return true;
}

// The order matters: options are declared, then parsed, then converted. Conversions run only for
// options that were given, so the defaults in Options survive otherwise.
ParseResult parseOptions(int argc, const char* const* argv, Options& out) {
  CLI::App cli{"Stack & Serve: a touch-driven cooking game.\n"
               "Without --headless the game opens a window; with it, the game runs without one,\n"
               "at a fixed frame time, driven by an optional input script (see the README).",
               "stack-serve"};
  cli.get_formatter()->column_width(34);

  // CLI11 keeps references to these locals and writes to them during cli.parse, so they must stay
  // in scope until then.
  std::string size;
  std::vector<std::string> setInts, setFloats, setStrings;
  // Numbers are taken as text and read by our own strict parser below, so
  // that every number of the command line (and of the script) is read one way.
  std::string seconds, frames, seed, fps;
  // Plain strings cannot tell "not given" from "given empty"; the copies after the parse test the
  // option itself before setting the optional fields.
  std::string store, script, dump, shot;

  cli.add_flag("--headless", out.headless, "Run without a window (dummy video and audio, software renderer)");
  auto* seedOpt = cli.add_option("--seed", seed, "Seed of every random generator (headless default 1)")->type_name("N");
  auto* storeOpt = cli.add_option("--store", store, "The store file (headless default: a store in memory only)")->type_name("PATH");
  auto* sceneOpt =
      cli.add_option("--scene", out.scene, "Start in this scene, e.g. Game")->type_name("NAME")->capture_default_str();
  auto* scriptOpt = cli.add_option("--script", script, "Input script to play")->type_name("FILE")->check(CLI::ExistingFile);
  auto* secOpt =
      cli.add_option("--seconds", seconds, "Run this many seconds of unscaled time, then exit")->type_name("S");
  auto* framesOpt = cli.add_option("--frames", frames, "Run this many frames, then exit")->type_name("N");
  secOpt->excludes(framesOpt);
  auto* dumpOpt = cli.add_option("--dump", dump, "Write a JSON dump after the last frame")->type_name("FILE");
  auto* shotOpt = cli.add_option("--screenshot", shot, "Write a PNG of the last frame")->type_name("FILE");
  auto* sizeOpt = cli.add_option("--size", size, "Screen WxH in pixels (headless default 1080x1920; window 540x960)")
                      ->type_name("WxH")
                      ->check([](const std::string& s) {
                        int w = 0, h = 0;
                        // For a CLI11 check an empty string means accepted; other text becomes the
                        // error message, and the parse throws.
                        return parseSize(s, w, h) ? std::string() : std::string("expected WxH, e.g. 1080x1920");
                      });
  auto* setIntOpt = cli.add_option("--set-int", setInts, "Store KEY=N before the first frame (repeatable)")->type_name("KEY=N");
  auto* setFloatOpt = cli.add_option("--set-float", setFloats, "Store KEY=X before the first frame (repeatable)")->type_name("KEY=X");
  auto* setStringOpt =
      cli.add_option("--set-string", setStrings, "Store KEY=TEXT before the first frame (repeatable)")
          ->type_name("KEY=TEXT");
  auto* fpsOpt = cli.add_option("--fps", fps, "Game frames per second, 1 to 1000 (fixed frame time 1/N; default 60)")
                     ->type_name("N");
  std::string language;
  auto* languageOpt = cli.add_option("--language", language, "Speak this language for this run: " + languageCodes())
                          ->type_name("CODE");
  cli.add_flag("--autoplay", out.autoplay, "Let the game play by itself");
  cli.add_flag("--verbose", out.verbose, "Log more");
  // Set before the option is added, because capture_default_str records the value at that moment
  // for the help text.
  out.fontPath = SS_FONT_PATH;
  cli.add_option("--font", out.fontPath, "TrueType font for all text")->type_name("PATH")->capture_default_str();
  std::string record, verify;
  auto* recordOpt = cli.add_option("--record", record, "Write the run file of this run's tournament match")->type_name("FILE");
  auto* verifyOpt = cli.add_option("--verify", verify, "Re-run a run file headless and print the score it reaches")
                        ->type_name("RUNFILE");
  verifyOpt->excludes(recordOpt);
  // A re-run plays the run file's own match: what would start or drive another is refused, not ignored.
  for (CLI::Option* o : {sceneOpt, scriptOpt, shotOpt}) verifyOpt->excludes(o);
  std::string watchFile;
  auto* watchOpt = cli.add_option("--watch", watchFile, "Open the watch view on a run file (window or headless)")
                       ->type_name("RUNFILE");
  // Watching, verifying and recording are three separate uses of a run file, so each pair is
  // excluded.
  watchOpt->excludes(verifyOpt);
  watchOpt->excludes(recordOpt);
  std::string server;
  auto* serverOpt =
      cli.add_option("--server", server, "Play tournaments on this server (https://HOST[:PORT], or http:// on a trusted network)")
          ->type_name("URL");
  cli.add_option("--server-ca", out.serverCaFile,
                 "Trust only the certificate authority in this PEM file for the server's https (default: the system's)")
      ->type_name("FILE")
      ->needs(serverOpt)
      ->check(CLI::ExistingFile);
  for (auto* o : {setIntOpt, setFloatOpt, setStringOpt}) {
    // Every occurrence takes exactly one value and all of them are kept. The loop over parse_order
    // at the end relies on this to match the n-th occurrence with the n-th value.
    o->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    o->allow_extra_args(false);
  }

  try {
    // CallForHelp derives from ParseError, so its handler has to come first; otherwise asking for
    // help would exit with 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return {ParseResult::Status::Exit, 0};
  } catch (const CLI::ParseError& e) {
    std::cerr << "stack-serve: " << e.what() << "\n\n" << cli.help();
    return {ParseResult::Status::Exit, 2};
  }

  // Shared ending for values that CLI11 accepted as text but the strict parsers refuse: reason and
  // usage to stderr, exit code 2.
  auto refuse = [&](const CLI::Option* o, const std::string& text, const std::string& wanted) {
    std::cerr << "stack-serve: " << o->get_name() << ": '" << text << "' is not " << wanted << "\n\n" << cli.help();
    return ParseResult{ParseResult::Status::Exit, 2};
  };
  if (*seedOpt) {
    auto v = parseUnsigned(seed);
    if (!v) return refuse(seedOpt, seed, "a whole number from 0 to " + std::to_string(UINT64_MAX));
    out.seed = *v;
  }
  if (*secOpt) {
    auto v = parseDecimal(seconds, 0, kMaxRunSeconds);
    // parseDecimal includes its lower bound, so zero is ruled out separately. The cast makes the
    // limit print as 1000000, without decimals.
    if (!v || *v <= 0) return refuse(secOpt, seconds, "a number of seconds above 0, at most " + std::to_string(static_cast<int64_t>(kMaxRunSeconds)));
    out.seconds = *v;
  }
  if (*framesOpt) {
    auto v = parseWhole(frames, 1, kMaxRunFrames);
    if (!v) return refuse(framesOpt, frames, wholeRange(1, kMaxRunFrames));
    out.frames = *v;
  }
  if (*fpsOpt) {
    auto v = parseWhole(fps, 1, kMaxFps);
    if (!v) return refuse(fpsOpt, fps, wholeRange(1, kMaxFps));
    out.fps = static_cast<int>(*v);
  }
  if (*languageOpt) {
    // The message lists the same codes as the help text, both from languageCodes.
    if (!lang::find(language)) return refuse(languageOpt, language, "a language of the game (" + languageCodes() + ")");
    out.language = language;
  }
  if (*storeOpt) out.storePath = store;
  if (*scriptOpt) out.scriptPath = script;
  if (*dumpOpt) out.dumpPath = dump;
  if (*shotOpt) out.screenshotPath = shot;
  if (*recordOpt) out.recordPath = record;
  // Refused before the match rather than recorded into a file no one could verify.
  if (*recordOpt && out.fps > replay::kMaxRecordFps) {
    std::cerr << "stack-serve: --record: a run file holds a match at up to " << replay::kMaxRecordFps
              << " frames per second; --fps " << out.fps << " is more\n\n"
              << cli.help();
    return {ParseResult::Status::Exit, 2};
  }
  if (*verifyOpt) out.verifyPath = verify;
  if (*watchOpt) out.watchPath = watchFile;
  if (*serverOpt) out.serverUrl = server;
  if (*sizeOpt) {
    int w = 0, h = 0;
    // The result can be ignored: the check on --size ran the same function on this text, and a
    // failure there has already ended the parse.
    parseSize(size, w, h);
    out.width = w;
    out.height = h;
  }

  // The settings in the order they were given, so a key given twice keeps the last.
  std::map<const CLI::Option*, std::pair<StoreSetting::Kind, const std::vector<std::string>*>> sources{
      {setIntOpt, {StoreSetting::Kind::Int, &setInts}},
      {setFloatOpt, {StoreSetting::Kind::Float, &setFloats}},
      {setStringOpt, {StoreSetting::Kind::String, &setStrings}}};
  // Counts how many values of each option have been used; operator[] starts a new entry at 0.
  std::map<const CLI::Option*, size_t> taken;
  // For "--set-int a=1 --set-float b=2 --set-int a=3" the order is int, float, int, so the loop
  // picks setInts[0], setFloats[0], setInts[1]. Reading list by list would put a=3 before b=2.
  for (const CLI::Option* o : cli.parse_order()) {
    auto it = sources.find(o);
    if (it == sources.end()) continue;
    const auto& values = *it->second.second;
    size_t& k = taken[o];
    if (k >= values.size()) continue;
    StoreSetting s;
    std::string why;
    // The index moves on with each value read, so the next occurrence of this option gets the next
    // value.
    if (!parseSetting(it->second.first, values[k++], s, why)) {
      std::cerr << "stack-serve: " << o->get_name() << ": " << why << "\n\n" << cli.help();
      return {ParseResult::Status::Exit, 2};
    }
    out.settings.push_back(std::move(s));
  }
  // A default ParseResult means run, with exit code 0.
  return {};
}

}  // namespace ss::app
