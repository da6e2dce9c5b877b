#!/usr/bin/env python3
"""Soak runs of the real game: many headless runs of every mode with the Debug (ASan + UBSan) binary.

    scripts/soak.sh [-n RUNS] [-j JOBS] [--seed BASE] [--out DIR] [--exe PATH]

Run i is planned from the seed BASE + i, so a run is repeatable on its own. The modes take turns:
tournament matches autoplayed and with random input, free play, career levels with random and extreme
store keys (and now and then a faster clock), the tutorial, random taps through the menus from the
start-up scene, the shop and the coin packs (purchases on random and extreme balances), the settings
switches, a tournament match paused and resumed, the career map, and the tournament lobby. Half the runs
take a random screen size (phone, tablet, desktop, either way up) and half a random frame rate. After each run it checks: exit status 0, no sanitizer report, a hang (no exit within
the time limit), no NaN in any dump (the dump writes one as null), coins never negative in any dump,
no match submitted twice, and for a tournament match: not scored before its time; autoplayed, over after
it with exactly one submission; with random taps (which may pause it, or abort it and start another),
scored exactly once if it is over by time.

Prints one summary line. For each failure it writes DIR/failures/run-N/ with repro.sh (the exact
command line), the script, the log and the dumps; the summary names the folder.
"""
import argparse
import concurrent.futures
import json
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

INT_MIN, INT_MAX = -(2**31), 2**31 - 1
SANITIZER_TEXT = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                  "ERROR: ", "SUMMARY: ")
MODES = ["tournament", "tournament-random", "freeplay", "career", "tutorial", "menus", "shop", "settings", "pause",
         "career-map", "lobby"]
# Screens of phones, tablets and desktops, both ways up; frame rates a display may run at.
SIZES = [(1080, 1920), (540, 960), (720, 1280), (1536, 2048), (2048, 1536), (1920, 1080), (480, 800), (1242, 2688)]
FRAME_RATES = [30, 60, 60, 90, 120, 144, 240]
# Where a dump may hold null without a NaN behind it.
NULL_ALLOWED = {".tournament.match"}
RUN_TIMEOUT = 600
SCREEN_W, SCREEN_H = 1080, 1920
# The tournament match: a 3.6 s countdown, then 120 s; time is up just after 123.6 s and the score is
# submitted 0.5 s later. Random taps may pause it, so those runs go on longer and look again at LATE.
BEFORE_END, AFTER_END = 120.0, 125.0
LATE, RANDOM_END = 128.0, 130.0


def random_input(rng, start, end, count, size=None):
    """Pointer and finger events at random points and times, always released."""
    SCREEN_W, SCREEN_H = size or (1080, 1920)
    lines, t = [], start
    for _ in range(count):
        t += rng.uniform(0.05, max(0.06, (end - start) / count * 2))
        if t >= end:
            break
        x, y = rng.randint(0, SCREEN_W), rng.randint(0, SCREEN_H)
        kind = rng.random()
        if kind < 0.5:
            lines.append(f"at {t:.3f} down {x} {y}")
            for _ in range(rng.randint(0, 3)):
                t += rng.uniform(0.02, 0.3)
                lines.append(f"at {t:.3f} move {rng.randint(0, SCREEN_W)} {rng.randint(0, SCREEN_H)}")
            t += rng.uniform(0.02, 0.5)
            lines.append(f"at {t:.3f} up")
        elif kind < 0.8:
            lines.append(f"at {t:.3f} touchdown {x} {y}")
            t += rng.uniform(0.02, 0.4)
            lines.append(f"at {t:.3f} touchmove {rng.randint(0, SCREEN_W)} {rng.randint(0, SCREEN_H)}")
            t += rng.uniform(0.02, 0.4)
            lines.append("at %.3f touchup" % t)
        elif kind < 0.95:
            lines.append(f"at {t:.3f} down world {rng.uniform(-3, 3):.2f} {rng.uniform(-5, 5):.2f}")
            t += rng.uniform(0.05, 0.4)
            lines.append(f"at {t:.3f} move world {rng.uniform(-3, 3):.2f} {rng.uniform(-5, 5):.2f}")
            t += rng.uniform(0.02, 0.3)
            lines.append(f"at {t:.3f} up")
        else:
            # The platform's back key: pauses a match, closes a card, leaves a screen.
            lines.append(f"at {t:.3f} escape")
    return lines


