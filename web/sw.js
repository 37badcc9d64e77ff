// Keeps the page's files so that it plays without a network after its first load. A new
// build changes the list's version, and the old files are dropped.
const CACHE = 'tovendale-v1';
const FILES = ['./', 'index.html', 'index.js', 'index.wasm', 'index.data', 'manifest.json'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files come from the cache; a fresh copy is fetched when there is a network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((kept) => {
      const fresh = fetch(event.request).then((answer) => {
        if (answer.ok) cache.put(event.request, answer.clone());
        return answer;
      });
      return kept || fresh;
    })));
});
