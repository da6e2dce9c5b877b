// The game's side of tournaments: the rules of a match and its one door to where
// tournaments live. A match's customers come from its shared random sequence,
// seeded with the match's seed, so every entrant of a match meets the same ones
// (outside a match the sequence falls back to a local generator); a match takes
// one submission and refuses a second; a new Play or a quit leaves the match
// before it abandoned. Where matches, scores and the lobby's facts are kept is
// a back end's business (platform/tournament/: a local SQLite file, or the
// tournament server through the network client or the browser's fetch); with
// none, they live only in this process, as tests and throw-away runs want.
// One lives in each engine (its services): the run that sets the engine up
// configures it, and components reach it through their own engine, so two
// engines (two tests, a replay beside a session) never share a match.
// Everything runs on the main thread; callbacks are delivered by pump(), never
// from inside the call that caused them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rng.h"
#include "platform/tournament/TournamentBackend.h"
#include "tournament/TournamentReceiver.h"

namespace ss {

class Engine;

class TournamentService {
 public:
  // The engine's service, made on first use.
  static TournamentService& of(Engine& engine);

  struct Config {
    std::uint64_t localSeed = 0;
    std::uint64_t matchSeedBase = 0;
  };

  struct Submission {
    enum class Kind { Submitted, ResultsShown, Aborted };
    std::uint64_t matchId = 0;
    std::uint64_t seed = 0;
    int score = 0;  // 0 for an aborted match
    Kind kind = Kind::Submitted;
  };

  // --- Operations the game calls ---

  // Next value of the running match's shared sequence, else of the local generator.
  float sharedRandomValue();
  // min + floor(sharedRandomValue() * (max - min)), in [min, max); min when min >= max.
  int sharedRandomInt(int min, int max);
  // min + (max - min) * sharedRandomValue(); min when min >= max.
  float sharedRandomFloat(float min, float max);

  // Exactly one of the callbacks runs on a later pump(). Fails outside a match, for a
  // second submission of the same match, or when failNextSubmission() was armed.
  void submitFinalScore(int score, std::function<void()> onSuccess,
                               std::function<void(std::string)> onFailure);
  // Ends the running match with this score through the service's results display.
  void showResultsWithScore(int score);
  // Hands control back to the service's screens, ending the match if it still runs.
  void returnToLobby();
  // Opens the service's screens; they report to this receiver from then on.
  void launchLobby(std::shared_ptr<TournamentReceiver> receiver);
  // Ends the running match as aborted and hands control to the service's screens.
  void abortCurrentMatch();

  // --- Embedding: app shell and the stand-in lobby screen ---

