// A small static file server for the browser build, on the loopback address
// only. Used by scripts/serve-web.sh for local play and by the browser tests.
// Serves files under one folder (nothing outside it), GET and HEAD only, the
// way the site is meant to be hosted:
//  - a file's brotli (.br) or gzip (.gz) copy beside it when the browser
//    accepts that encoding (Vary: Accept-Encoding);
//  - a strong ETag (a digest of the bytes sent), answered with 304 Not
//    Modified when the browser already has them;
//  - files named by their content (name.<10 hex digits>.ext) kept by
//    browsers for a year, unchecked; every other file checked each time.
import { createHash } from 'node:crypto';
import { promises as fs } from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
};
const CONTENT_NAMED = /\.[0-9a-f]{10}\.[a-z0-9]+$/;
const YEAR = 365 * 24 * 3600;

// The bytes and ETag of a file, read again only when it changes on disk.
const files = new Map();
async function load(file) {
  let stat;
  try {
    stat = await fs.stat(file);
  } catch {
    return null;
  }
  if (!stat.isFile()) return null;
  const known = files.get(file);
  if (known && known.mtimeMs === stat.mtimeMs && known.size === stat.size) return known;
  const bytes = await fs.readFile(file);
  const entry = { bytes, size: stat.size, mtimeMs: stat.mtimeMs, etag: `"${createHash('sha256').update(bytes).digest('base64url').slice(0, 27)}"` };
  files.set(file, entry);
  return entry;
}

// Which encodings the request accepts (q=0 refuses one).
function accepts(req, encoding) {
  for (const part of String(req.headers['accept-encoding'] || '').split(',')) {
    const [name, ...params] = part.trim().split(';');
    if (name.trim().toLowerCase() !== encoding) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return !q || Number(q.slice(2)) > 0;
  }
  return false;
}

// Starts serving root; resolves with the server once it listens.
export function serve(root, { host = '127.0.0.1', port = 0 } = {}) {
  const base = path.resolve(root);
  const server = http.createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'stack-serve.html';
    const file = path.resolve(base, '.' + name);
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(404).end();
      return;
    }
    const plain = await load(file);
    if (!plain) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found\n');
      return;
    }
    let sent = plain;
    let encoding = null;
    for (const [accepted, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (!accepts(req, accepted)) continue;
      const packed = await load(file + suffix);
      if (packed) {
        sent = packed;
        encoding = accepted;
        break;
      }
    }
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': CONTENT_NAMED.test(file) ? `public, max-age=${YEAR}, immutable` : 'no-cache',
      ETag: sent.etag,
      Vary: 'Accept-Encoding',
      'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const known = String(req.headers['if-none-match'] || '').split(',').map((t) => t.trim());
    if (known.includes(sent.etag) || known.includes('*')) {
      res.writeHead(304, headers).end();
      return;
    }
    headers['Content-Length'] = sent.size;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : sent.bytes);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => resolve(server));
  });
}

// node web/serve.mjs FOLDER [PORT]
if (import.meta.url === `file://${process.argv[1]}`) {
  const [root = 'build/web/site', port = '8080'] = process.argv.slice(2);
  const server = await serve(root, { port: Number(port) });
  const { address, port: bound } = server.address();
  console.log(`Serving ${path.resolve(root)} at http://${address}:${bound}/stack-serve.html (Ctrl+C stops)`);
}
