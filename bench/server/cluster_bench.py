#!/usr/bin/env python3
"""The tournament server's load benchmark against a local deployment.

scripts/bench-server.sh runs it (and builds what it needs). It starts
scripts/run-server.sh with three APIs behind haproxy and sixteen workers, one
PostgreSQL and one Redis, all on 127.0.0.1; fills one tournament's board
straight in PostgreSQL to each level of entries (generate_series) and has the
board rebuilt in Redis; then at each level measures, one kind of request at a
time for a fixed number of seconds over keep-alive connections to haproxy:
leaderboard reads (the top 10 and the reader's own rank), tournament-list
reads and match starts (wrk with api-load.lua), submissions of a real run file
(ss_server_bench submit; the workers are paused meanwhile), and then the
verification rate of the queued runs with the workers running, per second and
per second of the workers' CPU time. At the last level, the tournament list is
read from one API directly while 10,000 idle connections and 200 clients
sending their header a byte a second are held open on it. Prints one table.
Every connection goes to 127.0.0.1, and each step ends by itself.
"""
import argparse
import asyncio
import json
import os
import re
import resource
import shutil
import signal
import subprocess
import sys
import threading
import time
import urllib.request

CLK_TCK = os.sysconf("SC_CLK_TCK")


def cpu_note(f):
    return "CPU per request: " + ", ".join(f"{part} {ms:.3f} ms" for part, ms in f["cpu"].items())


def note(text):
    print(f"bench-server: {text}", file=sys.stderr, flush=True)


def get(port, path, token=None, timeout=120):
    req = urllib.request.Request(f"http://127.0.0.1:{port}{path}")
    if token:
        req.add_header("Authorization", f"Bearer {token}")
    with urllib.request.urlopen(req, timeout=timeout) as r:
        return r.status, r.read()


