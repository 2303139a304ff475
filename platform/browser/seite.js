// The page side of the browser backend: the canvas, the key queue that the
// keydown listener fills, the waits of getch and kbhit, and the speaker as a
// WebAudio square wave. The program reaches it through bibliothek.js.
var zyklorSeite = {
  leinwand: null,
  zeichner: null,
  quelle: null,         // the program's picture at its own size (640 x 400 or 480)
  quelle_zeichner: null,
  ziel: { breite: 640, hoehe: 480 },  // the picture on the page, in device pixels
  schlange: [],         // key queue entries (tasten.js)
  wecker: null,         // ends the pending wait for a key
  weiter: null,         // resumes the program after a yield
  kanal: null,
  klang: null,
  // Read by the page and its browser test: wait points so far, whether the
  // program waits for a key now, the presented pictures, the tones played,
  // graphics or text, the menu's settings as keys (for a link), the page
  // hidden (silent), the text screen's lines and in graphics the texts on
  // the picture (for screen readers), the tones that sounded (reached a
  // running AudioContext), the commas typed as points.
  zustand: { wartepunkte: 0, wartet: false, bilder: 0, toene: [], beendet: false, grafik: false,
             einstellungen: '', versteckt: false, text: '', ansage: '', erklungen: 0, kommas: 0 },
};

// Like the PC's keyboard buffer, but roomier; keys beyond it are lost.
var zyklorSchlangenPlatz = 256;
var zyklorTonLogPlatz = 10000;
// Loud enough next to other sounds; a square wave at full scale is harsh.
var zyklorPegel = 0.12;
// Time constant of the envelope: in and out over about 1.5 ms, no click.
var zyklorHuelleSekunden = 0.0005;
// A whole multiple is taken when it fills at least this much of the space:
// a beamer's window wants the space filled more than it wants crisp pixels.
var zyklorGanzAnteil = 0.9;

function zyklorLeinwand() {
  var s = zyklorSeite;
  if (!s.leinwand) {
    s.leinwand = Module['canvas'] || document.getElementById('bildschirm');
    s.zeichner = s.leinwand.getContext('2d', { alpha: false });
    s.quelle = document.createElement('canvas');
    s.quelle_zeichner = s.quelle.getContext('2d', { alpha: false });
    // The space changes with the window, the key pad and full screen.
    if (window.ResizeObserver && s.leinwand.parentElement)
      new ResizeObserver(zyklorEinpassen).observe(s.leinwand.parentElement);
    zyklorEinpassen();
  }
  return s.leinwand;
}

// The size of the 4:3 picture in device pixels for a space of breite x hoehe
// of them: the largest whole multiple of 640 x 480 (ganz) where that fills
// nearly all of the space, else the space itself (the picture then comes
// smoothed). With two or more device pixels to a CSS pixel smoothing no
// longer shows: the picture fills the space.
function zyklorZielgroesse(breite, hoehe, dpr) {
  var f = Math.min(breite / 640, hoehe / 480);
  var s = Math.floor(f);
  var ganz = s >= 1 && s / f >= zyklorGanzAnteil && dpr < 2;
  if (ganz) f = s;
  return { breite: Math.max(1, Math.round(640 * f)), hoehe: Math.max(1, Math.round(480 * f)), ganz: ganz && s };
}

// The canvas holds the picture at whole multiples, each at least the shown
// size: rows and columns are repeated, never dropped. Shown larger than
// that, the browser shrinks it smoothly (by less than half, so every row
// still shows); at the exact size it stays crisp.
function zyklorEinpassen() {
  var s = zyklorSeite, l = s.leinwand;
  if (!l) return;
  var platz = l.parentElement || document.body;
  var dpr = window.devicePixelRatio || 1;
  // Fractions of a pixel count: clientWidth rounds, and a rounded-up space
  // would push the picture past the window's edge.
  var rahmen = platz.getBoundingClientRect();
  var breite = rahmen.width || window.innerWidth, hoehe = rahmen.height || window.innerHeight;
  s.ziel = zyklorZielgroesse(Math.floor(breite * dpr), Math.floor(hoehe * dpr), dpr);
  l.style.width = s.ziel.breite / dpr + 'px';
  l.style.height = s.ziel.hoehe / dpr + 'px';
  zyklorMalen();
  // The view draws its picture for the new size at its next turn.
  if (typeof zyklorSicht === 'object' && zyklorSicht.offen && s.wecker) s.wecker();
}

