// The browser build's size, start-up and memory, in one run:
//  - every file the page loads, raw and compressed (gzip -9 and brotli -q 11,
//    as the server sends them);
//  - navigation to the first drawn frame on an emulated phone (405x720 at
//    pixel ratio 2, touch) with a 4x slower CPU: a first visit in a fresh
//    profile, and a reload of the same page; and to the first frame that
//    shows the menu (the first frame is the start-up screen's flat colour;
//    builds that do not say when the menu is drawn leave it out);
//  - a reload on slow 4G (1.44 Mbit/s down, 562 ms round trips) with the same
//    slower CPU, after one visit filled the caches;
//  - the tab's memory after an autoplayed minute of a match and a pause
//    (private bytes): the tab's own (its page renderer, and what the GPU
//    process grew by while it ran), and beside it every renderer (Chromium's
//    own UI included) with the whole GPU process; the game's WebAssembly
//    memory; and the same again after a garbage collection (what of it was
//    only garbage not collected yet).
// Each time is the median of several runs (min and max beside it).
// With --baseline SITE (an older build's site folder, e.g. a copy of
// build/web/site), every row is measured for both builds in the same run,
// their runs taking turns, so a busy machine weighs on both alike.
//   node web/bench/load.mjs [--runs N] [--baseline SITE]
import { existsSync, readFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { launch, serveBuild, siteDir } from '../tests/browser.mjs';
import { PHONE, openGame, tap, waitForDump, waitForState } from '../tests/game.mjs';

const argValue = (name) => {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : null;
};
const runs = Number(argValue('--runs') || 5);
const baselineDir = argValue('--baseline');
if (baselineDir && !existsSync(path.join(baselineDir, 'stack-serve.html'))) {
  console.error(`bench-web: no site in ${baselineDir} (stack-serve.html missing)`);
  process.exit(2);
}
const CPU_SLOWDOWN = 4;
const SLOW_4G = { offline: false, latency: 562.5, downloadThroughput: (1.6 * 1024 * 1024 * 0.9) / 8, uploadThroughput: (750 * 1024 * 0.9) / 8 };

// What the page loads: the build's list of its files where it has one (the
// offline worker caches the same list), else the files of older builds.
function pageFiles(dir) {
  const list = path.join(dir, 'app-files.json');
  if (existsSync(list)) return JSON.parse(readFileSync(list, 'utf8')).files.map((f) => f.replace(/^\.\//, ''));
  return ['stack-serve.html', 'page.js', 'stack-serve.js', 'stack-serve.wasm', 'stack-serve.data'];
}

const kb = (n) => (n / 1024).toFixed(1).padStart(8) + ' KB';
function sizes(dir, title) {
  const total = { raw: 0, gzip: 0, brotli: 0 };
  console.log(`${title.padEnd(30)}    raw          gzip        brotli`);
  for (const name of pageFiles(dir)) {
    const bytes = readFileSync(path.join(dir, name));
    const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
    const brotli = zlib.brotliCompressSync(bytes, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }).length;
    total.raw += bytes.length;
    total.gzip += gzip;
    total.brotli += brotli;
    console.log(name.padEnd(29) + kb(bytes.length) + '  ' + kb(gzip) + '  ' + kb(brotli));
  }
  console.log('all'.padEnd(29) + kb(total.raw) + '  ' + kb(total.gzip) + '  ' + kb(total.brotli));
}
if (baselineDir) sizes(baselineDir, 'baseline: ' + path.basename(path.resolve(baselineDir)));
sizes(siteDir, baselineDir ? 'this build' : 'file');

const firstFrame = (page) => page.evaluate(() => window.stackServe.firstFrameAt);
// When the menu was first drawn (milliseconds since navigation), or null.
async function menuDrawn(page) {
  if (!(await page.evaluate(() => typeof window.stackServe.sceneDrawnAt === 'object'))) return null;
  await page.waitForFunction(() => window.stackServe.sceneDrawnAt.Menu !== undefined, null, { timeout: 60000, polling: 50 });
  return page.evaluate(() => window.stackServe.sceneDrawnAt.Menu);
}

async function slowPhone(page, network = null) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: CPU_SLOWDOWN });
  if (network) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', network);
  }
  return cdp;
}

// Private bytes (resident and swapped) of a process, from Linux's accounting.
function privateBytes(pid) {
  try {
    const text = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    let kbytes = 0;
    for (const m of text.matchAll(/^(Private_Clean|Private_Dirty|Swap):\s+(\d+) kB/gm)) kbytes += Number(m[2]);
    return kbytes * 1024;
  } catch {
    return 0;
  }
}

// The machine's load (1, 5 and 15 minutes), printed with the figures.
function loadAverage() {
  try {
    return readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ');
  } catch {
    return 'unknown';
  }
}

function summary(times) {
  const t = [...times].sort((a, b) => a - b);
  return `median ${t[Math.floor(t.length / 2)].toFixed(0).padStart(5)} ms  (min ${t[0].toFixed(0)}, max ${t[t.length - 1].toFixed(0)})`;
}

// One build's rows: each list gets one more run.
async function measure(browser, url, into) {
  {
    const ctx = await browser.newContext(PHONE);
    const page = await ctx.newPage();
    await slowPhone(page);
    await page.goto(url);
    await waitForState(page, 'running');
    // firstFrameAt is performance.now() at the first drawn frame: milliseconds since navigation began.
    into.cold.push(await firstFrame(page));
    const menuCold = await menuDrawn(page);
    if (menuCold !== null) into.menuCold.push(menuCold);
    await page.waitForTimeout(3000);  // the page settles (its worker installs, its caches fill, the music is made)
    await page.reload();
    await waitForState(page, 'running');
    into.reload.push(await firstFrame(page));
    const menuReload = await menuDrawn(page);
    if (menuReload !== null) into.menuReload.push(menuReload);
    await ctx.close();
  }
  {
    const ctx = await browser.newContext(PHONE);
    let page = await ctx.newPage();
    await page.goto(url);
    await waitForState(page, 'running');
    await page.waitForTimeout(500);
    await page.close();
    page = await ctx.newPage();
    await slowPhone(page, SLOW_4G);
    await page.goto(url);
    await waitForState(page, 'running');
    into.slow.push(await firstFrame(page));
    await ctx.close();
  }
}

