// The page offline: every file of the page is kept in a cache named after
// the version, which the build writes below. A new version of the page has a
// new sw.js; the browser installs it on the next visit, and from then on the
// new files are served and the old cache is gone.
'use strict';
var version = '@VERSION@';
var cache_name = 'zyklor-' + version;
var dateien = ['./', 'index.html', 'bedienung.js', 'zyklor.js', 'zyklor.wasm',
               'manifest.webmanifest', 'zyklor.svg', 'LIZENZEN.txt'];

self.addEventListener('install', function (ereignis) {
  // All or nothing: a half-cached version would mix two builds.
  ereignis.waitUntil(caches.open(cache_name).then(function (cache) {
    return cache.addAll(dateien.map(function (d) { return new Request(d, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (ereignis) {
  ereignis.waitUntil(caches.keys().then(function (namen) {
    return Promise.all(namen.filter(function (n) {
      return n.indexOf('zyklor-') === 0 && n !== cache_name;
    }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

// From the cache first, so that a poor network costs no time; what is not
// cached comes from the network.
self.addEventListener('fetch', function (ereignis) {
  var anfrage = ereignis.request;
  if (anfrage.method !== 'GET' || new URL(anfrage.url).origin !== self.location.origin) return;
  ereignis.respondWith(caches.open(cache_name).then(function (cache) {
    return cache.match(anfrage, { ignoreSearch: true });
  }).then(function (antwort) { return antwort || fetch(anfrage); }));
});
