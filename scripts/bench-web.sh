#!/usr/bin/env bash
# The browser build's benchmark: sizes (raw, gzip, brotli) of what the page
# loads, and the time from navigation to the first drawn frame in headless
# Chromium. Build first: cmake --preset web && cmake --build --preset web.
#   scripts/bench-web.sh [--runs N]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/stack-serve.wasm ] || { echo "bench-web: no browser build in build/web" >&2; exit 1; }
if [ ! -f web/node_modules/.package-lock.json ]; then (cd web && npm ci --no-audit --no-fund); fi
exec node web/bench/load.mjs "$@"
