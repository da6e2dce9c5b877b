#!/usr/bin/env bash
# Builds SDL2 and SQLite for WebAssembly from Debian's own source packages and
# caches the result outside the checkout, keyed by the package versions, the
# compiler and the flags, so a second build (or a fresh clone on the same
# machine) reuses it. Prints the install prefix as its last line.
#
# The sources come only from Debian's archive: a private apt configuration
# with deb-src lines (the system's apt sources are left untouched) fetches the
# source packages, and dpkg-source unpacks them with Debian's patches applied.
#
# Usage: scripts/web-deps.sh            build when missing, print the prefix
#        scripts/web-deps.sh --jobs N   parallel build jobs (default 4)
set -euo pipefail

jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "web-deps: unknown argument $1" >&2; exit 2 ;;
  esac
done

say() { echo "web-deps: $*" >&2; }

for tool in emcc emcmake emmake dpkg-source apt-get tclsh cmake make; do
  command -v "$tool" >/dev/null || { say "missing $tool (run scripts/setup.sh)"; exit 1; }
done
# Debian's emcc needs Node to find Debian's JavaScript modules (acorn).
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/stack-serve/web-deps"
mkdir -p "$cache_root"

# Everything that changes the output goes into the key.
SDL_FLAGS=(-DCMAKE_BUILD_TYPE=Release -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_HIDAPI=OFF
  -DSDL_THREADS=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
  # The page draws with OpenGL ES 2 only: no software renderer, no blitters
  # beyond SDL's generic one, no YUV textures (a third of SDL's code).
  -DCMAKE_C_FLAGS=-DSDL_LEAN_AND_MEAN=1)
# The store's SQL needs none of the omitted features (JSON functions, progress
# callbacks, declared column types, expression depth checks).
SQLITE_DEFINES=(-DSQLITE_OMIT_WAL -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION
  -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_DQS=0
  -DSQLITE_OMIT_JSON -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_DECLTYPE -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
  -DSQLITE_MAX_EXPR_DEPTH=0)
# Small rather than fast: the store runs a few statements per change.
SQLITE_CFLAGS=(-Os "${SQLITE_DEFINES[@]}")
key_recipe="v1|$(emcc --version | head -1)|sdl:${SDL_FLAGS[*]}|sqlite:${SQLITE_CFLAGS[*]}"

# The apt state lives in the cache too: no root needed, no system file changed.
apt_dir="$cache_root/apt"
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::State::status=/var/lib/dpkg/status" -o "APT::Sandbox::User=$(id -un)")
apt_ready=0
apt_prepare() {
  [ "$apt_ready" = 1 ] && return
  mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources/debian-src.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  say "updating the source package lists"
  apt-get "${apt_opts[@]}" -qq update >&2
  apt_ready=1
}

# The version of the installed -dev package names the source we build, so the
# browser build uses the very release the desktop build links.
installed_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true; }

fetch_source() { # package version -> prints the unpacked folder
  local pkg="$1" version="$2" work="$3"
  apt_prepare
  mkdir -p "$work"
  (cd "$work" && apt-get "${apt_opts[@]}" -qq source --download-only "$pkg=$version" >&2)
  local dsc
  dsc=$(ls "$work"/*.dsc | head -1)
  (cd "$work" && dpkg-source --no-check -x "$(basename "$dsc")" src >&2)
  echo "$work/src"
}

sdl_version=$(installed_version libsdl2-dev)
sqlite_version=$(installed_version libsqlite3-dev)
if [ -z "$sdl_version" ] || [ -z "$sqlite_version" ]; then
  say "libsdl2-dev and libsqlite3-dev must be installed (run scripts/setup.sh)"
  exit 1
fi
key_hash=$(printf '%s|%s|%s' "$key_recipe" "$sdl_version" "$sqlite_version" | sha256sum | cut -c1-16)
prefix="$cache_root/sdl2-${sdl_version}_sqlite-${sqlite_version}_$key_hash"
prefix="${prefix//[:+~]/_}"

if [ -f "$prefix/.complete" ]; then
  say "cached: $prefix"
  echo "$prefix"
  exit 0
fi

# One build at a time per key; a second caller waits and then finds the cache.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work=$(mktemp -d "$cache_root/build.XXXXXX")
trap 'rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/lib" "$prefix/include"

say "SDL2 $sdl_version for WebAssembly (the configure step takes a few minutes)"
sdl_src=$(fetch_source libsdl2 "$sdl_version" "$work/sdl")
emcmake cmake -S "$sdl_src" -B "$work/sdl/build" -G "Unix Makefiles" "${SDL_FLAGS[@]}" \
  -DCMAKE_INSTALL_PREFIX="$prefix" >"$work/sdl-configure.log" 2>&1 ||
  { tail -40 "$work/sdl-configure.log" >&2; exit 1; }
emmake make -C "$work/sdl/build" -j"$jobs" install >"$work/sdl-build.log" 2>&1 ||
  { tail -40 "$work/sdl-build.log" >&2; exit 1; }

say "SQLite $sqlite_version for WebAssembly"
sqlite_src=$(fetch_source sqlite3 "$sqlite_version" "$work/sqlite")
mkdir -p "$work/sqlite/build"
(cd "$work/sqlite/build" && "$sqlite_src/configure" --disable-tcl >"$work/sqlite-configure.log" 2>&1 &&
  make sqlite3.c >"$work/sqlite-amalgamation.log" 2>&1) ||
  { tail -40 "$work/sqlite-configure.log" "$work/sqlite-amalgamation.log" >&2 2>/dev/null; exit 1; }
emcc "${SQLITE_CFLAGS[@]}" -c "$work/sqlite/build/sqlite3.c" -o "$work/sqlite/build/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/build/sqlite3.o"
cp "$work/sqlite/build/sqlite3.h" "$prefix/include/"

printf 'SDL2 %s\nSQLite %s\n%s\n' "$sdl_version" "$sqlite_version" "$key_recipe" >"$prefix/.complete"
say "built: $prefix"
echo "$prefix"
