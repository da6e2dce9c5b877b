#include "server/Schema.h"

namespace ss::server {

void ensureSchema(PgConnection& c) {
  c.command("SELECT pg_advisory_lock(7315001)");
  try {
    c.command(R"sql(
CREATE TABLE IF NOT EXISTS players (
  id          BIGSERIAL PRIMARY KEY,
  name        TEXT NOT NULL,
  token_hash  BYTEA NOT NULL UNIQUE,
  created_at  TIMESTAMPTZ NOT NULL DEFAULT now()
);
CREATE TABLE IF NOT EXISTS tournaments (
  id         BIGSERIAL PRIMARY KEY,
  name       TEXT NOT NULL,
  starts_at  TIMESTAMPTZ NOT NULL,
  ends_at    TIMESTAMPTZ NOT NULL,
  CHECK (ends_at > starts_at)
);
CREATE TABLE IF NOT EXISTS matches (
  id             BIGSERIAL PRIMARY KEY,
  tournament_id  BIGINT NOT NULL REFERENCES tournaments(id),
  player_id      BIGINT NOT NULL REFERENCES players(id),
  seed           BIGINT NOT NULL,
  started_at     TIMESTAMPTZ NOT NULL DEFAULT now(),
  expires_at     TIMESTAMPTZ NOT NULL
);
CREATE TABLE IF NOT EXISTS submissions (
  match_id        BIGINT PRIMARY KEY REFERENCES matches(id),
  body_hash       BYTEA NOT NULL,
  claimed_score   INTEGER NOT NULL,
  run             TEXT NOT NULL,
  status          TEXT NOT NULL DEFAULT 'pending' CHECK (status IN ('pending', 'verified', 'rejected')),
  verified_score  INTEGER,
  reason          TEXT,
  created_at      TIMESTAMPTZ NOT NULL DEFAULT now(),
  decided_at      TIMESTAMPTZ
);
-- How often workers took the submission for a re-run (counted before each one).
-- Added only where missing: an ALTER TABLE would wait on the running workers'
-- locks and hold every other session up behind it.
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                 WHERE table_schema = current_schema() AND table_name = 'submissions' AND column_name = 'attempts') THEN
    ALTER TABLE submissions ADD COLUMN attempts INTEGER NOT NULL DEFAULT 0;
  END IF;
END $$;
CREATE TABLE IF NOT EXISTS best_scores (
  tournament_id  BIGINT NOT NULL REFERENCES tournaments(id),
  player_id      BIGINT NOT NULL REFERENCES players(id),
  score          INTEGER NOT NULL,
  match_id       BIGINT NOT NULL REFERENCES matches(id),
  achieved_at    TIMESTAMPTZ NOT NULL DEFAULT now(),
  PRIMARY KEY (tournament_id, player_id)
);
CREATE INDEX IF NOT EXISTS best_scores_rank ON best_scores (tournament_id, score DESC);
-- Names that look alike share a skeleton; each gets the next number (twin),
-- and from the second on the number shows in the name ("Snappy Bun #2").
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                 WHERE table_schema = current_schema() AND table_name = 'players' AND column_name = 'skeleton') THEN
    ALTER TABLE players ADD COLUMN skeleton TEXT, ADD COLUMN twin INTEGER;
  END IF;
END $$;
CREATE UNIQUE INDEX IF NOT EXISTS players_twins ON players (skeleton, twin);
-- The take's own order over the queue only, so a take is one index step
-- however long the backlog (the first form of this index held created_at only,
-- and each take sorted every pending row).
CREATE INDEX IF NOT EXISTS submissions_queue ON submissions (attempts, created_at) WHERE status = 'pending';
DO $$ BEGIN
  IF EXISTS (SELECT 1 FROM pg_indexes WHERE schemaname = current_schema() AND indexname = 'submissions_pending') THEN
    DROP INDEX submissions_pending;
  END IF;
END $$;
-- Run files are kept compressed with lz4 where the server was built with it:
-- PostgreSQL's own pglz spent about 2 ms of the database's CPU on each 88 KB
-- run, lz4 about a sixth of that. Changed once, on the first start that finds
-- the column on pglz (rows already stored keep their compression).
DO $$ BEGIN
  IF EXISTS (SELECT 1 FROM pg_attribute WHERE attrelid = 'submissions'::regclass AND attname = 'run'
             AND attcompression <> 'l')
     AND EXISTS (SELECT 1 FROM pg_settings WHERE name = 'default_toast_compression' AND 'lz4' = ANY(enumvals)) THEN
    ALTER TABLE submissions ALTER COLUMN run SET COMPRESSION lz4;
  END IF;
END $$;
-- Re-runs begun per submission, counted by a worker before each re-run and
-- committed at once. A table of its own: the submission's row stays locked by
-- the worker re-running it, and the count must not wait for that lock.
CREATE TABLE IF NOT EXISTS submission_takes (
  match_id  BIGINT PRIMARY KEY,
  takes     INTEGER NOT NULL
);
-- Kept as entries arrive (in the transaction that adds the entry), so the
-- list of tournaments never counts a board. board_epoch moves on whenever a
-- board's Redis copy may have missed a write: a copy made at another epoch is
-- rebuilt before it is read.
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM information_schema.columns
                 WHERE table_schema = current_schema() AND table_name = 'tournaments' AND column_name = 'entries') THEN
    ALTER TABLE tournaments ADD COLUMN entries BIGINT NOT NULL DEFAULT 0,
                            ADD COLUMN board_epoch BIGINT NOT NULL DEFAULT 0;
    UPDATE tournaments t SET entries = (SELECT count(*) FROM best_scores b WHERE b.tournament_id = t.id);
  END IF;
END $$;
)sql");
  } catch (...) {
    c.command("SELECT pg_advisory_unlock(7315001)");
    throw;
  }
  c.command("SELECT pg_advisory_unlock(7315001)");
}

