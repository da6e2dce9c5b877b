// The browser build's size and start-up: every file the page loads, raw and
// compressed (gzip -9 and brotli -q 11, as a web server would send them), and
// the time from navigation to the first drawn frame in headless Chromium on
// the loopback address (several loads in fresh contexts; median, min, max).
//   node web/bench/load.mjs [--runs N]
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { buildDir, launch, serveBuild } from '../tests/browser.mjs';
import { PHONE, waitForState } from '../tests/game.mjs';

const runsArg = process.argv.indexOf('--runs');
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 7;

const kb = (n) => (n / 1024).toFixed(1).padStart(8) + ' KB';
const files = ['stack-serve.wasm', 'stack-serve.js', 'stack-serve.data', 'stack-serve.html', 'page.js'];
const total = { raw: 0, gzip: 0, brotli: 0 };
console.log('file                   raw          gzip        brotli');
for (const name of files) {
  const bytes = readFileSync(path.join(buildDir, name));
  const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
  const brotli = zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }).length;
  total.raw += statSync(path.join(buildDir, name)).size;
  total.gzip += gzip;
  total.brotli += brotli;
  console.log(name.padEnd(18) + kb(bytes.length) + '  ' + kb(gzip) + '  ' + kb(brotli));
}
console.log('all'.padEnd(18) + kb(total.raw) + '  ' + kb(total.gzip) + '  ' + kb(total.brotli));

const { server, url } = await serveBuild(15590);
const browser = await launch();
const times = [];
try {
  for (let i = 0; i < runs; ++i) {
    const ctx = await browser.newContext(PHONE);
    const page = await ctx.newPage();
    await page.goto(url);
    await waitForState(page, 'running');
    // firstFrameAt is performance.now() at the first drawn frame: milliseconds since navigation began.
    times.push(await page.evaluate(() => window.stackServe.firstFrameAt));
    await ctx.close();
  }
} finally {
  await browser.close();
  server.close();
}
times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
console.log(`navigation to first drawn frame (${runs} loads, 405x720 at pixel ratio 2): ` +
  `median ${median.toFixed(0)} ms, min ${times[0].toFixed(0)} ms, max ${times[times.length - 1].toFixed(0)} ms`);
