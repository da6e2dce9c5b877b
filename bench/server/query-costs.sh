#!/usr/bin/env bash
# What the two queries every worker and every lobby run cost at scale: a
# worker's take from a backlog of pending runs, and the tournament list with a
# tournament of many entries. Starts a throw-away PostgreSQL and Redis
# (scripts/local-cluster.sh), lets the server create its schema, fills it with
# generate_series, and prints each query's plan, time and pages read as
# PostgreSQL measures them (EXPLAIN ANALYZE, BUFFERS), after a warm-up run.
#
#   bench/server/query-costs.sh [PENDING [ENTRIES]]     defaults: 52000 1000000
#
# SS_BUILD_DIR (default build/release) holds stack-serve-server; ports 15480-15481.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
server=${SS_BUILD_DIR:-$root/build/release}/server/stack-serve-server
pending=${1:-52000}
entries=${2:-1000000}
dir=$root/build/query-costs
if [ ! -x "$server" ]; then
  echo "query-costs: build it first: cmake --build --preset release --target stack-serve-server" >&2
  exit 1
fi
"$root/scripts/local-cluster.sh" stop "$dir" 2>/dev/null || true
rm -rf "$dir"
conninfo=$("$root/scripts/local-cluster.sh" start "$dir" 15480 15481)
trap '"$root/scripts/local-cluster.sh" stop "$dir"' EXIT
psql=$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n 1)/psql
q() { "$psql" "$conninfo" -X -q -v ON_ERROR_STOP=1 "$@"; }

SS_DATABASE_URL=$conninfo SS_REDIS=127.0.0.1:15481 "$server" create-tournament --name "Big Rush" --hours 24 >/dev/null
echo "query-costs: $entries entries, $pending pending runs"
q <<SQL
INSERT INTO players (name, token_hash) SELECT 'Cook ' || g, sha256(convert_to('t' || g, 'UTF8'))
  FROM generate_series(1, $entries) g;
INSERT INTO matches (tournament_id, player_id, seed, expires_at)
  SELECT 1, id, id, now() + interval '1 hour' FROM players;
INSERT INTO best_scores (tournament_id, player_id, score, match_id)
  SELECT 1, player_id, id % 5000, id FROM matches;
UPDATE tournaments SET entries = $entries WHERE id = 1;
INSERT INTO submissions (match_id, body_hash, claimed_score, run, attempts)
  SELECT id, sha256(convert_to(id::text, 'UTF8')), 100, 'x', (id % 3)::int FROM matches ORDER BY id LIMIT $pending;
VACUUM ANALYZE;
SQL
# The statements as server/Schema.cpp has them (pending_take, tournament_list).
take="SELECT match_id, claimed_score, run, attempts FROM submissions WHERE status = 'pending'
      ORDER BY attempts, created_at LIMIT 1 FOR UPDATE SKIP LOCKED"
list="SELECT t.id, t.name, extract(epoch FROM t.starts_at)::bigint, extract(epoch FROM t.ends_at)::bigint,
      t.entries, extract(epoch FROM now())::bigint FROM tournaments t WHERE t.ends_at > now() ORDER BY t.ends_at LIMIT 20"
for what in take list; do
  sql=${!what}
  q -c "BEGIN; $sql; ROLLBACK;" >/dev/null
  echo "--- $what"
  q -c "BEGIN; EXPLAIN (ANALYZE, BUFFERS, COSTS OFF) $sql; ROLLBACK;" | grep -v '^BEGIN\|^ROLLBACK'
done
