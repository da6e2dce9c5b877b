#!/usr/bin/env python3
"""Kill soak: the real game killed (SIGKILL) while each kind of event changes what the player owns,
then every store checked for consistency. Not part of the test suite: run it by hand.

    scripts/kill-soak.sh [-n KILLS] [-j JOBS] [--seed BASE] [--out DIR] [--binary EXE]

Events: a one-time purchase, a candy purchase, a coin pack, a career win, a career loss, a tournament
match's end (killed and quit with SIGTERM), a settings switch. Each run is stopped one of two ways:
at its Nth store write exactly (strace's fault injection on pwrite64, N over every write the run makes)
or after a random delay. Then the store (and, for a tournament, the tournament file after the next
start, which enters a result left half done) must hold the event whole or not at all:

    purchase     coins + spent = start, and the item or candy is there exactly when its price is paid
    career win   a won level has its prize and its time; otherwise nothing of it is there
    career loss  nothing changes
    tournament   coins credited exactly when the match's entry is done, with its score
    settings     the switch is on or off, every other key as it was

Every store must also open without a damage report. Prints one summary line ("N kills: L lost, D
damaged") and one line per failure; each failure leaves its store and a repro command under OUT.
Exit 0 when nothing was lost or damaged."""
import argparse
import concurrent.futures
import os
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
ENV = dict(os.environ, ASAN_OPTIONS="detect_leaks=0", UBSAN_OPTIONS="halt_on_error=1")
SETTLED = ["Inited=1", "SoundState=1", "MusicState=1", "VibrationState=1"]


def ints(pairs):
    out = []
    for p in pairs:
        out += ["--set-int", p]
    return out


def fast(seconds):
    return f"at 0.1 timescale 4\n"


# name -> (seed settings, script, run args, checker). A checker gets (prefs dict, facts) and returns
# "" when the store is consistent, else what is wrong. Stores are made once per event with the seed
# settings by a run that writes nothing else.
def events():
    def shop(item, money, price, owned_key=None, candy=None):
        def check(p, _):
            m = p.get("PlayerMoney")
            if owned_key:
                own = p.get(owned_key, 0)
                if (m, own) in ((money, 0), (money - price, 1)):
                    return ""
                return f"coins {m}, {owned_key}={own} (start {money}, price {price})"
            c = p.get("AvailableCandy")
            if (m, c) in ((money, candy), (money - price, candy + 5)):
                return ""
            return f"coins {m}, candy {c} (start {money}/{candy}, price {price})"
        return check

    def coinpack(p, _):
        m = p.get("PlayerMoney")
        return "" if m in (500, 1500) else f"coins {m} (500 or 1500 expected)"

    def career_win(p, _):
        adv, m, t = p.get("userLevelAdvance", 0), p.get("PlayerMoney"), p.get("Level-1")
        if adv == 0 and m == 500 and t is None:
            return ""
        if adv == 1 and m == 800 and isinstance(t, float) and t > 0:
            return ""
        return f"advance {adv}, coins {m}, time {t}"

    def career_loss(p, _):
        adv, m, t = p.get("userLevelAdvance", 0), p.get("PlayerMoney"), p.get("Level-1")
        return "" if (adv, m, t) == (0, 500, None) else f"advance {adv}, coins {m}, time {t} after a loss"

    def settings(p, _):
        s = p.get("SoundState")
        if s not in (0, 1):
            return f"SoundState {s}"
        if p.get("PlayerMoney") != 777 or p.get("MusicState") != 1:
            return f"other keys changed: coins {p.get('PlayerMoney')}, music {p.get('MusicState')}"
        return ""

    def tournament(p, facts):
        m, done, score = p.get("PlayerMoney"), facts["done"], facts["score"]
        ref = facts["reference"]
        if m == 1000 and done == 0:
            return ""
        if m == ref["coins"] and done == 1 and score == ref["score"]:
            return ""
        return f"coins {m}, {done} entries, score {score} (before 1000/0; after {ref['coins']}/1/{ref['score']})"

    career = ["PlayerMoney=500", "careerLevelID=1", "careerPrize=300", "availableProducts=1"]
    return {
        "purchase": (ints(["PlayerMoney=20000"]), "at 1.0 press ShopItem-1\n",
                     ["--scene", "Shop", "--seconds", "2"], shop(1, 20000, 1200, owned_key="shopItem-1")),
        "candy": (ints(["PlayerMoney=1000", "AvailableCandy=2"]), "at 1.0 press ShopItem-4\n",
                  ["--scene", "Shop", "--seconds", "2"], shop(4, 1000, 400, candy=2)),
        "coinpack": (ints(["PlayerMoney=500"]), "at 0.5 press CoinPack-1\n",
                     ["--scene", "BuyCoinPack", "--seconds", "2"], coinpack),
        "career-win": (ints(career + ["careerGoalBallance=20", "careerAvailableTime=90"]) +
                       ["--set-string", "gameMode=CAREER"], fast(0),
                       ["--scene", "Game", "--autoplay", "--seed", "3", "--seconds", "25"], career_win),
        "career-loss": (ints(career + ["careerGoalBallance=100000", "careerAvailableTime=10"]) +
                        ["--set-string", "gameMode=CAREER"], fast(0),
                        ["--scene", "Game", "--autoplay", "--seed", "3", "--seconds", "8"], career_loss),
        "tournament": (ints(["PlayerMoney=1000"]), fast(0),
                       ["--scene", "Game", "--autoplay", "--seconds", "40"], tournament),
        "settings": (ints(["PlayerMoney=777"]), "at 1.0 press SettingsButton\nat 2.0 press Switch-Sound\n",
                     ["--scene", "Menu", "--seconds", "3"], settings),
    }


