/*
 * Answers tournament requests by checking the input, borrowing a pooled connection, running
 * prepared statements and shaping their rows into JSON or a raw run file. Ids and bodies are
 * checked before a connection is borrowed, so malformed requests cost the database nothing. Where
 * a player is needed, authenticate() turns the token into a player id, and matches are then
 * compared with that id. startMatch() hands out a match and its seed, submit() stores the claimed
 * score and run as pending or rejected, and verdict() reports what became of them. Once a run is
 * verified, matchRun() serves it to callers without a token.
 */
#include "server/TournamentApi.h"

#include <sys/random.h>

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <random>

#include "replay/RunCheck.h"
#include "server/Names.h"
#include "server/JsonBody.h"

namespace ss::server {

using nlohmann::json;

namespace {

Answer error(int status, const std::string& why) { return {status, json{{"error", why}}}; }

std::optional<json> parseBody(const std::string& body) { return jsonObject(body); }

// Constant-time comparison, so the admin key cannot be guessed byte by byte.
bool sameSecret(const std::string& given, const std::string& key) {
  // An empty key matches nothing, not even an empty guess. Equal lengths also keep given[i] in
  // range in the loop below.
  if (key.empty() || given.size() != key.size()) return false;
  unsigned char diff = 0;
  // Differing bits pile up in diff and the loop has no early exit, so its length does not depend
  // on where the first wrong byte stands.
  for (std::size_t i = 0; i < key.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ key[i]);
  return diff == 0;
}

// The shift clears the top bit, leaving 0 to 2^63 - 1. The seed therefore has the same value as a
// signed database integer, as decimal text and as the unsigned number a run file is compared with.
std::uint64_t randomSeed() {
  std::uint64_t v = 0;
  // A call interrupted by a signal returns -1 and is repeated; v counts only once all eight bytes
  // were filled in one call.
  while (getrandom(&v, sizeof v, 0) != static_cast<ssize_t>(sizeof v)) {
  }
  return v >> 1;  // PostgreSQL's BIGINT is signed
}

}  // namespace

std::string newToken() {
  unsigned char bytes[32];
  std::size_t got = 0;
  while (got < sizeof bytes) {
    const ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    // A short read keeps what it got and the next call fills the rest; a failed call adds nothing
    // and is tried again.
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char b : bytes) {
    // High half first: byte 0xAF becomes "af". 32 bytes thus give 64 characters, the length
    // authenticate() insists on; change both together.
    out += hex[b >> 4];
    out += hex[b & 15];
  }
  return out;
}

// Keeps only the text. The skeleton, which createPlayer() passes to its statements, is dropped for
// tournaments.
std::optional<std::string> cleanName(const std::string& raw) {
  const auto name = cleanDisplayName(raw, kTournamentNameColumns);
  if (!name) return std::nullopt;
  return name->text;
}

std::optional<long long> parseId(const std::string& text) {
  long long v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be the number: "12a" stops early at 'a', "" and " 12" do not parse, and a
  // value too large for long long sets ec. "0" and "-5" parse but are refused as not positive,
  // while "007" is taken as 7.
  if (ec != std::errc() || p != text.data() + text.size() || v <= 0) return std::nullopt;
  return v;
}

TournamentApi::TournamentApi(const Settings& settings, PgPool& db, Leaderboards& boards)
    : settings_(settings), db_(db), boards_(boards) {}

std::optional<TournamentApi::Player> TournamentApi::authenticate(PgConnection& c, const std::string& token) {
  // Text of another length cannot have come from newToken(), so it is turned away without a query.
  if (token.size() != 64) return std::nullopt;
  const PgResult r = c.run("player_by_token", {token});
  if (r.rows() != 1) return std::nullopt;
  return Player{r.integer(0, 0), r.text(0, 1)};
}

Answer TournamentApi::createPlayer(const std::string& body) {
  const auto j = parseBody(body);
  if (!j || !j->contains("name") || !(*j)["name"].is_string()) return error(400, "expected {\"name\": \"...\"}");
  const auto name = cleanDisplayName((*j)["name"].get<std::string>(), kPlayerNameColumns);
  if (!name) return error(422, "a name is UTF-8 text with something visible in it");
  auto c = db_.borrow();
  const std::string token = newToken();
  Transaction tx(*c);
  // Runs before the insert and in the same transaction, keyed by the skeleton and not by the name
  // as shown. Keep both statements between the Transaction and its commit.
  c->run("player_name_lock", {name->skeleton});
  const PgResult r = c->run("player_create", {name->text, token, name->skeleton});
  tx.commit();
  // The token is shown to its owner once, in this answer, and stored only as a digest.
  return {201, json{{"player_id", r.integer(0, 0)}, {"name", r.text(0, 1)}, {"token", token}}};
}

Answer TournamentApi::createTournament(const std::string& adminKey, const std::string& body) {
  if (settings_.adminKey.empty()) return error(403, "creating tournaments is switched off on this server");
  if (!sameSecret(adminKey, settings_.adminKey)) return error(403, "wrong admin key");
  const auto j = parseBody(body);
  if (!j || !(*j)["name"].is_string() || !(*j)["starts_at"].is_number() || !(*j)["ends_at"].is_number())
    return error(400, "expected {\"name\", \"starts_at\", \"ends_at\"} (seconds since 1970)");
  const auto name = cleanName((*j)["name"].get<std::string>());
  const double from = (*j)["starts_at"].get<double>(), to = (*j)["ends_at"].get<double>();
  // Written as !(to > from) so that equal times are refused too: a tournament has to last some
  // time. With the other two bounds, 0 <= from < to <= 1e11 holds for whatever is stored.
  if (!name || !(to > from) || from < 0 || to > 1e11) return error(422, "bad name or times");
  auto c = db_.borrow();
  const PgResult r = c->run("tournament_create", {*name, std::to_string(from), std::to_string(to)});
  return {201, json{{"tournament_id", r.integer(0, 0)}}};
}

Answer TournamentApi::listTournaments() {
  auto c = db_.borrow();
  const PgResult r = c->run("tournament_list");
  // Made an array explicitly, since a default json is null: with no tournaments the answer still
  // holds [].
  json list = json::array();
  for (int i = 0; i < r.rows(); ++i)
    list.push_back({{"id", r.integer(i, 0)},
                    {"name", r.text(i, 1)},
                    {"starts_at", r.integer(i, 2)},
                    {"ends_at", r.integer(i, 3)},
                    {"entries", r.integer(i, 4)},
                    {"now", r.integer(i, 5)}});
  return {200, json{{"tournaments", list}}};
}

Answer TournamentApi::startMatch(const std::string& token, const std::string& tournamentId) {
  const auto tid = parseId(tournamentId);
  if (!tid) return error(404, "no such tournament");
  auto c = db_.borrow();
  const auto player = authenticate(*c, token);
  if (!player) return error(401, "a player token is needed");
  const std::uint64_t seed = randomSeed();
  // The statement itself decides whether a match may start, given both time limits in seconds; no
  // row back means it was refused.
  const PgResult r = c->run("match_create", {std::to_string(*tid), std::to_string(player->id), std::to_string(seed),
                                             std::to_string(settings_.matchSeconds),
                                             std::to_string(settings_.matchPlaySeconds)});
  if (r.rows() != 1) {
    // Asked only after a refusal, to tell a tournament too near its end (409) from one that is
    // unknown or not open (404).
    const PgResult t = c->run("tournament_closing", {std::to_string(*tid)});
    if (t.rows() == 1 && t.boolean(0, 0))
      return error(409, "the tournament closes before a match could be finished");
    return error(404, "no such tournament open now");
  }
  // The seed travels as a string because it may exceed 2^53, beyond which clients that keep JSON
  // numbers as doubles would round it and play another match.
  return {201, json{{"match_id", r.integer(0, 0)}, {"seed", std::to_string(seed)}, {"expires_at", r.integer(0, 1)}}};
}

Answer TournamentApi::submit(const std::string& token, const std::string& matchId, const std::string& body) {
  const auto mid = parseId(matchId);
  if (!mid) return error(404, "no such match");
  const auto j = parseBody(body);
  if (!j || !(*j)["score"].is_number_integer() || !(*j)["run"].is_string())
    return error(400, "expected {\"score\": N, \"run\": \"...\"}");
  const long long score = (*j)["score"].get<long long>();
  const std::string run = (*j)["run"].get<std::string>();
  // The verifier handles scores as int, so a claim has to fit 32 bits before it is stored.
  // 3000000000 ends here with 422, while 25000 goes on and, with the default maxScore of 20000, is
  // stored as rejected.
  if (score < INT32_MIN || score > INT32_MAX) return error(422, "the score is out of range");
  const std::string scoreText = std::to_string(score);

  auto c = db_.borrow();
  const auto player = authenticate(*c, token);
  if (!player) return error(401, "a player token is needed");
  Transaction tx(*c);
  const PgResult m = c->run("match_lock", {std::to_string(*mid)});
  // Another player's match is answered as if it did not exist.
  if (m.rows() != 1 || m.integer(0, 0) != player->id) return error(404, "no such match");
  // Looked up before the expiry check on purpose: a client that lost the first answer can send the
  // same score and run again, even after the match expired, and gets the current status with 200.
  // A different score or run gets 409.
  const PgResult prior = c->run("submission_hash_matches", {std::to_string(*mid), scoreText, run});
  if (prior.rows() == 1) {
    if (!prior.boolean(0, 0)) return error(409, "this match already has another submission");
    return {200, json{{"match_id", *mid}, {"status", prior.text(0, 1)}}};
  }
  if (m.boolean(0, 1)) return error(410, "the match has expired");
  // Range checks before any replay: an impossible claim is decided at once.
  std::string status = "pending", reason;
  if (score < 0 || score > settings_.maxScore) {
    status = "rejected";
    reason = "impossible score";
  } else if (run.size() > replay::kMaxRunFileBytes) {
    status = "rejected";
    reason = "run file too large";
  }
  // A rejected claim is stored as well and answered 201, so it uses up the match: a different
  // submission afterwards meets the 409 above. The reason is NULL unless the claim was rejected
  // here.
  c->run("submission_insert", {std::to_string(*mid), scoreText, run, status,
                               reason.empty() ? std::nullopt : std::optional<std::string>(reason)});
  tx.commit();
  return {201, json{{"match_id", *mid}, {"status", status}}};
}

Answer TournamentApi::verdict(const std::string& token, const std::string& matchId) {
  const auto mid = parseId(matchId);
  if (!mid) return error(404, "no such match");
  auto c = db_.borrow();
  const auto player = authenticate(*c, token);
  if (!player) return error(401, "a player token is needed");
  const PgResult r = c->run("verdict", {std::to_string(*mid)});
  if (r.rows() != 1 || r.integer(0, 0) != player->id) return error(404, "no such match");
  json out{{"match_id", *mid}};
  // A null status means nothing was submitted yet, and only then does the expiry flag matter. Once
  // there is a submission, its status is reported however late it is.
  if (r.null(0, 1)) {
    out["status"] = r.boolean(0, 5) ? "expired" : "open";
  } else {
    out["status"] = r.text(0, 1);
    out["claimed_score"] = r.integer(0, 2);
    // Score and reason appear only when set: a verified run has a score and no reason, one the
    // verifier rejected has a reason and no score, and a pending one has neither.
    if (!r.null(0, 3)) out["verified_score"] = r.integer(0, 3);
    if (!r.null(0, 4)) out["reason"] = r.text(0, 4);
  }
  return {200, out};
}

Answer TournamentApi::leaderboard(const std::string& token, const std::string& tournamentId, const std::string& limit) {
  const auto tid = parseId(tournamentId);
  if (!tid) return error(404, "no such tournament");
  int count = 10;
  if (!limit.empty()) {
    // parseId() already refuses 0, signs and trailing text, so only the upper bound is left to
    // check, and the cast to int below cannot overflow.
    const auto n = parseId(limit);
    if (!n || *n > 100) return error(400, "limit is 1 to 100");
    count = static_cast<int>(*n);
  }
  auto c = db_.borrow();
  std::optional<std::int64_t> me;
  // The token is optional here: without one the board is read for nobody in particular. A token
  // that is given but unknown gets 401 and is not treated as absent.
  if (!token.empty()) {
    const auto player = authenticate(*c, token);
    if (!player) return error(401, "unknown player token");
    me = player->id;
  }
  const auto board = boards_.read(*c, *tid, count, me);
  if (!board) return error(404, "no such tournament");
  const Board& b = *board;
  json top = json::array();
  for (const BoardRow& row : b.top) {
    json r{{"rank", row.rank}, {"name", row.name}, {"score", row.score}};
    // Each row names the match of that best score, whose run can be watched.
    if (row.matchId) r["match_id"] = *row.matchId;
    top.push_back(std::move(r));
  }
  json out{{"tournament_id", *tid}, {"top", top}, {"entries", b.entries}};
  // The key is present even when the board has no place for the caller; it is then null.
  out["me"] = b.me ? json{{"rank", b.me->rank}, {"score", b.me->score}} : json(nullptr);
  return {200, out};
}

namespace {

// Whether an Accept-Encoding header takes gzip (and does not refuse it with q=0).
bool takesGzip(const std::string& accept) {
  std::size_t at = 0;
  while (at < accept.size()) {
    std::size_t end = accept.find(',', at);
    if (end == std::string::npos) end = accept.size();
    std::string item = accept.substr(at, end - at);
    at = end + 1;
    item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
    const std::size_t semi = item.find(';');
    const std::string coding = item.substr(0, semi);
    // The first item naming gzip or * decides. "br, gzip;q=0.5" skips br and gives true;
    // "gzip;q=0" gives false.
    if (coding != "gzip" && coding != "*") continue;
    const std::string params = semi == std::string::npos ? "" : item.substr(semi + 1);
    if (params == "q=0" || params == "q=0.0" || params == "q=0.00" || params == "q=0.000") return false;
    return true;
  }
  return false;
}

std::optional<std::string> gzipped(const std::string& text) {
  z_stream z{};
  // 15 is the largest window, and the added 16 makes zlib write a gzip header and trailer in place
  // of its own format, as Content-Encoding: gzip requires.
  if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return std::nullopt;
  // deflateBound() needs the initialised stream. Room for the worst case lets the single Z_FINISH
  // call below reach Z_STREAM_END without a loop.
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  // Comes before the check of rc so that zlib's memory is freed on failure too.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return std::nullopt;
  return out;
}

}  // namespace

RawAnswer TournamentApi::matchRun(const std::string& matchId, const std::string& ifNoneMatch, const std::string& acceptEncoding) {
  const auto mid = parseId(matchId);
  RawAnswer notFound{.status = 404, .body = json{{"error", "no verified run for this match"}}.dump(),
                     .contentType = "application/json", .headers = {}};
  if (!mid) return notFound;
  auto c = db_.borrow();
  const PgResult r = c->run("run_verified", {std::to_string(*mid)});
  if (r.rows() != 1) return notFound;
  const bool gzip = takesGzip(acceptEncoding);
  // The gzipped and plain forms differ in their bytes, so a strong ETag has to differ too: "abc"
  // becomes "abc-gzip". The choice of coding must therefore come before the comparison with
  // If-None-Match.
  const std::string etag = "\"" + r.text(0, 1) + (gzip ? "-gzip" : "") + "\"";
  RawAnswer a;
  a.headers = {{"ETag", etag}, {"Cache-Control", "public, max-age=31536000, immutable"}, {"Vary", "Accept-Encoding"}};
  // Reached only for a verified run, so "*" matches as well. Returning here skips copying and
  // compressing the body, yet still sends the caching headers.
  if (ifNoneMatch == etag || ifNoneMatch == "*") {
    a.status = 304;
    return a;
  }
  a.body = r.text(0, 0);
  if (gzip) {
    if (auto packed = gzipped(a.body)) {
      a.body = std::move(*packed);
      a.headers.emplace_back("Content-Encoding", "gzip");
    } else {
      // Relies on ETag being the first entry of a.headers. The plain body must not go out under
      // the tag of the gzipped one.
      a.headers[0].second = "\"" + r.text(0, 1) + "\"";  // sent as it is after all
    }
  }
  return a;
}

}  // namespace ss::server
