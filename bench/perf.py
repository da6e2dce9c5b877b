#!/usr/bin/env python3
"""One table of what a player feels: start-up, drawing, idle CPU, memory, match speed.

Run from the repository root after a Release build:

    cmake --preset release && cmake --build --preset release
    bench/perf.py                       # about 4 minutes
    bench/perf.py --baseline DIR        # also runs older binaries (stack-serve,
                                        # ss_game_bench, ss_engine_bench) kept in DIR

Every figure is the minimum / median of several runs (--runs); for a speed-up
("x real time") the first number is the slowest run's. Ratios asked for
in one process (a kitchen frame against an empty frame, a busy scene against an
empty frame) come from one benchmark process each. Window figures run under a
virtual X display (xvfb-run) when there is no display. A shared machine makes
wall times noisy: the first-frame rows also show the main thread's CPU time,
which waiting for a core does not inflate. The benchmarks use at most two or
three cores at a time (llvmpipe is held to two threads).
"""

import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MATCH_SECONDS = 125.0


def minmed(values, fmt="{:.1f}"):
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    return (fmt + " / " + fmt).format(min(values), statistics.median(values))


class Binaries:
    def __init__(self, folder, layout):
        if layout == "build":
            self.game = os.path.join(folder, "app", "stack-serve")
            self.game_bench = os.path.join(folder, "bench", "game", "ss_game_bench")
            self.engine_bench = os.path.join(folder, "bench", "engine", "ss_engine_bench")
        else:
            self.game = os.path.join(folder, "stack-serve")
            self.game_bench = os.path.join(folder, "ss_game_bench")
            self.engine_bench = os.path.join(folder, "ss_engine_bench")


# The runs' store and (unless a run brings its own) picture cache: never the player's.
DATA_HOME = tempfile.mkdtemp(prefix="ss-bench-data-")
CACHE_HOME = tempfile.mkdtemp(prefix="ss-bench-cache-")


def env_with(**extra):
    env = dict(os.environ)
    env["XDG_DATA_HOME"] = DATA_HOME
    env["XDG_CACHE_HOME"] = CACHE_HOME
    env.update({k: str(v) for k, v in extra.items()})
    env.setdefault("LP_NUM_THREADS", "2")
    return env


FIRST = re.compile(r"first frame (?:presented|drawn) ([0-9.]+) ms after start \(([0-9.]+) ms of CPU\)")
MENU = re.compile(r"scene 'Menu' first drawn ([0-9.]+) ms after start \(([0-9.]+) ms of CPU\)")


def first_frame(cmd, cache, env_extra=None):
    """Runs the game once; returns (first frame wall, its CPU, menu wall, menu CPU) in ms. The wall times run
    from the launch (just before the process is made, so loading its libraries counts) to the arrival of the
    log line the game writes right after presenting that frame; the CPU times are the game's main thread's."""
    env = env_with(XDG_CACHE_HOME=cache, **(env_extra or {}))
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, bufsize=1)
    killer = threading.Timer(120, proc.kill)
    killer.start()
    first = menu = None
    try:
        for line in proc.stderr:
            at = (time.perf_counter() - t0) * 1e3
            if first is None and (found := FIRST.search(line)):
                first = (at, float(found.group(2)))
            if menu is None and (found := MENU.search(line)):
                menu = (at, float(found.group(2)))
        proc.wait()
    finally:
        killer.cancel()
    return (first[0] if first else None, first[1] if first else None,
            menu[0] if menu else None, menu[1] if menu else None)


def first_frames(cmd, runs, cold):
    rows = []
    keep = tempfile.mkdtemp(prefix="ss-bench-cache-")
    if not cold:
        first_frame(cmd, keep)  # fills the cache
    for _ in range(runs):
        cache = tempfile.mkdtemp(prefix="ss-bench-cache-") if cold else keep
        rows.append(first_frame(cmd, cache))
        if cold:
            shutil.rmtree(cache, ignore_errors=True)
    shutil.rmtree(keep, ignore_errors=True)
    return rows


