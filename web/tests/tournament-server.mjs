// A real tournament server for the browser tests: the native
// stack-serve-server (of a desktop build in build/, or $SS_SERVER) with a
// throw-away PostgreSQL cluster and Redis on loopback ports, started by
// scripts/local-cluster.sh. start() resolves with null and the reason where
// the server or its databases are not there.
import { execFile, spawn } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, chmodSync, openSync } from 'node:fs';
import net from 'node:net';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';

import { repoRoot } from './browser.mjs';

const run = promisify(execFile);

function serverBinary() {
  if (process.env.SS_SERVER) return process.env.SS_SERVER;
  for (const preset of ['debug', 'release']) {
    const p = path.join(repoRoot, 'build', preset, 'server', 'stack-serve-server');
    if (existsSync(p)) return p;
  }
  return null;
}

const portFree = (port) => new Promise((resolve) => {
  const s = net.createServer();
  s.once('error', () => resolve(false));
  s.listen(port, '127.0.0.1', () => s.close(() => resolve(true)));
});

// Three free loopback ports in a row, from 15460 on (the tournament range).
async function portBlock() {
  for (let base = 15460; base <= 15496; base += 3) {
    if ((await portFree(base)) && (await portFree(base + 1)) && (await portFree(base + 2))) return base;
  }
  throw new Error('no three free ports between 15460 and 15498');
}

export async function startTournamentServer({ allowOrigin }) {
  const exe = serverBinary();
  if (!exe) return { skip: 'no desktop build of stack-serve-server in build/ (or $SS_SERVER)' };
  const cluster = path.join(repoRoot, 'scripts', 'local-cluster.sh');
  const dir = mkdtempSync(path.join(tmpdir(), 'ss-web-server-'));
  chmodSync(dir, 0o755);  // started by root, PostgreSQL runs as "nobody"
  const base = await portBlock();
  let conninfo;
  try {
    ({ stdout: conninfo } = await run(cluster, ['start', dir, String(base), String(base + 1)]));
  } catch (e) {
    rmSync(dir, { recursive: true, force: true });
    if (e.code === 77) return { skip: 'PostgreSQL or Redis is not installed (scripts/setup.sh installs them)' };
    throw e;
  }
  const env = { ...process.env, SS_DATABASE_URL: conninfo.trim(), SS_REDIS: `127.0.0.1:${base + 1}` };
  const stop = async () => {
    api?.kill('SIGTERM');
    await run(cluster, ['stop', dir]).catch(() => {});
    rmSync(dir, { recursive: true, force: true });
  };
  let api = null;
  try {
    const { stdout } = await run(exe, ['create-tournament', '--name', 'Browser Cup', '--hours', '2'], { env });
    const log = openSync(path.join(dir, 'api.log'), 'a');
    api = spawn(exe, ['api', '--port', String(base + 2), '--allow-origin', allowOrigin], { env, stdio: ['ignore', 'ignore', log] });
    const address = `http://127.0.0.1:${base + 2}`;
    for (let i = 0; i < 200; ++i) {
      if (await fetch(`${address}/healthz`).then((r) => r.ok, () => false)) break;
      await new Promise((r) => setTimeout(r, 50));
    }
    return {
      address,
      tournament: Number(stdout.trim()),
      // One worker verifies what is queued, then stops.
      verify: () => run(exe, ['worker', '--until-empty'], { env }),
      stop,
    };
  } catch (e) {
    await stop();
    throw e;
  }
}
