#!/usr/bin/env bash
# Serves the browser build (build/web/, from `cmake --preset web && cmake
# --build --preset web`) on the loopback address, for local play:
#   scripts/serve-web.sh [PORT]      then open http://127.0.0.1:PORT/stack-serve.html
# PORT defaults to 8080 (or $PORT).
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-${PORT:-8080}}"
if [ ! -f build/web/stack-serve.html ] || [ ! -f build/web/stack-serve.wasm ]; then
  echo "serve-web: no browser build in build/web; run: cmake --preset web && cmake --build --preset web" >&2
  exit 1
fi
command -v node >/dev/null || { echo "serve-web: needs Node.js (run scripts/setup.sh)" >&2; exit 1; }
exec node web/serve.mjs build/web "$port"
