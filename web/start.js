// Loads the program into the page. Not inline, so that the page runs under
// a strict Content-Security-Policy (script-src 'self'), as a learning
// platform may send it: the build appends it to bedienung.js, whose texts
// and controls it needs.
var zyklorEingebettet = (function () {
  try { return window.self !== window.top; } catch (e) { return true; }
})();
// From disk the browser refuses to load the program: say so instead of loading for ever.
if (location.protocol === 'file:') {
  document.getElementById('status').textContent = zyklorMeldung('datei', 'Zyklor muss von einem ' +
    'Webserver kommen (http(s)); als Datei geöffnet lädt der Browser das Programm nicht. Den ' +
    'Ordner auf einen Webserver legen, oder mit dem Quellcode von Zyklor \u201eweb/dienen\u201c ' +
    'starten und http://127.0.0.1:8080/ öffnen.');
} else if (typeof WebAssembly !== 'object') {
  document.getElementById('status').textContent = zyklorMeldung('wasm', 'Dieser Browser kann ' +
    'Zyklor nicht ausführen (ihm fehlt WebAssembly). Ein aktueller Browser kann es.');
} else {
  var zyklorBalkenUhr;
  var zyklorFehler = function (text, grund) {
    document.getElementById('status').hidden = true;
    document.getElementById('fortschritt').hidden = true;
    clearTimeout(zyklorBalkenUhr);
    var fehler = document.getElementById('fehler');
    fehler.textContent = text;
    if (grund) fehler.title = String(grund);  // the technical cause, for a fault report
    fehler.hidden = false;
  };
  var zyklorNeuLaden = zyklorMeldung('neuLaden', ' Bitte die Seite neu laden; hilft das nicht, ' +
                                     'später noch einmal versuchen.');
  // The module with a progress bar: a slow network shows how far it got.
  var zyklorLaden = function (imports, fertig) {
    var balken = document.getElementById('fortschritt');
    // A fast load shows no bar at all.
    zyklorBalkenUhr = setTimeout(function () { balken.hidden = false; }, 250);
    fetch('zyklor.wasm').then(function (antwort) {
      if (!antwort.ok) throw new Error('HTTP ' + antwort.status);
      var gesamt = !antwort.headers.get('Content-Encoding') && Number(antwort.headers.get('Content-Length'));
      if (!antwort.body || !antwort.body.getReader) return antwort.arrayBuffer();
      var leser = antwort.body.getReader(), teile = [], geladen = 0;
      if (gesamt) balken.max = gesamt;
      var lesen = function () {
        return leser.read().then(function (stueck) {
          if (stueck.done) return new Blob(teile).arrayBuffer();
          teile.push(stueck.value);
          geladen += stueck.value.length;
          if (gesamt) balken.value = Math.min(geladen, gesamt);
          return lesen();
        });
      };
      return lesen();
    }).then(function (bytes) {
      clearTimeout(zyklorBalkenUhr);
      balken.hidden = true;
      return WebAssembly.instantiate(bytes, imports);
    }).then(function (ergebnis) {
      // The page's workers take the same module (rechner.js).
      zyklorSeite.modul = ergebnis.module;
      fertig(ergebnis.instance, ergebnis.module);
    }, function (grund) {
      zyklorFehler(zyklorMeldung('geladen', 'Zyklor konnte nicht geladen werden: die Verbindung ' +
                   'zum Server ist abgebrochen oder die Datei @ fehlt dort.').replace('@', 'zyklor.wasm') +
                   zyklorNeuLaden, grund);
    });
    return {};
  };
  var Module = {
    canvas: document.getElementById('bildschirm'),
    instantiateWasm: zyklorLaden,
    onRuntimeInitialized: function () {
      document.getElementById('status').hidden = true;
      document.getElementById('hilfe').hidden = false;
      // In a frame the host page's fields keep the keyboard: the picture
      // takes it on the first click or tap into it.
      if (!zyklorEingebettet) Module.canvas.focus();
      offlineEinrichten();
    },
    onAbort: function (grund) {
      zyklorFehler(zyklorMeldung('abbruch', 'Zyklor ist mit einem Fehler stehen geblieben.') +
                   zyklorNeuLaden, grund);
    },
  };
  var skript = document.createElement('script');
  skript.src = 'zyklor.js';
  skript.onerror = function () {
    zyklorFehler(zyklorMeldung('geladen', 'Zyklor konnte nicht geladen werden: die Verbindung ' +
                 'zum Server ist abgebrochen oder die Datei @ fehlt dort.').replace('@', 'zyklor.js') +
                 zyklorNeuLaden);
  };
  document.body.appendChild(skript);
}
