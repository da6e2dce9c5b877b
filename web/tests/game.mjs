// Helpers for driving the browser build and the native binary side by side.
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { promisify } from 'node:util';
import { PNG } from 'pngjs';

import { repoRoot } from './browser.mjs';

const run = promisify(execFile);
const VIRTUAL_DISPLAY = readFileSync(new URL('./virtual-display.js', import.meta.url), 'utf8');

// The native game to compare with: $SS_NATIVE, else a desktop build in
// build/; null when there is none (the tests that compare with it skip).
export function nativeBinary() {
  if (process.env.SS_NATIVE) return process.env.SS_NATIVE;
  for (const preset of ['release', 'debug']) {
    const p = path.join(repoRoot, 'build', preset, 'app', 'stack-serve');
    if (existsSync(p)) return p;
  }
  return null;
}

// Skips the test t (and says why) when there is no native build; true then.
export function skipWithoutNative(t) {
  if (nativeBinary()) return false;
  t.skip('no native build to compare with (build the debug or release preset, or set SS_NATIVE)');
  return true;
}

// JSON.parse, but whole numbers beyond 2^53 (64-bit seeds) come back as exact
// BigInts, as the page's dump() gives them. Long digit runs outside strings
// are quoted with a marker first, then turned into BigInts.
export function parseExact(text) {
  let out = '';
  let inString = false;
  for (let i = 0; i < text.length; ++i) {
    const c = text[i];
    if (inString) {
      out += c;
      if (c === '\\') out += text[++i];
      else if (c === '"') inString = false;
      continue;
    }
    if (c === '"') { inString = true; out += c; continue; }
    const m = /^-?\d{16,}(?![.eE\d])/.exec(text.slice(i, i + 32));
    if (m && !/[\d.-]/.test(text[i - 1] || '')) {
      out += `"\\u0000big:${m[0]}"`;
      i += m[0].length - 1;
      continue;
    }
    out += c;
  }
  return JSON.parse(out, (key, value) => {
    if (typeof value !== 'string' || !value.startsWith('\u0000big:')) return value;
    const big = BigInt(value.slice(5));
    return Number.isSafeInteger(Number(big)) ? Number(big) : big;
  });
}

