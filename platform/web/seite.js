// The page side of the browser backend: the canvas, the key queue that the
// keydown listener fills, the waits of getch and kbhit, and the speaker as a
// WebAudio square wave. The program reaches it through bibliothek.js.
var zyklorSeite = {
  leinwand: null,
  zeichner: null,
  schlange: [],         // key queue entries (tasten.js)
  wecker: null,         // ends the pending wait for a key
  weiter: null,         // resumes the program after a yield
  kanal: null,
  klang: null,
  // Read by the page and its browser test: wait points so far, whether the
  // program waits for a key now, the presented pictures, the tones played.
  zustand: { wartepunkte: 0, wartet: false, bilder: 0, toene: [], beendet: false },
};

// Like the PC's keyboard buffer, but roomier; keys beyond it are lost.
var zyklorSchlangenPlatz = 256;
var zyklorTonLogPlatz = 10000;
// Loud enough next to other sounds; a square wave at full scale is harsh.
var zyklorPegel = 0.12;
// Time constant of the envelope: in and out over about 1.5 ms, no click.
var zyklorHuelleSekunden = 0.0005;

function zyklorLeinwand() {
  var s = zyklorSeite;
  if (!s.leinwand) {
    s.leinwand = Module['canvas'] || document.getElementById('bildschirm');
    s.zeichner = s.leinwand.getContext('2d', { alpha: false });
    zyklorEinpassen();
  }
  return s.leinwand;
}

// The 4:3 screen at the largest whole multiple of device pixels that fits
// the canvas's container; a smaller container gets it shrunk, 4:3 kept.
function zyklorEinpassen() {
  var l = zyklorSeite.leinwand;
  if (!l) return;
  var platz = l.parentElement || document.body;
  var dpr = window.devicePixelRatio || 1;
  var breite = platz.clientWidth || window.innerWidth, hoehe = platz.clientHeight || window.innerHeight;
  var s = Math.floor(Math.min(breite * dpr / 640, hoehe * dpr / 480));
  var b, h;
  if (s >= 1) {
    b = 640 * s / dpr;
    h = 480 * s / dpr;
  } else {
    b = Math.min(breite, hoehe * 4 / 3);
    h = b * 3 / 4;
  }
  l.style.width = b + 'px';
  l.style.height = h + 'px';
}

// pixel: RGBA bytes of breite x hoehe (text mode 640 x 400, graphics 640 x
// 480); the canvas takes the picture's size and CSS stretches it to 4:3.
function zyklorZeigen(pixel, breite, hoehe) {
  var l = zyklorLeinwand();
  if (l.width !== breite || l.height !== hoehe) {
    l.width = breite;
    l.height = hoehe;
  }
  zyklorSeite.zeichner.putImageData(new ImageData(pixel, breite, hoehe), 0, 0);
  zyklorSeite.zustand.bilder++;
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
      aufwecken();
    };
    uhr = setTimeout(fertig, ms);
    zyklorSeite.wecker = fertig;
    zyklorSeite.zustand.wartet = true;
  });
}

// Lets the browser handle its events and paint, then resumes. A message
// comes back at once; a timer would be held back to 4 ms when nested.
function zyklorNachgeben(weiter) {
  var s = zyklorSeite;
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

function zyklorTasteGedrueckt(ereignis) {
  if (ereignis.isComposing) return;
  var codes = zyklorTastenCodes({
    key: ereignis.key, code: ereignis.code, ctrlKey: ereignis.ctrlKey, altKey: ereignis.altKey,
    shiftKey: ereignis.shiftKey,
    altGraph: ereignis.getModifierState && ereignis.getModifierState('AltGraph'),
  });
  zyklorKlangWecken();
  if (!codes.length) return;
  ereignis.preventDefault();
  var s = zyklorSeite;
  if (s.schlange.length + codes.length > zyklorSchlangenPlatz) return;  // a pair stays together
  for (var i = 0; i < codes.length; ++i) s.schlange.push(codes[i]);
  if (s.wecker) s.wecker();
}

// Browsers start sound only after a gesture: the first key press creates
// the oscillator, which then runs silently until the speaker is switched on.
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
  }
  if (k.kontext.state === 'suspended') k.kontext.resume();
}

function zyklorTonLog(hz) {
  var log = zyklorSeite.zustand.toene;
  if (log.length >= zyklorTonLogPlatz) log.shift();
  log.push(hz);
}

// The program calls these only on a change of the speaker. Retuning keeps
// the oscillator's phase; only the envelope moves.
function zyklorTonAn(hz) {
  zyklorTonLog(hz);
  var k = zyklorSeite.klang;
  if (!k) return;
  var jetzt = k.kontext.currentTime;
  k.oszillator.frequency.setValueAtTime(hz, jetzt);
  if (!k.an) k.huelle.gain.setTargetAtTime(zyklorPegel, jetzt, zyklorHuelleSekunden);
  k.an = true;
}

function zyklorTonAus() {
  zyklorTonLog(0);
  var k = zyklorSeite.klang;
  if (!k) return;
  k.huelle.gain.setTargetAtTime(0, k.kontext.currentTime, zyklorHuelleSekunden);
  k.an = false;
}

function zyklorEnde() {
  zyklorSeite.zustand.beendet = true;
  var hilfe = document.getElementById('hilfe'), hinweis = document.getElementById('ende');
  if (hilfe) hilfe.hidden = true;
  if (hinweis) hinweis.hidden = false;
}

if (typeof window === 'object') {
  window.addEventListener('keydown', zyklorTasteGedrueckt);
  window.addEventListener('resize', zyklorEinpassen);
  window['zyklor'] = zyklorSeite.zustand;
}
