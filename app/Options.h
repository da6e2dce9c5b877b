// The command line of stack-serve: the desktop game by default, the headless
// automation interface with --headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ss::app {

// One --set-int / --set-float / --set-string, written to the store before the first frame.
struct StoreSetting {
  enum class Kind { Int, Float, String };
  Kind kind = Kind::Int;
  std::string key;
  int32_t i = 0;
  float f = 0;
  std::string s;
};

struct Options {
  bool headless = false;
  std::optional<uint64_t> seed;
  std::optional<std::string> storePath;
  std::string scene = "Startup";
  std::optional<std::string> scriptPath;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  std::optional<std::string> dumpPath;
  std::optional<std::string> screenshotPath;
  std::optional<int> width, height;  // --size
  std::vector<StoreSetting> settings;  // command-line order
  int fps = 60;
  bool autoplay = false;
  bool verbose = false;
  std::string fontPath;
  std::optional<std::string> recordPath;  // --record: the run file of the run's tournament match
  std::optional<std::string> verifyPath;  // --verify: re-run this run file and print its score
  std::optional<std::string> watchPath;   // --watch: open the watch view on this run file
  std::optional<std::string> serverUrl;   // --server: play tournaments on this tournament server
  std::string serverCaFile;               // --server-ca: trust only this authority's certificates for https
  std::optional<std::string> language;    // --language: speak this language for this run (not stored)
};

struct ParseResult {
  enum class Status { Run, Exit } status = Status::Run;
  int exitCode = 0;
};

// Parses argv into options. Help prints usage and asks to exit 0; a bad or
// unknown option prints the reason and the usage to stderr and asks to exit 2.
ParseResult parseOptions(int argc, const char* const* argv, Options& out);

// "KEY=VALUE" parsers, exposed for tests. False with a reason on bad input.
bool parseSetting(StoreSetting::Kind kind, const std::string& text, StoreSetting& out, std::string& why);
bool parseSize(const std::string& text, int& w, int& h);

}  // namespace ss::app
