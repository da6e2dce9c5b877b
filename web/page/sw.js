// The offline worker: keeps every file of one build in a cache named after
// the build's id, and answers the page's requests from it, so the game
// starts (and plays) with no network. A new build's worker fills its own
// cache in the background and then waits: the page tells the player an
// update is ready when no match is running, and only the player's tap swaps
// builds (a match is never cut short). Old builds' caches go when a new one
// takes over. Requests to other origins (a tournament server) are not touched.
const BUILD = /*BUILD*/;
const FILES = /*FILES*/;
const CACHE = 'stack-serve-' + BUILD;
const PAGE = new URL('stack-serve.html', self.registration.scope).href;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('message', (event) => {
  if (event.data === 'update-now') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('stack-serve-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  // The page, whatever its parameters, and the folder's address are the cached page.
  const address = url.origin + url.pathname;
  const page = request.mode === 'navigate' && (address === PAGE || address === self.registration.scope);
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(page ? PAGE : request))
    .then((hit) => hit || fetch(request)));
});