def run_measured(cmd, env=None, timeout=600):
    """Runs cmd once; returns (wall s, CPU s, peak RSS MB, exit status). The CPU time (user + system) and the
    peak RSS come from the kernel's accounting of the child (wait4's rusage, microseconds), not from
    /usr/bin/time, which rounds the CPU time down to 10 ms."""
    t0 = time.perf_counter()
    proc = subprocess.Popen(cmd, env=env or env_with(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    killer = threading.Timer(timeout, proc.kill)
    killer.start()
    try:
        _, status, usage = os.wait4(proc.pid, 0)
    finally:
        killer.cancel()
    elapsed = time.perf_counter() - t0
    proc.returncode = os.waitstatus_to_exitcode(status)
    return elapsed, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0, proc.returncode


def wall(cmd, runs, env=None, cpu=None):
    """Wall seconds and peak RSS (MB) of each run; the CPU seconds (user + system) go into cpu if given."""
    times, rss = [], []
    for _ in range(runs):
        elapsed, cpu_s, peak, _ = run_measured(cmd, env)
        times.append(elapsed)
        rss.append(peak)
        if cpu is not None:
            cpu.append(cpu_s)
    return times, rss


def instructions(cmd, env=None, thread=None):
    """Instructions executed (callgrind; repeatable on a loaded machine), all threads or one (1 = main)."""
    if not shutil.which("valgrind"):
        return None
    out_file = tempfile.mktemp(prefix="ss-bench-cg-")
    extra = ["--separate-threads=yes"] if thread else []
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out_file}"] + extra + cmd,
                   env=env or env_with(), capture_output=True, text=True, timeout=1800)
    total = None
    name = f"{out_file}-{thread:02d}" if thread else out_file
    try:
        with open(name) as f:
            for line in f:
                if line.startswith("summary:") or line.startswith("totals:"):
                    total = int(line.split()[1])
    except OSError:
        pass
    for leftover in [f for f in os.listdir(os.path.dirname(out_file)) if f.startswith(os.path.basename(out_file))]:
        os.remove(os.path.join(os.path.dirname(out_file), leftover))
    return total


