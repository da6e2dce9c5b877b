// The language choice on the menu's settings card, played headless through the
// game's own input path: the choice is kept in the store, every label and
// picture with words is in the new language at once, and the names the
// outside sees stay as they are.
#include <gtest/gtest.h>

#include "engine/lang/Language.h"
#include "screenkit/ModalCard.h"
#include "tests/support/GameHarness.h"

namespace ss::test {
namespace {

class LanguageSwitchTest : public ::testing::Test {
 protected:
  void TearDown() override { lang::select("en"); }

  std::string uiText(const std::string& name) {
    GameObject* o = h.scene().find(name);
    auto* t = o ? o->getComponent<UiText>() : nullptr;
    return t ? t->text : "<missing " + name + ">";
  }
  bool open(const std::string& card) {
    GameObject* o = h.scene().find(card);
    auto* m = o ? o->getComponent<ModalCard>() : nullptr;
    return m && m->isOpen();
  }

  GameHarness h;
};

TEST_F(LanguageSwitchTest, ChoosingOnTheSettingsCardSwitchesAtOnceAndIsKept) {
  h.load("Menu");
  h.seconds(1.5);
  // The choice is made with the card: a menu whose card stays shut holds none of it.
  EXPECT_FALSE(h.exists("LanguageButton"));
  h.press("SettingsButton");
  h.seconds(0.5);
  ASSERT_TRUE(h.exists("LanguageButton"));
  EXPECT_EQ(uiText("LanguageButtonName"), "English");
  const SpriteId tile = h.engine().sprites().find("menu/tile-free");
  const uint64_t tileBefore = h.engine().sprites().revision(tile);
  const uint64_t artBefore = h.engine().sprites().artVersion();

  h.press("LanguageButton");
  h.seconds(0.5);
  ASSERT_TRUE(open("LanguageCard"));
  h.press("Language-de");
  h.seconds(1);

  EXPECT_EQ(h.store().getString("Language"), "de");
  EXPECT_EQ(lang::current().code, "de");
  // The menu was built again in German, its settings card open where the player left it.
  EXPECT_TRUE(open("SettingsCard"));
  EXPECT_EQ(uiText("SettingsTitle"), "Optionen");
  EXPECT_EQ(uiText("Label-Sound"), "Soundeffekte");
  EXPECT_TRUE(h.exists("Switch-Sound"));  // names stay English
  EXPECT_GT(h.engine().sprites().revision(tile), tileBefore);  // painted again, in German
  EXPECT_NE(h.engine().sprites().artVersion(), artBefore);     // and cached apart from English

  h.press("LanguageButton");
  h.seconds(0.5);
  h.press("Language-en");
  h.seconds(1);
  EXPECT_EQ(h.store().getString("Language"), "en");
  EXPECT_EQ(uiText("SettingsTitle"), "Settings");
  EXPECT_EQ(h.engine().sprites().artVersion(), artBefore);
}

}  // namespace
}  // namespace ss::test