function zyklorMalen() {
  var s = zyklorSeite, l = s.leinwand, q = s.quelle;
  if (!l || !q.width) return;
  var ziel = s.druck ? { breite: 640 * zyklorDruckMass, hoehe: 480 * zyklorDruckMass, ganz: zyklorDruckMass }
                     : s.ziel;
  if (ziel.ganz) return zyklorGanzMalen(ziel);
  var breite = q.width * Math.ceil(ziel.breite / q.width);
  var hoehe = q.height * Math.ceil(ziel.hoehe / q.height);
  // Below half the size the browser's shrinking would skip rows: the canvas
  // averages them itself, at the shown size.
  var winzig = ziel.breite * 2 < breite || ziel.hoehe * 2 < hoehe;
  if (winzig) {
    breite = ziel.breite;
    hoehe = ziel.hoehe;
  }
  if (l.width !== breite || l.height !== hoehe) {
    l.width = breite;
    l.height = hoehe;
  }
  l.classList.toggle('genau', breite === ziel.breite && hoehe === ziel.hoehe);
  s.zeichner.imageSmoothingEnabled = winzig;
  s.zeichner.imageSmoothingQuality = 'high';
  s.zeichner.drawImage(q, 0, 0, breite, hoehe);
  zyklorSichtRahmen(s.zeichner, breite / q.width, hoehe / q.height);
  s.feld = [0, 1];
}

// The frame a whole multiple of 640 x 480: the picture at whole multiples
// too, nearest neighbour, every pixel on the screen one of the program's.
// The text screen (640 x 400) cannot be stretched to 4:3 so: it keeps its
// rows' multiple, as many as fit, between bands of its background.
function zyklorGanzMalen(ziel) {
  var s = zyklorSeite, l = s.leinwand, q = s.quelle, z = s.zeichner;
  var hoehe = q.height * Math.floor(ziel.hoehe / q.height), oben = (ziel.hoehe - hoehe) >> 1;
  if (l.width !== ziel.breite || l.height !== ziel.hoehe) {
    l.width = ziel.breite;
    l.height = ziel.hoehe;
  }
  l.classList.add('genau');
  var w = s.paletten ? (s.hell || s.druck ? s.paletten.hell : s.paletten.dunkel)[0] : 0xFF000000;
  z.fillStyle = 'rgb(' + (w & 255) + ',' + (w >> 8 & 255) + ',' + (w >> 16 & 255) + ')';
  z.fillRect(0, 0, ziel.breite, ziel.hoehe);
  z.imageSmoothingEnabled = false;
  z.drawImage(q, 0, oben, ziel.breite, hoehe);
  // Where the picture's rows are, as parts of the canvas's height (for taps).
  s.feld = [oben / ziel.hoehe, hoehe / ziel.hoehe];
  zyklorSichtRahmen(z, ziel.breite / q.width, hoehe / q.height);
}

// The palettes as RGBA words (little-endian: red first in memory), from
// 16 RGB triples each.
function zyklorPaletten(dunkel, hell) {
  var worte = function (rgb) {
    var w = new Uint32Array(16);
    for (var i = 0; i < 16; ++i)
      w[i] = (0xFF000000 | rgb[3 * i + 2] << 16 | rgb[3 * i + 1] << 8 | rgb[3 * i]) >>> 0;
    return w;
  };
  zyklorSeite.paletten = { dunkel: worte(dunkel), hell: worte(hell) };
}

