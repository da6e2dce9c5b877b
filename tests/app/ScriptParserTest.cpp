// The input script format: every command form, times and ordering, comments,
// and each kind of bad line reported with its line number.
#include <gtest/gtest.h>

#include "app/Script.h"

namespace ss::automation {
namespace {

using Kind = ScriptCommand::Kind;

// A failed parse is recorded as a non-fatal failure and yields an empty Script, so the test runs
// on. Callers that index into commands must first stop on a wrong size with ASSERT_EQ.
Script parseOk(std::string_view text) {
  ScriptError err;
  auto s = parseScript(text, err);
  EXPECT_TRUE(s.has_value()) << err.describe();
  return s.value_or(Script{});
}

TEST(ScriptParser, ReadsEveryCommandForm) {
  const Script s = parseOk(
      "at 1.50 down 540 1600        # primary pointer down\n"
      "at 1.60 move 540 1200\n"
      "at 1.70 up\n"
      "at 2.00 down world 0.5 -2.0\n"
      "at 2.10 move world -1 +3\n"
      "at 3.00 press Ingredient-01\n"
      "at 3.50 hold TrashBin 1.4\n"
      "at 4.00 dump /tmp/a.json\n"
      "at 4.00 screenshot /tmp/a.png\n"
      "at 4.20 touchdown 10 20\n"
      "at 4.30 touchmove 30 40\n"
      "at 4.40 touchup\n"
      "at 5 timescale 0.25\n");
  // A fatal check, because the lines below index up to c[12] and would read past the end of a
  // shorter list.
  ASSERT_EQ(s.commands.size(), 13u);
  const auto& c = s.commands;
  EXPECT_EQ(c[0].kind, Kind::Down);
  EXPECT_DOUBLE_EQ(c[0].time, 1.5);
  EXPECT_FALSE(c[0].world);
  EXPECT_EQ(c[0].point, (Vec2{540, 1600}));
  EXPECT_EQ(c[0].line, 1);
  EXPECT_EQ(c[1].kind, Kind::Move);
  EXPECT_EQ(c[2].kind, Kind::Up);
  EXPECT_EQ(c[3].kind, Kind::Down);
  EXPECT_TRUE(c[3].world);
  EXPECT_EQ(c[3].point, (Vec2{0.5f, -2.0f}));
  EXPECT_TRUE(c[4].world);
  // The script says "+3": an explicit plus sign is accepted on a number, and whole numbers work as
  // well as decimals.
  EXPECT_EQ(c[4].point, (Vec2{-1, 3}));
  EXPECT_EQ(c[5].kind, Kind::Press);
  EXPECT_EQ(c[5].text, "Ingredient-01");
  EXPECT_EQ(c[6].kind, Kind::Hold);
  EXPECT_EQ(c[6].text, "TrashBin");
  EXPECT_DOUBLE_EQ(c[6].seconds, 1.4);
  EXPECT_EQ(c[7].kind, Kind::Dump);
  EXPECT_EQ(c[7].text, "/tmp/a.json");
  EXPECT_EQ(c[8].kind, Kind::Screenshot);
  EXPECT_EQ(c[8].text, "/tmp/a.png");
  EXPECT_EQ(c[9].kind, Kind::TouchDown);
  EXPECT_EQ(c[9].point, (Vec2{10, 20}));
  EXPECT_EQ(c[10].kind, Kind::TouchMove);
  EXPECT_EQ(c[11].kind, Kind::TouchUp);
  EXPECT_EQ(c[12].kind, Kind::TimeScale);
  EXPECT_FLOAT_EQ(c[12].value, 0.25f);
  EXPECT_EQ(c[12].line, 13);
}

TEST(ScriptParser, CommentsBlankLinesAndSpacingAreIgnored) {
  const Script s = parseOk(
      "# a whole-line comment\n"
      "\n"
      "   \t  \n"
      "\tat   0   up   # trailing comment\r\n"
      "at 0.5 press Main Camera   \n"
      "at 0.6 hold Big  Bin 2\n"
      "at 1 dump /tmp/with space/a.json");
  // Seven lines go in and four commands come out: the comment, the empty line and the line of
  // blanks yield nothing.
  ASSERT_EQ(s.commands.size(), 4u);
  // Skipped lines still count, so the first command carries its place in the text, 4, and not its
  // place in the list.
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_EQ(s.commands[0].kind, Kind::Up);
  // Names and paths are the rest of the line, inner spacing kept.
  EXPECT_EQ(s.commands[1].text, "Main Camera");
  // For a hold the last word is the duration and what precedes it is the name: "Big  Bin 2" splits
  // into "Big  Bin", with both inner spaces, and 2.
  EXPECT_EQ(s.commands[2].text, "Big  Bin");
  EXPECT_DOUBLE_EQ(s.commands[2].seconds, 2);
  EXPECT_EQ(s.commands[3].text, "/tmp/with space/a.json");
  // The last line has no newline and must still be read.
  EXPECT_EQ(s.commands[3].line, 7);
  EXPECT_TRUE(parseOk("").commands.empty());
  EXPECT_TRUE(parseOk("# nothing\n\n").commands.empty());
}

TEST(ScriptParser, OrdersByTimeKeepingLineOrderForEqualTimes) {
  const Script s = parseOk(
      "at 2 up\n"
      "at 1 down 1 1\n"
      "at 1 move 2 2\n"
      "at 0 move 3 3\n");
  ASSERT_EQ(s.commands.size(), 4u);
  EXPECT_EQ(s.commands[0].line, 4);
  EXPECT_EQ(s.commands[1].line, 2);
  EXPECT_EQ(s.commands[2].line, 3);
  EXPECT_EQ(s.commands[3].line, 1);
}

TEST(ScriptParser, EndTimeCountsAHoldUntilItsRelease) {
  // The hold starts at 2 and releases at 2 + 1.5 = 3.5, which is later than the last command at 3.
  EXPECT_DOUBLE_EQ(parseOk("at 1 up\nat 2 hold Bin 1.5\nat 3 up\n").endTime(), 3.5);
  // Here the hold is over at 3.5 and the command at 4 decides, although it is written first.
  EXPECT_DOUBLE_EQ(parseOk("at 4 up\nat 2 hold Bin 1.5\n").endTime(), 4);
  EXPECT_DOUBLE_EQ(parseOk("").endTime(), 0);
}

TEST(ScriptParser, EachBadLineIsReportedWithItsNumber) {
  // One bad script, the 1-based line to be blamed and a piece of the expected message. Only a
  // piece is compared, so the rest of the wording may change without touching the table.
  struct Case {
    const char* text;
    int line;
    const char* mentions;
  };
  // The rows cover numbers that are words, carry a suffix, are hexadecimal, not finite or out of
  // range, as well as missing and surplus arguments. A point such as -1e39 fits a double but
  // exceeds the largest float, about 3.4e38, so it has to be refused before it is narrowed.
  const Case cases[] = {
      {"at 1 up\nclick 1 2\n", 2, "expected 'at"},
      {"at\n", 1, "needs a time"},
      {"at soon up\n", 1, "bad time 'soon'"},
      {"at -1 up\n", 1, "bad time '-1'"},
      {"at nan up\n", 1, "bad time"},
      {"at 1.5s up\n", 1, "bad time '1.5s'"},
      {"\n\nat 2\n", 3, "command must follow"},
      {"at 1 tap 3 4\n", 1, "unknown command 'tap'"},
      {"at 1 down 3\n", 1, "needs two numbers"},
      {"at 1 down 3 4 5\n", 1, "needs two numbers"},
      {"at 1 down world 3\n", 1, "needs two numbers"},
      {"at 1 move x 4\n", 1, "needs numbers"},
      {"at 1 touchdown 3 y\n", 1, "needs numbers"},
      {"at 1 up now\n", 1, "takes nothing"},
      {"at 1 touchup 3 4\n", 1, "takes nothing"},
      {"at 1 press\n", 1, "needs an object name"},
      {"at 1 press   # the name is in a comment\n", 1, "needs an object name"},
      {"at 1 hold Bin\n", 1, "needs an object name and a duration"},
      {"at 1 hold Bin long\n", 1, "bad hold duration 'long'"},
      {"at 1 hold Bin 0\n", 1, "bad hold duration '0'"},
      {"at 1 dump\n", 1, "needs a file path"},
      {"at 1 screenshot\n", 1, "needs a file path"},
      {"at 1 timescale\n", 1, "timescale"},
      {"at 1 timescale -2\n", 1, "timescale"},
      {"at 1 timescale 1 2\n", 1, "timescale"},
      // Finite as a double but infinite as a float, or plainly absurd.
      {"at 0 up\nat 1 up\nat 1 timescale 1e308\n", 3, "'timescale' needs one number, a number from 0 to 100"},
      {"at 1 timescale 101\n", 1, "timescale"},
      {"at 1 timescale inf\n", 1, "timescale"},
      {"at 1 timescale 0x10\n", 1, "timescale"},
      {"at 1e308 up\n", 1, "bad time '1e308'"},
      {"at 1000001 up\n", 1, "bad time '1000001'"},
      {"at 0x10 up\n", 1, "bad time '0x10'"},
      {"at 1 down 1e308 5\n", 1, "needs numbers"},
      {"at 1 move world 3 -1e39\n", 1, "needs numbers"},
      {"at 1 hold Bin 1e308\n", 1, "bad hold duration '1e308'"},
  };
  for (const Case& c : cases) {
    // A fresh error for each row, so that a line or message left by the row before cannot satisfy
    // the checks.
    ScriptError err;
    EXPECT_FALSE(parseScript(c.text, err).has_value()) << c.text;
    EXPECT_EQ(err.line, c.line) << c.text;
    EXPECT_NE(err.message.find(c.mentions), std::string::npos) << c.text << " -> " << err.message;
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the description begins with the prefix.
    EXPECT_EQ(err.describe().rfind("script line " + std::to_string(c.line) + ": ", 0), 0u) << err.describe();
  }
}

TEST(ScriptParser, AnUnreadableFileIsReported) {
  ScriptError err;
  EXPECT_FALSE(loadScript("/nonexistent/dir/script.txt", err).has_value());
  // Script lines count from 1, which leaves 0 to say that the failure belongs to no line; the
  // message names the path instead.
  EXPECT_EQ(err.line, 0);
  EXPECT_NE(err.message.find("/nonexistent/dir/script.txt"), std::string::npos);
}

}  // namespace
}  // namespace ss::automation
