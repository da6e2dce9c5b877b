// A recorded minute of real play (the autoplayer's fingers in a seeded
// tournament match), replayed through the input path: the money, penalties
// and customers served must come out exactly as they did when it was recorded.
// After an intended change of the rules, record it again with kitchen_record.
#include <gtest/gtest.h>

#include "matchmodel/MatchState.h"
#include "tests/kitchen/KitchenLab.h"
#include "tests/kitchen/Replay.h"

namespace ss::test {
namespace {

TEST(GoldenReplay, AMinuteOfPlayEndsAsRecorded) {
  Recording r;
  ASSERT_TRUE(readRecording(SS_KITCHEN_DATA "/golden-minute.txt", r));
  ASSERT_FALSE(r.events.empty());
  KitchenLab lab(r.seed);
  lab.load("Game");
  InputBuilder finger;
  size_t next = 0;
  for (int f = 1; f <= r.frames; ++f) {
    applyEvents(finger, r.events, next, f);
    lab.frameWith(finger.build());
  }
  const MatchSummary got{lab.match().money, lab.match().penalties,
                         lab.match().served};
  EXPECT_EQ(got.money, r.result.money);
  EXPECT_EQ(got.penalties, r.result.penalties);
  EXPECT_EQ(got.served, r.result.served);
  EXPECT_GT(got.served, 5) << "the recording should be a minute of real play";
}

}  // namespace
}  // namespace ss::test
