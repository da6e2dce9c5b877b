// Shared set-up of the browser tests and the load benchmark: Debian's
// Chromium (or $CHROMIUM) through playwright-core, and the build served on
// the loopback address.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

import { serve } from '../serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repoRoot = path.resolve(here, '../..');
export const buildDir = process.env.SS_WEB_BUILD || path.join(repoRoot, 'build/web');
// What is served: the build's site (content-named files, the offline worker,
// the manifest, precompressed copies), or the build folder itself for an
// older build without one.
export const siteDir = existsSync(path.join(buildDir, 'site', 'stack-serve.html')) ? path.join(buildDir, 'site') : buildDir;

// The browser: $CHROMIUM, else the first chromium on PATH.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const p = path.join(dir, name);
      if (existsSync(p)) return p;
    }
  }
  throw new Error('no chromium on PATH (install Debian\'s chromium, or set CHROMIUM)');
}

// Flags for a closed network: no background connections, no component updates.
const FLAGS = ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
  '--disable-sync', '--disable-quic', '--disable-default-apps', '--mute-audio'];

function flags() {
  const args = [...FLAGS];
  // Chromium's sandbox cannot start as root; ordinary users keep it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args: flags() });
}

// A browser with a profile on disk (not a private window), as one context.
export async function launchProfile(dir, device) {
  return chromium.launchPersistentContext(dir, { ...device, executablePath: chromiumPath(), headless: true, args: flags() });
}

// Serves the build on a port of the web range (15500-15599).
export async function serveBuild(port = 15500 + (process.pid % 50), root = siteDir) {
  for (let p = port; p < 15600; ++p) {
    try {
      const server = await serve(root, { port: p });
      return { server, url: `http://127.0.0.1:${p}/stack-serve.html` };
    } catch (e) {
      if (e.code !== 'EADDRINUSE') throw e;
    }
  }
  throw new Error('no free port in 15500-15599');
}
