#!/usr/bin/env bash
# Installs every Debian 12 package that building, running and testing the game
# needs. Safe to run again: packages already present are skipped. Run it as
# root, or as a user who may use sudo.
set -euo pipefail

PACKAGES=(
  # build tools
  cmake ninja-build g++ pkg-config
  # libraries the game links
  libsdl2-dev libstb-dev libsqlite3-dev nlohmann-json3-dev libcli11-dev libfmt-dev
  # the text catalogues: xgettext, msgmerge and msgfmt (extract, merge, check and compile)
  gettext
  # the font every label is drawn with
  fonts-dejavu-core
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the recorded-dump comparison and the include-layer check
  python3
  # the fuzz targets (clang's libFuzzer and its sanitizer runtimes)
  clang libclang-rt-14-dev
  # window tests: a virtual display, synthetic clicks and keys, image tools
  xvfb xdotool imagemagick
  # the browser build: emscripten, and what scripts/web-deps.sh needs to build
  # SDL2 and SQLite from Debian's source packages (dpkg-source, tclsh)
  emscripten dpkg-dev tcl
  # the browser build's font, cut down to the characters the game draws (pyftsubset)
  fonttools
  # browser tests and the load benchmark: Chromium, and brotli for the sizes
  chromium brotli
  # the tournament server and its tests: PostgreSQL, Redis, their client
  # libraries, the server's HTTP layer (Boost.Beast and Asio), the game's client
  # (cpp-httplib over OpenSSL; the openssl tool makes the tests' certificates);
  # util-linux gives setpriv (PostgreSQL refuses root); ICU cleans players' names
  postgresql redis-server libpq-dev libhiredis-dev libicu-dev libcpp-httplib-dev libssl-dev openssl util-linux libboost-dev zlib1g-dev
  # the local deployment of several APIs (haproxy in front) and its load benchmark (wrk)
  haproxy wrk
)

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1; then
  SUDO=(sudo)
else
  echo "setup: run this as root, or install sudo" >&2
  exit 1
fi

missing=()
for pkg in "${PACKAGES[@]}"; do
  if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    echo "setup: $pkg is already installed"
  else
    missing+=("$pkg")
  fi
done

# Node.js and npm run the browser tests; a machine may already have them from
# elsewhere (its own packages), which is as good.
for tool in node:nodejs npm:npm; do
  if command -v "${tool%%:*}" >/dev/null 2>&1; then
    echo "setup: ${tool%%:*} is already installed"
  else
    missing+=("${tool##*:}")
  fi
done

if [ "${#missing[@]}" -eq 0 ]; then
  echo "setup: nothing to install"
  exit 0
fi

echo "setup: installing ${missing[*]}"
# sudo drops the environment, so the frontend is passed on the command line.
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
# The downloaded archives are not needed once installed; a build machine short of
# disk wants the room for the build.
"${SUDO[@]}" apt-get clean
echo "setup: done"
