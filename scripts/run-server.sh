#!/usr/bin/env bash
# Runs the tournament server locally: a PostgreSQL cluster and Redis with their
# data in build/server-data, on loopback ports, then the API and the
# verification workers, until Ctrl-C or SIGTERM (which stop all of them).
#
#   scripts/run-server.sh                      one API on http://127.0.0.1:15402, one worker
#   SS_API_PORT=8080 scripts/run-server.sh
#   SS_APIS=3 SS_WORKERS=16 scripts/run-server.sh
#                                              three APIs behind haproxy on :15402 (the APIs on
#                                              15403-15405), sixteen workers
#
# Settings (environment): SS_BUILD_DIR (build/release), SS_DATA_DIR (build/server-data),
# SS_PG_PORT (15400), SS_REDIS_PORT (15401), SS_API_PORT (15402), SS_APIS (1), SS_WORKERS (1),
# SS_API_ARGS and SS_WORKER_ARGS (more options for every API or worker, e.g. "--threads 64").
#
# Every process started here is supervised: one that ends is started again
# (after 1 s, doubling up to 30 s while it keeps ending soon after its start),
# and each restart is logged. PostgreSQL and Redis are checked every 2 s and
# started again the same way. Then play against it:
#   build/release/app/stack-serve --server http://127.0.0.1:15402
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SS_BUILD_DIR:-$root/build/release}
data=${SS_DATA_DIR:-$root/build/server-data}
pg_port=${SS_PG_PORT:-15400}
redis_port=${SS_REDIS_PORT:-15401}
api_port=${SS_API_PORT:-15402}
apis=${SS_APIS:-1}
workers=${SS_WORKERS:-1}
read -r -a api_args <<<"${SS_API_ARGS:-}"
read -r -a worker_args <<<"${SS_WORKER_ARGS:-}"
server=$build/server/stack-serve-server
cluster=$root/scripts/local-cluster.sh

log() { echo "run-server: $*" >&2; }

if ! [[ "$apis" =~ ^[1-9][0-9]?$ && "$workers" =~ ^[0-9]{1,3}$ ]]; then
  log "SS_APIS is 1 to 99 and SS_WORKERS 0 to 999"
  exit 2
fi
if [ "$apis" -gt 1 ] && ! command -v haproxy >/dev/null 2>&1; then
  log "several APIs need haproxy in front (scripts/setup.sh installs it)"
  exit 77
fi
if [ ! -x "$server" ]; then
  log "building stack-serve-server in $build"
  if [ ! -f "$build/CMakeCache.txt" ]; then cmake --preset release -S "$root"; fi
  cmake --build "$build" --target stack-serve-server
fi

mkdir -p "$data"
data=$(cd "$data" && pwd)
"$cluster" start "$data" "$pg_port" "$redis_port" >"$data/conninfo" || exit $?
SS_DATABASE_URL=$(cat "$data/conninfo")
export SS_DATABASE_URL SS_REDIS="127.0.0.1:$redis_port"

# supervise NAME COMMAND...: runs COMMAND until this script stops, starting it
# again whenever it ends. On SIGTERM it stops the command (SIGTERM, then
# SIGKILL after 10 s) and returns.
supervise() {
  local name=$1
  shift
  local child='' stopping='' delay=1 started rc
  trap 'stopping=1; if [ -n "$child" ]; then kill -TERM "$child" 2>/dev/null || true; fi' TERM INT
  while [ -z "$stopping" ]; do
    started=$SECONDS
    "$@" &
    child=$!
    rc=0
    wait "$child" || rc=$?
    if [ -n "$stopping" ]; then
      # wait returned for the trap; give the command time to end cleanly.
      for _ in $(seq 100); do kill -0 "$child" 2>/dev/null || break; sleep 0.1; done
      kill -KILL "$child" 2>/dev/null || true
      wait "$child" 2>/dev/null || true
      break
    fi
    child=''
    if [ $((SECONDS - started)) -ge 30 ]; then delay=1; fi
    if [ "$rc" -gt 128 ]; then
      log "$name ended (killed by signal $((rc - 128))); starting it again in ${delay} s"
    else
      log "$name ended (exit code $rc); starting it again in ${delay} s"
    fi
    sleep "$delay" &
    wait $! 2>/dev/null || true
    delay=$((delay * 2 > 30 ? 30 : delay * 2))
  done
}

