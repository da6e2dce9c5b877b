#!/usr/bin/env bash
# Kill soak of the real game (Debug build, ASan + UBSan): runs killed at every
# store write of each kind of event and at random delays, every store then
# checked for consistency. Not part of the test suite: run it by hand.
#
#   scripts/kill-soak.sh [-n KILLS] [-j JOBS] [--seed BASE] [--out DIR]
#
# Defaults: 2000 runs, 4 jobs. Needs strace. What each run does and checks:
# scripts/kill-soak.py.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target stack-serve -j"${SOAK_BUILD_JOBS:-3}" >/dev/null
exec python3 scripts/kill-soak.py "$@"
