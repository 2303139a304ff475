// The graph of f^k on the page's workers: each worker holds the program once
// more (this very script, not started, on the module the page compiled) and
// computes the pieces of a round that the page hands it with the program's
// own steps, so the points come back bit for bit as one thread gives them.
// No shared memory: the pieces go as copies, so the page need not be
// cross-origin isolated.
var zyklorRechner = { bereit: [], gestartet: false, runden: 0 };
// Workers at the most (and one core left to the page).
var zyklorRechnerHoechstens = 8;
// A round is some tens of milliseconds: a worker silent for this long is
// taken for lost.
var zyklorRechnerGeduld_ms = 10000;

// Started at the program's first wait: by the time a graph is asked for,
// they have the program.
// The script comes from the browser's cache once for all of them, so that
// the workers cost no download.
function zyklorRechnerStarten() {
  var r = zyklorRechner, modul = zyklorSeite.modul;
  if (r.gestartet || !modul || typeof Worker !== 'function') return;
  r.gestartet = true;
  var n = Math.min(zyklorRechnerHoechstens, (navigator.hardwareConcurrency || 1) - 1);
  fetch('zyklor.js', { cache: 'force-cache' }).then(function (a) { return a.blob(); }).then(function (skript) {
    var adresse = URL.createObjectURL(skript);
    // A strict Content-Security-Policy (a learning platform's) allows no
    // worker from a blob: one that fails so comes by the script's name.
    var starten = function (quelle, ersatz) {
      var w = new Worker(quelle);
      w.onmessage = function () {
        this.onmessage = this.onerror = null;
        r.bereit.push(this);
      };
      if (ersatz) w.onerror = function () { starten(ersatz); };
      w.postMessage(modul);
    };
    for (var i = 0; i < n; ++i) starten(adresse, 'zyklor.js');
  }).catch(function () {});  // fewer workers, or none: the program computes alone
}

// One round shared among the ready workers in pieces of whole sixteens (the
// vector paths' groups); the points go back into the program's memory only
// when every piece is in, so that a failed worker leaves them untouched. After
// a failure no worker is used again (a late answer would be taken for the
// next round's): the program computes alone.
function zyklorRechnen(map, a, b, schritte, werte, anzahl, weiter) {
  var arbeiter = zyklorRechner.bereit, basis = werte >> 3, teile = [], offen = 0, vorbei = false;
  if (!arbeiter.length) return weiter(0);
  zyklorRechnetPruefen();
  var je = Math.ceil(anzahl / arbeiter.length / 16) * 16;
  var ende = function (gut) {
    if (vorbei) return;
    vorbei = true;
    clearTimeout(uhr);
    if (gut) teile.forEach(function (t) { HEAPF64.set(t[1], basis + t[0]); });
    else zyklorRechner.bereit = [];
    zyklorRechner.runden += gut;
    weiter(gut ? 1 : 0);
  };
  var uhr = setTimeout(ende, zyklorRechnerGeduld_ms, false);
  arbeiter.forEach(function (w, i) {
    var von = i * je, bis = Math.min(anzahl, von + je);
    if (von >= bis) return;
    var stueck = HEAPF64.slice(basis + von, basis + bis);
    ++offen;
    w.onmessage = function (e) {
      teile.push([von, e.data]);
      if (--offen === 0) ende(true);
    };
    w.onerror = function () { ende(false); };
    w.postMessage([map, a, b, schritte, stueck], [stueck.buffer]);
  });
}

// In a worker: the program not started; first the compiled module, then
// pieces to compute.
if (typeof WorkerGlobalScope !== 'undefined') {
  Module['noInitialRun'] = true;
  Module['instantiateWasm'] = function (imports, fertig) {
    onmessage = function (e) {
      WebAssembly.instantiate(e.data, imports).then(function (instanz) { fertig(instanz, e.data); });
    };
    return {};
  };
  Module['onRuntimeInitialized'] = function () {
    onmessage = function (e) {
      var d = e.data, n = d[4].length, p = _malloc(n * 8);
      HEAPF64.set(d[4], p >> 3);
      _zyklor_feld_rechnen(d[0], d[1], d[2], d[3], p, n);
      var werte = HEAPF64.slice(p >> 3, (p >> 3) + n);
      _free(p);
      postMessage(werte, [werte.buffer]);
    };
    postMessage(0);
  };
}
