// The page's service worker (sw.js beside index.html). Two tasks:
// - It gives every response of the site the two headers that allow the
//   program's threads their shared memory (cross-origin isolation), so the
//   site runs from any static web space; the page reloads once through it.
// - It keeps the site's files in a cache named after this build, for use
//   without a network after the first visit. Online the network comes first
//   (no stale program after an update); a new build installs a new worker,
//   whose cache replaces the old one. The page is kept under both names it
//   is opened by, the folder and index.html: opened online under one, it
//   opens offline under the other too.
const CACHE = 'tsp-workbench-@VERSION@';
const DATEIEN = ['./', 'index.html', 'tsp-workbench.js', 'tsp-workbench.wasm', 'tsp-workbench.worker.js'];

// The other name of the page: the folder for its index.html and the other way round.
function andererName(url) {
  const u = new URL(url);
  u.search = '';
  if (u.pathname.endsWith('/')) u.pathname += 'index.html';
  else if (u.pathname.endsWith('/index.html')) u.pathname = u.pathname.slice(0, -'index.html'.length);
  else return null;
  return u.href;
}

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(DATEIEN)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(
    caches.keys()
      .then((namen) => Promise.all(namen.filter((n) => n.startsWith('tsp-workbench-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

function mitKoepfen(antwort, url) {
  if (antwort.type === 'opaque' || antwort.status === 0) return antwort;
  const koepfe = new Headers(antwort.headers);
  koepfe.set('Cross-Origin-Opener-Policy', 'same-origin');
  koepfe.set('Cross-Origin-Embedder-Policy', 'require-corp');
  koepfe.set('Cross-Origin-Resource-Policy', 'same-origin');
  // Compiled while it loads only when named so; not every server does.
  if (url.pathname.endsWith('.wasm')) koepfe.set('Content-Type', 'application/wasm');
  return new Response(antwort.body, { status: antwort.status, statusText: antwort.statusText, headers: koepfe });
}

self.addEventListener('fetch', (e) => {
  const anfrage = e.request;
  const url = new URL(anfrage.url);
  if (anfrage.method !== 'GET' || url.origin !== self.location.origin) return;
  e.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const antwort = await fetch(anfrage);
      if (antwort.ok) await cache.put(anfrage, antwort.clone());
      return mitKoepfen(antwort, url);
    } catch (fehler) {
      const anders = andererName(anfrage.url);
      const gespeichert = (await cache.match(anfrage, { ignoreSearch: true })) ||
        (anders && (await cache.match(anders, { ignoreSearch: true })));
      if (gespeichert) return mitKoepfen(gespeichert, url);
      throw fehler;
    }
  })());
});
