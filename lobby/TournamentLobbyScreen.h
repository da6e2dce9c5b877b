// The tournament lobby: the current tournament (name, time left, entries),
// the player's chef name (chosen once, kept), best and last scores, Play, and
// a results table (rank, name, score, verified or pending) that opens by
// itself when a match hands back. Everything shown comes from the tournament
// service; the labels are refreshed once a second. Play may wait on a server:
// the lobby keeps running, says it is starting, and offers "Try again" with
// the reason when no match could be started.
#pragma once

#include <array>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace ss {

struct LobbyView;

class TournamentLobbyScreen : public ComponentT<TournamentLobbyScreen> {
 public:
  static constexpr const char* kTypeName = "TournamentLobbyScreen";
  static constexpr int kRows = 10;

  // One line of the results table.
  struct Row {
    Ref<GameObject> root;
    Ref<UiImage> back;
    Ref<UiText> rank, name, score, state;
  };

  struct Settings {
    Ref<UiText> tournamentText, timeLeftText, entriesText, chefText, bestText, lastText, statusText;
    Ref<GameObject> resultsPanel, namePanel;
    Ref<UiText> suggestedNameText;
    Ref<UiText> resultsTitleText, resultsEmptyText;
    // Under the table: how to watch a run, or why the one asked for cannot be shown.
    Ref<UiText> watchHintText, watchProblemText;
    std::array<Row, kRows> rows;
    SpriteId rowSprite = kNoSprite, mineSprite = kNoSprite;
    Ref<UiImage> playImage;  // its picture says "Play match", "Starting..." or "Try again"
    SpriteId playSprite = kNoSprite, startingSprite = kNoSprite, retrySprite = kNoSprite;
  };
  Settings settings;

  void awake() override;
  void update() override;
  // The back key: the chef-name picker and the lobby lead out, the results card closes.
  void onBack() override;

  void playMatch();
  void leave();
  void openResults();
  void closeResults();
  void chooseName();
  void suggestAnotherName();
  void keepName();
  // A tap on a results row: a verified entry whose run is kept is watched.
  void watchRow(int row);

  // "Ends in 5 h 12 min", "Ends in 12 min", "Ends in 40 s", "Ended".
  static std::string timeLeft(std::int64_t seconds);
  // 2595 -> "2,595".
  static std::string grouped(int value);

 private:
  void refresh();
  void showTournament(const LobbyView& v);
  void showResults(const LobbyView& v);
  void showWatchHint();
  bool needsName() const;
  void matchStarted();
  void startFailed(const std::string& why);
  void watchRefused(const std::string& why);

  double nextRefresh_ = 0;
  std::string suggestion_;
  std::string startProblem_;  // why the last Play began no match; shown until the next Play
  std::array<std::uint64_t, kRows> rowMatch_{};  // the match of each row shown, when it can be watched
  std::array<std::string, kRows> rowName_;
  std::array<float, kRows> rowScoreSize_{};  // each score's size as designed (taken at the first refresh)
  bool fetching_ = false;
  std::string watchProblem_;  // why the last run asked for cannot be shown; until the next ask
};

}  // namespace ss
