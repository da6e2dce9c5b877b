#!/usr/bin/env python3
"""scripts/run-server.sh keeps everything it starts running and stops all of it.

Starts the script on free loopback ports, kills the API and then Redis with
SIGKILL and expects each back and answering, then sends the script SIGTERM and
expects it, its servers, PostgreSQL and Redis all gone. Bounded: about 15 s.

  run_server_test.py --source SRC --build BUILD --work DIR
Exit code 77 (skipped) where PostgreSQL or Redis is not installed.
"""
import argparse
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import time
import urllib.request


def port_free(port):
    with socket.socket() as s:
        try:
            s.bind(("127.0.0.1", port))
            return True
        except OSError:
            return False


def processes():
    """pid -> (parent pid, command line) of every process."""
    out = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open(f"/proc/{name}/stat") as f:
                stat = f.read()
            with open(f"/proc/{name}/cmdline", "rb") as f:
                cmd = f.read().replace(b"\0", b" ").decode(errors="replace").strip()
        except OSError:
            continue
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        if stat[stat.rindex(")") + 2] != "Z":
            out[int(name)] = (ppid, cmd)
    return out


def descendants(root):
    procs = processes()
    found, todo = set(), [root]
    while todo:
        p = todo.pop()
        for pid, (ppid, _) in procs.items():
            if ppid == p and pid not in found:
                found.add(pid)
                todo.append(pid)
    return {pid: procs[pid][1] for pid in found}


def get(port, path):
    try:
        with urllib.request.urlopen(f"http://127.0.0.1:{port}{path}", timeout=2) as r:
            return r.status, r.read()
    except Exception:
        return None, b""


def wait_for(what, predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out after {seconds} s waiting for {what}")


def api_pid(script, port):
    for pid, cmd in descendants(script).items():
        if "stack-serve-server api" in cmd and f"--port {port}" in cmd:
            return pid
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("--build", required=True)
    ap.add_argument("--work", required=True)
    args = ap.parse_args()
    if not shutil.which("redis-server") or not any(
            os.path.exists(f"/usr/lib/postgresql/{v}/bin/initdb") for v in os.listdir("/usr/lib/postgresql")
            if os.path.isdir("/usr/lib/postgresql")):
        print("skipped: PostgreSQL or Redis is not installed (scripts/setup.sh installs them)")
        return 77

    base = next((b for b in range(15500, 15600, 3) if all(port_free(b + i) for i in range(3))), None)
    if base is None:
        print("no free block of loopback ports between 15500 and 15599")
        return 1
    pg, redis, api = base, base + 1, base + 2
    data = os.path.join(args.work, "data")
    subprocess.run([os.path.join(args.source, "scripts/local-cluster.sh"), "stop", data], check=False)
    shutil.rmtree(data, ignore_errors=True)
    os.makedirs(args.work, exist_ok=True)
    env = dict(os.environ, SS_BUILD_DIR=args.build, SS_DATA_DIR=data, SS_PG_PORT=str(pg), SS_REDIS_PORT=str(redis),
               SS_API_PORT=str(api))
    log_path = os.path.join(args.work, "run-server.log")
    log = open(log_path, "w")
    script = subprocess.Popen([os.path.join(args.source, "scripts/run-server.sh")], env=env, stdout=log,
                              stderr=subprocess.STDOUT, start_new_session=True)
    seen = set()
    try:
        wait_for("the API", lambda: get(api, "/healthz")[0] == 200, 60)
        first = api_pid(script.pid, api)
        assert first, "no API process under the script"

        # The API killed outright comes back on its own and answers.
        os.kill(first, signal.SIGKILL)
        wait_for("a new API", lambda: (api_pid(script.pid, api) or first) != first, 10)
        status, body = wait_for("the new API to answer", lambda: (lambda r: r if r[0] == 200 else None)(
            get(api, "/v1/tournaments")), 15)
        assert json.loads(body)["tournaments"], "the restarted API lists no tournament"
        with open(log_path) as f:
            assert "api ended (killed by signal 9)" in f.read(), "the restart was not logged"

        # So does Redis (PostgreSQL and Redis are watched the same way).
        with open(os.path.join(data, "redis.pid")) as f:
            redis_pid = int(f.read())
        os.kill(redis_pid, signal.SIGKILL)
        wait_for("Redis back", lambda: subprocess.run(["redis-cli", "-p", str(redis), "ping"], capture_output=True)
                 .stdout.strip() == b"PONG", 15)

        # SIGTERM stops everything: the script, its servers, PostgreSQL and Redis.
        seen = set(descendants(script.pid))
        with open(os.path.join(data, "pg", "postmaster.pid")) as f:
            seen.add(int(f.readline()))
        with open(os.path.join(data, "redis.pid")) as f:
            seen.add(int(f.read()))
        script.send_signal(signal.SIGTERM)
        script.wait(timeout=30)
        wait_for("every process to end", lambda: not (set(processes()) & seen), 10)
        assert get(api, "/healthz")[0] is None, "something still answers on the API's port"
        print("run-server: restarts the API and Redis, stops everything on SIGTERM")
        return 0
    except AssertionError as e:
        print(f"FAILED: {e}")
        with open(log_path) as f:
            print(f.read()[-3000:])
        return 1
    finally:
        if script.poll() is None:
            os.killpg(script.pid, signal.SIGKILL)
        for pid in set(processes()) & seen:
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        subprocess.run([os.path.join(args.source, "scripts/local-cluster.sh"), "stop", data], check=False,
                       capture_output=True)


if __name__ == "__main__":
    sys.exit(main())