def random_store(rng):
    """Coins, candy and upgrades as a player, a hand edit or the game's own caps may leave them."""
    keys = {
        "PlayerMoney": rng.choice([0, rng.randint(0, 30000), INT_MAX - rng.randint(0, 1000), INT_MAX]),
        "AvailableCandy": extreme(rng, lambda: rng.randint(0, 20)),
    }
    for n in range(1, 5):
        if rng.random() < 0.4:
            keys[f"shopItem-{n}"] = rng.choice([0, 1, 2])
    for k in ("SoundState", "MusicState", "VibrationState"):
        if rng.random() < 0.3:
            keys[k] = rng.choice([0, 1, 7])
    return [a for k, v in keys.items() for a in ("--set-int", f"{k}={v}")]


def extreme(rng, usual):
    """Mostly a usual value, sometimes one from the edges of the int range."""
    return usual() if rng.random() < 0.6 else rng.choice([0, -1, 1, INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1])


def plan(index, base_seed):
    rng = random.Random(base_seed * 1_000_003 + index)
    mode = MODES[index % len(MODES)]
    seed = rng.randint(1, 2**32)
    args = ["--headless", "--seed", str(seed)]
    script = []
    seconds = 0.0
    size = SIZES[0]
    if rng.random() < 0.5:
        size = rng.choice(SIZES)
        args += ["--size", f"{size[0]}x{size[1]}"]
    if rng.random() < 0.5:
        fps = rng.choice(FRAME_RATES)
        # A whole tournament match at a high rate takes long under the sanitizers.
        if mode.startswith("tournament") or mode == "pause":
            fps = min(fps, 120)
        args += ["--fps", str(fps)]
    if mode in ("tournament", "tournament-random"):
        args += ["--scene", "Game"]
        if mode == "tournament":
            args.append("--autoplay")
        else:
            script += random_input(rng, 0.5, 124.0, rng.randint(60, 300), size)
            script.append(f"at {LATE} dump late.json")
        seconds = AFTER_END if mode == "tournament" else RANDOM_END
        script += [f"at 60 dump mid.json", f"at {BEFORE_END} dump before.json"]
    elif mode == "freeplay":
        args += ["--scene", "Game", "--autoplay", "--set-string", "gameMode=FREEPLAY"]
        seconds = rng.uniform(20, 70)
    elif mode == "career":
        args += ["--scene", "Game", "--autoplay", "--set-string", "gameMode=CAREER"]
        keys = {
            "careerLevelID": extreme(rng, lambda: rng.randint(1, 20)),
            "careerPrize": extreme(rng, lambda: rng.randint(0, 500)),
            "careerGoalBallance": extreme(rng, lambda: rng.randint(50, 3000)),
            "careerAvailableTime": extreme(rng, lambda: rng.randint(10, 120)),
            "availableProducts": extreme(rng, lambda: rng.randint(0, 7)),
            "canUseCandy": rng.choice([0, 1, 1, 7]),
            "userLevelAdvance": extreme(rng, lambda: rng.randint(0, 20)),
            "AvailableCandy": extreme(rng, lambda: rng.randint(0, 10)),
            # The balance starts inside its domain: the check is that the game never makes it negative.
            "PlayerMoney": rng.choice([0, rng.randint(0, 10000), INT_MAX - rng.randint(0, 1000)]),
        }
        for n in range(rng.randint(0, 8)):
            keys[f"careerProduct_{n}"] = extreme(rng, lambda: rng.randint(1, 7))
        for n in range(1, 5):
            if rng.random() < 0.3:
                keys[f"shopItem-{n}"] = rng.choice([0, 1, 2])
        for k, v in keys.items():
            args += ["--set-int", f"{k}={v}"]
        seconds = rng.uniform(20, 100)
        if rng.random() < 0.25:
            script.append(f"at {rng.uniform(0.5, 10):.2f} timescale {rng.choice([0.5, 2, 4, 100])}")
    elif mode == "tutorial":
        args += ["--scene", "Game", "--autoplay", "--set-int", "IsTutorial=1"]
        seconds = rng.uniform(40, 100)
    elif mode == "shop":
        # Purchases first (the screen comes back after each one), then random taps, which may leave it.
        scene = rng.choice(["Shop", "BuyCoinPack"])
        args += ["--scene", scene] + random_store(rng)
        seconds = rng.uniform(8, 30)
        names = [f"ShopItem-{n}" for n in range(1, 5)] if scene == "Shop" else [f"CoinPack-{n}" for n in range(1, 4)]
        buys = rng.randint(1, 4)
        script += [f"at {1.0 + 1.6 * i:.3f} press {rng.choice(names)}" for i in range(buys)]
        script += random_input(rng, 1.0 + 1.6 * buys, seconds - 0.5, rng.randint(5, 40), size)
    elif mode == "settings":
        args += ["--scene", "Menu"] + random_store(rng)
        seconds = rng.uniform(8, 25)
        flips = rng.randint(1, 8)
        script.append("at 0.8 press SettingsButton")
        script += [f"at {1.6 + 0.4 * i:.3f} press {rng.choice(['Switch-Sound', 'Switch-Music', 'Switch-Vibration'])}"
                   for i in range(flips)]
        script += random_input(rng, 2.0 + 0.4 * flips, seconds - 0.5, rng.randint(0, 20), size)
    elif mode == "pause":
        # A tournament match paused and resumed (the back key, taps on the pause panel).
        args += ["--scene", "Game", "--autoplay"] + random_store(rng)
        seconds = rng.uniform(20, 80)
        for _ in range(rng.randint(1, 6)):
            t = rng.uniform(4, seconds - 2)
            script += [f"at {t:.3f} escape", f"at {t + rng.uniform(0.3, 3):.3f} escape"]
        script += random_input(rng, 0.5, seconds - 0.5, rng.randint(0, 30), size)
    elif mode == "career-map":
        args += ["--scene", "LevelSelection", "--set-int",
                 f"userLevelAdvance={extreme(rng, lambda: rng.randint(0, 40))}"] + random_store(rng)
        for n in range(1, 6):
            if rng.random() < 0.5:
                args += ["--set-float", f"Level-{n}={rng.choice([1.5, 30.0, 90.0, 1e9, -1.0, 0.0])}"]
        seconds = rng.uniform(5, 40)
        script += random_input(rng, 0.5, seconds - 0.5, rng.randint(10, 60), size)
    elif mode == "lobby":
        args += ["--scene", "TournamentLobby", "--store", "prefs.sqlite"] + random_store(rng)
        seconds = rng.uniform(5, 40)
        script += random_input(rng, 0.5, seconds - 0.5, rng.randint(10, 60), size)
    else:  # menus
        args += ["--scene", "Startup"]
        if rng.random() < 0.5:
            args.append("--autoplay")
        if rng.random() < 0.5:
            args += ["--set-int", "TraningCompleted=1"]
        seconds = rng.uniform(15, 60)
        script += random_input(rng, 0.5, seconds - 0.5, rng.randint(10, 80), size)
    if mode != "tournament" and mode != "tournament-random":
        script.append(f"at {seconds / 2:.2f} dump mid.json")
    if "--store" not in args:
        args += ["--store", "prefs.sqlite"]
    args += ["--seconds", f"{seconds:.2f}", "--dump", "end.json"]
    if script:
        args += ["--script", "script.txt"]
    return {"index": index, "mode": mode, "args": args, "script": "\n".join(script) + "\n"}