# PostgreSQL and Redis run as daemons of their own: checked every 2 s and
# started again (the start skips whichever still answers) when one is gone.
watch_cluster() {
  local delay=1
  trap 'exit 0' TERM INT
  while true; do
    sleep 2 &
    wait $! 2>/dev/null || true
    if "$cluster" running "$data" "$redis_port"; then
      delay=1
      continue
    fi
    log "PostgreSQL or Redis is down; starting it again"
    if ! "$cluster" start "$data" "$pg_port" "$redis_port" >/dev/null; then
      log "PostgreSQL or Redis did not start; trying again in ${delay} s"
      sleep "$delay" &
      wait $! 2>/dev/null || true
      delay=$((delay * 2 > 30 ? 30 : delay * 2))
    fi
  done
}

pids=()
stopped=''
stop() {
  [ -n "$stopped" ] && return
  stopped=1
  trap '' INT TERM
  for pid in "${pids[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  "$cluster" stop "$data"
  log "stopped"
}
trap stop EXIT
trap 'exit 0' INT TERM

if [ ! -f "$data/tournament-created" ]; then
  "$server" create-tournament --name "Daily Rush" --hours 24 >"$data/tournament-created"
  log "created tournament $(cat "$data/tournament-created") (\"Daily Rush\", 24 hours)"
fi

watch_cluster &
pids+=($!)
if [ "$apis" -eq 1 ]; then
  supervise api "$server" api --port "$api_port" ${api_args[@]+"${api_args[@]}"} &
  pids+=($!)
else
  # haproxy spreads the requests over the APIs and keeps its connections to
  # them alive; it holds the clients' connections itself.
  {
    echo "global"
    echo "  maxconn 8000"
    echo "defaults"
    echo "  mode http"
    echo "  option http-keep-alive"
    echo "  option forwardfor"
    echo "  timeout connect 2s"
    echo "  timeout http-request 10s"
    echo "  timeout http-keep-alive 30s"
    echo "  timeout client 60s"
    echo "  timeout server 60s"
    echo "frontend tournament"
    echo "  bind 127.0.0.1:$api_port"
    echo "  default_backend apis"
    echo "backend apis"
    echo "  balance leastconn"
    echo "  http-reuse always"
    echo "  option httpchk GET /healthz"
    for i in $(seq "$apis"); do
      echo "  server api$i 127.0.0.1:$((api_port + i)) check inter 1s fall 2 rise 1"
    done
  } >"$data/haproxy.cfg"
  supervise haproxy haproxy -db -f "$data/haproxy.cfg" &
  pids+=($!)
  # Behind haproxy every connection comes from it: the client is the last
  # address of X-Forwarded-For, and haproxy caps the connections.
  for i in $(seq "$apis"); do
    supervise "api-$i" "$server" api --port "$((api_port + i))" --forwarded-for --connections-per-address 0 \
      ${api_args[@]+"${api_args[@]}"} &
    pids+=($!)
  done
fi
# A worker taken down by a run is started again; the run's attempts are
# counted, so it is rejected after a few.
for i in $(seq "$workers"); do
  supervise "worker-$i" "$server" worker ${worker_args[@]+"${worker_args[@]}"} &
  pids+=($!)
done
if [ "$apis" -eq 1 ]; then
  log "API on http://127.0.0.1:$api_port, $workers worker(s); Ctrl-C stops everything"
else
  log "haproxy on http://127.0.0.1:$api_port in front of $apis APIs (ports $((api_port + 1))-$((api_port + apis))), $workers worker(s); Ctrl-C stops everything"
fi
# `wait -n` returns when a signal arrives (the trap then stops everything) or
# when a supervisor itself was killed from outside.
while true; do
  wait -n || true
  for pid in "${pids[@]}"; do
    if ! kill -0 "$pid" 2>/dev/null; then
      log "a supervisor (pid $pid) was killed; stopping everything"
      exit 1
    fi
  done
done
