// The command line: every option lands where it should, store settings keep
// their command-line order, and bad input asks for exit code 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace ss::app {
namespace {

// Runs the parser as main would, with a program name put in front as argv[0]. The list is taken by
// value, so the caller's own stays as it was. Both output streams are captured to keep the
// parser's messages out of the test log, and both captures must end before the return, because
// gtest allows only one at a time for each stream.
ParseResult parse(std::vector<const char*> args, Options& out) {
  args.insert(args.begin(), "stack-serve");
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  ParseResult r = parseOptions(static_cast<int>(args.size()), args.data(), out);
  ::testing::internal::GetCapturedStdout();
  ::testing::internal::GetCapturedStderr();
  return r;
}

TEST(Options, ReadsTheAutomationInterface) {
  Options o;
  // The script path has to name something that can be opened, since a missing script is refused;
  // /dev/null serves without a file of the test's own.
  ParseResult r = parse({"--headless", "--seed", "42", "--store", "/tmp/s.sqlite", "--scene", "Game", "--script",
                         "/dev/null", "--frames", "30", "--dump", "d.json", "--screenshot", "s.png", "--size",
                         "720x1280", "--fps", "30", "--autoplay", "--verbose"},
                        o);
  ASSERT_EQ(r.status, ParseResult::Status::Run);
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.seed, 42u);
  EXPECT_EQ(o.storePath, "/tmp/s.sqlite");
  EXPECT_EQ(o.scene, "Game");
  EXPECT_EQ(o.scriptPath, "/dev/null");
  EXPECT_EQ(o.frames, 30);
  // Not given, so it must stay unset: --frames and --seconds exclude each other.
  EXPECT_FALSE(o.seconds);
  EXPECT_EQ(o.dumpPath, "d.json");
  EXPECT_EQ(o.screenshotPath, "s.png");
  EXPECT_EQ(o.width, 720);
  EXPECT_EQ(o.height, 1280);
  EXPECT_EQ(o.fps, 30);
  EXPECT_TRUE(o.autoplay);
  EXPECT_TRUE(o.verbose);
}

TEST(Options, DefaultsLeaveTheRunToTheRunner) {
  Options o;
  ASSERT_EQ(parse({}, o).status, ParseResult::Status::Run);
  EXPECT_FALSE(o.headless);
  // Tests that no seed was set at all, which differs from a seed of 0.
  EXPECT_FALSE(o.seed);
  EXPECT_FALSE(o.storePath);  // the runner decides: memory headless, the user's file on the desktop
  EXPECT_EQ(o.scene, "Startup");
  EXPECT_FALSE(o.frames || o.seconds || o.width || o.dumpPath || o.screenshotPath);
  EXPECT_EQ(o.fps, 60);
  EXPECT_FALSE(o.fontPath.empty());
}

TEST(Options, StoreSettingsKeepCommandLineOrder) {
  Options o;
  ASSERT_EQ(parse({"--set-string", "gameMode=CAREER", "--set-int", "careerLevelID=3", "--set-float", "Level-3=41.5",
                   "--set-int", "shopItem-1=1", "--set-string", "note=a=b c"},
                  o)
                .status,
            ParseResult::Status::Run);
  // Three different options feed this one list, so the position of each entry shows the order
  // across kinds, not just within one. A short list must stop the test before it is indexed.
  ASSERT_EQ(o.settings.size(), 5u);
  EXPECT_EQ(o.settings[0].kind, StoreSetting::Kind::String);
  EXPECT_EQ(o.settings[0].key, "gameMode");
  EXPECT_EQ(o.settings[0].s, "CAREER");
  EXPECT_EQ(o.settings[1].kind, StoreSetting::Kind::Int);
  EXPECT_EQ(o.settings[1].i, 3);
  EXPECT_EQ(o.settings[2].kind, StoreSetting::Kind::Float);
  EXPECT_FLOAT_EQ(o.settings[2].f, 41.5f);
  EXPECT_EQ(o.settings[3].key, "shopItem-1");
  EXPECT_EQ(o.settings[4].s, "a=b c");  // only the first '=' splits
}

