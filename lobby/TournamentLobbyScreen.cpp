#include "lobby/TournamentLobbyScreen.h"

#include <algorithm>
#include <memory>

#include "savedata/StoreKeys.h"
#include "screenkit/ArtKit.h"
#include "screenkit/Audio.h"
#include "screenkit/BackKey.h"
#include "screenkit/InterfaceState.h"
#include "tournament/TournamentSceneLoader.h"
#include "tournament/TournamentService.h"
#include "engine/lang/Texts.h"

namespace ss {

namespace {

constexpr std::array<const char*, 10> kFirst = {"Speedy", "Sizzling", "Crispy", "Golden", "Zesty",
                                                "Smoky",  "Snappy",   "Mighty", "Jolly",  "Sunny"};
constexpr std::array<const char*, 10> kSecond = {"Chef", "Cook", "Griller", "Baker", "Patty",
                                                 "Bun",  "Pickle", "Waffle", "Toast", "Muffin"};

void setText(const Ref<UiText>& t, const std::string& s) {
  if (UiText* label = t.get()) label->text = s;
}

void show(const Ref<GameObject>& o, bool on) {
  if (GameObject* g = o.get()) g->setActive(on);
}

}  // namespace

std::string TournamentLobbyScreen::timeLeft(std::int64_t seconds) {
  if (seconds <= 0) return tr("Ended");
  if (seconds < 60) return fill(tr("Ends in {seconds} s"), {{"seconds", lang::number(seconds)}});
  const std::int64_t minutes = (seconds + 59) / 60;
  if (minutes < 60) return fill(tr("Ends in {minutes} min"), {{"minutes", lang::number(minutes)}});
  return fill(tr("Ends in {hours} h {minutes} min"),
              {{"hours", lang::number(minutes / 60)}, {"minutes", lang::number(minutes % 60)}});
}

std::string TournamentLobbyScreen::grouped(int value) { return lang::number(value); }

bool TournamentLobbyScreen::needsName() const {
  TournamentBackend* b = TournamentService::of(engine()).backend();
  return b && b->playerName().empty();
}

void TournamentLobbyScreen::awake() {
  engine().setTimeScale(1);
  if (VoMusicPlayer* music = VoMusicPlayer::of(engine())) music->unmuteMusic();
  show(settings.resultsPanel, false);
  show(settings.namePanel, false);
  refresh();
  const bool again = InterfaceState::of(engine()).takePlayAgain();
  if (needsName()) {
    chooseName();
  } else if (again) {
    TournamentService::of(engine()).takeFinishedMatch();  // its results wait for the next visit's table
    playMatch();
  } else if (TournamentService::of(engine()).takeFinishedMatch()) {
    openResults();
  }
}

void TournamentLobbyScreen::update() {
  // A run fetched for watching: the hint under the table changes at once.
  if (fetching_ && !TournamentService::of(engine()).runRequestWaiting()) refresh();
  if (engine().unscaledTime() < nextRefresh_) return;
  refresh();
}

void TournamentLobbyScreen::refresh() {
  nextRefresh_ = engine().unscaledTime() + 1.0;
  const LobbyView v = TournamentService::of(engine()).lobby();
  showTournament(v);
  showResults(v);
  showWatchHint();
}

// The card: the tournament, the chef, the scores, the status line and Play.
void TournamentLobbyScreen::showTournament(const LobbyView& v) {
  const Settings& s = settings;
  TournamentService& service = TournamentService::of(engine());
  if (v.tournament) {
    setText(s.tournamentText, tr(v.tournament->name));
    setText(s.timeLeftText, v.tournament->secondsLeft > 0 || service.backend() ? timeLeft(v.tournament->secondsLeft) : "");
    setText(s.entriesText, fill(trn("{count} entry", "{count} entries", v.tournament->entries), {{"count", lang::number(v.tournament->entries)}}));
  } else {
    setText(s.tournamentText, tr("No tournament now"));
    setText(s.timeLeftText, "");
    setText(s.entriesText, "");
  }
  TournamentBackend* b = service.backend();
  const std::string chef = b ? b->playerName() : std::string();
  setText(s.chefText, chef.empty() ? "" : fill(tr("Chef: {name}"), {{"name", chef}}));
  setText(s.bestText, fill(tr("Best  {score}"), {{"score", v.best ? grouped(*v.best) : std::string("-")}}));
  if (!v.last) setText(s.lastText, fill(tr("Last  {score}"), {{"score", "-"}}));
  else if (v.lastPending) setText(s.lastText, fill(tr("Last  {score}  (pending)"), {{"score", grouped(*v.last)}}));
  else setText(s.lastText, fill(tr("Last  {score}"), {{"score", grouped(*v.last)}}));
  const bool starting = service.matchRequestWaiting();
  if (starting) setText(s.statusText, tr("Starting a match..."));
  // The tournaments say why in English; shown in the player's language.
  else setText(s.statusText, startProblem_.empty() ? tr(v.status) : startProblem_);
  if (UiImage* play = s.playImage.get()) {
    const SpriteId want = starting ? s.startingSprite : startProblem_.empty() ? s.playSprite : s.retrySprite;
    if (want != kNoSprite) play->sprite = want;
  }
}

// The results table: verified rows first (ranked), then the player's pending ones.
void TournamentLobbyScreen::showResults(const LobbyView& v) {
  const Settings& s = settings;
  std::size_t i = 0;
  for (; i < s.rows.size() && i < v.results.size(); ++i) {
    const ResultRow& r = v.results[i];
    const Row& row = s.rows[i];
    show(row.root, true);
    if (UiImage* img = row.back.get()) img->sprite = r.mine ? s.mineSprite : s.rowSprite;
    setText(row.rank, r.rank > 0 ? lang::number(r.rank) : "-");
    // Any name the tournament accepts stays in its column: cut short with an
    // ellipsis rather than running over the rank and the score.
    if (UiText* t = row.name.get()) {
      const RectTransform* rt = t->gameObject().getComponent<RectTransform>();
      t->text = rt ? art::ellipsized(r.name, t->fontSize, rt->rect().w) : r.name;
    }
    if (UiText* t = row.score.get()) {
      // The largest score shrinks to fit its column.
      float& designed = rowScoreSize_[i];
      if (designed <= 0) designed = t->fontSize;
      t->text = grouped(r.score);
      art::fitToRect(*t, designed);
    }
    setText(row.state, r.verified ? tr("verified") : tr("pending"));
    if (UiText* t = row.state.get()) t->textColor = r.verified ? Color::hex(0x2E8B3A) : Color::hex(0xE07A10);
    rowMatch_[i] = r.verified ? r.matchId : 0;
    rowName_[i] = r.name;
  }
  for (; i < s.rows.size(); ++i) {
    show(s.rows[i].root, false);
    rowMatch_[i] = 0;
  }
  setText(s.resultsEmptyText, v.results.empty() ? tr("No scores yet: be the first!") : "");
  setText(s.resultsTitleText, v.tournament ? tr(v.tournament->name) : tr("Results"));
}

// Under the table: how to watch a run, that one is being fetched, or why it cannot be shown.
void TournamentLobbyScreen::showWatchHint() {
  const Settings& s = settings;
  TournamentService& service = TournamentService::of(engine());
  const bool watchable = service.canWatch() && std::any_of(rowMatch_.begin(), rowMatch_.end(), [](std::uint64_t m) { return m != 0; });
  fetching_ = service.runRequestWaiting();
  if (fetching_) {
    setText(s.watchHintText, tr("Fetching the run..."));
    setText(s.watchProblemText, "");
  } else if (!watchProblem_.empty()) {
    setText(s.watchHintText, tr("This run cannot be shown"));
    setText(s.watchProblemText, watchProblem_);
  } else {
    setText(s.watchHintText, watchable ? tr("Tap a verified score to watch it") : "");
    setText(s.watchProblemText, "");
  }
}

void TournamentLobbyScreen::playMatch() {
  if (needsName()) {
    chooseName();
    return;
  }
  if (TournamentService::of(engine()).matchRequestWaiting()) return;  // the answer is on its way
  // The store says "tournament match" before the match begins, so that the
  // match's record starts from the store the kitchen will read.
  PrefsStore& store = engine().store();
  store.setString(keys::kGameMode, keys::kModeChallenge);
  store.setInt(keys::kIsTutorial, 0);
  startProblem_.clear();
  // The answer may come frames later: only a lobby still alive then acts on it.
  Ref<TournamentLobbyScreen> self(*this);
  std::string why;
  switch (TournamentService::of(engine()).requestMatch(
      std::nullopt, why,
      [self] {
        if (TournamentLobbyScreen* l = self.get()) l->matchStarted();
      },
      [self](std::string reason) {
        if (TournamentLobbyScreen* l = self.get()) l->startFailed(reason);
      })) {
    case TournamentService::StartResult::Started: matchStarted(); break;
    case TournamentService::StartResult::Failed: startFailed(why); break;
    case TournamentService::StartResult::Waiting: refresh(); break;
  }
}

void TournamentLobbyScreen::matchStarted() {
  // No receiver was registered (the lobby was opened by a match's hand-back
  // in a run that never went through the menu): begin the match ourselves.
  if (engine().pendingScene().empty()) engine().loadScene("Game");
}

void TournamentLobbyScreen::startFailed(const std::string& why) {
  startProblem_ = fill(tr("Cannot start: {reason}"), {{"reason", tr(why)}});
  refresh();
}

void TournamentLobbyScreen::leave() {
  // Leaving while a match is being started: its answer must not pull the player back in.
  TournamentService::of(engine()).cancelMatchRequest();
  TournamentService::of(engine()).exitLobby();
  // Opened without a receiver (a match that handed back on its own), the
  // lobby must still lead somewhere.
  if (engine().pendingScene().empty()) engine().loadScene("Menu");
}

void TournamentLobbyScreen::onBack() {
  takeBackKey(scene(), {{settings.namePanel.get(), [this] { leave(); }},
                        {settings.resultsPanel.get(), [this] { closeResults(); }},
                        {&gameObject(), [this] { leave(); }}});
}

void TournamentLobbyScreen::openResults() {
  refresh();
  show(settings.resultsPanel, true);
}

void TournamentLobbyScreen::closeResults() { show(settings.resultsPanel, false); }

void TournamentLobbyScreen::watchRow(int row) {
  if (row < 0 || row >= kRows || rowMatch_[static_cast<std::size_t>(row)] == 0) return;
  const std::size_t i = static_cast<std::size_t>(row);
  watchProblem_.clear();
  Ref<TournamentLobbyScreen> self(*this);
  TournamentService::of(engine()).watchEntry(rowMatch_[i], rowName_[i], [self](std::string why) {
    if (TournamentLobbyScreen* l = self.get()) l->watchRefused(why);
  });
  refresh();
}

void TournamentLobbyScreen::watchRefused(const std::string& why) {
  watchProblem_ = tr(why);
  refresh();
}

void TournamentLobbyScreen::chooseName() {
  if (!TournamentService::of(engine()).backend()) return;
  suggestAnotherName();
  show(settings.namePanel, true);
}

void TournamentLobbyScreen::suggestAnotherName() {
  Rng& rng = engine().cosmeticRandom();
  std::string next;
  do {
    next = std::string(kFirst[static_cast<std::size_t>(rng.range(0, static_cast<int>(kFirst.size())))]) + " " +
           kSecond[static_cast<std::size_t>(rng.range(0, static_cast<int>(kSecond.size())))];
  } while (next == suggestion_);
  suggestion_ = next;
  setText(settings.suggestedNameText, suggestion_);
}

void TournamentLobbyScreen::keepName() {
  TournamentBackend* b = TournamentService::of(engine()).backend();
  if (b && !suggestion_.empty() && !b->setPlayerName(suggestion_))
    setText(settings.statusText, tr("This server keeps the name you first chose"));
  show(settings.namePanel, false);
  refresh();
}

}  // namespace ss