// Chromium's own renderers that are not a web page: its browser UI (WebUI
// pages such as the omnibox popup, started with --top-chrome-webui) and
// extensions. They run whether or not the game is open.
function isPageRenderer(pid) {
  try {
    const args = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    return !args.some((a) => a === '--top-chrome-webui' || a === '--extension-process' || a.startsWith('--webui'));
  } catch {
    return false;
  }
}

async function processes(browser) {
  const cdp = await browser.newBrowserCDPSession();
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  await cdp.detach();
  return processInfo;
}
// Each process read once, so the parts and the sums of one moment agree.
const privateOf = (list) => list.reduce((n, p) => n + (p.bytes ??= privateBytes(p.id)), 0);

// Memory: one tab, an autoplayed minute of a match at a fast virtual display, then the pause.
// The tab's own figure is its page renderers (the game's, and a spare one
// Chromium keeps ready, a few MB) plus what the GPU process grew by since
// before the tab opened (the tab's textures and canvas). The sum of every
// renderer and the whole GPU process is kept beside it, as the figure was
// first measured.
async function memoryAfterMatch(browser, url) {
  const gpuBefore = privateOf((await processes(browser)).filter((p) => p.type === 'GPU'));
  const game = await openGame(browser, url, { query: '?scene=Game&autoplay=1&seed=3', hz: 60 });
  await waitForDump(game.page, (d) => d.gameTime >= 60, { timeout: 300000, every: 500 });
  await tap(game.page, 'PauseBtn');
  await game.page.waitForTimeout(2000);
  const wasm = await game.page.evaluate(() => Module.HEAP8.length);
  const now = async () => {
    const all = await processes(browser);
    const renderers = all.filter((p) => p.type === 'renderer');
    const page = renderers.filter((p) => isPageRenderer(p.id));
    return { renderers: privateOf(renderers), page: privateOf(page), gpu: privateOf(all.filter((p) => p.type === 'GPU')) };
  };
  const at = await now();
  const measured = { ...at, gpuBefore, wasm };
  // The same after a garbage collection: what of it is only waiting for one.
  const session = await game.ctx.newCDPSession(game.page);
  await session.send('HeapProfiler.enable');
  await session.send('HeapProfiler.collectGarbage');
  await game.page.waitForTimeout(1000);
  measured.collected = await now();
  await game.ctx.close();
  return measured;
}

const builds = [];
if (baselineDir) builds.push({ title: 'baseline', ...(await serveBuild(15590, baselineDir)) });
builds.push({ title: 'this build', ...(await serveBuild(15590)) });
for (const b of builds) Object.assign(b, { cold: [], reload: [], menuCold: [], menuReload: [], slow: [], memory: null });
try {
  const browser = await launch();
  try {
    for (let i = 0; i < runs; ++i) for (const b of builds) await measure(browser, b.url, b);
  } finally {
    await browser.close();
  }
  // One browser for each build's memory, alone on the machine: another
  // browser's processes, or a closed tab's, would blur the figures.
  for (const b of builds) {
    const own = await launch();
    try {
      b.memory = await memoryAfterMatch(own, b.url);
    } finally {
      await own.close();
    }
  }
} finally {
  for (const b of builds) b.server.close();
}
const mb = (n) => (n / (1024 * 1024)).toFixed(0) + ' MB';
for (const b of builds) {
  if (baselineDir) console.log(`-- ${b.title}`);
  console.log(`first drawn frame, phone, ${CPU_SLOWDOWN}x slower CPU, cold:    ${summary(b.cold)}   (${runs} runs)`);
  console.log(`first drawn frame, phone, ${CPU_SLOWDOWN}x slower CPU, reload:  ${summary(b.reload)}`);
  if (b.menuCold.length) {
    console.log(`menu on screen, phone, ${CPU_SLOWDOWN}x slower CPU, cold:       ${summary(b.menuCold)}`);
    console.log(`menu on screen, phone, ${CPU_SLOWDOWN}x slower CPU, reload:     ${summary(b.menuReload)}`);
  }
  console.log(`reload on slow 4G, ${CPU_SLOWDOWN}x slower CPU:                ${summary(b.slow)}`);
  const m = b.memory;
  const tabGpu = Math.max(0, m.gpu - m.gpuBefore);
  console.log(`memory after a minute of a match and a pause (WebAssembly memory ${mb(m.wasm)}):`);
  console.log(`  the tab's own: page renderer ${mb(m.page)} + GPU process growth ${mb(tabGpu)} = ${mb(m.page + tabGpu)}; ` +
    `after a garbage collection ${mb(m.collected.page + Math.max(0, m.collected.gpu - m.gpuBefore))} (renderer ${mb(m.collected.page)})`);
  console.log(`  every renderer and the whole GPU process: ${mb(m.renderers)} + ${mb(m.gpu)} = ${mb(m.renderers + m.gpu)} ` +
    `(GPU process ${mb(m.gpuBefore)} before the tab opened); after a garbage collection renderers ${mb(m.collected.renderers)}`);
}
console.log(`load average while measuring: ${loadAverage()}`);
