// The page offline: every file of the page is kept in a cache named after
// the version, which the build writes below. A new version of the page has a
// new sw.js; the browser installs it on the next visit, and from then on the
// new files are served and the old cache is gone.
'use strict';
var version = '@VERSION@';
var cache_name = 'zyklor-' + version;
// Each file's SHA-256 (its first 16 hex digits), written by the build.
var summen = @SUMMEN@;

// A file as this version has it: the copy the page has just loaded, from the
// browser's HTTP cache, where its checksum says it is this version's (so a
// first visit downloads nothing twice), else from the network. index.html is
// also "./", whichever of the two the page was opened as.
function holen(datei) {
  var namen = datei === 'index.html' ? ['./', datei] : [datei];
  var versuchen = function (i) {
    if (i === namen.length) return fetch(new Request(datei, { cache: 'reload' }));
    var kopie;
    return fetch(new Request(namen[i], { cache: 'only-if-cached', mode: 'same-origin' })).then(function (a) {
      kopie = a;
      return a.clone().arrayBuffer();
    }).then(function (inhalt) {
      return crypto.subtle.digest('SHA-256', inhalt);
    }).then(function (summe) {
      var hex = Array.from(new Uint8Array(summe, 0, 8), function (b) { return (b + 256).toString(16).slice(1); });
      return hex.join('') === summen[datei] ? kopie : versuchen(i + 1);
    }, function () { return versuchen(i + 1); });
  };
  return versuchen(0);
}

self.addEventListener('install', function (ereignis) {
  // All or nothing: a version with a file missing never comes into use.
  ereignis.waitUntil(caches.open(cache_name).then(function (cache) {
    return Promise.all(Object.keys(summen).map(function (datei) {
      return holen(datei).then(function (antwort) {
        if (!antwort.ok) throw new Error(datei + ': HTTP ' + antwort.status);
        return Promise.all([cache.put(datei, antwort.clone()), datei === 'index.html' && cache.put('./', antwort)]);
      });
    }));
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
