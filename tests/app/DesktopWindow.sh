#!/usr/bin/env bash
# The desktop game in a real window on a virtual X display: it opens, follows
# a resize, takes a click (Free Play), Escape pauses the match and a second one
# leaves it, a third asks before quitting and the card's Quit ends the run with
# exit code 0, writing its dump and screenshot on the way out; SIGTERM ends it
# promptly with 143 and without end-of-run outputs. Skipped (77) without Xvfb or xdotool.
# Usage: DesktopWindow.sh <stack-serve> <scratch folder> [scene expected after the click]
set -euo pipefail
exe=$1 work=$2 expect_scene=${3:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
rm -rf "$work" && mkdir -p "$work"

# Each drive runs on a virtual X display of its own that ends with this script
# however it ends: xvfb-run, killed by a timeout, leaves its server running,
# and a stray server keeps every file its parent had open (a lock included).
xvfb_pid=
stop_display() {
  [ -n "$xvfb_pid" ] || return 0
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}
trap stop_display EXIT
trap 'exit 143' TERM INT HUP
# on_virtual_display SECONDS COMMAND...: runs COMMAND with DISPLAY set, for at most SECONDS.
on_virtual_display() {
  local seconds=$1 number=
  shift
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >>"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    number=$(head -n1 "$work/display")
    [ -n "$number" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$number" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; return 1; }
  local rc=0
  DISPLAY=":$number" timeout "$seconds" "$@" || rc=$?
  stop_display
  return "$rc"
}

# SDL's X11 and GL path loads system libraries (dbus, the GL driver) that keep
# a few allocations to the end; they are not ours to fix, so leak checks stay
# with the headless tests.
export ASAN_OPTIONS=detect_leaks=0

cat >"$work/drive.sh" <<'DRIVE'
set -u
exe=$1 work=$2
# The game logs each scene as it is first drawn; the driver waits for those
# lines rather than guessing how long a busy machine takes.
"$exe" --store "$work/prefs.sqlite" --seconds 60 --size 540x960 --verbose \
  --dump "$work/window.json" --screenshot "$work/window.png" 2>"$work/game.log" &
pid=$!
shown() {  # shown SCENE: waits up to 60 s for the scene's first drawn frame
  for _ in $(seq 600); do
    grep -q "scene '$1' first drawn" "$work/game.log" && return 0
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  echo "scene $1 was never drawn"; cat "$work/game.log"; return 1
}
wid=$(timeout 120 xdotool search --sync --onlyvisible --name "Stack & Serve" | head -1)
[ -n "$wid" ] || { echo "no window appeared"; kill $pid; exit 1; }
shown Menu || { kill $pid; exit 1; }
xdotool windowsize "$wid" 600 800
sleep 1
# The menu's Free Play tile at 600x800 (a 3:4 window, the game fills it).
# (Generous waits: the machine may be busy, and the kitchen paints its
# pictures when it is first shown.)
xdotool mousemove --window "$wid" 197 420 click 1
shown Game || { kill $pid; exit 1; }
sleep 1
xdotool key --window "$wid" Escape
sleep 2
xdotool key --window "$wid" Escape
# Leaving the match shows the menu again (its second first-drawn line).
for _ in $(seq 600); do
  [ "$(grep -c "scene 'Menu' first drawn" "$work/game.log")" -ge 2 ] && break
  sleep 0.1
done
sleep 1
xdotool key --window "$wid" Escape
sleep 2
# The quit card's Quit button.
xdotool mousemove --window "$wid" 189 472 click 1
wait $pid
DRIVE

set +e
on_virtual_display 180 bash "$work/drive.sh" "$exe" "$work" >"$work/log.txt" 2>&1
rc=$?
set -e
cat "$work/log.txt"
[ "$rc" -eq 0 ] || { cat "$work/game.log"; echo "stack-serve exited with $rc"; exit 1; }
[ -s "$work/window.json" ] && [ -s "$work/window.png" ] || { echo "no dump or screenshot"; exit 1; }
# Without a sound card the game runs silent without the sound library's complaints.
if [ ! -e /dev/snd ] && grep -q "ALSA lib" "$work/game.log"; then echo "ALSA's messages in the log"; exit 1; fi

# The screenshot has the resized window's size (PNG header: width and height, big-endian).
read -r -a ihdr <<<"$(od -An -tu1 -j16 -N8 "$work/window.png")"
width=$(( (ihdr[0] << 24) | (ihdr[1] << 16) | (ihdr[2] << 8) | ihdr[3] ))
height=$(( (ihdr[4] << 24) | (ihdr[5] << 16) | (ihdr[6] << 8) | ihdr[7] ))
[ "$width" -eq 600 ] && [ "$height" -eq 800 ] || { echo "screenshot is ${width}x${height}, expected 600x800"; exit 1; }

# Escape ended the run long before its 60 seconds.
frame=$(grep -m1 '"frame"' "$work/window.json" | tr -dc '0-9')
[ "$frame" -lt 2400 ] || { echo "the run went on to frame $frame: the quit card did not quit"; exit 1; }
if [ -n "$expect_scene" ]; then
  grep -q "\"scene\": \"$expect_scene\"" "$work/window.json" || { echo "the click did not lead to $expect_scene"; exit 1; }
fi

cat >"$work/term.sh" <<'TERM'
set -u
exe=$1 work=$2
"$exe" --store "$work/prefs.sqlite" --seconds 60 --size 540x960 --dump "$work/term.json" &
pid=$!
timeout 120 xdotool search --sync --onlyvisible --name "Stack & Serve" >/dev/null || { echo "no window"; kill -9 $pid; exit 1; }
kill -TERM $pid
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then echo "still running 10 s after SIGTERM"; kill -9 $pid; exit 1; fi
wait $pid
TERM
set +e
on_virtual_display 180 bash "$work/term.sh" "$exe" "$work" >"$work/term-log.txt" 2>&1
rc=$?
set -e
cat "$work/term-log.txt"
[ "$rc" -eq 143 ] || { echo "after SIGTERM stack-serve exited with $rc, expected 143"; exit 1; }
[ ! -e "$work/term.json" ] || { echo "a run stopped by SIGTERM wrote its end-of-run dump"; exit 1; }
echo "window test passed (frame $frame; SIGTERM ends the window game)"