const std::vector<Statement>& statements() {
  // The token is hashed by the database (sha256) so that only its digest is stored.
  static const std::vector<Statement> list = {
      // Look-alike names queue on their skeleton, so each gets a number of its own.
      {"player_name_lock", "SELECT pg_advisory_xact_lock(7315002, hashtext($1))"},
      {"player_create",
       "INSERT INTO players (name, token_hash, skeleton, twin) "
       "SELECT CASE WHEN n = 1 THEN $1 ELSE $1 || ' #' || n END, sha256(convert_to($2, 'UTF8')), $3, n "
       "FROM (SELECT coalesce(max(twin), 0) + 1 AS n FROM players WHERE skeleton = $3) AS next "
       "RETURNING id, name"},
      {"player_by_token", "SELECT id, name FROM players WHERE token_hash = sha256(convert_to($1, 'UTF8'))"},
      // The names of a board's top rows and the match of each row's best score, in one round trip.
      {"board_names",
       "SELECT p.id, p.name, b.match_id FROM players p LEFT JOIN best_scores b ON b.tournament_id = $2 "
       "AND b.player_id = p.id WHERE p.id = ANY($1::bigint[])"},
      {"tournament_create",
       "INSERT INTO tournaments (name, starts_at, ends_at) VALUES ($1, to_timestamp($2::double precision), "
       "to_timestamp($3::double precision)) RETURNING id"},
      {"tournament_list",
       "SELECT t.id, t.name, extract(epoch FROM t.starts_at)::bigint, extract(epoch FROM t.ends_at)::bigint, "
       "t.entries, "
       "extract(epoch FROM now())::bigint "
       "FROM tournaments t WHERE t.ends_at > now() ORDER BY t.ends_at LIMIT 20"},
      {"match_create",
       "INSERT INTO matches (tournament_id, player_id, seed, expires_at) "
       "SELECT $1, $2, $3, LEAST(t.ends_at, now() + make_interval(secs => $4::double precision)) "
       "FROM tournaments t WHERE t.id = $1 AND t.starts_at <= now() "
       "AND t.ends_at >= now() + make_interval(secs => $5::double precision) "
       "RETURNING id, extract(epoch FROM expires_at)::bigint"},
      // Why no match was issued: true while it is open, but too near its close for a whole match.
      {"tournament_closing", "SELECT ends_at > now() FROM tournaments WHERE id = $1 AND starts_at <= now()"},
      // The match row is locked first, here and in the worker, so the two never wait on each other in a circle.
      {"match_lock", "SELECT player_id, expires_at <= now() FROM matches WHERE id = $1 FOR UPDATE"},
      {"submission_hash_matches",
       "SELECT body_hash = sha256(convert_to($2 || E'\\n' || $3, 'UTF8')), status FROM submissions WHERE match_id = $1"},
      {"submission_insert",
       "INSERT INTO submissions (match_id, body_hash, claimed_score, run, status, reason, decided_at) "
       "VALUES ($1, sha256(convert_to($2 || E'\\n' || $3, 'UTF8')), $2::integer, $3, $4, $5, "
       "CASE WHEN $4 = 'pending' THEN NULL ELSE now() END)"},
      {"verdict",
       "SELECT m.player_id, s.status, s.claimed_score, s.verified_score, s.reason, m.expires_at <= now() "
       "FROM matches m LEFT JOIN submissions s ON s.match_id = m.id WHERE m.id = $1"},
      // The worker locks the very row its verdict updates, and re-reads its
      // status once the lock is held, so no two workers ever take one run.
      // Fresh runs go first (a run whose re-run threw has attempts raised), so
      // one that keeps breaking the re-run never holds up the others; the
      // order is the queue index's own, so a take is one index step.
      {"pending_take",
       "SELECT match_id, claimed_score, run, attempts FROM submissions WHERE status = 'pending' "
       "ORDER BY attempts, created_at LIMIT 1 FOR UPDATE SKIP LOCKED"},
      {"match_of", "SELECT seed, player_id, tournament_id FROM matches WHERE id = $1"},
      {"takes_of", "SELECT takes FROM submission_takes WHERE match_id = $1"},
      {"take_count",
       "INSERT INTO submission_takes (match_id, takes) VALUES ($1, 1) "
       "ON CONFLICT (match_id) DO UPDATE SET takes = submission_takes.takes + 1"},
      {"submission_requeue", "UPDATE submissions SET attempts = $2::integer WHERE match_id = $1 AND status = 'pending'"},
      {"submission_decide",
       "UPDATE submissions SET status = $2, verified_score = $3::integer, reason = $4, decided_at = now() "
       "WHERE match_id = $1 AND status = 'pending' RETURNING 1"},
      // A first entry counts on the tournament in the same transaction; a
      // higher score of a player already entered only raises the entry.
      {"best_enter",
       "INSERT INTO best_scores (tournament_id, player_id, score, match_id) VALUES ($1, $2, $3, $4) "
       "ON CONFLICT (tournament_id, player_id) DO NOTHING RETURNING 1"},
      {"best_raise",
       "UPDATE best_scores SET score = $3, match_id = $4, achieved_at = now() "
       "WHERE tournament_id = $1 AND player_id = $2 AND score < $3"},
      {"tournament_entry_added", "UPDATE tournaments SET entries = entries + 1 WHERE id = $1"},
      {"tournament_board", "SELECT entries, board_epoch FROM tournaments WHERE id = $1"},
      {"board_epoch_bump", "UPDATE tournaments SET board_epoch = board_epoch + 1 WHERE id = $1"},
      {"best_all", "SELECT player_id, score FROM best_scores WHERE tournament_id = $1"},
      {"best_top",
       "SELECT b.player_id, b.score, p.name, b.match_id FROM best_scores b JOIN players p ON p.id = b.player_id "
       "WHERE b.tournament_id = $1 ORDER BY b.score DESC, b.player_id DESC LIMIT $2"},
      {"best_rank",
       "SELECT b.score, (SELECT count(*) FROM best_scores o WHERE o.tournament_id = b.tournament_id AND "
       "(o.score > b.score OR (o.score = b.score AND o.player_id > b.player_id))) "
       "FROM best_scores b WHERE b.tournament_id = $1 AND b.player_id = $2"},
      // The match behind each listed player's best score: the run a lobby may watch.
      // A verified match's run, exactly as submitted, with the digest its ETag is made of.
      {"run_verified",
       "SELECT run, encode(sha256(convert_to(run, 'UTF8')), 'hex') FROM submissions WHERE match_id = $1 AND status = 'verified'"},
  };
  return list;
}

}  // namespace ss::server
