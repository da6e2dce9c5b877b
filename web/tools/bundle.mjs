// Makes the browser build's site: build/web/site holds exactly what a web
// server serves.
//  - the game's files under names that carry their content's digest
//    (stack-serve.1a2b3c4d5e.wasm...), so a server may let browsers keep them
//    for a year: a new build has new names;
//  - stack-serve.html (the address players open), the offline worker sw.js
//    and the app manifest under fixed names, always checked with the server;
//  - the home-screen icons;
//  - next to each file but the pictures, a brotli (.br) and a gzip (.gz) copy
//    for servers that send precompressed files;
//  - app-files.json: the files the page loads, and the build's id.
// The worker's cache is named after the build's id: the game's build id and
// a digest of every file, so any change makes a new cache.
//   node web/tools/bundle.mjs BUILD_DIR PAGE_DIR
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [buildDir, pageDir] = process.argv.slice(2);
if (!buildDir || !pageDir) {
  console.error('usage: node bundle.mjs BUILD_DIR PAGE_DIR');
  process.exit(2);
}
const site = path.join(buildDir, 'site');
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex');

// The game's build id, from the generated source that carries it.
function gameBuildId() {
  const generated = path.join(buildDir, 'replay', 'BuildId.cpp');
  const m = existsSync(generated) && /return "([^"]+)"/.exec(readFileSync(generated, 'utf8'));
  return m ? m[1] : 'ss-unknown';
}

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });

// Content-named copies: name.<digest>.ext
const named = {};
function addNamed(source, name) {
  const bytes = readFileSync(source);
  const ext = path.extname(name);
  const hashed = `${path.basename(name, ext)}.${digest(bytes).slice(0, 10)}${ext}`;
  writeFileSync(path.join(site, hashed), bytes);
  named[name] = hashed;
  return bytes;
}
for (const name of ['stack-serve.wasm', 'stack-serve.js', 'stack-serve.data']) addNamed(path.join(buildDir, name), name);
for (const name of ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png']) addNamed(path.join(buildDir, 'icons', name), name);
addNamed(path.join(pageDir, 'page.js'), 'page.js');

// Every byte served goes into the id: the content names, and the page, the
// manifest and the worker as written.
const everything = createHash('sha256');
for (const name of Object.keys(named).sort()) everything.update(name + '=' + named[name] + '\n');
for (const name of ['stack-serve.html', 'stack-serve.webmanifest', 'sw.js']) everything.update(readFileSync(path.join(pageDir, name)));
if (existsSync(path.join(buildDir, 'page-texts.json'))) everything.update(readFileSync(path.join(buildDir, 'page-texts.json')));
const buildId = `${gameBuildId()}-${everything.digest('hex').slice(0, 10)}`;

// The manifest: its icons by their content names.
const manifest = JSON.parse(readFileSync(path.join(pageDir, 'stack-serve.webmanifest'), 'utf8'));
for (const icon of manifest.icons) icon.src = named[icon.src];
writeFileSync(path.join(site, 'stack-serve.webmanifest'), JSON.stringify(manifest, null, 2) + '\n');

// The page: the file names and the build id go in ahead of page.js.
// The page's own messages in every language (scripts/lang.py page-texts).
const textsFile = path.join(buildDir, 'page-texts.json');
const texts = existsSync(textsFile) ? readFileSync(textsFile, 'utf8').trim() : '{}';
const table = `<script>window.stackServeBuild = ${JSON.stringify({ id: buildId, files: named })};\n  window.stackServeTexts = ${texts};</script>`;
let html = readFileSync(path.join(pageDir, 'stack-serve.html'), 'utf8');
html = html.replace('<script src="page.js"></script>', `${table}\n  <script src="${named['page.js']}"></script>`);
for (const name of ['icon-192.png']) html = html.replaceAll(`"${name}"`, `"${named[name]}"`);
// The game's code and font are asked for with the page, not after page.js has
// run and the game's script has asked in turn: each step of that chain is a
// round trip, and on a reload a turn of a slow phone's CPU.
const preload = [
  `<link rel="preload" href="${named['stack-serve.wasm']}" as="fetch" crossorigin>`,
  `<link rel="preload" href="${named['stack-serve.js']}" as="script">`,
  `<link rel="preload" href="${named['stack-serve.data']}" as="fetch" crossorigin>`,
];
html = html.replace('</head>', `  ${preload.join('\n  ')}\n</head>`);
writeFileSync(path.join(site, 'stack-serve.html'), html);

// The files the worker keeps for offline play: the page and every file it
// loads (the icons are fetched by the browser itself when it installs the app).
const files = ['./', 'stack-serve.html', 'stack-serve.webmanifest',
  ...Object.entries(named).filter(([name]) => !name.endsWith('.png')).map(([, hashed]) => hashed)];
const worker = readFileSync(path.join(pageDir, 'sw.js'), 'utf8')
  .replace('/*BUILD*/', JSON.stringify(buildId))
  .replace('/*FILES*/', JSON.stringify(files.filter((f) => f !== './')));
writeFileSync(path.join(site, 'sw.js'), worker);
writeFileSync(path.join(site, 'app-files.json'),
  JSON.stringify({ build: buildId, files: files.filter((f) => f !== './' && f !== 'stack-serve.webmanifest') }, null, 2) + '\n');

// Precompressed copies of everything but the pictures (already compressed).
for (const name of readdirSync(site)) {
  if (name.endsWith('.png') || name === 'app-files.json') continue;
  const bytes = readFileSync(path.join(site, name));
  writeFileSync(path.join(site, name + '.br'), zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
  writeFileSync(path.join(site, name + '.gz'), zlib.gzipSync(bytes, { level: 9 }));
}
console.log(`site: ${site} (build ${buildId})`);
