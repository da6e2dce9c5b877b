// The run file keeps every bit of what it records, and refuses damaged text.
#include <gtest/gtest.h>

#include "replay/RunFile.h"

namespace ss::replay {
namespace {

// Builds a run whose values are easily lost in a text format, so that a round trip which drops or
// rounds anything shows up in the tests below.
RunRecord sampleRun() {
  RunRecord run;
  run.build = "ss-test-build";
  run.matchId = 42;
  // Above the signed 64-bit maximum, so reading it back through a signed integer would not do.
  run.seed = 0xFFFFFFFFFFFFFFF1ULL;
  run.fps = 60;
  run.width = 1080;
  run.height = 1920;
  run.start = {.time = 7.016666666666671, .unscaledTime = 7.25, .timeScale = 1, .frameCount = 421};
  run.start.gameplay.words = {1, 2, 3, 0xDEADBEEF};
  run.start.cosmetic.words = {5, 6, 7, 8};
  // One entry of each kind, plus a key with spaces, a value with a percent sign and a newline, and
  // an empty value: text that could be mistaken for separators or line ends.
  run.store = {{.key = "gameMode", .kind = PrefsStore::Entry::Kind::String, .s = "CHALLENGE"},
               {.key = "shopItem-1", .kind = PrefsStore::Entry::Kind::Int, .i = 1},
               {.key = "Level-3", .kind = PrefsStore::Entry::Kind::Float, .f = 0.1f},
               {.key = "name with space", .kind = PrefsStore::Entry::Kind::String, .s = "a b%c\nd"},
               {.key = "empty", .kind = PrefsStore::Entry::Kind::String, .s = ""}};
  // Frames 0-99, 111-199, 201-249 and 251-299 are identical idle stretches. With the ten differing
  // pointer frames and the single frames 110, 200 and 250 that makes 17 distinct runs, which is
  // why the file can stay under 40 lines.
  for (int i = 0; i < 300; ++i) {
    RunFrame f;
    if (i >= 100 && i < 110) {
      f.input.pointerHeld = true;
      f.input.pointerDown = i == 100;
      // Thirds have no exact binary or short decimal form, and negative zero compares equal to
      // zero, so only a sign check can tell whether it survived.
      f.input.pointerPosition = {123.456f + static_cast<float>(i) / 3.0f, -0.0f};
      f.input.touches.push_back({.id = 7, .position = f.input.pointerPosition,
                                 .phase = i == 100 ? TouchPhase::Began : TouchPhase::Moved});
    }
    if (i == 110) f.input.pointerUp = true;
    if (i == 200) f.screen = std::pair{1536, 2048};
    if (i == 250) f.timeScale = 0.5f;
    run.frames.push_back(f);
  }
  run.score = 2595;
  return run;
}

TEST(RunFile, WritesAndReadsBackEveryBit) {
  const RunRecord run = sampleRun();
  const std::string text = writeRunFile(run);
  std::string error;
  const auto back = parseRunFile(text, error);
  ASSERT_TRUE(back) << error;
  // Comparing text alone would miss a field the writer leaves out, so the parsed values are also
  // compared with the original below.
  EXPECT_EQ(writeRunFile(*back), text);  // a second trip changes nothing
  EXPECT_EQ(back->frames.size(), run.frames.size());
  EXPECT_EQ(back->seed, run.seed);
  EXPECT_EQ(back->start.time, run.start.time);
  EXPECT_EQ(back->start.gameplay, run.start.gameplay);
  EXPECT_EQ(back->store, run.store);
  EXPECT_EQ(back->score, run.score);
  EXPECT_TRUE(std::signbit(back->frames[105].input.pointerPosition.y));
  EXPECT_EQ(back->frames[105].input.touches.at(0).phase, TouchPhase::Moved);
  EXPECT_EQ(back->frames[200].screen, (std::pair{1536, 2048}));
  EXPECT_EQ(back->frames[250].timeScale, 0.5f);
  // Identical frames share a line: 300 frames take far fewer lines.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 40);
}

TEST(RunFile, RefusesDamagedText) {
  const std::string good = writeRunFile(sampleRun());
  // The labels must occur in the file: a missing one gives npos, and the offsets added below would
  // then wrap round to an unrelated character.
  const auto at = [&](std::string_view what) { return good.find(what); };
  struct Case {
    const char* what;
    std::string text;
  };
  std::string flipped = good;
  // The label is five characters long, so offset 6 is the second character of the seed's value.
  flipped[at("seed ") + 6] ^= 1;
  std::string noCheck = good.substr(0, at("check "));
  std::string badCheck = good;
  badCheck[at("check ") + 7] = 'z';
  std::vector<Case> cases = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"one flipped bit", flipped},
      {"no check line", noCheck},
      {"check line not hex", badCheck},
      {"another file", "hello\nworld\n"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(parseRunFile(c.text, error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

// Text with a valid check but impossible contents: the check proves no honesty.
TEST(RunFile, RefusesImpossibleContentsEvenWithAValidCheck) {
  const std::string good = writeRunFile(sampleRun());
  const std::string body = good.substr(0, good.find("check "));
  // Appends a freshly computed check line, so a refusal has to come from the contents and not from
  // a stale hash.
  auto sealed = [](std::string b) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "check %016llx\n", static_cast<unsigned long long>(fnv1a64(b)));
    return b + buf;
  };
  // Edits the first match only. If the text is absent, replace throws out_of_range, so a changed
  // format cannot quietly leave a case unedited.
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string b = body;
    b.replace(b.find(from), from.size(), to);
    return sealed(b);
  };
  // The cases that edit the input section insert one extra frame line at its head: repeat count,
  // flags, x, y, then id, phase, x and y for each touch.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a billion frames", replaced("input\n", "input\n1000000000 - 0 0\n")},
      {"a position that is not a number", replaced("input\n", "input\n1 - nan 0\n")},
      {"a doubled flag", replaced("input\n", "input\n1 DD 0 0\n")},
      {"a zero generator", replaced("rng 00000001 00000002 00000003 deadbeef", "rng 0 0 0 0")},
      {"no end of input", sealed(body.substr(0, body.find("end\n")))},
      {"a negative clock", replaced("clock 0x1", "clock -0x1")},
      {"eleven touches", replaced("input\n", "input\n1 - 0 0" + std::string(11 * 0, ' ') +
                                                 " 1 B 0 0 2 B 0 0 3 B 0 0 4 B 0 0 5 B 0 0 6 B 0 0 7 B 0 0 8 B 0 0"
                                                 " 9 B 0 0 10 B 0 0 11 B 0 0\n")},
  };
  for (const auto& [what, text] : cases) {
    std::string error;
    EXPECT_FALSE(parseRunFile(text, error)) << what;
  }
  // The control: if sealed wrote a wrong check, every case above would be refused for that alone
  // and prove nothing.
  std::string error;
  EXPECT_TRUE(parseRunFile(sealed(body), error)) << error;  // the resealing itself is sound
}

}  // namespace
}  // namespace ss::replay
