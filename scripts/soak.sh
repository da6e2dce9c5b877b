#!/usr/bin/env bash
# Soak runs of the real game with the Debug (ASan + UBSan) build, in parallel
# within a core budget. Not part of the test suite: run it by hand or nightly.
#
#   scripts/soak.sh [-n RUNS] [-j JOBS] [--seed BASE] [--out DIR]
#
# Defaults: 60 runs, 4 jobs, seed 1, results under build/soak/. Builds the
# Debug preset's binary first. Prints one summary line; every failure leaves a
# reproducer in build/soak/failures/run-N/repro.sh. Exit 0 when all runs pass.
# What each run does and checks: scripts/soak.py.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target stack-serve -j"${SOAK_BUILD_JOBS:-3}" >/dev/null
exec python3 scripts/soak.py "$@"
