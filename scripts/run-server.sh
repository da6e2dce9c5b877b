#!/usr/bin/env bash
# Runs the tournament server locally: a PostgreSQL cluster and Redis with their
# data in build/server-data, on loopback ports, then the API and one
# verification worker, until Ctrl-C (which stops all of them).
#
#   scripts/run-server.sh                 API on http://127.0.0.1:15402
#   SS_API_PORT=8080 scripts/run-server.sh
#
# Then play against it: build/release/app/stack-serve --server http://127.0.0.1:15402
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SS_BUILD_DIR:-$root/build/release}
data=${SS_DATA_DIR:-$root/build/server-data}
pg_port=${SS_PG_PORT:-15400}
redis_port=${SS_REDIS_PORT:-15401}
api_port=${SS_API_PORT:-15402}
server=$build/server/stack-serve-server

if [ ! -x "$server" ]; then
  echo "run-server: building stack-serve-server in $build"
  if [ ! -f "$build/CMakeCache.txt" ]; then cmake --preset release -S "$root"; fi
  cmake --build "$build" --target stack-serve-server
fi

"$root/scripts/local-cluster.sh" start "$data" "$pg_port" "$redis_port" >"$data.conninfo" || exit $?
SS_DATABASE_URL=$(cat "$data.conninfo")
export SS_DATABASE_URL SS_REDIS="127.0.0.1:$redis_port"

pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  "$root/scripts/local-cluster.sh" stop "$data"
  echo "run-server: stopped"
}
trap stop EXIT
trap 'exit 0' INT TERM

if [ ! -f "$data/tournament-created" ]; then
  "$server" create-tournament --name "Daily Rush" --hours 24 >"$data/tournament-created"
  echo "run-server: created tournament $(cat "$data/tournament-created") (\"Daily Rush\", 24 hours)"
fi
"$server" api --port "$api_port" &
pids+=($!)
# A worker taken down by a run is started again, as a service manager would;
# the run's attempts are counted, so it is rejected after a few.
(
  worker=
  trap '[ -n "$worker" ] && kill "$worker" 2>/dev/null; exit 0' TERM INT
  while true; do
    "$server" worker &
    worker=$!
    rc=0
    wait "$worker" || rc=$?
    [ "$rc" -eq 0 ] && exit 0
    echo "run-server: the worker ended ($rc); starting it again" >&2
    sleep 1
  done
) &
pids+=($!)
echo "run-server: API on http://127.0.0.1:$api_port, one worker; Ctrl-C stops everything"
wait