TEST(Options, BadInputAsksForExitCodeTwo) {
  // Several entries sit just past a limit: 9223372036854775808 is one more than a signed 64-bit
  // number holds, 18446744073709551616 one more than an unsigned one, and 1e39 is beyond the
  // largest float (about 3.4e38). 1000000001 frames and 1001 fps are one above the highest values
  // accepted in the edge test below. --frames 10 and --seconds 2 are refused only because they
  // come together.
  const std::vector<std::vector<const char*>> bad = {
      {"--no-such-option"},
      {"stray"},
      {"--seed", "minus"},
      {"--frames", "0"},
      {"--frames", "10", "--seconds", "2"},
      {"--size", "1080"},
      {"--size", "0x0"},
      {"--set-int", "Key=1.5"},
      {"--set-int", "Key=99999999999"},
      {"--set-int", "=1"},
      {"--set-float", "Key=fast"},
      {"--set-string", "NoEquals"},
      {"--script", "/nonexistent/script.txt"},
      {"--fps", "0"},
      // Numbers are read one way, strictly, with ranges: never wrapped, rounded to
      // infinity, read as hex, or turned into a silent one-frame or endless run.
      {"--seconds", "1e18"},
      {"--seconds", "1e308"},
      {"--seconds", "nan"},
      {"--seconds", "inf"},
      {"--seconds", "-1"},
      {"--seconds", "0"},
      {"--frames", "99999999999999999999"},
      {"--frames", "9223372036854775808"},
      {"--frames", "1000000001"},
      {"--frames", "0x10"},
      {"--frames", " 16"},
      {"--frames", "+-16"},
      {"--frames", "16.0"},
      {"--seed", "0x10"},
      {"--seed", "-1"},
      {"--seed", "18446744073709551616"},
      {"--fps", "0x10"},
      {"--fps", "1001"},
      {"--size", "0x10x100"},
      {"--size", "1080x99999999999999999999"},
      {"--set-int", "Key=0x10"},
      {"--set-float", "Key=1e39"},
      {"--set-float", "Key=nan"},
      {"--set-float", "Key=0x1p3"},
  };
  for (const auto& args : bad) {
    // New options for each case, so nothing a refused line left behind can affect the next.
    Options o;
    ParseResult r = parse(args, o);
    // Names the case in a failure by its first two arguments; the pair of --frames and --seconds
    // shows up as "--frames 10".
    const std::string given = args.size() > 1 ? std::string(args[0]) + " " + args[1] : args[0];
    EXPECT_EQ(r.status, ParseResult::Status::Exit) << given;
    EXPECT_EQ(r.exitCode, 2) << given;
  }
  Options o;
  // Help ends the run with the same Exit status as bad input, so only the exit code tells the two
  // apart.
  ParseResult help = parse({"--help"}, o);
  EXPECT_EQ(help.status, ParseResult::Status::Exit);
  EXPECT_EQ(help.exitCode, 0);
}

TEST(Options, NumbersAtTheEdgesOfTheirRanges) {
  Options o;
  // Each value is the last one allowed or an unusual but valid spelling: the two integers are the
  // ends of the 32-bit range, and -.5e1 is -0.5 times 10, so -5.
  ASSERT_EQ(parse({"--seconds", "1e6", "--seed", "18446744073709551615", "--fps", "1000", "--set-int", "A=-2147483648",
                   "--set-int", "B=2147483647", "--set-float", "C=-.5e1", "--size", "16x8192"},
                  o)
                .status,
            ParseResult::Status::Run);
  EXPECT_EQ(o.seconds, 1e6);
  EXPECT_EQ(o.seed, UINT64_MAX);
  EXPECT_EQ(o.fps, 1000);
  EXPECT_EQ(o.settings[0].i, INT32_MIN);
  EXPECT_EQ(o.settings[1].i, INT32_MAX);
  EXPECT_EQ(o.settings[2].f, -5.f);
  EXPECT_EQ(o.width, 16);
  EXPECT_EQ(o.height, 8192);
  // A second Options and a second parse, because --frames can't join the --seconds given above.
  Options f;
  ASSERT_EQ(parse({"--frames", "1000000000"}, f).status, ParseResult::Status::Run);
  EXPECT_EQ(f.frames, 1'000'000'000);
}

}  // namespace
}  // namespace ss::app