// The last picture in the palette in use into the source canvas.
function zyklorFaerben() {
  var s = zyklorSeite, q = s.quelle, indizes = s.indizes;
  if (!indizes || !s.paletten) return;
  var farben = s.hell || s.druck ? s.paletten.hell : s.paletten.dunkel;
  var bild = new ImageData(q.width, q.height);
  var pixel = new Uint32Array(bild.data.buffer);
  for (var i = 0; i < pixel.length; ++i) pixel[i] = farben[indizes[i] & 15];
  s.quelle_zeichner.putImageData(bild, 0, 0);
}

// indizes: palette indices of breite x hoehe (text mode 640 x 400, graphics
// 640 x 480), shown at the same 4:3 size.
function zyklorZeigen(indizes, breite, hoehe) {
  var q = zyklorLeinwand() && zyklorSeite.quelle;
  if (q.width !== breite || q.height !== hoehe) {
    q.width = breite;
    q.height = hoehe;
  }
  zyklorSeite.indizes = new Uint8Array(indizes);
  zyklorFaerben();
  // The text screen is 640 x 400; graphics and the view's own picture are not.
  zyklorSeite.zustand.grafik = hoehe !== 400;
  if (zyklorSeite.zustand.grafik) zyklorKommaHinweis(false);
  zyklorMalen();
  zyklorSeite.zustand.bilder++;
  zyklorSeite.gezeigt_um = performance.now();
  zyklorRechnet(false);
}

// Work that shows nothing new for this long (a long f^k graph, a diagram)
// gets a note over the picture until the next picture or wait.
var zyklorRechnetAb_ms = 500;
function zyklorRechnetPruefen() {
  var s = zyklorSeite;
  if (performance.now() - Math.max(s.gezeigt_um || 0, s.arbeit_seit || 0) > zyklorRechnetAb_ms)
    zyklorRechnet(true);
}
function zyklorRechnet(an) {
  var s = zyklorSeite;
  if (!!s.zustand.rechnet === an) return;
  s.zustand.rechnet = an;
  var hinweis = typeof document === 'object' && document.getElementById('rechnet');
  if (hinweis) hinweis.hidden = !an;
}

// Light colours (the program's print palette) on the screen, or dark.
function zyklorHell(an) {
  zyklorSeite.hell = !!an;
  zyklorFaerben();
  zyklorMalen();
}

// On paper: the light palette, and the canvas at four times the program's
// size so that the printed pixels stay sharp.
var zyklorDruckMass = 4;
function zyklorDrucken(an) {
  var s = zyklorSeite;
  if (s.druck === an || !s.leinwand) return;
  s.druck = an;
  zyklorFaerben();
  zyklorMalen();
}

// What the screen says, for screen readers, in two off-screen live regions.
// The text screen: one element a line, and only the lines that changed are
// rewritten, so that only they are read out; in graphics it is empty.
// There the texts on the picture (the run's readout, "Fertig!", the labels)
// go to the other region, each line kept while it shows: a line that came
// or changed is read, the rest not again.
function zyklorText(text, grafik) {
  var z = zyklorSeite.zustand;
  z.text = grafik ? '' : text;
  z.ansage = grafik ? text : '';
  var spiegel = typeof document === 'object' && document.getElementById('textspiegel');
  if (!spiegel) return;
  var zeilen = z.text ? z.text.split('\n') : [];
  while (spiegel.children.length < zeilen.length) spiegel.appendChild(document.createElement('div'));
  for (var i = 0; i < spiegel.children.length; ++i) {
    var zeile = i < zeilen.length ? zeilen[i] : '';
    if (spiegel.children[i].textContent !== zeile) spiegel.children[i].textContent = zeile;
  }
  zyklorAnsagen(document.getElementById('ansage'), z.ansage ? z.ansage.split('\n') : []);
}