def idle_cpu(game, vsync, seconds=10.0):
    """CPU share of one core of an idle menu in the window, and the process's peak RSS (MB)."""
    env = env_with(XDG_CACHE_HOME=tempfile.mkdtemp(prefix="ss-bench-cache-"))
    if not vsync:
        env["SDL_RENDER_VSYNC"] = "0"
    proc = subprocess.Popen([game], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2.5)  # start-up and the menu's arrival

        def ticks():
            with open(f"/proc/{proc.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])

        t0, c0 = time.perf_counter(), ticks()
        time.sleep(seconds)
        t1, c1 = time.perf_counter(), ticks()
        with open(f"/proc/{proc.pid}/status") as f:
            hwm = next(int(line.split()[1]) for line in f if line.startswith("VmHWM"))
        hz = os.sysconf("SC_CLK_TCK")
        return 100.0 * (c1 - c0) / hz / (t1 - t0), hwm / 1024.0
    finally:
        proc.terminate()
        proc.wait(timeout=10)
        shutil.rmtree(env["XDG_CACHE_HOME"], ignore_errors=True)


# A window match (no bot: the script's taps are the only finger) with two pauses, one of them with the
# settings card open over it, in a kitchen with the three upgrades.
PAUSES_SCRIPT = """at 4 focus lost
at 5 focus gained
at 5.5 press Btn-Resume
at 9 press PauseBtn
at 10 press Btn-Settings
at 12 press SettingsClose
at 13 press Btn-Resume
"""
PAUSES_SECONDS = 15
UPGRADES = ["--set-int", "shopItem-1=1", "--set-int", "shopItem-2=1", "--set-int", "shopItem-3=1"]
WINDOW_SIZES = ("540x960", "1080x1920", "1440x2560")


def window_match_rss(game, size):
    """Peak RSS (MB) of a window match with two pauses and a settings card, at size."""
    script = tempfile.mktemp(prefix="ss-bench-", suffix=".s")
    with open(script, "w") as f:
        f.write(PAUSES_SCRIPT)
    env = env_with(XDG_CACHE_HOME=tempfile.mkdtemp(prefix="ss-bench-cache-"))
    try:
        _, _, peak, status = run_measured([game, "--scene", "Game", "--size", size, "--seconds", str(PAUSES_SECONDS),
                                           "--script", script] + UPGRADES, env, timeout=120)
        return peak if status == 0 else None
    finally:
        os.remove(script)
        shutil.rmtree(env["XDG_CACHE_HOME"], ignore_errors=True)


def window_match_cpu(game, size="1080x1920", seconds=20.0):
    """CPU share of one core of an autoplayed window match in a kitchen with the three upgrades."""
    env = env_with(XDG_CACHE_HOME=tempfile.mkdtemp(prefix="ss-bench-cache-"))
    proc = subprocess.Popen([game, "--scene", "Game", "--autoplay", "--size", size, "--seed", "11"] + UPGRADES, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(6.0)  # start-up and the countdown

        def ticks():
            with open(f"/proc/{proc.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])

        t0, c0 = time.perf_counter(), ticks()
        time.sleep(seconds)
        t1, c1 = time.perf_counter(), ticks()
        return 100.0 * (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0)
    except OSError:
        return None
    finally:
        proc.terminate()
        proc.wait(timeout=10)
        shutil.rmtree(env["XDG_CACHE_HOME"], ignore_errors=True)


def google_bench(exe, filt, reps):
    if not os.path.exists(exe):
        return {}
    out_file = tempfile.mktemp(prefix="ss-bench-", suffix=".json")
    subprocess.run([exe, f"--benchmark_filter={filt}", f"--benchmark_repetitions={reps}",
                    f"--benchmark_out={out_file}", "--benchmark_out_format=json"], capture_output=True, text=True,
                   timeout=1800, env=env_with())
    try:
        with open(out_file) as f:
            data = json.load(f)
    except (OSError, ValueError):
        return {}
    finally:
        if os.path.exists(out_file):
            os.remove(out_file)
    runs = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b.get("time_unit", "ns")]
        # "update/objects/500/min_time:1.000" -> "update/objects/500"
        name = re.sub(r"/(min_time|iterations|repeats):[^/]*", "", b["run_name"])
        runs.setdefault(name, []).append(dict(b, ms=b["real_time"] * scale, cpu_ms=b["cpu_time"] * scale))
    return runs


def ratio_rows(runs, num, den, key="ms"):
    a, b = runs.get(num, []), runs.get(den, [])
    if not a or not b:
        return None, None, None
    ms_a = [r[key] for r in a]
    ms_b = [r[key] for r in b]
    # Repetition k of each benchmark, paired: both ran in the same process.
    ratios = [x / y for x, y in zip(ms_a, ms_b)]
    return ms_a, ms_b, ratios


def measure(bins, runs, window_ok, counting):
    r = {}
    game = bins.game
    menu_cmd = [game, "--verbose", "--frames", "30"]
    head_cmd = [game, "--headless", "--verbose", "--frames", "12", "--screenshot", os.devnull + ".png"]
    shot = os.path.join(tempfile.gettempdir(), f"ss-bench-{os.getpid()}.png")
    head_cmd[-1] = shot
    if window_ok:
        r["win_cold"] = first_frames(menu_cmd, runs, True)
        r["win_warm"] = first_frames(menu_cmd, runs, False)
    r["head_cold"] = first_frames(head_cmd, runs, True)
    r["head_warm"] = first_frames(head_cmd, runs, False)
    r["head_frames1_cpu"] = []
    r["head_frames1"], _ = wall([game, "--headless", "--frames", "1"], runs, None, r["head_frames1_cpu"])
    if window_ok:
        log = subprocess.run([game, "--verbose", "--frames", "1"], env=env_with(), capture_output=True, text=True,
                             timeout=120).stderr
        found = re.search(r"renderer: (\S+)", log)
        r["renderer"] = found.group(1) if found else "?"

    games = google_bench(bins.game_bench, "empty_frame|draw/kitchen|draw/full_kitchen|match/tournament", max(3, runs))
    r["kitchen"] = ratio_rows(games, "draw/kitchen_sdl_software", "empty_frame/sdl_software")
    r["kitchen_cpu"] = ratio_rows(games, "draw/kitchen_sdl_software", "empty_frame/sdl_software", "cpu_ms")
    r["full_kitchen_cpu"] = ratio_rows(games, "draw/full_kitchen_sdl_software", "empty_frame/sdl_software", "cpu_ms")
    r["full_kitchen_seated"] = [x.get("seated") for x in games.get("draw/full_kitchen_sdl_software", [])]
    r["match_inprocess"] = [(x["ms"], x.get("game_s", 123.0), x["cpu_ms"])
                            for x in games.get("match/tournament_headless", [])]
    engines = google_bench(bins.engine_bench, "draw/busy|empty_frame|update/objects", max(3, runs))
    r["busy"] = ratio_rows(engines, "draw/busy_sdl_software", "empty_frame/sdl_software")
    r["busy_cpu"] = ratio_rows(engines, "draw/busy_sdl_software", "empty_frame/sdl_software", "cpu_ms")
    r["scaling"] = {}
    for n in (500, 2000, 10000):
        rows = engines.get(f"update/objects/{n}", [])
        r["scaling"][n] = [x["ms"] * 1e6 / x["objects"] for x in rows if x.get("objects")]

    if window_ok:
        r["window_rss"] = {size: [window_match_rss(game, size) for _ in range(max(1, runs // 3))]
                           for size in WINDOW_SIZES}
        r["window_cpu"] = [window_match_cpu(game) for _ in range(max(1, runs // 3))]
        r["idle_vsync"] = [idle_cpu(game, True) for _ in range(max(1, runs // 2))]
        r["idle_novsync"] = [idle_cpu(game, False) for _ in range(max(1, runs // 2))]
    cache = tempfile.mkdtemp(prefix="ss-bench-cache-")
    env = env_with(XDG_CACHE_HOME=cache)
    _, r["rss_draw"] = wall([game, "--headless", "--scene", "Game", "--autoplay", "--seconds", "30", "--screenshot",
                             shot], runs, env)
    _, r["rss_nodraw"] = wall([game, "--headless", "--scene", "Game", "--autoplay", "--seconds", "30"], runs, env)
    match_cmd = [game, "--headless", "--scene", "Game", "--autoplay", "--seconds", str(MATCH_SECONDS), "--seed", "11"]
    r["match_process_cpu"] = []
    r["match_process"], _ = wall(match_cmd, runs, env, r["match_process_cpu"])
    run_file = tempfile.mktemp(prefix="ss-bench-run-", suffix=".json")
    run_measured([game, "--headless", "--scene", "Game", "--autoplay", "--seconds", "130", "--seed", "11", "--record",
                  run_file], env)
    r["verify_cpu"] = []
    r["verify"], _ = wall([game, "--verify", run_file], runs, env, r["verify_cpu"]) if os.path.exists(run_file) else ([], [])
    if os.path.exists(run_file):
        os.remove(run_file)
    if counting:
        r["match_process_ir"] = instructions(match_cmd, env)
        r["head_frames1_ir"] = instructions([game, "--headless", "--frames", "1"], env)
        if window_ok:
            warm = tempfile.mkdtemp(prefix="ss-bench-cache-")
            first_frame(menu_cmd, warm)  # fills the cache
            r["win_first_ir"] = instructions([game, "--frames", "1"], env_with(XDG_CACHE_HOME=warm), thread=1)
            shutil.rmtree(warm, ignore_errors=True)
    shutil.rmtree(cache, ignore_errors=True)
    if os.path.exists(shot):
        os.remove(shot)
    return r


def mega(n):
    return f"{n / 1e6:.0f}" if n else "n/a"


def table(results, names):
    rows = []

    def col(fn):
        return [fn(res) for res in results]

    def ff(key, idx):
        return lambda res: minmed([x[idx] for x in res.get(key, [])]) if res.get(key) else "n/a"

    rows.append(("window renderer (SDL)", col(lambda res: res.get("renderer", "n/a"))))
    rows.append(("first frame, window (Xvfb), cold cache: ms after launch (main-thread CPU ms)",
                 col(lambda res: f"{ff('win_cold', 0)(res)} ({ff('win_cold', 1)(res)})")))
    rows.append(("  menu on screen, cold cache: ms after launch (CPU ms)",
                 col(lambda res: f"{ff('win_cold', 2)(res)} ({ff('win_cold', 3)(res)})")))
    rows.append(("first frame, window (Xvfb), warm cache: ms after launch (CPU ms)",
                 col(lambda res: f"{ff('win_warm', 0)(res)} ({ff('win_warm', 1)(res)})")))
    rows.append(("  menu on screen, warm cache: ms after launch (CPU ms)",
                 col(lambda res: f"{ff('win_warm', 2)(res)} ({ff('win_warm', 3)(res)})")))
    rows.append(("first frame headless (menu, 1080x1920), cold: ms after launch (CPU ms)",
                 col(lambda res: f"{ff('head_cold', 0)(res)} ({ff('head_cold', 1)(res)})")))
    rows.append(("first frame headless (menu, 1080x1920), warm: ms after launch (CPU ms)",
                 col(lambda res: f"{ff('head_warm', 0)(res)} ({ff('head_warm', 1)(res)})")))
    rows.append(("first frame, window, warm cache: main-thread instructions (M)",
                 col(lambda res: mega(res.get("win_first_ir")))))
    rows.append(("headless --frames 1, whole process: ms (CPU ms)",
                 col(lambda res: f"{minmed([t * 1e3 for t in res.get('head_frames1', [])])} "
                                 f"({minmed([t * 1e3 for t in res.get('head_frames1_cpu', [])])})")))
    rows.append(("headless --frames 1, whole process: instructions (M)",
                 col(lambda res: mega(res.get("head_frames1_ir")))))

    def ratio(key, what):
        def f(res):
            a, b, q = res.get(key) or (None, None, None)
            if not q:
                return "n/a"
            return f"{minmed(a, '{:.2f}')} vs {minmed(b, '{:.2f}')} ms = {minmed(q, '{:.2f}')}x"
        return f

    rows.append(("kitchen frame vs empty frame, 1080x1920 SDL software: wall", col(ratio("kitchen", ""))))
    rows.append(("  the same, CPU time", col(ratio("kitchen_cpu", ""))))
    rows.append(("full kitchen (three upgrades, seats taken) vs empty frame, 1080x1920 SDL software: CPU",
                 col(ratio("full_kitchen_cpu", ""))))
    rows.append(("  customers seated and waiting in it (mean)",
                 col(lambda res: minmed(res.get("full_kitchen_seated", []), "{:.1f}"))))
    rows.append(("busy scene vs empty frame, 1080x1920 SDL software: wall", col(ratio("busy", ""))))
    rows.append(("  the same, CPU time", col(ratio("busy_cpu", ""))))

    def idle(key):
        return lambda res: (f"{minmed([x[0] for x in res[key]])} % (peak RSS {minmed([x[1] for x in res[key]], '{:.0f}')} MB)"
                            if res.get(key) else "n/a")

    rows.append(("idle menu CPU over 10 s, window, vsync: % of a core", col(idle("idle_vsync"))))
    rows.append(("idle menu CPU over 10 s, window, no vsync: % of a core", col(idle("idle_novsync"))))
    for size in WINDOW_SIZES:
        rows.append((f"peak RSS window match, two pauses and a settings card, {size}: MB",
                     col(lambda res, size=size: minmed(res.get("window_rss", {}).get(size, []), "{:.0f}"))))
    rows.append(("window match CPU, 1080x1920, autoplayed, three upgrades, over 20 s: % of a core",
                 col(lambda res: minmed(res.get("window_cpu", []), "{:.1f}"))))
    rows.append(("peak RSS headless kitchen, drawing (screenshot): MB",
                 col(lambda res: minmed(res.get("rss_draw", []), "{:.0f}"))))
    rows.append(("peak RSS headless kitchen, no drawing: MB",
                 col(lambda res: minmed(res.get("rss_nodraw", []), "{:.0f}"))))
    rows.append((f"headless {MATCH_SECONDS:.0f} s match, whole process: s = x real time",
                 col(lambda res: f"{minmed(res.get('match_process', []), '{:.3f}')} s = "
                                 f"{minmed([MATCH_SECONDS / t for t in res.get('match_process', [])], '{:.0f}')}x"
                 if res.get("match_process") else "n/a")))
    rows.append(("  the same, CPU s = x real time",
                 col(lambda res: f"{minmed(res.get('match_process_cpu', []), '{:.3f}')} s = "
                                 f"{minmed([MATCH_SECONDS / t for t in res.get('match_process_cpu', []) if t > 0], '{:.0f}')}x"
                 if res.get("match_process_cpu") else "n/a")))
    rows.append(("  the same, instructions (M)", col(lambda res: mega(res.get("match_process_ir")))))
    rows.append(("--verify of that match's run file, whole process: ms (CPU ms)",
                 col(lambda res: f"{minmed([t * 1e3 for t in res.get('verify', [])])} "
                                 f"({minmed([t * 1e3 for t in res.get('verify_cpu', [])])})")))
    rows.append(("headless match in one process, back to back: ms = x real time",
                 col(lambda res: f"{minmed([t for t, _, _ in res.get('match_inprocess', [])], '{:.1f}')} ms = "
                                 f"{minmed([g * 1e3 / t for t, g, _ in res.get('match_inprocess', [])], '{:.0f}')}x"
                 if res.get("match_inprocess") else "n/a")))
    rows.append(("  the same, CPU ms = x real time",
                 col(lambda res: f"{minmed([c for _, _, c in res.get('match_inprocess', [])], '{:.1f}')} ms = "
                                 f"{minmed([g * 1e3 / c for _, g, c in res.get('match_inprocess', [])], '{:.0f}')}x"
                 if res.get("match_inprocess") else "n/a")))
    for n in (500, 2000, 10000):
        rows.append((f"update cost at {n} objects: ns per object per frame",
                     col(lambda res, n=n: minmed(res.get("scaling", {}).get(n, []), "{:.1f}"))))

    width = max(len(r[0]) for r in rows)
    cols = [max(len(names[i]), max(len(r[1][i]) for r in rows)) for i in range(len(names))]
    line = "| " + "figure".ljust(width) + " | " + " | ".join(n.ljust(c) for n, c in zip(names, cols)) + " |"
    print(line)
    print("|" + "-" * (width + 2) + "|" + "|".join("-" * (c + 2) for c in cols) + "|")
    for label, values in rows:
        print("| " + label.ljust(width) + " | " + " | ".join(v.ljust(c) for v, c in zip(values, cols)) + " |")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--build", default=os.path.join(ROOT, "build", "release"), help="the Release build folder")
    ap.add_argument("--baseline", help="a folder holding older stack-serve, ss_game_bench and ss_engine_bench")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--no-instructions", action="store_true", help="skip the instruction counts (valgrind)")
    ap.add_argument("--inside-display", action="store_true", help=argparse.SUPPRESS)
    args = ap.parse_args()

    if not os.environ.get("DISPLAY") and not args.inside_display:
        if shutil.which("xvfb-run"):
            cmd = ["xvfb-run", "-a", "-s", "-screen 0 1600x2600x24", sys.executable, os.path.abspath(__file__),
                   "--inside-display"] + sys.argv[1:]
            rc = subprocess.call(cmd)
            shutil.rmtree(DATA_HOME, ignore_errors=True)
            shutil.rmtree(CACHE_HOME, ignore_errors=True)
            sys.exit(rc)
        print("no display and no xvfb-run: the window rows are left out", file=sys.stderr)
    window_ok = bool(os.environ.get("DISPLAY"))

    sets = [("this build", Binaries(args.build, "build"))]
    if args.baseline:
        sets.insert(0, ("baseline", Binaries(args.baseline, "flat")))
    for _, b in sets:
        if not os.path.exists(b.game):
            sys.exit(f"no {b.game}: build the Release preset first")
    results = []
    for name, b in sets:
        print(f"measuring {name} ({b.game}) ...", file=sys.stderr, flush=True)
        results.append(measure(b, args.runs, window_ok, not args.no_instructions))
    print(f"min / median of {args.runs} runs; load average at the end: {os.getloadavg()[0]:.1f} "
          f"on {os.cpu_count()} cores")
    table(results, [n for n, _ in sets])
    shutil.rmtree(DATA_HOME, ignore_errors=True)
    shutil.rmtree(CACHE_HOME, ignore_errors=True)


if __name__ == "__main__":
    main()
