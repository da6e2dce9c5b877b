// The match's money and goal labels: written only when a figure changes, yet
// always what the match holds, in the language in use.
#include "MatchFixture.h"

#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"

namespace ss::test {
namespace {

struct EnglishAfter {
  ~EnglishAfter() { lang::select(lang::kEnglish); }
};

}  // namespace

TEST_F(MatchTest, MoneyAndGoalLabelsFollowTheMoneyAndALanguageSwitchMidMatch) {
  EnglishAfter english;
  harness(11);
  h().engine().runOptions().autoplay = true;
  h().load("Game");
  auto money = [&] { return mgc().settings.moneyText.get()->text; };
  auto goal = [&] { return mgc().settings.goalText.get()->text; };
  ASSERT_TRUE(h().until([&] { return match().money > 0; }, 60)) << "the autoplayer earns within a minute";
  h().frame();
  const std::string earned = "$" + std::to_string(match().money);
  EXPECT_EQ(money(), earned);
  EXPECT_EQ(goal(), "N/A");

  // The same figures in another language: the labels must not keep the old texts.
  ASSERT_TRUE(lang::select("de"));
  h().frame();
  EXPECT_EQ(money(), lang::money(match().money));
  EXPECT_NE(money(), earned);
  EXPECT_EQ(goal(), "k. A.");

  // Back again, and on through later earnings.
  ASSERT_TRUE(lang::select(lang::kEnglish));
  const int before = match().money;
  ASSERT_TRUE(h().until([&] { return match().money > before; }, 60));
  h().frame();
  EXPECT_EQ(money(), "$" + std::to_string(match().money));
  EXPECT_EQ(goal(), "N/A");
}

}  // namespace ss::test
