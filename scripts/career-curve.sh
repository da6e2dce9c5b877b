#!/bin/sh
# Measures the career curve: the autoplayer plays every level (started through
# the --set-* keys the career map writes) on three seeds, and each run prints
# whether it won and with how many seconds left. Needs a Release build:
#   cmake --preset release && cmake --build --preset release && scripts/career-curve.sh
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build/release}
exec cmake -DGAME="$build/app/stack-serve" -DKEYS="$build/app/career-keys" \
  -DFIRST="${FIRST:-1}" -DLAST="${LAST:-24}" -DSEEDS="${SEEDS:-1;2;3}" -DWORK="${WORK:-/tmp/career-curve}" \
  -P "$root/scripts/CareerCurve.cmake"