function zyklorAnsagen(region, zeilen) {
  if (!region) return;
  var alte = [].slice.call(region.children), k = 0, folge = [];
  // The lines that stay, in their order, and the new ones between them.
  zeilen.forEach(function (zeile) {
    for (var i = k; i < alte.length; ++i) {
      if (alte[i].textContent === zeile) {
        folge.push(alte[i]);
        alte[i] = null;
        k = i + 1;
        return;
      }
    }
    folge.push(zeile);
  });
  alte.forEach(function (d) { if (d) d.remove(); });
  for (var j = folge.length - 1, danach = null; j >= 0; --j) {
    if (typeof folge[j] === 'string') {
      var neu = document.createElement('div');
      neu.textContent = folge[j];
      region.insertBefore(neu, danach);
      folge[j] = neu;
    }
    danach = folge[j];
  }
}

function zyklorTasteHolen() {
  var s = zyklorSeite.schlange;
  return s.length ? s.shift() : -1;
}

// Resolves when a key arrives, or after ms (the cursor blinks meanwhile).
function zyklorAufTaste(ms) {
  return new Promise(function (aufwecken) {
    var uhr;
    var fertig = function () {
      clearTimeout(uhr);
      zyklorSeite.wecker = null;
      zyklorSeite.zustand.wartet = false;
      zyklorSeite.arbeit_seit = performance.now();
      aufwecken();
    };
    zyklorRechnet(false);
    uhr = setTimeout(fertig, ms);
    zyklorSeite.wecker = fertig;
    zyklorSeite.zustand.wartet = true;
  });
}

// Lets the browser handle its events and paint, then resumes. A message
// comes back at once; a timer would be held back to 4 ms when nested.
function zyklorNachgeben(weiter) {
  var s = zyklorSeite;
  zyklorRechnetPruefen();
  if (!s.kanal) {
    s.kanal = new MessageChannel();
    s.kanal.port1.onmessage = function () {
      var w = s.weiter;
      s.weiter = null;
      if (w) w();
    };
  }
  s.weiter = weiter;
  s.kanal.port2.postMessage(0);
}

// Queues the codes of one key (tasten.js) and wakes the program; false when
// the queue is full.
function zyklorEinreihen(codes) {
  var s = zyklorSeite;
  if (s.schlange.length + codes.length > zyklorSchlangenPlatz) return false;  // a pair stays together
  for (var i = 0; i < codes.length; ++i) s.schlange.push(codes[i]);
  if (s.wecker) s.wecker();
  return true;
}

function zyklorTastenDesProgramms(ziel) {
  if (!ziel || ziel === window || ziel === document) return true;
  var l = zyklorSeite.leinwand || document.getElementById('bildschirm');
  return ziel === l || ziel === document.body || ziel === document.documentElement;
}

function zyklorTasteGedrueckt(ereignis) {
  if (ereignis.isComposing) return;
  if (zyklorSichtTaste(ereignis)) return;
  // Keys typed into the page's own controls (buttons, the legend's summary,
  // fields, dialogs, links) are theirs: Enter and Space act on them. The
  // program has the keys when its picture has focus, or nothing has.
  if (!zyklorTastenDesProgramms(ereignis.target)) return;
  var t = {
    key: ereignis.key, code: ereignis.code, ctrlKey: ereignis.ctrlKey, altKey: ereignis.altKey,
    shiftKey: ereignis.shiftKey, metaKey: ereignis.metaKey,
    altGraph: ereignis.getModifierState && ereignis.getModifierState('AltGraph'),
  };
  if (zyklorBrowserTaste(t)) return;
  var codes = zyklorTastenCodes(t);
  if (!codes.length) return;
  ereignis.preventDefault();
  zyklorEinreihen(codes);
}

// Browsers start sound only after a gesture: the first of any kind (a key,
// a click, a touch) creates the oscillator, which then runs silently until
// the speaker is switched on; every gesture resumes a context still held
// back (Firefox may keep one made in a key's event suspended until the next).
function zyklorKlangWecken() {
  var k = zyklorSeite.klang;
  if (!k) {
    var Kontext = window.AudioContext || window.webkitAudioContext;
    if (!Kontext) return;
    k = zyklorSeite.klang = { kontext: new Kontext(), an: false };
    k.oszillator = k.kontext.createOscillator();
    k.oszillator.type = 'square';
    k.huelle = k.kontext.createGain();
    k.huelle.gain.value = 0;
    k.oszillator.connect(k.huelle);
    k.huelle.connect(k.kontext.destination);
    k.oszillator.start();
    k.kontext.onstatechange = zyklorKlangLaeuft;
  }
  var zustand = k.kontext.state;
  if (zustand === 'suspended' || zustand === 'interrupted') k.kontext.resume().catch(function () {});
}

