/*
 * Runs daily tournaments entirely from a local SQLite file. beginMatch() makes sure the day's
 * tournament row exists and inserts an 'open' entry; submit() turns that entry into 'done' with
 * its score, while abandon() and closeUnfinished() turn it into 'abandoned'. An entry leaves
 * 'open' once and does not return to it. lobby() builds the board from the day's 'done' entries,
 * and a run stored with one can be fetched through requestRun() and then takeRunAnswer().
 */
#include "platform/tournament/EmbeddedTournaments.h"
#include "engine/lang/Texts.h"

#include <array>
#include <utility>

namespace ss::tournament {

namespace {
constexpr std::int64_t kDay = 86400;
}

// Only spaces are trimmed; a tab or line break anywhere refuses the name. "  Ann " has its first
// letter at 2 and its last at 4, which gives a length of 3.
std::optional<std::string> cleanPlayerName(const std::string& raw) {
  const std::size_t a = raw.find_first_not_of(' '), b = raw.find_last_not_of(' ');
  if (a == std::string::npos) return std::nullopt;
  std::string name = raw.substr(a, b - a + 1);
  std::size_t chars = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // Unsigned, because where char is signed the bytes from 0x80 up would be negative and be
    // refused as control characters.
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return std::nullopt;
    // Continuation bytes have the form 10xxxxxx, so their top two bits equal 2. "Zoë" is four
    // bytes, the last one 0xAB, and counts as 3 characters.
    if ((c >> 6) != 2) ++chars;  // count characters, not UTF-8 continuation bytes
  }
  if (chars > 16) return std::nullopt;
  return name;
}