def read_prefs(path):
    """The store's keys as the game would read them, and whether SQLite finds it whole."""
    db = sqlite3.connect(path)
    try:
        ok = db.execute("PRAGMA quick_check").fetchone()[0] == "ok"
        rows = db.execute("SELECT key, kind, value FROM prefs").fetchall()
    finally:
        db.close()
    return ok, {k: v for k, _, v in rows}


def tournament_facts(store):
    path = store[: -len(".sqlite")] + ".tournaments.sqlite"
    if not os.path.exists(path):
        return {"done": 0, "score": None}
    db = sqlite3.connect(path)
    try:
        done, score = db.execute("SELECT count(*), max(score) FROM entries WHERE state = 'done'").fetchone()
    finally:
        db.close()
    return {"done": done, "score": score}


class Soak:
    def __init__(self, args):
        self.args = args
        self.exe = args.binary
        self.out = args.out
        self.lock = threading.Lock()
        self.kills = self.lost = self.damaged = self.ranout = 0
        self.failures = []
        self.events = events()
        self.work = tempfile.mkdtemp(prefix="ss-kill-soak-", dir=args.tmp)
        # A copy, so a rebuild during the soak does not pull the binary from under it.
        self.exe = os.path.join(self.work, "stack-serve")
        shutil.copy2(args.binary, self.exe)

    def run(self, cmd, timeout=300):
        return subprocess.run(cmd, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=timeout)

    def base_store(self, name):
        seed_args, _, _, _ = self.events[name]
        folder = os.path.join(self.work, "base-" + name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, "prefs.sqlite")
        self.run([self.exe, "--headless", "--frames", "1", "--store", path] + ints(SETTLED) + seed_args)
        # Folded into the main file, so a copy is the store alone.
        db = sqlite3.connect(path)
        db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
        db.close()
        for extra in ("-wal", "-shm"):
            if os.path.exists(path + extra):
                os.remove(path + extra)
        tfile = path[: -len(".sqlite")] + ".tournaments.sqlite"
        if os.path.exists(tfile):
            os.remove(tfile)
        return path

    def game_args(self, name, seed, store, script):
        _, _, run_args, _ = self.events[name]
        args = [self.exe, "--headless", "--store", store, "--script", script] + run_args
        if name == "tournament":
            args += ["--seed", str(seed)]
        return args

    def prepare(self, name, seed, tag):
        folder = os.path.join(self.work, f"{name}-{tag}")
        os.makedirs(folder, exist_ok=True)
        store = os.path.join(folder, "prefs.sqlite")
        shutil.copy(self.bases[name], store)
        script = os.path.join(folder, "script.txt")
        with open(script, "w") as f:
            f.write(self.events[name][1])
        return folder, store, script

    def measure(self, name, seed):
        """A whole run: its number of writes, its length, and (tournament) what it credits."""
        folder, store, script = self.prepare(name, seed, f"reference-{seed}")
        trace = os.path.join(folder, "writes.txt")
        t0 = time.monotonic()
        self.run(["strace", "-f", "-o", trace, "-e", "trace=pwrite64"] + self.game_args(name, seed, store, script))
        elapsed = time.monotonic() - t0
        with open(trace) as f:
            writes = sum(1 for line in f if "pwrite64(" in line)
        ref = None
        if name == "tournament":
            self.run([self.exe, "--headless", "--frames", "1", "--store", store])
            _, prefs = read_prefs(store)
            facts = tournament_facts(store)
            ref = {"coins": prefs.get("PlayerMoney"), "score": facts["score"]}
            if facts["done"] != 1:
                raise SystemExit(f"kill-soak: the reference tournament run (seed {seed}) left no entry")
        _, prefs = read_prefs(store)
        if self.events[name][3](prefs, {"done": 1, "score": ref and ref["score"], "reference": ref}) != "":
            raise SystemExit(f"kill-soak: the reference {name} run is not consistent: {prefs}")
        # The event must happen in a whole run, or its kills prove nothing (a loss changes nothing).
        _, before = read_prefs(self.bases[name])
        if name != "career-loss" and prefs == before:
            raise SystemExit(f"kill-soak: the reference {name} run changed nothing in the store")
        shutil.rmtree(folder, ignore_errors=True)
        return writes, elapsed, ref

    def one(self, job):
        name, seed, how, value, ref, tag = job
        folder, store, script = self.prepare(name, seed, tag)
        cmd = self.game_args(name, seed, store, script)
        if how in ("write", "term-write"):
            sig = "KILL" if how == "write" else "TERM"
            cmd = ["strace", "-f", "-o", "/dev/null", "-e", f"inject=pwrite64:signal={sig}:when={value}"] + cmd
            res = self.run(cmd)
            stopped = res.returncode != 0
        else:
            p = subprocess.Popen(cmd, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                p.wait(timeout=value)
                stopped = False
            except subprocess.TimeoutExpired:
                p.send_signal(signal.SIGKILL)
                p.wait()
                stopped = True
        # The next start: it must open the store without a word of damage (and enters a
        # tournament result left half done).
        nxt = subprocess.run([self.exe, "--headless", "--frames", "1", "--store", store], env=ENV,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, timeout=120)
        damage = [l for l in nxt.stderr.splitlines() if "damaged" in l or "cannot be read" in l]
        whole, prefs = read_prefs(store)
        facts = tournament_facts(store) if name == "tournament" else {}
        facts["reference"] = ref
        wrong = self.events[name][3](prefs, facts)
        with self.lock:
            self.kills += stopped
            self.ranout += not stopped
            if damage or not whole:
                self.damaged += 1
            if wrong:
                self.lost += 1
            if damage or not whole or wrong:
                keep = os.path.join(self.out, "failures", f"{name}-{tag}")
                shutil.rmtree(keep, ignore_errors=True)
                shutil.copytree(folder, keep)
                with open(os.path.join(keep, "repro.sh"), "w") as f:
                    f.write(" ".join(cmd) + "\n")
                self.failures.append(f"{name} {how} {value}: {wrong or ''} {' '.join(damage)}".strip())
        shutil.rmtree(folder, ignore_errors=True)

    def main(self):
        rng = random.Random(self.args.seed)
        self.bases = {name: self.base_store(name) for name in self.events}
        jobs = []
        # Every write of every kind of event, for a few seeds of the tournament.
        tseeds = [5, 11, 23]
        plans = [(name, None) for name in self.events if name != "tournament"] + [("tournament", s) for s in tseeds]
        measured = {}
        for name, seed in plans:
            measured[(name, seed)] = self.measure(name, seed)
            writes, elapsed, ref = measured[(name, seed)]
            print(f"kill-soak: {name}{'' if seed is None else ' seed ' + str(seed)}: {writes} writes, "
                  f"{elapsed:.1f} s a run", flush=True)
            for n in range(1, writes + 1):
                jobs.append((name, seed, "write", n, ref, f"w{n}-{seed}"))
                if name == "tournament":
                    jobs.append((name, seed, "term-write", n, ref, f"t{n}-{seed}"))
        exact = len(jobs)
        # The rest at random delays within each run's own length.
        i = 0
        while len(jobs) < self.args.kills:
            name, seed = plans[rng.randrange(len(plans))]
            _, elapsed, ref = measured[(name, seed)]
            # The reference ran under strace, slower than a plain run: the delays stay in its first part.
            jobs.append((name, seed, "delay", rng.uniform(0.02, elapsed * 0.6), ref, f"d{i}-{seed}"))
            i += 1
        print(f"kill-soak: {exact} runs stopped at an exact write, {len(jobs) - exact} after a random delay, "
              f"{self.args.jobs} at a time", flush=True)
        with concurrent.futures.ThreadPoolExecutor(self.args.jobs) as pool:
            for f in concurrent.futures.as_completed([pool.submit(self.one, j) for j in jobs]):
                f.result()
        for line in self.failures:
            print("kill-soak: FAILED " + line)
        print(f"kill-soak: {self.kills} kills ({self.ranout} runs ended before their stop): "
              f"{self.lost} lost, {self.damaged} damaged")
        shutil.rmtree(self.work, ignore_errors=True)
        return 0 if self.lost == 0 and self.damaged == 0 else 1


def parse():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("-n", dest="kills", type=int, default=2000, help="runs in all (at least the exact-write ones)")
    ap.add_argument("-j", dest="jobs", type=int, default=4)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "kill-soak"))
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "debug", "app", "stack-serve"))
    # Stores sync at every write: a memory file system keeps that cheap.
    ap.add_argument("--tmp", default="/dev/shm" if os.access("/dev/shm", os.W_OK) else None)
    return ap.parse_args()


if __name__ == "__main__":
    a = parse()
    if shutil.which("strace") is None:
        sys.exit("kill-soak: strace is needed (apt-get install strace)")
    os.makedirs(a.out, exist_ok=True)
    sys.exit(Soak(a).main())
