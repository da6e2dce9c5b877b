#!/usr/bin/env bash
# The browser tests: the browser build (build/web, from the web preset) in
# Debian's Chromium, compared with the native build. Skipped, with a note,
# when there is no browser build, so the README's test command works on a
# checkout that never built one.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/site/stack-serve.html ] || [ ! -f build/web/stack-serve.wasm ]; then
  echo "test-web: no browser build in build/web (cmake --preset web && cmake --build --preset web); browser tests skipped"
  exit 0
fi
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "test-web: needs $tool (run scripts/setup.sh)" >&2; exit 1; }
done
cd web
# The lockfile pins the test runner's packages; install them when they are
# missing or older than it.
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
exec node --test tests/game.test.mjs