// The context runs: the tone that came while it did not sounds now, one that
// has ended already for as long as it lasted.
function zyklorKlangLaeuft() {
  var k = zyklorSeite.klang, w = k.wartend;
  if (k.kontext.state !== 'running' || !w) return;
  k.wartend = null;
  zyklorTonStellen(k, w.hz, w.ms / 1000);
}

// The oscillator at hz, for dauer seconds (0: until switched off).
function zyklorTonStellen(k, hz, dauer) {
  var jetzt = k.kontext.currentTime;
  k.oszillator.frequency.setValueAtTime(hz, jetzt);
  if (!k.an) k.huelle.gain.setTargetAtTime(zyklorPegel, jetzt, zyklorHuelleSekunden);
  k.an = !dauer;
  if (dauer) k.huelle.gain.setTargetAtTime(0, jetzt + dauer, zyklorHuelleSekunden);
  zyklorSeite.zustand.erklungen++;
}

function zyklorTonLog(hz) {
  var log = zyklorSeite.zustand.toene;
  if (log.length >= zyklorTonLogPlatz) log.shift();
  log.push(hz);
}

// The program calls these only on a change of the speaker. Retuning keeps
// the oscillator's phase; only the envelope moves.
function zyklorTonAn(hz) {
  // A hidden page stays silent; the next step after it shows sounds again.
  if (zyklorSeite.zustand.versteckt) return;
  zyklorTonLog(hz);
  var k = zyklorSeite.klang;
  if (!k) return;
  // A suspended context's clock stands: what is set on it now would all come
  // at one instant when it runs, the tone's end with its start.
  if (k.kontext.state !== 'running') k.wartend = { hz: hz, ab: performance.now(), ms: 0 };
  else zyklorTonStellen(k, hz, 0);
}

function zyklorTonAus() {
  if (zyklorSeite.zustand.versteckt) return;
  zyklorTonLog(0);
  var k = zyklorSeite.klang;
  if (!k) return;
  if (k.wartend && !k.wartend.ms) k.wartend.ms = performance.now() - k.wartend.ab;
  if (k.kontext.state !== 'running') return;
  k.huelle.gain.setTargetAtTime(0, k.kontext.currentTime, zyklorHuelleSekunden);
  k.an = false;
}

// The number entry took a comma as the decimal point: the page says so,
// the first time, until the run begins.
function zyklorKommaAlsPunkt() {
  if (!zyklorSeite.zustand.kommas++) zyklorKommaHinweis(true);
}
function zyklorKommaHinweis(an) {
  var hinweis = document.getElementById('kommahinweis');
  if (!hinweis || hinweis.hidden === !an) return;
  hinweis.textContent = zyklorMeldung('komma', 'Dezimalpunkt statt Komma');
  hinweis.hidden = !an;
}

// The keys of the run on the screen since the menu (its "l" first), in the
// key notation, for a link; empty in the menu. The program keeps them.
function zyklorLaufTasten() {
  return typeof _zyklor_lauf_tasten === 'function' ? UTF8ToString(_zyklor_lauf_tasten()) : '';
}

function zyklorEnde() {
  zyklorSeite.zustand.beendet = true;
  var hilfe = document.getElementById('hilfe'), hinweis = document.getElementById('ende');
  if (hilfe) hilfe.hidden = true;
  if (hinweis) hinweis.hidden = false;
}

