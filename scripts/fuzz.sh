#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each on its
# corpus for a bounded time. The corpus in the repository is only read: new
# inputs go to a scratch folder, and any crash is saved under build/fuzz/findings/.
#
#   scripts/fuzz.sh [SECONDS_EACH] [--parallel]
#
# SECONDS_EACH defaults to 30 (what .ci/run uses). --parallel runs the five
# targets at once, one core each; otherwise they run one after another.
# Prints one line per target: executions, coverage (edges and features), new
# corpus units, and the verdict.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
parallel=${2:-}
targets=(fuzz_script fuzz_options fuzz_store fuzz_runfile fuzz_font)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${FUZZ_BUILD_JOBS:-3}" >/dev/null

findings=build/fuzz/findings
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ss-fuzz-XXXXXX")
# The store target writes a file per input and SQLite syncs it: on a memory
# file system that costs nothing, on a disk it makes the target 25 times slower.
files=$scratch
if [ -d /dev/shm ] && [ -w /dev/shm ]; then files=$(mktemp -d /dev/shm/ss-fuzz-XXXXXX); fi
trap 'rm -rf "$scratch" "$files"' EXIT
mkdir -p "$findings"

run_one() {
  local t=$1 name=${1#fuzz_}
  local extra=()
  # Every refusal of the command line prints the usage.
  [ "$t" = fuzz_options ] && extra+=(-close_fd_mask=3)
  mkdir -p "$scratch/$name"
  set +e
  TMPDIR=$files "build/fuzz/tests/fuzz/$t" "$scratch/$name" "tests/fuzz/corpus/$name" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/$name-" "${extra[@]}" >"$scratch/$name.log" 2>&1
  local rc=$?
  set -e
  local execs units cov
  execs=$(grep -m1 'stat::number_of_executed_units' "$scratch/$name.log" | awk '{print $2}')
  units=$(find "$scratch/$name" -type f | wc -l)
  # libFuzzer's last status line: code edges covered and features seen.
  cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$scratch/$name.log" | tail -1)
  if [ "$rc" -eq 0 ]; then
    echo "fuzz: $name: ${execs:-?} executions in ${seconds} s, ${cov:-cov: ?}, $units new corpus units, no failure"
  else
    echo "fuzz: $name: FAILED (exit $rc) after ${execs:-?} executions; the input is in $findings/"
    tail -40 "$scratch/$name.log"
    return 1
  fi
}

status=0
if [ "$parallel" = --parallel ]; then
  pids=()
  for t in "${targets[@]}"; do run_one "$t" >"$scratch/$t.out" 2>&1 & pids+=($!); done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || status=1
    cat "$scratch/${targets[$i]}.out"
  done
else
  for t in "${targets[@]}"; do run_one "$t" || status=1; done
fi
exit $status
