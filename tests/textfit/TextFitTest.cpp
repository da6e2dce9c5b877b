// Every text on every screen and card keeps within its box, stays readable and
// clear of the other texts, at a phone's 540x960. The real game runs headless
// through its own input path; the frame's draw list is what is checked, so
// what fails here is what a player would see spill, shrink to nothing or
// collide. A veil over the whole screen (a card's backdrop) starts a new
// layer: texts behind it may lie under the card's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/lang/Language.h"
#include "engine/lang/Texts.h"
#include "matchmodel/MatchState.h"
#include "replay/RunRecorder.h"
#include "screenkit/ArtKit.h"
#include "screenkit/ModalCard.h"
#include "tests/support/GameHarness.h"
#include "tests/textfit/MeasuringBackend.h"
#include "tournament/TournamentService.h"
#include "tutorial/Tutorial.h"
#include "tutorial/WrappedText.h"
#include "watch/WatchView.h"

namespace ss::test {
namespace {

constexpr int kW = 540, kH = 960;
constexpr float kTolerance = 1.0f;  // pixels: anti-aliasing, rounding

const draw::Font& gameFont() {
  static const draw::Font font = [] {
    auto f = draw::Font::load(SS_FONT_PATH);
    if (!f) std::abort();
    return *f;
  }();
  return font;
}

struct Ink {
  float x0, y0, x1, y1;
};

struct Shown {
  const DrawItem* item;
  Ink ink;
};

// Where the glyphs of a drawn label lie: its rectangle less the margin the
// label keeps around them.
Ink inkOf(MeasuringBackend& backend, const DrawItem& d) {
  const Vec2 whole = backend.measureText(d.text, d.textStyle);
  const float squeeze = whole.x > 0 ? d.w / whole.x : 1;
  const float m = labelMargin(d.textStyle);
  return {d.x + m * squeeze, d.y + m, d.x + d.w - m * squeeze, d.y + d.h - m};
}

std::string quoted(const DrawItem& d) { return "\"" + d.text + "\""; }

// Everything wrong with the texts of one frame, one line each.
std::vector<std::string> problems(MeasuringBackend& backend, const std::vector<DrawItem>& items) {
  std::vector<std::string> out;
  std::vector<Shown> layer;
  for (const DrawItem& d : items) {
    if (d.kind != DrawItem::Kind::Text) {
      if (d.w >= kW - 1 && d.h >= kH - 1 && d.color.a >= 0.3f) layer.clear();
      continue;
    }
    if (d.color.a < 0.05f || d.text.empty()) continue;
    const Ink ink = inkOf(backend, d);
    if (std::getenv("SS_TEXTFIT_LIST"))
      std::printf("    %-40s px %5.1f ink %6.1f,%6.1f - %6.1f,%6.1f box %6.1f,%6.1f %6.1fx%6.1f\n", quoted(d).c_str(), d.textStyle.pixelHeight,
                  ink.x0, ink.y0, ink.x1, ink.y1, d.textBox.x, d.textBox.y, d.textBox.w, d.textBox.h);
    // Wholly off the screen: another page of a sliding screen, not shown.
    if (ink.x1 <= 0 || ink.x0 >= kW || ink.y1 <= 0 || ink.y0 >= kH) continue;
    std::ostringstream why;
    why.precision(1);
    why << std::fixed;
    if (d.textTooSmall) why << quoted(d) << " is shrunk below its smallest readable size (" << d.textStyle.pixelHeight << " px); ";
    const PixelRect& b = d.textBox;
    if (b.w > 0 && (ink.x0 < b.x - kTolerance || ink.x1 > b.x + b.w + kTolerance))
      why << quoted(d) << " is " << (ink.x1 - ink.x0) << " px wide in a box of " << b.w << "; ";
    // Vertically only where the box holds a line at all (a label's height is
    // a design choice, the same in every language): lines taken by a longer
    // text must stay inside it.
    const float lineH = ink.y1 - ink.y0;
    if (b.w > 0 && b.h >= lineH && (ink.y0 < b.y - kTolerance || ink.y1 > b.y + b.h + kTolerance))
      why << quoted(d) << " reaches out of the top or bottom of its box; ";
    if (ink.x0 < -kTolerance || ink.x1 > kW + kTolerance || ink.y0 < -kTolerance || ink.y1 > kH + kTolerance)
      why << quoted(d) << " reaches off the screen; ";
    for (const Shown& s : layer) {
      const float w = std::min(ink.x1, s.ink.x1) - std::max(ink.x0, s.ink.x0);
      const float h = std::min(ink.y1, s.ink.y1) - std::max(ink.y0, s.ink.y0);
      if (w > kTolerance && h > kTolerance) why << quoted(d) << " overlaps " << quoted(*s.item) << "; ";
    }
    if (!why.str().empty()) out.push_back(why.str());
    layer.push_back({&d, ink});
  }
  return out;
}

// A tournament back end with a full results table: long names, pending and
// verified rows, the player's own among them.
class FullTable : public TournamentBackend {
 public:
  std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t>, std::string& why) override {
    why = "no matches here";
    return std::nullopt;
  }
  bool submit(const MatchInfo&, int, const std::string&, std::string&) override { return false; }
  void abandon(const MatchInfo&) override {}
  LobbyView lobby() override {
    LobbyView v;
    v.tournament = TournamentSummary{.name = "Lunch Rush", .secondsLeft = 3 * 3600 + 125, .entries = 1234};
    const char* names[] = {"Grandmaster Chef Wolfgang", "Ann", "WWWWWWWWWWWWWWWW", "Bea", "Chef"};
    for (int i = 0; i < 10; ++i)
      v.results.push_back({.rank = i + 1, .name = names[i % 5], .score = 2147483 - i * 1000, .verified = i % 3 != 1, .mine = i == 3,
                           .matchId = i % 3 == 0 ? static_cast<std::uint64_t>(i + 1) : 0});
    return v;
  }
  std::string playerName() override { return "Grandmaster Chef Wolfgang"; }
  bool setPlayerName(const std::string&) override { return true; }
};

// The game at a phone's size, drawing into the measuring back end only for
// the frames a view looks at.
struct Phone {
  GameHarness game{5, kW, kH};
  MeasuringBackend backend{gameFont()};
  Phone() { game.engine().setRenderBackend(&backend); }
  ~Phone() { game.engine().setRenderBackend(nullptr); }
  // In the pseudo-language, texts that do not go through the catalogue yet
  // are lengthened as it would: the layouts are tried on every text.
  bool lengthenAll = false;
  void lengthen() {
    auto longer = [](std::string& t) {
      const bool words = std::any_of(t.begin(), t.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
      // A text from the catalogue is accented already (a wrapped text's second line has no bracket).
      const bool accented = std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      if (words && t.front() != '[' && !accented) t = lang::pseudo(t);
    };
    // The lines a wrapped text shows are made from its source, which is lengthened.
    std::vector<const UiText*> madeLines;
    for (auto* w : game.scene().findComponents<WrappedText>())
      madeLines.insert(madeLines.end(), {w->settings.firstLine.get(), w->settings.secondLine.get()});
    for (Scene* sc : {&game.scene()})
      for (const auto& o : sc->objects()) {
        auto* t = o->getComponent<UiText>();
        if (t && !t->text.empty() && std::find(madeLines.begin(), madeLines.end(), t) == madeLines.end()) longer(t->text);
        if (auto* t = o->getComponent<TextMesh>(); t && !t->text.empty()) longer(t->text);
      }
  }
  // Runs on without drawing, then draws one frame to look at.
  void settle(double seconds) {
    game.setDrawing(false);
    game.seconds(seconds);
    if (lengthenAll) lengthen();
    game.setDrawing(true);
    game.frame();
    game.setDrawing(false);
  }
  void openCard(const std::string& name) {
    ModalCard* card = nullptr;  // a closed card is inactive: looked up among all objects
    for (const auto& o : game.scene().objects())
      if (o->name == name && o->getComponent<ModalCard>()) card = o->getComponent<ModalCard>();
    ASSERT_NE(card, nullptr) << "no card named " << name;
    card->open();
    settle(1);
  }
};

struct View {
  const char* name;
  // Shows the view; each call of `look` checks the frame drawn then.
  std::function<void(Phone&, const std::function<void(const std::string&)>& look)> show;
};

const std::vector<View>& views() {
  static const std::vector<View> all = {
      {"menu", [](Phone& p, auto& look) {
         p.game.load("Menu");
         p.settle(2);
         look("menu");
         p.game.press("SettingsButton");
         p.settle(1);
         look("settings card");
       }},
      {"menu cards", [](Phone& p, auto& look) {
         p.game.load("Menu");
         p.settle(1);
         p.openCard("ComingNextCard");
         look("coming next card");
         p.game.load("Menu");
         p.settle(1);
         p.game.input().backPressed();
         p.settle(1);
         look("quit card");
       }},
      {"career", [](Phone& p, auto& look) {
         p.game.load("LevelSelection");
         p.settle(1.5);
         look("career map");
         for (int page = 2; page <= 3; ++page) {
           if (!p.game.exists("ArrowNext")) break;
           p.game.press("ArrowNext");
           p.settle(1.5);
           look("career map page " + std::to_string(page));
         }
       }},
      {"career level end", [](Phone& p, auto& look) {
         p.game.load("LevelSelection");
         p.settle(1);
         p.game.press("Level-1");
         p.settle(0.5);
         look("level card");
         p.game.press("LevelInfoPlay");
         p.game.until([&] { return p.game.match().finished; }, 200);
         p.settle(3);
         look("level end card");
       }},
      {"shop", [](Phone& p, auto& look) {
         p.game.store().setInt("PlayerMoney", 123456);
         p.game.load("Shop");
         p.settle(1.5);
         look("shop");
         p.game.press("ShopItem-1");
         p.settle(1);
         look("shop after a purchase");
         p.game.load("BuyCoinPack");
         p.settle(1.5);
         look("coin packs");
       }},
      {"lobby", [](Phone& p, auto& look) {
         p.game.load("TournamentLobby");
         p.settle(2);
         look("lobby");
         p.game.press("ResultsButton");
         p.settle(1.5);
         look("results card");
         p.game.load("TournamentLobby");
         p.settle(1);
         p.game.press("ChangeChefButton");
         p.settle(1);
         look("chef name card");
       }},
      {"lobby with results", [](Phone& p, auto& look) {
         static FullTable table;
         TournamentService::of(p.game.engine()).setBackend(&table);
         p.game.load("TournamentLobby");
         p.settle(1.5);
         look("lobby of a running tournament");
         p.game.press("ResultsButton");
         p.settle(1.5);
         look("a full results table");
         TournamentService::of(p.game.engine()).setBackend(nullptr);
       }},
      {"kitchen", [](Phone& p, auto& look) {
         p.game.load("Game");
         p.settle(0.5);
         look("start countdown");
         p.settle(5);
         look("kitchen");
         p.game.press("PauseBtn");
         p.settle(1);
         look("pause panel");
       }},
      {"score screen", [](Phone& p, auto& look) {
         p.game.match().timeLimit = 8;
         p.game.load("Game");
         p.game.until([&] { return p.game.match().finished; }, 20);
         p.settle(0.3);
         look("final seconds");
         p.settle(8);
         look("score screen");
       }},
      {"tutorial", [](Phone& p, auto& look) {
         p.game.store().setInt("IsTutorial", 1);
         p.game.store().setString("gameMode", "CHALLENGE");
         p.game.load("Game");
         p.game.match().scriptedCustomerPresent = true;
         p.settle(1);
         auto* tm = p.game.scene().findComponent<Tutorial>();
         ASSERT_NE(tm, nullptr);
         for (int step = 0; step < 18; ++step) {
           tm->goToStep(step, 0);
           p.settle(1.2);
           look("tutorial step " + std::to_string(step));
         }
       }},
  };
  return all;
}

// Words painted on pictures: shrunk to their room, they must stay readable.
constexpr float kSmallestLettering = 0.7f;  // of the size the picture asks for

struct Case {
  View view;
  std::string language;
};

class TextsFit : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { ASSERT_TRUE(lang::select(GetParam().language)); }
  void TearDown() override {
    art::watchLettering({});
    lang::select(lang::kEnglish);
  }
};

TEST_P(TextsFit, EveryTextKeepsWithinItsBoxAndClearOfTheOthers) {
  const bool list = std::getenv("SS_TEXTFIT_LIST") != nullptr;
  std::vector<std::string> found;
  std::vector<art::LetteringSeen> painted;
  art::watchLettering([&](const art::LetteringSeen& l) { painted.push_back(l); });
  Phone phone;
  phone.lengthenAll = GetParam().language == lang::kPseudo;
  int looked = 0;
  GetParam().view.show(phone, [&](const std::string& where) {
    ++looked;
    if (list) std::printf("  %s:\n", where.c_str());
    for (const std::string& p : problems(phone.backend, phone.backend.lastFrame())) found.push_back(where + ": " + p);
    for (const art::LetteringSeen& l : painted) {
      if (list)
        std::printf("    painted \"%s\" px %.1f of %.1f, %.1f wide in %.1f\n", l.text.c_str(), l.px, l.designPx, l.width, l.maxWidth);
      if (l.px < l.designPx * kSmallestLettering - 0.01f)
        found.push_back(where + ": \"" + l.text + "\" is painted at " + std::to_string(l.px) + " px, asked for " +
                        std::to_string(l.designPx));
      // Words not in the catalogue yet are tried at the pseudo-language's length.
      const bool english = !l.text.empty() && l.text.front() != '[' &&
                           std::any_of(l.text.begin(), l.text.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
      if (phone.lengthenAll && english && l.maxWidth > 0) {
        const std::string longer = lang::pseudo(l.text);
        const float px = art::fitted(longer, {.px = l.designPx, .outlineWidth = l.outlineWidth, .maxWidth = l.maxWidth}).px;
        if (px < l.designPx * kSmallestLettering - 0.01f)
          found.push_back(where + ": \"" + longer + "\" would be painted at " + std::to_string(px) + " px, asked for " +
                          std::to_string(l.designPx));
      }
    }
    painted.clear();
  });
  EXPECT_GT(looked, 0);
  std::string all;
  for (const std::string& f : found) all += "\n  " + f;
  EXPECT_TRUE(found.empty()) << found.size() << " texts do not fit:" << all;
}

std::vector<Case> everyViewInEveryLanguage() {
  std::vector<Case> out;
  for (const lang::LanguageInfo& l : lang::languages())
    for (const View& v : views()) out.push_back({v, std::string(l.code)});
  return out;
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFit, ::testing::ValuesIn(everyViewInEveryLanguage()), [](const auto& info) {
  std::string n = info.param.language + "_" + info.param.view.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

// The watch view draws its own controls and captions around the kitchen.
TEST(WatchViewTexts, KeepWithinTheirRoomInEveryLanguage) {
  const std::string runFile = [] {
    GameHarness h(7);
    h.engine().runOptions().autoplay = true;
    replay::RunRecorder recorder(h.engine(), 60);
    h.load("Game");
    for (int i = 0; i < 60 * 130 && (!recorder.latest() || !recorder.latest()->score); ++i) {
      h.frame();
      recorder.afterFrame();
    }
    return recorder.latest() ? replay::writeRunFile(*recorder.latest()) : std::string();
  }();
  ASSERT_FALSE(runFile.empty());
  for (const lang::LanguageInfo& language : lang::languages()) {
    SCOPED_TRACE(std::string(language.code));
    ASSERT_TRUE(lang::select(language.code));
    replay::RunCheck verdict;
    // A player's chef name is as long as the lobby allows.
    auto view = watch::WatchView::open(runFile, "#1 Grandmaster Chef Wolfgang", verdict);
    ASSERT_TRUE(view) << verdict.detail;
    MeasuringBackend backend(gameFont());
    view->setScreen(kW, kH);
    view->setRenderBackend(&backend);
    view->frame(InputState{});
    view->draw();
    std::string all;
    for (const std::string& p : problems(backend, backend.lastFrame())) all += "\n  " + p;
    EXPECT_TRUE(all.empty()) << all;
  }
  lang::select(lang::kEnglish);
}

}  // namespace
}  // namespace ss::test