  void configure(Config config);
  // Where the service finds a finished match's run file (its input log), to
  // send with the score so that the score can be verified.
  using RunSource = std::function<std::optional<std::string>(std::uint64_t matchId)>;
  void setRunSource(RunSource source);
  // The match's run file as recorded so far (none without a run source).
  std::optional<std::string> recordedRun(std::uint64_t matchId) const {
    return s_.runSource ? s_.runSource(matchId) : std::nullopt;
  }
  // Called whenever the service's screens must show.
  void setScreenHost(std::function<void()> openScreens);
  // Where a recorded run is watched (the app's watch view): it answers "" once
  // the run shows, or the sentence the player is told when it cannot be.
  using WatchHost = std::function<std::string(const std::string& runFile, const std::string& title)>;
  void setWatchHost(WatchHost host);
  bool canWatch() const { return static_cast<bool>(s_.watchHost); }
  // The score screen's Watch: this process's own run of that match. "" once it
  // shows, else why not.
  std::string watchOwnRun(std::uint64_t matchId, const std::string& title);
  // The lobby's Watch on a results row: the back end fetches the entry's run
  // file without holding up the frame; a later pump() shows it, or calls
  // onRefused with the sentence why not. A newer request replaces a waiting one.
  void watchEntry(std::uint64_t matchId, std::string title, std::function<void(std::string)> onRefused);
  bool runRequestWaiting() const { return s_.runWaiting; }
  // Re-runs a run file and gives the money over its match's seconds (the
  // leader's line on the score screen's chart); empty when it cannot.
  using SeriesHost = std::function<std::vector<std::pair<float, int>>(const std::string& runFile)>;
  void setSeriesHost(SeriesHost host);
  // The score screen's chart asks for the leader's money line: the top entry of
  // the results, unless it is this very match, is fetched and re-run on a later
  // pump(). leaderSeries() holds it once known (empty until then, or for good).
  void requestLeaderSeries(std::uint64_t thisMatch);
  const std::vector<std::pair<float, int>>& leaderSeries() const { return s_.leaderSeries; }
  // Takes only the run files asked for (an entry to watch, the leader's run),
  // as pump() does: the watch view calls it while the game waits under it.
  void pumpRuns();
  // Where matches, scores and the lobby's facts are kept (not owned; null: only
  // in this process's memory, as tests and throw-away runs want).
  void setBackend(TournamentBackend* backend);
  TournamentBackend* backend() const;
  // The lobby's "Play": begins a match and calls the receiver's onMatchBegin. Without a
  // seed, the back end issues one (without a back end it is derived from matchSeedBase
  // and the match id). False with the reason when no match can begin now.
  bool startMatch(std::optional<std::uint64_t> seed = {});
  bool startMatch(std::optional<std::uint64_t> seed, std::string& why);
  // The lobby's Play without holding up the frame. Where the back end answers
  // at once this is startMatch (Started, or Failed with why). Where it needs a
  // round trip it answers Waiting: a later pump() begins the match (the
  // receiver's onMatchBegin, then onStarted) or calls onFailed with the reason,
  // on the frame the answer is handled. One request at a time: asking again
  // while one waits changes nothing and answers Waiting.
  enum class StartResult { Started, Failed, Waiting };
  StartResult requestMatch(std::optional<std::uint64_t> seed, std::string& why, std::function<void()> onStarted,
                                  std::function<void(std::string)> onFailed);
  bool matchRequestWaiting() const;
  // The waiting request is forgotten: its answer begins nothing, calls nothing.
  void cancelMatchRequest();
  // What the lobby shows; from this process's submissions without a back end.
  LobbyView lobby() const;
  // True once after a match ended with a score: the lobby then opens its results.
  bool takeFinishedMatch();
  // The lobby closes: receiver.onLobbyExit().
  void exitLobby();
  // The lobby's progression room: receiver.onProgressionRoom().
  void enterProgressionRoom();
  // Delivers the queued callbacks; called once per frame.
  void pump();

  bool matchInProgress() const;
  // The match in progress, if any.
  std::optional<MatchInfo> currentMatch() const;
  const std::vector<Submission>& submissions() const;
  Rng& localGenerator();

  // --- Replays: a recorded match re-run in a process of its own ---

  // Forgets everything and begins exactly this match (id and seed), with no
  // screens and no receiver; submissions are only recorded.
  void beginReplay(const MatchInfo& match);

  // --- Tests ---

  // The next submission fails with this reason instead of being recorded.
  void failNextSubmission(std::string reason);

 private:
  struct State {
    Config config;
    Rng local{0};
    Rng shared{0};
    std::optional<MatchInfo> match;  // set while a match is in progress
    std::uint64_t matchCounter = 0;
    std::shared_ptr<TournamentReceiver> receiver;
    std::function<void()> screenHost;
    WatchHost watchHost;
    bool runWaiting = false;
    std::uint64_t runMatch = 0;
    std::string runTitle;
    std::function<void(std::string)> onRunRefused;
    SeriesHost seriesHost;
    bool leaderWaiting = false;
    std::uint64_t leaderMatch = 0;
    std::vector<std::pair<float, int>> leaderSeries;
    RunSource runSource;
    TournamentBackend* backend = nullptr;
    bool finishedMatch = false;
    std::vector<Submission> submissions;
    std::vector<std::function<void()>> pending;
    std::optional<std::string> failNext;
    // The lobby's Play, while the back end's answer is on its way.
    bool startWaiting = false;
    std::function<void()> onStarted;
    std::function<void(std::string)> onStartFailed;
  };

  void openScreens();
  void record(Submission::Kind kind, int score);
  void begin(const MatchInfo& next);
  bool alreadySubmitted(std::uint64_t matchId) const;

  State s_;
};

}  // namespace ss