def mgc_of(dump):
    return dump.get("statics", {}).get("MainGameController", {})


def nulls(value, path=""):
    if value is None:
        return [path] if path not in NULL_ALLOWED else []
    if isinstance(value, dict):
        return [p for k, v in value.items() for p in nulls(v, f"{path}.{k}")]
    if isinstance(value, list):
        return [p for i, v in enumerate(value) for p in nulls(v, f"{path}[{i}]")]
    return []


def check(run, folder, rc, log):
    problems = []
    if rc is None:
        problems.append(f"no exit within {RUN_TIMEOUT} s")
    elif rc != 0:
        problems.append(f"exit status {rc}")
    for text in SANITIZER_TEXT:
        if text in log:
            problems.append(f"sanitizer text {text!r} in the output")
            break
    dumps = {}
    for name in ("mid.json", "before.json", "late.json", "end.json"):
        path = os.path.join(folder, name)
        if not os.path.exists(path):
            if rc == 0 and (name == "end.json" or name == "mid.json"):
                problems.append(f"{name} missing")
            continue
        try:
            with open(path) as f:
                dumps[name] = json.load(f)
        except ValueError as e:
            problems.append(f"{name} is not JSON: {e}")
    for name, d in dumps.items():
        bad = nulls(d)
        if bad:
            problems.append(f"{name}: NaN (null) at {', '.join(bad[:5])}")
        money = d.get("store", {}).get("PlayerMoney", 0)
        if isinstance(money, (int, float)) and money < 0:
            problems.append(f"{name}: PlayerMoney is {money}")
    for name, d in dumps.items():
        ids = [s["matchId"] for s in d["tournament"]["submissions"]]
        if len(ids) != len(set(ids)):
            problems.append(f"{name}: a match was submitted more than once: {d['tournament']['submissions']}")
    if run["mode"].startswith("tournament") and "end.json" in dumps:
        before, end = dumps.get("before.json"), dumps["end.json"]
        mgc = mgc_of(end)
        scored = lambda d: [s for s in d["tournament"]["submissions"] if s["kind"] != "aborted"]
        if before is None:
            problems.append("before.json missing")
        elif scored(before):
            problems.append(f"the tournament match was scored before its time (at {BEFORE_END} s)")
        if run["mode"] == "tournament":
            # Autoplayed: the one match runs its whole time and is scored once.
            if not mgc.get("gameIsFinished"):
                problems.append(f"the tournament match was not over after its time (at {AFTER_END} s)")
            if len(scored(end)) != 1 or len(end["tournament"]["submissions"]) != 1:
                problems.append(f"{len(end['tournament']['submissions'])} submissions instead of one")
        elif "late.json" in dumps and mgc_of(dumps["late.json"]).get("gameIsFinished") and \
                dumps["late.json"].get("scene") == "Game" and mgc_of(dumps["late.json"]).get("gameTime", 1) <= 0:
            # Random taps may pause a match (so it is not over yet), or leave it through the pause
            # panel and start another: a player's choices. A match over by time is scored once.
            current = dumps["late.json"]["tournament"]["match"] or {}
            mine = [s for s in scored(end) if s["matchId"] == current.get("matchId", s["matchId"])]
            if len(mine) != 1:
                problems.append(f"the match over by time has {len(mine)} scored submissions")
    return problems


