#!/usr/bin/env bash
# The browser build's benchmark, in one run: sizes (raw, gzip, brotli) of what
# the page loads; the first drawn frame on an emulated phone with a 4x slower
# CPU, cold and on a reload; a reload on slow 4G; the tab's memory after a
# match and a pause. Build first: cmake --preset web && cmake --build --preset web.
#   scripts/bench-web.sh [--runs N] [--baseline OLD_SITE_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/web/site/stack-serve.html ] || { echo "bench-web: no browser build in build/web (its site, build/web/site)" >&2; exit 1; }
if [ ! -f web/node_modules/.package-lock.json ]; then (cd web && npm ci --no-audit --no-fund); fi
exec node web/bench/load.mjs "$@"
