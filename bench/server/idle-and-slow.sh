#!/usr/bin/env bash
# Normal requests' median and p99 while the tournament API holds 10,000 idle and
# 200 slow connections (bench/server/IdleAndSlowClients.cpp), on a Release build:
#
#   cmake --build --preset release --target ss_idle_and_slow
#   bench/server/idle-and-slow.sh [--idle N] [--slow M] [--clients C] [--seconds S]
#
# Both the load and the API need a descriptor per connection: the open-file
# limit is raised to the hard limit first (the API inherits it).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=${SS_BUILD_DIR:-$root/build/release}/bench/server/ss_idle_and_slow
if [ ! -x "$exe" ]; then
  echo "idle-and-slow: build it first: cmake --build --preset release --target ss_idle_and_slow" >&2
  exit 1
fi
ulimit -n "$(ulimit -Hn)"
exec "$exe" "$@"