def execute(run, exe, work, out):
    folder = tempfile.mkdtemp(prefix=f"run-{run['index']}-", dir=work)
    with open(os.path.join(folder, "script.txt"), "w") as f:
        f.write(run["script"])
    env = dict(os.environ, HOME=folder, XDG_DATA_HOME=os.path.join(folder, "data"))
    try:
        p = subprocess.run([exe] + run["args"], cwd=folder, env=env, capture_output=True, text=True,
                           errors="replace", timeout=RUN_TIMEOUT)
        rc, log = p.returncode, p.stdout + p.stderr
    except subprocess.TimeoutExpired as e:
        rc, log = None, (e.stdout or b"").decode(errors="replace") + (e.stderr or b"").decode(errors="replace")
    problems = check(run, folder, rc, log)
    if problems:
        keep = os.path.join(out, "failures", f"run-{run['index']}")
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(folder, keep, ignore=shutil.ignore_patterns("prefs.sqlite*", "data"))
        with open(os.path.join(keep, "log.txt"), "w") as f:
            f.write(log)
        with open(os.path.join(keep, "problems.txt"), "w") as f:
            f.write("\n".join(problems) + "\n")
        with open(os.path.join(keep, "repro.sh"), "w") as f:
            f.write("#!/usr/bin/env bash\n# soak run %d (%s): %s\n" % (run["index"], run["mode"], "; ".join(problems)))
            f.write('cd "$(dirname "$0")" && rm -f prefs.sqlite prefs.sqlite-* && \\\n  ')
            f.write(shlex.join([exe] + run["args"]) + "\n")
        os.chmod(os.path.join(keep, "repro.sh"), 0o755)
    shutil.rmtree(folder, ignore_errors=True)
    return run, problems


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("-n", "--runs", type=int, default=60)
    ap.add_argument("-j", "--jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default="build/soak")
    ap.add_argument("--exe", default="build/debug/app/stack-serve")
    a = ap.parse_args()
    exe = os.path.abspath(a.exe)
    out = os.path.abspath(a.out)
    os.makedirs(out, exist_ok=True)
    shutil.rmtree(os.path.join(out, "failures"), ignore_errors=True)
    work = tempfile.mkdtemp(prefix="ss-soak-")
    started = time.monotonic()
    runs = [plan(i, a.seed) for i in range(a.runs)]
    failures, per_mode = [], {m: 0 for m in MODES}
    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            for run, problems in pool.map(lambda r: execute(r, exe, work, out), runs):
                per_mode[run["mode"]] += 1
                if problems:
                    failures.append(run["index"])
                    print(f"soak: run {run['index']} ({run['mode']}) failed: {'; '.join(problems)}", file=sys.stderr)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    took = time.monotonic() - started
    modes = ", ".join(f"{m} {n}" for m, n in per_mode.items())
    where = f"; reproducers in {os.path.join(out, 'failures')}/" if failures else ""
    print(f"soak: {a.runs} runs, {len(failures)} failures ({modes}), seed {a.seed}, {a.jobs} jobs, "
          f"{int(took // 60)}m{int(took % 60):02d}s{where}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
