// Where tournaments really live. The game talks only to TournamentService;
// the service hands matches, scores and the lobby's questions to one back end:
// the embedded one (tournaments and entries in a local SQLite file: one
// device, pass-and-play, no network) or the network client of the tournament
// server. Every call is made on the main thread and returns promptly; what
// needs a round trip to a server (starting a match) is asked for and answered
// on a later frame.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/tournament/MatchInfo.h"

namespace ss {

struct TournamentSummary {
  std::string name;
  std::int64_t secondsLeft = 0;
  int entries = 0;
};

struct ResultRow {
  int rank = 0;
  std::string name;
  int score = 0;
  bool verified = false;  // false: pending, not yet confirmed
  bool mine = false;
  // The match behind this row, when its run can be watched (verified, and
  // kept where the back end can fetch it); 0 otherwise.
  std::uint64_t matchId = 0;
};

// What the lobby shows.
struct LobbyView {
  std::optional<TournamentSummary> tournament;  // none: no tournament can be played now
  std::optional<int> best, last;
  bool lastPending = false;  // the last score waits for the server's confirmation
  std::vector<ResultRow> results;
  std::string status;        // one line for the player ("Offline: 1 score waiting to be sent")
};

class TournamentBackend {
 public:
  virtual ~TournamentBackend() = default;
  // A new match of the current tournament (its id and seed), or nullopt with
  // the reason. A wanted seed is honoured where the back end issues seeds itself.
  virtual std::optional<MatchInfo> beginMatch(std::optional<std::uint64_t> wantedSeed, std::string& why) = 0;
  // Starting a match without holding up the frame. A back end that needs a
  // round trip takes the request and returns true; takeMatchAnswer() then
  // hands back the answer, once, on a later frame. A newer request or a
  // cancel drops the answer of an older one. False: ask beginMatch instead.
  struct MatchAnswer {
    std::optional<MatchInfo> match;
    std::string why;  // when no match was begun
  };
  virtual bool requestMatch(std::optional<std::uint64_t> /*wantedSeed*/) { return false; }
  virtual std::optional<MatchAnswer> takeMatchAnswer() { return std::nullopt; }
  virtual void cancelMatchRequest() {}
  // A finished match's score and run file. True once it is kept durably (it
  // will reach the tournament even if the game is closed now); false with the
  // reason when it cannot be taken at all.
  virtual bool submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) = 0;
  // Whether submit() keeps a score given without its run file (a result
  // finished by an earlier run, whose input is gone).
  virtual bool takesResultsWithoutRun() const { return false; }
  // The match ended without a score.
  virtual void abandon(const MatchInfo& match) = 0;
  // An entry's run file, without holding up the frame: the back end takes the
  // request and returns true; takeRunAnswer() hands back the answer, once, on
  // a later frame. A newer request drops the answer of an older one.
  struct RunAnswer {
    std::uint64_t matchId = 0;
    std::optional<std::string> runFile;
    std::string why;  // when there is none
  };
  virtual bool requestRun(std::uint64_t /*matchId*/) { return false; }
  virtual std::optional<RunAnswer> takeRunAnswer() { return std::nullopt; }
  // Once per frame: deliver answers, send what waits.
  virtual void poll() {}
  virtual LobbyView lobby() = 0;
  // The player's name: empty until it is chosen; chosen once, then kept.
  virtual std::string playerName() = 0;
  virtual bool setPlayerName(const std::string& name) = 0;
};

}  // namespace ss