std::unique_ptr<EmbeddedTournaments> EmbeddedTournaments::open(const std::string& path, Clock clock, std::string& error) {
  auto db = LocalDb::open(path, error);
  if (!db) return nullptr;
  const bool ok = db->exec(R"sql(
CREATE TABLE IF NOT EXISTS player (id INTEGER PRIMARY KEY CHECK (id = 1), name TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS tournaments (
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, starts_at INTEGER NOT NULL, ends_at INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS entries (
  match_id INTEGER PRIMARY KEY AUTOINCREMENT,
  tournament_id INTEGER NOT NULL REFERENCES tournaments(id),
  seed INTEGER NOT NULL,
  player_name TEXT NOT NULL,
  started_at INTEGER NOT NULL,
  score INTEGER,
  state TEXT NOT NULL DEFAULT 'open' CHECK (state IN ('open', 'done', 'abandoned')));
CREATE INDEX IF NOT EXISTS entries_board ON entries (tournament_id, state, score DESC);
)sql");
  if (!ok) {
    error = path + " is not a tournament file this game can use";
    return nullptr;
  }
  // Each entry keeps its match's run file, so that it can be watched. A file
  // from before that gets the column; its older entries simply have none.
  bool hasRun = false;
  // CREATE TABLE IF NOT EXISTS does not alter a table that is there, so the column is looked up by
  // name. A new file takes the ALTER path too, since the CREATE above has no run column.
  for (auto cols = db->query("SELECT name FROM pragma_table_info('entries')"); cols.step();)
    if (cols.text(0) == "run") hasRun = true;
  if (!hasRun && !db->exec("ALTER TABLE entries ADD COLUMN run TEXT")) {
    error = path + " is not a tournament file this game can use";
    return nullptr;
  }
  return std::unique_ptr<EmbeddedTournaments>(new EmbeddedTournaments(std::move(*db), std::move(clock)));
}

std::string EmbeddedTournaments::dayName(std::int64_t day) {
  static constexpr std::array<const char*, 7> kNames = {"Breakfast Rush", "Lunch Rush",    "Burger Bash", "Coffee Cup",
                                                        "Dinner Dash",    "Midnight Snack", "Family Feast"};
  // % keeps the sign of the day, so days before 1970 need the extra 7: day -1 gives -1, then 6,
  // "Family Feast".
  return kNames[static_cast<std::size_t>(((day % 7) + 7) % 7)];
}

std::int64_t EmbeddedTournaments::today() {
  const std::int64_t now = clock_();
  // Rounds down for times before 1970 as well: -1 gives -86400 / 86400 = day -1, where plain
  // division would give day 0.
  const std::int64_t day = now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
  // The day number is the key, so repeated calls on one day add nothing. Time 90000 is day 1,
  // which runs from 86400 up to 172800.
  db_.query("INSERT OR IGNORE INTO tournaments (id, name, starts_at, ends_at) VALUES (?1, ?2, ?3, ?4)")
      .bind(1, day)
      .bind(2, dayName(day))
      .bind(3, day * kDay)
      .bind(4, day * kDay + kDay)
      .run();
  return day;
}

std::optional<MatchInfo> EmbeddedTournaments::beginMatch(std::optional<std::uint64_t> wantedSeed, std::string& why) {
  // A match started before any name was chosen (a scripted run) is entered as "Player".
  std::string name = playerName();
  if (name.empty()) name = "Player";
  // Two draws fill the upper and lower 32 bits. They are made even when a seed is wanted, because
  // value_or evaluates its argument first.
  const std::uint64_t seed =
      wantedSeed.value_or((static_cast<std::uint64_t>(entropy_()) << 32) ^ static_cast<std::uint64_t>(entropy_()));
  // Called before the insert so that the tournament the entry refers to exists. The entry stays
  // with this day even if the match ends after midnight.
  const std::int64_t day = today();
  closedUnfinished_ = 0;
  // SQLite keeps 64-bit signed integers: the seed is stored by its bits.
  auto q = db_.query("INSERT INTO entries (tournament_id, seed, player_name, started_at) VALUES (?1, ?2, ?3, ?4)");
  if (!q.bind(1, day).bind(2, static_cast<std::int64_t>(seed)).bind(3, name).bind(4, clock_()).run()) {
    why = phrase("the tournament file cannot be written");
    return std::nullopt;
  }
  // The id is that of the row just inserted, so no other insert may come between.
  return MatchInfo{.matchId = static_cast<std::uint64_t>(db_.lastRowId()), .seed = seed};
}

bool EmbeddedTournaments::submit(const MatchInfo& match, int score, const std::string& runFile, std::string& why) {
  auto q = db_.query("UPDATE entries SET score = ?2, state = 'done', run = ?3 WHERE match_id = ?1 AND state = 'open'");
  q.bind(1, static_cast<std::int64_t>(match.matchId)).bind(2, score);
  // No run is stored as NULL, not as empty text: lobby() and requestRun() test for NULL to tell
  // whether the match can be watched.
  if (runFile.empty()) q.bindNull(3);
  else q.bind(3, runFile);
  if (!q.run()) {
    why = phrase("the tournament file cannot be written");
    return false;
  }
  // The update can succeed without touching a row, when the match is unknown, already submitted or
  // abandoned. That is how a second submit is turned down.
  if (db_.changes() != 1) {
    why = phrase("this match is not open");
    return false;
  }
  return true;
}

void EmbeddedTournaments::abandon(const MatchInfo& match) {
  // Limited to open entries, so a late call cannot take a finished score off the board.
  db_.query("UPDATE entries SET state = 'abandoned' WHERE match_id = ?1 AND state = 'open'")
      .bind(1, static_cast<std::int64_t>(match.matchId))
      .run();
}

int EmbeddedTournaments::closeUnfinished() {
  // Closes every open entry, whoever played it; a match in progress would be closed too, and its
  // submit() then refused.
  if (!db_.query("UPDATE entries SET state = 'abandoned' WHERE state = 'open'").run()) return 0;
  closedUnfinished_ = db_.changes();
  return closedUnfinished_;
}

LobbyView EmbeddedTournaments::lobby() {
  LobbyView v;
  // Adds the day's row if needed, so the tournament query below finds one even before anyone has
  // played.
  const std::int64_t day = today();
  const std::string me = playerName();
  auto t = db_.query(
      "SELECT t.name, t.ends_at, (SELECT count(*) FROM entries e WHERE e.tournament_id = t.id AND e.state = 'done') "
      "FROM tournaments t WHERE t.id = ?1");
  if (t.bind(1, day).step())
    v.tournament = TournamentSummary{.name = t.text(0), .secondsLeft = t.integer(1) - clock_(), .entries = static_cast<int>(t.integer(2))};
  // One row per chef, with their best score (the first match that reached
  // it), ranked the way a server's board ranks its players.
  auto rows = db_.query(
      "SELECT player_name, score, match_id, has_run FROM ("
      " SELECT player_name, score, match_id, run IS NOT NULL AS has_run,"
      "  row_number() OVER (PARTITION BY player_name ORDER BY score DESC, match_id) AS n"
      " FROM entries WHERE tournament_id = ?1 AND state = 'done')"
      " WHERE n = 1 ORDER BY score DESC, match_id LIMIT 10");
  rows.bind(1, day);
  // An entry is the player's own by name alone: after a rename, earlier entries no longer count as
  // theirs. Match id 0 tells the lobby that there is no run to watch.
  for (int rank = 1; rows.step(); ++rank)
    v.results.push_back({.rank = rank, .name = rows.text(0), .score = static_cast<int>(rows.integer(1)), .verified = true,
                         .mine = rows.text(0) == me,
                         .matchId = rows.integer(3) != 0 ? static_cast<std::uint64_t>(rows.integer(2)) : 0});
  auto mine = db_.query(
      "SELECT max(score), (SELECT score FROM entries WHERE tournament_id = ?1 AND state = 'done' AND player_name = ?2 "
      "ORDER BY match_id DESC LIMIT 1) FROM entries WHERE tournament_id = ?1 AND state = 'done' AND player_name = ?2");
  // An aggregate query returns a row even when nothing matches, so the NULL test is what leaves
  // best and last unset for a player without a finished match today.
  if (mine.bind(1, day).bind(2, me).step() && !mine.isNull(0)) {
    v.best = static_cast<int>(mine.integer(0));
    v.last = static_cast<int>(mine.integer(1));
  }
  v.status = closedUnfinished_ > 0 ? phrase("Your unfinished match was closed without a score") : phrase("Played on this device");
  return v;
}

bool EmbeddedTournaments::requestRun(std::uint64_t matchId) {
  RunAnswer a{.matchId = matchId};
  auto q = db_.query("SELECT run FROM entries WHERE match_id = ?1 AND state = 'done' AND run IS NOT NULL");
  if (q.bind(1, static_cast<std::int64_t>(matchId)).step()) a.runFile = q.text(0);
  else a.why = phrase("This run was not kept");
  // Replaces an answer that was not yet taken. A missing run is reported through `why`, not
  // through the return value.
  runAnswer_ = std::move(a);
  return true;
}

std::optional<TournamentBackend::RunAnswer> EmbeddedTournaments::takeRunAnswer() {
  // Exchanged, not just moved out: a moved-from optional still holds a value and would be handed
  // out again next time.
  return std::exchange(runAnswer_, std::nullopt);
}

std::string EmbeddedTournaments::playerName() {
  auto q = db_.query("SELECT name FROM player WHERE id = 1");
  return q.step() ? q.text(0) : std::string();
}

bool EmbeddedTournaments::setPlayerName(const std::string& raw) {
  const auto name = cleanPlayerName(raw);
  if (!name) return false;
  // One fixed row holds the current name, and it can change at any time. Entries keep the name
  // they were begun under.
  return db_.query("INSERT INTO player (id, name) VALUES (1, ?1) ON CONFLICT (id) DO UPDATE SET name = excluded.name")
      .bind(1, *name)
      .run();
}

}  // namespace ss::tournament
