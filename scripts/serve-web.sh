#!/usr/bin/env bash
# Serves the browser build's site (build/web/site, from `cmake --preset web &&
# cmake --build --preset web`) on the loopback address, for local play, as it
# is meant to be hosted: precompressed brotli and gzip, strong ETags, a year's
# cache for content-named files (see the README's hosting notes):
#   scripts/serve-web.sh [PORT]      then open http://127.0.0.1:PORT/stack-serve.html
# PORT defaults to 8080 (or $PORT).
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-${PORT:-8080}}"
if [ ! -f build/web/site/stack-serve.html ] || [ ! -f build/web/site/sw.js ]; then
  echo "serve-web: no browser build in build/web; run: cmake --preset web && cmake --build --preset web" >&2
  exit 1
fi
command -v node >/dev/null || { echo "serve-web: needs Node.js (run scripts/setup.sh)" >&2; exit 1; }
exec node web/serve.mjs build/web/site "$port"
