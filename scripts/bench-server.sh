#!/usr/bin/env bash
# The tournament server's load benchmark, from one command: builds the Release
# server and the benchmark's client, starts a local deployment (three APIs
# behind haproxy, sixteen workers, PostgreSQL and Redis, all on 127.0.0.1, on
# ports 15440-15445), measures it at 1k, 100k and 1M board entries, stops it,
# and prints one table. About five minutes; not part of the test suite.
#
#   scripts/bench-server.sh [--seconds 8] [--levels 1000,100000,1000000] [--workers 16] [--apis 3]
#                           [--connections 64] [--idle 10000] [--slow 200] [--port 15440]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${SS_BUILD_DIR:-$root/build/release}
if [ ! -f "$build/CMakeCache.txt" ]; then cmake --preset release -S "$root"; fi
cmake --build "$build" --target stack-serve-server ss_server_bench >&2
exec python3 "$root/bench/server/cluster_bench.py" --source "$root" --build "$build" "$@"