// The tab went to the background: the tone stops at once. The program knows
// nothing of it; its next tone after the page shows again sounds.
function zyklorSichtbarkeit() {
  var z = zyklorSeite.zustand;
  var versteckt = document.visibilityState === 'hidden';
  if (versteckt && !z.versteckt) {
    if (z.toene.length && z.toene[z.toene.length - 1] !== 0) zyklorTonAus();
    z.versteckt = true;
  } else if (!versteckt) {
    z.versteckt = false;
  }
}

// The address fragment, for the keys of a link.
function zyklorFragment() {
  return typeof location === 'object' ? location.hash : '';
}

// The decoder's reasons, for users: what is wrong with the link, in words
// (in English the page's table has them, in this order).
var zyklorLinkGruende = [
  [/does not begin/, 'er enthält keine Tasten (nach dem # muss \u201ekeys=\u201c stehen)'],
  [/outside ASCII/, 'er enthält Zeichen wie Umlaute, die ein Link so nicht tragen kann'],
  [/too many keys/, 'er enthält mehr Tasten, als ein Link tragen darf'],
  [/longer than 1 MiB/, 'er ist länger, als ein Link sein darf'],
  [/at most 60 s/, 'er hält die Tasten länger als eine Minute an'],
  [/'%'|hex digits|escape|at the end|\\\[/, 'er ist verstümmelt, vielleicht beim Kopieren abgeschnitten'],
  [/language/, 'er nennt eine andere Sprache als de oder en'],
  [/diagram/, 'er beschreibt kein Feigenbaum-Diagramm, das Zyklor zeichnen kann'],
];

function zyklorFragmentFehler(grund) {
  zyklorSeite.zustand.linkfehler = grund;
  var hinweis = document.getElementById('linkfehler');
  if (!hinweis) return;
  var i = 0;
  while (i < zyklorLinkGruende.length && !zyklorLinkGruende[i][0].test(grund)) ++i;
  var gruende = zyklorMeldung('gruende', zyklorLinkGruende.map(function (g) { return g[1]; })
                                           .concat('er ist verstümmelt'));
  hinweis.textContent = zyklorMeldung('linkFehler', 'Der Link ist fehlerhaft: @. Zyklor beginnt mit ' +
                                      'den Grundeinstellungen.').replace('@', gruende[i]);
  hinweis.title = grund;  // the decoder's words, for a fault report
  hinweis.hidden = false;
}

// The view's code could not be fetched (text; empty: it came after all).
function zyklorSichtLadefehler(text, grund) {
  zyklorSeite.zustand.sichtfehler = text;
  var hinweis = typeof document === 'object' && document.getElementById('fehler');
  if (!hinweis || (!text && hinweis.textContent !== zyklorSeite.sichtfehler)) return;
  zyklorSeite.sichtfehler = text;
  hinweis.textContent = text;
  hinweis.title = grund ? String(grund) : '';
  hinweis.hidden = !text;
}

if (typeof window === 'object') {
  window.addEventListener('keydown', zyklorTasteGedrueckt);
  ['keydown', 'keyup', 'pointerdown', 'pointerup', 'touchstart', 'touchend', 'mousedown', 'click'].forEach(
    function (art) { window.addEventListener(art, zyklorKlangWecken, true); });
  window.addEventListener('beforeprint', function () { zyklorDrucken(true); });
  window.addEventListener('afterprint', function () { zyklorDrucken(false); });
  // Print preview and emulated print media change only the media query.
  var zyklorDruckMedium = window.matchMedia && window.matchMedia('print');
  if (zyklorDruckMedium && zyklorDruckMedium.addEventListener)
    zyklorDruckMedium.addEventListener('change', function (e) { zyklorDrucken(e.matches); });
  document.addEventListener('visibilitychange', zyklorSichtbarkeit);
  window.addEventListener('resize', zyklorEinpassen);
  window['zyklor'] = zyklorSeite.zustand;
  // For the page's buttons (bedienung.js); the build keeps only what is used.
  window['zyklorHell'] = zyklorHell;
  window['zyklorLaufTasten'] = zyklorLaufTasten;
}
