#!/usr/bin/env python3
"""Recorded dumps of whole runs: a replayed minute of play, the tutorial played to its end, and forty
autoplayed tournament matches, each dumped at several moments. A change that is meant to keep the game
as it is (a refactoring, a speed-up, a new front end) must give the very same bytes.

    dumps.py record EXE [GROUP...]   run the groups and store what they dump (xz-compressed)
    dumps.py check  EXE GROUP WORK   run one group and compare with what is stored, byte for byte

Groups: "replays" (the golden minute and the tutorial) and "matches-0" to "matches-7" (five tournament
seeds each).
On a difference the check names the first run and moment that differ, prints the start of a diff of
the two dumps and leaves both files in WORK for a closer look. Re-record only for an intended change
of the rules, and say so in the change's message."""
import difflib
import lzma
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
GOLDEN_MINUTE = os.path.join(HERE, "..", "kitchen", "data", "golden-minute.txt")
FPS = 60

# Moments (seconds since the run started) at which a tournament match is dumped: the end of the start
# countdown, early, mid and late play, the final countdown, the time-up, the score screen; the last
# dump is taken in the lobby the score screen hands back to.
MATCH_MOMENTS = [4.0, 30.0, 60.0, 90.0, 118.0, 123.2, 128.0]
MATCH_SEEDS = list(range(100, 140))
TUTORIAL_MOMENTS = [8.0, 16.0, 24.0, 32.0, 40.0, 48.0, 56.0, 64.0]


def golden_minute_script():
    """The golden minute's recorded finger as an automation script, and its frame count."""
    lines, frames, seed = [], 0, 1
    with open(GOLDEN_MINUTE) as f:
        for raw in f:
            parts = raw.split()
            if not parts or parts[0].startswith("#"):
                continue
            if parts[0] == "seed":
                seed = int(parts[1])
            elif parts[0] == "frames":
                frames = int(parts[1])
            elif len(parts[0]) == 1:
                kind, frame = parts[0], int(parts[1])
                x, y = float.fromhex(parts[2]), float.fromhex(parts[3])
                # Half a frame early: the command lands in exactly that frame.
                at = (frame - 0.5) / FPS
                verb = {"D": "touchdown", "M": "touchmove", "U": "touchup"}[kind]
                lines.append(f"at {at!r} {verb}" + ("" if kind == "U" else f" {x!r} {y!r}"))
    return seed, frames, lines


def runs(group):
    """(name, seed, extra options, script lines, moments, seconds) of each run in a group."""
    if group == "replays":
        seed, frames, lines = golden_minute_script()
        minute = frames / FPS
        yield ("golden-minute", seed, [], lines, [20.0, 40.0], minute)
        yield ("tutorial", 1, ["--set-int", "IsTutorial=1", "--autoplay"], [], TUTORIAL_MOMENTS, 75.0)
    elif group.startswith("matches-"):
        block = int(group.split("-")[1])
        for seed in MATCH_SEEDS[block * 5:(block + 1) * 5]:
            yield (f"match-{seed}", seed, ["--autoplay"], [], MATCH_MOMENTS, 135.0)
    else:
        raise SystemExit(f"unknown group '{group}'")


GROUPS = ["replays"] + [f"matches-{i}" for i in range(len(MATCH_SEEDS) // 5)]


def play(exe, work, name, seed, options, script, moments, seconds):
    """Runs the game headless and returns [(label, dump bytes)] in time order."""
    os.makedirs(work, exist_ok=True)
    outs = []
    lines = list(script)
    for t in moments:
        path = os.path.join(work, f"{name}@{t:g}.json")
        lines.append(f"at {t!r} dump {path}")
        outs.append((f"{name}@{t:g}", path))
    final = os.path.join(work, f"{name}@end.json")
    outs.append((f"{name}@end", final))
    script_path = os.path.join(work, f"{name}.script")
    with open(script_path, "w") as f:
        f.write("\n".join(lines) + "\n")
    env = dict(os.environ, HOME=work, XDG_DATA_HOME=os.path.join(work, "data"))
    cmd = [exe, "--headless", "--scene", "Game", "--seed", str(seed), *options, "--script", script_path,
           "--seconds", repr(seconds), "--dump", final]
    done = subprocess.run(cmd, env=env, capture_output=True, text=True)
    if done.returncode != 0:
        raise SystemExit(f"{name}: {' '.join(cmd)} exited with {done.returncode}\n{done.stdout}{done.stderr}")
    result = []
    for label, path in outs:
        with open(path, "rb") as f:
            result.append((label, f.read()))
    return result


def pack(dumps):
    """One file per run: each dump preceded by a line naming it."""
    return b"".join(b"=== " + label.encode() + b"\n" + body for label, body in dumps)


def unpack(blob):
    out, pos = [], 0
    while pos < len(blob):
        end = blob.index(b"\n", pos)
        label = blob[pos + 4:end].decode()
        nxt = blob.find(b"\n=== ", end)
        body_end = len(blob) if nxt < 0 else nxt + 1
        out.append((label, blob[end + 1:body_end]))
        pos = body_end
    return out


def stored_path(name):
    return os.path.join(DATA, name + ".dumps.xz")


def record(exe, groups):
    os.makedirs(DATA, exist_ok=True)
    with tempfile.TemporaryDirectory(prefix="dumps-") as work:
        for group in groups:
            for run in runs(group):
                dumps = play(exe, work, *run)
                with open(stored_path(run[0]), "wb") as f:
                    f.write(lzma.compress(pack(dumps), preset=9 | lzma.PRESET_EXTREME))
                print(f"recorded {run[0]}: {len(dumps)} dumps")


def check(exe, group, work):
    faults = 0
    for run in runs(group):
        name = run[0]
        try:
            with open(stored_path(name), "rb") as f:
                want = unpack(lzma.decompress(f.read()))
        except FileNotFoundError:
            print(f"{name}: nothing recorded ({stored_path(name)} is missing)")
            faults += 1
            continue
        got = play(exe, os.path.join(work, "got"), *run)
        if got == want:
            print(f"{name}: {len(got)} dumps identical")
            continue
        faults += 1
        for (glabel, gbody), (wlabel, wbody) in zip(got, want):
            if glabel == wlabel and gbody == wbody:
                continue
            wdir = os.path.join(work, "recorded")
            os.makedirs(wdir, exist_ok=True)
            wfile = os.path.join(wdir, wlabel + ".json")
            with open(wfile, "wb") as f:
                f.write(wbody)
            gfile = os.path.join(work, "got", glabel + ".json")
            print(f"{name}: the first dump that differs is {wlabel} (recorded {wfile}, now {gfile})")
            diff = difflib.unified_diff(wbody.decode(errors="replace").splitlines(),
                                        gbody.decode(errors="replace").splitlines(),
                                        "recorded", "now", n=3, lineterm="")
            for i, line in enumerate(diff):
                if i >= 80:
                    print("   ... (diff cut here)")
                    break
                print("   " + line)
            break
        else:
            print(f"{name}: {len(got)} dumps now, {len(want)} recorded")
    return 1 if faults else 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "record":
        record(argv[2], argv[3:] or GROUPS)
        return 0
    if len(argv) == 5 and argv[1] == "check":
        return check(argv[2], argv[3], argv[4])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