def wait_for(what, predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            if predicate():
                return
        except Exception:
            pass
        time.sleep(0.2)
    raise SystemExit(f"bench-server: timed out waiting for {what}")


def token_of(n):
    """The player token the seeded player number n is given (64 characters, as the API's)."""
    return "b" + str(n).rjust(63, "0")


def processes():
    out = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                stat = f.read()
            with open(f"/proc/{name}/cmdline", "rb") as f:
                cmd = f.read().replace(b"\0", b" ").decode(errors="replace")
        except OSError:
            continue
        rest = stat[stat.rindex(")") + 2:].split()
        out[int(name)] = (int(rest[1]), cmd, int(rest[11]) + int(rest[12]))
    return out


def descendants(root, needle):
    procs = processes()
    found, todo = [], [root]
    while todo:
        p = todo.pop()
        for pid, (ppid, cmd, _) in procs.items():
            if ppid == p:
                todo.append(pid)
                if needle in cmd:
                    found.append(pid)
    return found


def cpu_seconds(pids):
    procs = processes()
    return sum(procs[p][2] for p in pids if p in procs) / CLK_TCK


class ServerCpu:
    """CPU seconds the deployment's own processes have used, by part (the APIs, PostgreSQL's processes,
    Redis, haproxy), to give each kind of request its cost apart from the machine's other load."""

    def __init__(self, deployment, data):
        self.deployment, self.data = deployment, data

    def sample(self):
        procs = processes()
        with open(os.path.join(self.data, "pg", "postmaster.pid")) as f:
            postmaster = int(f.readline())
        with open(os.path.join(self.data, "redis.pid")) as f:
            redis = int(f.read())
        parts = {"API": descendants(self.deployment, "stack-serve-server api"),
                 "PostgreSQL": [postmaster] + descendants(postmaster, ""),
                 "Redis": [redis], "haproxy": descendants(self.deployment, "haproxy")}
        return {part: sum(procs[p][2] for p in pids if p in procs) / CLK_TCK for part, pids in parts.items()}

    @staticmethod
    def per_request(before, after, requests):
        return {part: 1000 * (after[part] - before[part]) / max(requests, 1) for part in before}


class Psql:
    def __init__(self, conninfo):
        self.conninfo = conninfo

    def run(self, sql, out=None):
        r = subprocess.run(["psql", self.conninfo, "-X", "-q", "-v", "ON_ERROR_STOP=1", "-At", "-F", " ", "-c", sql],
                           capture_output=True, text=True)
        if r.returncode != 0:
            raise SystemExit(f"bench-server: psql failed: {r.stderr.strip()}")
        if out:
            with open(out, "w") as f:
                f.write(r.stdout)
        return r.stdout.strip()


def wrk(port, kind, tournament, tokens, seconds, connections, threads, lua):
    cmd = ["wrk", "-t", str(threads), "-c", str(connections), "-d", f"{seconds}s", "--timeout", "5s", "-s", lua,
           f"http://127.0.0.1:{port}", "--", kind, str(tournament), tokens]
    r = subprocess.run(cmd, capture_output=True, text=True, timeout=seconds + 60)
    for line in reversed(r.stdout.splitlines()):
        if line.startswith("{"):
            f = json.loads(line)
            f["per_second"] = f["requests"] / f["seconds"] if f["seconds"] else 0
            return f
    raise SystemExit(f"bench-server: wrk gave no figures: {r.stdout[-500:]} {r.stderr[-500:]}")


def cell(f):
    if not f["requests"]:
        return "no answer within 5 s"
    text = f"{f['per_second']:,.0f}/s, median {f['median_ms']:.1f} ms, p99 {f['p99_ms']:.1f} ms"
    if f.get("cpu"):
        text += f", {sum(f['cpu'].values()):.2f} ms CPU"
    if f.get("failures"):
        text += f" ({f['failures']:,} failed)"
    return text


# --- holding idle and slow connections (a child process of its own) ---------------------------

async def hold(port, idle, slow, seconds, report):
    """Keeps `idle` connections that send nothing and `slow` ones that send a request header a byte a
    second open to the port for `seconds`, opening a new one for each the server closes. Source
    addresses are spread over 127.0.0.2-127.0.0.101, as clients of many addresses."""
    stats = {"open": 0, "opened": 0, "closed_by_server": 0, "refused": 0}
    end = time.monotonic() + seconds
    header = b"GET /v1/tournaments HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + b"a" * 400 + b"\r\n\r\n"

    async def one(i, is_slow):
        source = f"127.0.0.{2 + i % 100}"
        while time.monotonic() < end:
            try:
                reader, writer = await asyncio.open_connection("127.0.0.1", port, local_addr=(source, 0))
            except OSError:
                stats["refused"] += 1
                await asyncio.sleep(0.5)
                continue
            stats["open"] += 1
            stats["opened"] += 1
            try:
                k = 0
                while time.monotonic() < end:
                    if is_slow:
                        writer.write(header[k % len(header):k % len(header) + 1])
                        k += 1
                    try:
                        got = await asyncio.wait_for(reader.read(4096), timeout=1.0)
                        if not got:
                            stats["closed_by_server"] += 1
                            break
                    except asyncio.TimeoutError:
                        pass
            except OSError:
                stats["closed_by_server"] += 1
            finally:
                stats["open"] -= 1
                writer.close()

    tasks = []
    for i in range(idle + slow):
        tasks.append(asyncio.create_task(one(i, i >= idle)))
        if i % 200 == 199:
            await asyncio.sleep(0.02)
    # Ready once every client has been connected (or 15 s have passed).
    settle = time.monotonic() + 15
    while stats["opened"] < idle + slow and time.monotonic() < settle:
        await asyncio.sleep(0.1)
    report.write(json.dumps({"phase": "ready", **stats}) + "\n")
    report.flush()
    while time.monotonic() < end - 0.5:
        await asyncio.sleep(0.5)
    report.write(json.dumps({"phase": "end", **stats}) + "\n")
    report.flush()
    await asyncio.gather(*tasks, return_exceptions=True)


def hold_main(args):
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    asyncio.run(hold(args.port, args.idle, args.slow, args.seconds, sys.stdout))
    return 0


# --- the benchmark ------------------------------------------------------------------------------

def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", required=True)
    ap.add_argument("--build", required=True)
    ap.add_argument("--levels", default="1000,100000,1000000", help="board entries to measure at")
    ap.add_argument("--seconds", type=int, default=8, help="seconds each kind of request is measured")
    ap.add_argument("--connections", type=int, default=64)
    ap.add_argument("--apis", type=int, default=3)
    ap.add_argument("--workers", type=int, default=16)
    ap.add_argument("--idle", type=int, default=10000)
    ap.add_argument("--slow", type=int, default=200)
    ap.add_argument("--port", type=int, default=15440, help="first of the ports used (PostgreSQL, Redis, haproxy, APIs)")
    if len(sys.argv) > 1 and sys.argv[1] == "hold":
        h = argparse.ArgumentParser(prog="cluster_bench.py hold")
        for name, kind in (("--port", int), ("--idle", int), ("--slow", int), ("--seconds", float)):
            h.add_argument(name, type=kind, required=True)
        return hold_main(h.parse_args(sys.argv[2:]))
    args = ap.parse_args()

    for tool in ("wrk", "haproxy", "psql", "redis-cli"):
        if not shutil.which(tool):
            note(f"{tool} is not installed (scripts/setup.sh installs it)")
            return 77
    server = os.path.join(args.build, "server/stack-serve-server")
    helper = os.path.join(args.build, "bench/server/ss_server_bench")
    lua = os.path.join(args.source, "bench/server/api-load.lua")
    work = os.path.join(args.build, "bench/server/cluster")
    data = os.path.join(work, "data")
    os.makedirs(work, exist_ok=True)
    cluster = os.path.join(args.source, "scripts/local-cluster.sh")
    subprocess.run([cluster, "stop", data], capture_output=True)
    shutil.rmtree(data, ignore_errors=True)

    pg_port, redis_port, lb_port = args.port, args.port + 1, args.port + 2
    api_help = subprocess.run([server, "api", "--help"], capture_output=True, text=True).stdout
    api_args = []
    # The benchmark's players write far faster than any person: switch the
    # per-token and per-address write limits off where the server has them.
    for option in ("--token-writes-per-minute", "--address-writes-per-minute"):
        if option in api_help:
            api_args += [option, "0"]
    env = dict(os.environ, SS_BUILD_DIR=args.build, SS_DATA_DIR=data, SS_PG_PORT=str(pg_port),
               SS_REDIS_PORT=str(redis_port), SS_API_PORT=str(lb_port), SS_APIS=str(args.apis),
               SS_WORKERS=str(args.workers), SS_API_ARGS=" ".join(api_args),
               SS_PG_OPTIONS="-c shared_buffers=1GB -c max_wal_size=4GB -c checkpoint_timeout=30min")
    log = open(os.path.join(work, "run-server.log"), "w")
    deployment = subprocess.Popen([os.path.join(args.source, "scripts/run-server.sh")], env=env, stdout=log,
                                  stderr=subprocess.STDOUT, start_new_session=True)
    workers = []
    try:
        wait_for("the deployment", lambda: all(get(p, "/healthz", timeout=2)[0] == 200 for p in
                                               [lb_port] + [lb_port + i for i in range(1, args.apis + 1)]), 120)
        with open(os.path.join(data, "conninfo")) as f:
            db = Psql(f.read().strip())
        with open(os.path.join(data, "tournament-created")) as f:
            tournament = int(f.read().strip())
        wait_for("the workers", lambda: len(descendants(deployment.pid, "stack-serve-server worker")) == args.workers, 60)
        workers = descendants(deployment.pid, "stack-serve-server worker")
        cpu = ServerCpu(deployment.pid, data)
        load_before = os.getloadavg()[0]
        run_bytes = 0
        table = {}
        levels = [int(x) for x in args.levels.split(",")]
        seeded = 0
        for level in levels:
            t0 = time.monotonic()
            db.run(f"""
WITH p AS (INSERT INTO players (name, token_hash)
           SELECT 'Chef ' || g, sha256(convert_to('b' || lpad(g::text, 63, '0'), 'UTF8'))
           FROM generate_series({seeded + 1}, {level}) g RETURNING id),
     m AS (INSERT INTO matches (tournament_id, player_id, seed, expires_at)
           SELECT {tournament}, id, id, now() FROM p RETURNING id, player_id)
INSERT INTO best_scores (tournament_id, player_id, score, match_id)
SELECT {tournament}, player_id, (player_id * 7919) % 5000, id FROM m""")
            seeded = level
            # Where the server keeps each tournament's entry count (and the epoch its board copy is checked
            # against), the seeded entries count too and the board is to be copied again.
            db.run(f"""
DO $$ BEGIN
  IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()
             AND table_name = 'tournaments' AND column_name = 'entries') THEN
    UPDATE tournaments SET entries = (SELECT count(*) FROM best_scores WHERE tournament_id = {tournament})
    WHERE id = {tournament};
  END IF;
  IF EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = current_schema()
             AND table_name = 'tournaments' AND column_name = 'board_epoch') THEN
    UPDATE tournaments SET board_epoch = board_epoch + 1 WHERE id = {tournament};
  END IF;
END $$""")
            db.run("VACUUM ANALYZE")
            seed_s = time.monotonic() - t0
            subprocess.run(["redis-cli", "-p", str(redis_port), "FLUSHALL"], capture_output=True, check=True)
            t1 = time.monotonic()
            status, body = get(lb_port, f"/v1/tournaments/{tournament}/leaderboard?limit=10")
            rebuild_s = time.monotonic() - t1
            entries = json.loads(body).get("entries")
            note(f"{level:,} entries seeded in {seed_s:.1f} s; the board rebuilt in {rebuild_s:.1f} s "
                 f"(the API reports {entries} entries)")
            # Readers and starters: 20,000 of the seeded players, spread over the board.
            tokens = os.path.join(work, "tokens.txt")
            step = max(1, level // 20000)
            with open(tokens, "w") as f:
                for n in range(1, level + 1, step):
                    f.write(token_of(n) + "\n")
            row = table.setdefault(level, {})
            wrk(lb_port, "board", tournament, tokens, 2, args.connections, 4, lua)  # warm-up
            for kind in ("board", "list", "start"):
                before = cpu.sample()
                row[kind] = wrk(lb_port, kind, tournament, tokens, args.seconds, args.connections, 4, lua)
                row[kind]["cpu"] = ServerCpu.per_request(before, cpu.sample(), row[kind]["requests"])
                note(f"{level:,} entries, {kind}: {cell(row[kind])} ({cpu_note(row[kind])})")

            # Submissions: matches issued straight in the database to seeded players, every one of seed 7,
            # with the workers paused so that the API's figure is its own.
            count = 3000 * args.seconds
            matches = os.path.join(work, "matches.txt")
            players = min(level, 5000)
            db.run(f"""
WITH pick AS (SELECT id, substr(name, 6) AS n FROM players WHERE name LIKE 'Chef %' ORDER BY id LIMIT {players}),
     mm AS (INSERT INTO matches (tournament_id, player_id, seed, expires_at)
            SELECT {tournament}, pick.id, 7, now() + interval '2 hours'
            FROM pick, generate_series(1, {(count + players - 1) // players}) RETURNING id, player_id)
SELECT 'b' || lpad(pick.n, 63, '0'), mm.id FROM mm JOIN pick ON pick.id = mm.player_id ORDER BY random()""", out=matches)
            for pid in workers:
                os.kill(pid, signal.SIGSTOP)
            before = cpu.sample()
            try:
                r = subprocess.run([helper, "submit", "--port", str(lb_port), "--matches", matches, "--seed", "7",
                                    "--connections", str(args.connections), "--seconds", str(args.seconds)],
                                   capture_output=True, text=True, timeout=args.seconds + 120)
            finally:
                for pid in workers:
                    os.kill(pid, signal.SIGCONT)
            try:
                f = json.loads(r.stdout.strip().splitlines()[-1])
            except (IndexError, ValueError):
                raise SystemExit(f"bench-server: the submission client failed: {r.stderr[-500:]}")
            f["per_second"] = f["requests"] / f["seconds"]
            run_bytes = f["run_bytes"]
            f["cpu"] = ServerCpu.per_request(before, cpu.sample(), f["requests"])
            row["submit"] = f
            note(f"{level:,} entries, submission: {cell(f)} ({cpu_note(f)})")

            # Verification: the queued runs, all sixteen workers on them, over a fixed window.
            def decided():
                v = db.run("SELECT count(*) FILTER (WHERE status = 'verified'), count(*) FILTER (WHERE status = 'rejected'),"
                           " count(*) FILTER (WHERE status = 'pending') FROM submissions").split()
                return [int(x) for x in v]
            v0, c0, w0 = decided(), cpu_seconds(workers), time.monotonic()
            end = w0 + args.seconds
            while time.monotonic() < end and decided()[2] > 0:
                time.sleep(0.25)
            v1, c1, w1 = decided(), cpu_seconds(workers), time.monotonic()
            done = (v1[0] - v0[0]) + (v1[1] - v0[1])
            row["verify"] = {"per_second": done / (w1 - w0), "per_core": done / max(c1 - c0, 1e-9),
                             "rejected": v1[1] - v0[1], "runs": done}
            note(f"{level:,} entries, verification: {done} runs in {w1 - w0:.1f} s, {c1 - c0:.1f} s of worker CPU, "
                 f"{v1[1] - v0[1]} rejected, {v1[2]} still queued")
            for pid in workers:
                os.kill(pid, signal.SIGSTOP)

        # Idle and slow clients held on one API while its tournament list is read.
        top = levels[-1]
        api1 = lb_port + 1
        holder = subprocess.Popen([sys.executable, os.path.abspath(__file__), "hold", "--port", str(api1), "--idle",
                                   str(args.idle), "--slow", str(args.slow), "--seconds", str(args.seconds + 30)],
                                  stdout=subprocess.PIPE, text=True)
        ready = json.loads(holder.stdout.readline() or "{}")
        time.sleep(3)
        before = cpu.sample()
        f = wrk(api1, "list", tournament, tokens, args.seconds, 16, 2, lua)
        f["cpu"] = ServerCpu.per_request(before, cpu.sample(), f["requests"])
        end_stats = json.loads(holder.stdout.readline() or "{}")
        holder.wait(timeout=60)
        f["held"] = end_stats
        table[top]["held"] = f
        note(f"list with idle and slow clients: {cell(f)}; clients at the start {ready}, at the end {end_stats}")
        load_after = os.getloadavg()[0]
        # Decisions the workers logged against the runs decided: more means runs were re-run twice.
        decided_rows = int(db.run("SELECT count(*) FROM submissions WHERE status <> 'pending'"))
        with open(os.path.join(work, "run-server.log"), errors="replace") as f:
            logged = sum(1 for line in f if re.search(r"match \d+ (verified|rejected)", line))
        note(f"the workers logged {logged} decisions for {decided_rows} decided runs")
    finally:
        for pid in workers:
            try:
                os.kill(pid, signal.SIGCONT)
            except OSError:
                pass
        if deployment.poll() is None:
            deployment.send_signal(signal.SIGTERM)
            try:
                deployment.wait(timeout=60)
            except subprocess.TimeoutExpired:
                os.killpg(deployment.pid, signal.SIGKILL)
        subprocess.run([cluster, "stop", data], capture_output=True)

    def k(n):
        return f"{n // 1000:,}k" if n < 1000000 else f"{n / 1e6:g}M"
    goals = {"board": "≥ 10,000/s, p99 ≤ 20 ms at 1M", "list": "≥ 10,000/s, p99 ≤ 20 ms at 1M", "start": "",
             "submit": "≥ 2,000/s", "verify": "≥ 60/s per worker core", "held": "p99 ≤ 50 ms"}
    names = {"board": "leaderboard read (top 10 and own rank)", "list": "tournament list read",
             "start": "match start", "submit": f"submission ({run_bytes / 1000:.0f} KB run file)",
             "verify": f"verification ({args.workers} workers)",
             "held": f"tournament list, one API, {args.idle:,} idle + {args.slow} slow clients open"}
    print(f"\nTournament server: {args.apis} APIs behind haproxy, {args.workers} workers, PostgreSQL and Redis, all on "
          f"127.0.0.1; {args.seconds} s per row, {args.connections} keep-alive connections (16 for the last row); "
          f"CPU: the deployment's own CPU time per request (APIs, PostgreSQL, Redis, haproxy); "
          f"{os.cpu_count()} cores, load average {load_before:.1f} before and {load_after:.1f} after\n")
    print("| | " + " | ".join(f"{k(level)} entries" for level in levels) + " | goal |")
    print("|---" * (len(levels) + 2) + "|")
    for kind in ("board", "list", "start", "submit", "verify", "held"):
        cells = []
        for level in levels:
            f = table.get(level, {}).get(kind)
            if not f:
                cells.append("")
            elif kind == "verify":
                cells.append(f"{f['per_second']:,.0f} runs/s, {f['per_core']:.0f}/s per worker core"
                             + (f" ({f['rejected']} rejected)" if f["rejected"] else ""))
            else:
                cells.append(cell(f))
        print(f"| {names[kind]} | " + " | ".join(cells) + f" | {goals[kind]} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