// Runs the native game headless; resolves with its dump (and screenshot path).
export async function runNative(args, { screenshot = false } = {}) {
  const dir = mkdtempSync(path.join(tmpdir(), 'ss-native-'));
  const dump = path.join(dir, 'dump.json');
  const shot = path.join(dir, 'frame.png');
  const all = ['--headless', ...args, '--dump', dump, ...(screenshot ? ['--screenshot', shot] : [])];
  try {
    await run(nativeBinary(), all, { maxBuffer: 16 << 20 });
    return { dump: parseExact(readFileSync(dump, 'utf8')), png: screenshot ? PNG.sync.read(readFileSync(shot)) : null };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Re-runs a run file with the native game (--verify); resolves with the dump of its end.
export async function runNativeVerify(runFile) {
  const dir = mkdtempSync(path.join(tmpdir(), 'ss-verify-'));
  const out = path.join(dir, 'dump.json');
  try {
    await run(nativeBinary(), ['--verify', runFile, '--dump', out], { maxBuffer: 16 << 20 });
    return JSON.parse(readFileSync(out, 'utf8'));
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

// Where the watch view's scrubber ends, in CSS pixels of a canvas w x h at a
// pixel ratio of 1 (the watch view lays out in units of a 1080x1920 screen).
export function scrubberEnd(w, h) {
  const fitW = Math.min(w, Math.round(h * 0.75));
  const u = Math.min(fitW / 1080, h / 1920);
  return { x: (w - fitW) / 2 + fitW - 70 * u, y: h - 620 * u + 410 * u + 13 * u };
}

// A phone-shaped page: 405x720 CSS pixels at a pixel ratio of 2, with touch.
export const PHONE = { viewport: { width: 405, height: 720 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
// A desktop window on its side (the game between two bands) and a 3:4 tablet.
export const LANDSCAPE = { viewport: { width: 960, height: 540 }, deviceScaleFactor: 1, hasTouch: true };
export const TABLET = { viewport: { width: 768, height: 1024 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

// Opens the game in a new context (its own IndexedDB). Console errors and
// uncaught exceptions are collected in `errors`.
export async function openGame(browser, url, { query = '', hz = null, context = null, device = PHONE } = {}) {
  const ctx = context || (await browser.newContext(device));
  const page = await ctx.newPage();
  const errors = [];
  const warnings = [];
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warning') warnings.push(m.text());
  });
  page.on('pageerror', (e) => errors.push(String(e)));
  if (hz) {
    await page.addInitScript((rate) => { window.__virtualDisplay = { hz: rate }; }, hz);
    await page.addInitScript(VIRTUAL_DISPLAY);
  }
  await page.goto(url + query);
  await waitForState(page, 'running');
  return { ctx, page, errors, warnings };
}

export async function waitForState(page, state, timeout = 90000) {
  await page.waitForFunction(
    (s) => window.stackServe && (window.stackServe.state === s || window.stackServe.state === 'failed'),
    state, { timeout, polling: 100 });
  const { state: now, message } = await page.evaluate(() => window.stackServe);
  if (now !== state) throw new Error(`the game is '${now}', not '${state}': ${message}`);
}

export const dump = (page) => page.evaluate(() => window.stackServe.dump());

// Polls the game's dump until test(dump) holds; resolves with that dump.
export async function waitForDump(page, test, { timeout = 120000, every = 250 } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const d = await dump(page);
    if (d && test(d)) return d;
    if (Date.now() > end) throw new Error('timed out; last dump at frame ' + (d && d.frame) + ' in ' + (d && d.scene));
    await page.waitForTimeout(every);
  }
}

// Taps the named object with a finger, where a script's press would.
export async function tap(page, name) {
  const p = await page.evaluate((n) => window.stackServe.objectPoint(n), name);
  if (!p) throw new Error(`no object named '${name}' to tap`);
  const box = await page.locator('#canvas').boundingBox();
  await page.touchscreen.tap(box.x + p.x, box.y + p.y);
}

// Runs n frames of the virtual display (a page opened with { hz }), then stops it.
export const runFrames = (page, n) => page.evaluate(async (count) => {
  const display = window.__virtualDisplay;
  display.stopAt = display.frames + count;
  display.paused = false;
  while (!display.paused) await new Promise((r) => setTimeout(r, 2));
}, n);

// Plays as a player would, with real touches through the browser: asks the
// game what the autoplayer would do next and performs it as touch events
// (down, moves, up), frame by frame on the virtual display, until done(dump)
// holds. Resolves with the last dump and the number of gestures made.
export async function playByTouch(page, done, { timeout = 120000 } = {}) {
  const cdp = await page.context().newCDPSession(page);
  const toPage = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, scale: r.width / document.getElementById('canvas').width };
  });
  const at = ([x, y]) => [{ x: toPage.x + x * toPage.scale, y: toPage.y + y * toPage.scale, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : at(p) });
  const end = Date.now() + timeout;
  let gestures = 0;
  let idle = 0;  // looks without anything to do since the last dump
  for (;;) {
    // The whole dump is slow to make: looked at after each gesture, and now and then while waiting.
    const d = idle % 8 === 0 ? await dump(page) : null;
    if (d && done(d)) {
      await cdp.detach();
      await page.evaluate(() => Object.assign(window.__virtualDisplay, { stopAt: Infinity, paused: false }));
      return { dump: d, gestures };
    }
    if (Date.now() > end) throw new Error(`timed out after ${gestures} gestures`);
    const text = await page.evaluate(() => Module.ccall('ss_web_next_gesture', 'string', [], []));
    if (!text) {
      ++idle;
      await runFrames(page, 10);
      continue;
    }
    idle = 0;
    const g = JSON.parse(text);
    if (process.env.SS_TOUCH_LOG) console.log('gesture', text);
    ++gestures;
    await touch('touchStart', g.from);
    await runFrames(page, 1);
    if (g.kind === 'drag') {
      for (let i = 1; i <= g.moveFrames; ++i) {
        const t = i / g.moveFrames;
        await touch('touchMove', [g.from[0] + (g.to[0] - g.from[0]) * t, g.from[1] + (g.to[1] - g.from[1]) * t]);
        await runFrames(page, 1);
      }
    }
    await runFrames(page, g.holdFrames);
    await touch('touchEnd', g.kind === 'drag' ? g.to : g.from);
    await runFrames(page, 8);
  }
}

export async function screenshot(page) {
  const b64 = await page.evaluate(() => window.stackServe.screenshot());
  if (!b64) throw new Error('the game could not take a screenshot');
  return PNG.sync.read(Buffer.from(b64, 'base64'));
}

// Compares two frames, allowing each picture to sit up to `shift` pixels off:
// the software renderer puts pictures on whole pixels, WebGL at fractions.
// For each pixel of a, the smallest of its largest channel differences
// (0..255) to the pixels of b within `shift`; returns their mean, and how
// many exceed `tolerance`.
export function pixelDifference(a, b, { tolerance, shift = 1 }) {
  if (a.width !== b.width || a.height !== b.height) throw new Error(`sizes differ: ${a.width}x${a.height} vs ${b.width}x${b.height}`);
  const { width: w, height: h } = a;
  let sum = 0;
  let over = 0;
  for (let y = 0; y < h; ++y) {
    for (let x = 0; x < w; ++x) {
      const i = (y * w + x) * 4;
      let best = 255;
      for (let dy = -shift; dy <= shift && best > 0; ++dy) {
        const yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (let dx = -shift; dx <= shift; ++dx) {
          const xx = x + dx;
          if (xx < 0 || xx >= w) continue;
          const j = (yy * w + xx) * 4;
          const d = Math.max(Math.abs(a.data[i] - b.data[j]), Math.abs(a.data[i + 1] - b.data[j + 1]),
            Math.abs(a.data[i + 2] - b.data[j + 2]));
          if (d < best) best = d;
        }
      }
      sum += best;
      if (best > tolerance) ++over;
    }
  }
  return { mean: sum / (w * h), over };
}
