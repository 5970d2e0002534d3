// Keeps every file of one version of the game, so it plays offline after the first visit.
// The build writes the version and the file list over the two lines below; a new version
// is a new worker, which fetches the new files whole before it replaces the old ones.
var VERSION = '@VERSION@';
var FILES = @FILES@;
var CACHE = 'whirlwood-' + VERSION;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // NOTE: past the browser's HTTP cache: an older copy of one file must never join the
    // new version's.
    return cache.addAll(FILES.map(function (name) { return new Request(name, {cache: 'reload'}); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) { return name.indexOf('whirlwood-') === 0 && name !== CACHE; })
                            .map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    // The page's address may carry ?seed=N; the file is the same.
    return cache.match(event.request, {ignoreSearch: true}).then(function (kept) {
      return kept || fetch(event.request);
    });
  }));
});
