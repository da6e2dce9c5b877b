#!/usr/bin/env bash
# A throw-away PostgreSQL cluster and Redis on loopback ports, with their data
# in one folder, for the tournament server's local runs and tests.
#
#   scripts/local-cluster.sh start DIR PG_PORT REDIS_PORT   prints the database's connection string
#   scripts/local-cluster.sh running DIR REDIS_PORT         exit code 0 when both answer
#   scripts/local-cluster.sh stop DIR
#
# Start skips whichever of the two already runs, so it also brings back one
# that was killed. Both are set up for tests and benchmarks, not for keeping
# data: PostgreSQL runs with fsync=off (a crash of the machine can corrupt the
# cluster) and Redis saves nothing (no snapshots, no append-only file); the
# README's "Running it for real" gives the settings for real use.
# SS_PG_OPTIONS adds PostgreSQL settings ("-c name=value ...").
#
# PostgreSQL refuses to run as root: started by root (CI), it runs as the
# unprivileged user "nobody". Exit code 77 means PostgreSQL or Redis is not
# installed (scripts/setup.sh installs them).
set -euo pipefail

cmd=${1:?start or stop}
dir=${2:?data folder}
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)

pgbin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
if [ -z "$pgbin" ] || [ ! -x "$pgbin/initdb" ] || ! command -v redis-server >/dev/null 2>&1; then
  echo "local-cluster: PostgreSQL or Redis is not installed (scripts/setup.sh installs them)" >&2
  exit 77
fi

as_db_user() {
  if [ "$(id -u)" -eq 0 ]; then
    setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$dir" "$@"
  else
    "$@"
  fi
}

case "$cmd" in
  start)
    pg_port=${3:?PostgreSQL port}
    redis_port=${4:?Redis port}
    pgdata="$dir/pg"
    if [ "$(id -u)" -eq 0 ]; then
      chown nobody:nogroup "$dir"
      if ! as_db_user test -w "$dir"; then
        echo "local-cluster: the user 'nobody' cannot reach $dir (a parent folder is closed to it)" >&2
        exit 1
      fi
    fi
    if [ ! -f "$pgdata/PG_VERSION" ]; then
      rm -rf "$pgdata"
      as_db_user "$pgbin/initdb" -D "$pgdata" -U ss --auth=trust --no-sync -E UTF8 >"$dir/initdb.log" 2>&1 ||
        { cat "$dir/initdb.log" >&2; exit 1; }
    fi
    if ! as_db_user "$pgbin/pg_ctl" -D "$pgdata" status >/dev/null 2>&1; then
      as_db_user "$pgbin/pg_ctl" -D "$pgdata" -l "$dir/postgres.log" -w \
        -o "-k $pgdata -c listen_addresses=127.0.0.1 -p $pg_port -c fsync=off -c max_connections=300 ${SS_PG_OPTIONS:-}" \
        start >/dev/null || { tail -n 20 "$dir/postgres.log" >&2; exit 1; }
    fi
    if ! redis-cli -p "$redis_port" ping >/dev/null 2>&1; then
      redis-server --port "$redis_port" --bind 127.0.0.1 --save "" --appendonly no --daemonize yes \
        --pidfile "$dir/redis.pid" --logfile "$dir/redis.log" --dir "$dir" >/dev/null
    fi
    for _ in $(seq 50); do
      redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break
      sleep 0.1
    done
    echo "host=127.0.0.1 port=$pg_port user=ss dbname=postgres"
    ;;
  running)
    redis_port=${3:?Redis port}
    as_db_user "$pgbin/pg_ctl" -D "$dir/pg" status >/dev/null 2>&1 && redis-cli -p "$redis_port" ping >/dev/null 2>&1
    ;;
  stop)
    if [ -f "$dir/pg/postmaster.pid" ]; then
      as_db_user "$pgbin/pg_ctl" -D "$dir/pg" -m fast -w stop >/dev/null 2>&1 || true
    fi
    if [ -f "$dir/redis.pid" ]; then
      kill "$(cat "$dir/redis.pid")" 2>/dev/null || true
      rm -f "$dir/redis.pid"
    fi
    ;;
  *)
    echo "usage: $0 start DIR PG_PORT REDIS_PORT | running DIR REDIS_PORT | stop DIR" >&2
    exit 2
    ;;
esac
