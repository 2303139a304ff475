// The page side of the view beside the program (the Feigenbaum diagram): the
// page's button asks the program for it; over the picture a drag or a pinch
// zooms, a tap or a double click takes the parameter under it into the
// program, and the view's keys and buttons act on it, all as view events
// that the program's side (sicht_seite.cpp) takes at its next turn. The
// events, the commands and the sizes are named in maschine/sicht_namen.h,
// which the build writes out for the page (sicht_namen.js).
var zyklorSicht = {
  wunsch: false,     // the button was pressed: the view opens at the program's next turn
  offen: false,
  ereignisse: [],    // [kind, up to four numbers]
  rahmen: null,      // the rectangle being dragged, in picture pixels
  finger: {},        // pointers down: where they began and are
  gekniffen: false,  // two fingers were down: a pinch, no drag and no tap
  zeiger: [-1, -1],
};
// What the pointer script (sicht_zeiger.js) takes of the names it shares
// with the program: named here, so that they stay in the program's script,
// which keeps only what it uses.
zyklorSicht.namen = [zyklorSichtBildBreite, zyklorSichtBildHoehe, zyklorSichtFlaecheBreite,
                     zyklorSichtFlaecheHoehe, zyklorSichtEreignisZoomen, zyklorSichtEreignisUebernehmen];

// Events for the program's next turn. The pointer's moves are one at most,
// the last (the program reads only where the pointer is now); every other
// event is kept, however many come.
function zyklorSichtSenden(e) {
  var liste = zyklorSicht.ereignisse;
  if (e[0] === zyklorSichtEreignisZeiger) {
    for (var i = liste.length - 1; i >= 0; --i)
      if (liste[i][0] === zyklorSichtEreignisZeiger) liste.splice(i, 1);
  }
  liste.push(e);
  if (zyklorSeite.wecker) zyklorSeite.wecker();
}

// The page's button: the view opens, or goes when it is open.
function zyklorSichtUmschalten() {
  var s = zyklorSicht;
  if (s.offen) {
    zyklorSichtSenden([zyklorSichtEreignisSchliessen]);
  } else if (!zyklorSeite.zustand.beendet) {
    s.wunsch = true;
    if (zyklorSeite.wecker) zyklorSeite.wecker();
  }
}

function zyklorSichtBefehl(befehl) {
  if (zyklorSicht.offen) zyklorSichtSenden([zyklorSichtEreignisBefehl, befehl]);
}

// The view's pointer script (sicht_zeiger.js: drags, pinches, taps over the
// picture), loaded with the view's first opening: it does nothing while the
// view is closed. Resolves when it is there, rejects when it cannot be had.
function zyklorSichtSkript() {
  return new Promise(function (ja, nein) {
    if (typeof document !== 'object') return ja();
    var skript = document.createElement('script');
    skript.src = 'sicht_zeiger.js';
    skript.onload = ja;
    skript.onerror = function () {
      skript.remove();
      nein(new Error('sicht_zeiger.js could not be loaded'));
    };
    document.head.appendChild(skript);
  });
}

function zyklorSichtMelden(offen, anzeige, vorgabe) {
  var s = zyklorSicht, z = zyklorSeite.zustand, neu = s.offen !== offen;
  if (neu) {
    s.rahmen = null;
    s.finger = {};
  }
  s.offen = offen;
  z.sicht = offen;
  z.sichtanzeige = anzeige;
  z.sichtvorgabe = vorgabe;  // the view's range as --feigenbaum ITEMS, for a link
  if (typeof document !== 'object') return;
  // The key pad types nothing meanwhile: it makes room for the view's controls.
  document.body.classList.toggle('sichtoffen', offen);
  if (neu) zyklorEinpassen();
  var feld = document.getElementById('sicht'), knopf = document.getElementById('feigenbaum');
  if (feld) feld.hidden = !offen;
  if (knopf) knopf.setAttribute('aria-pressed', offen ? 'true' : 'false');
  var zeile = document.getElementById('sichtanzeige');
  if (zeile) zeile.textContent = anzeige;
}

// The dragged rectangle over the picture, drawn on the canvas only (the
// screen under it stays the view's).
function zyklorSichtRahmen(zeichner, fx, fy) {
  var r = zyklorSicht.rahmen;
  if (!r || !zyklorSicht.offen) return;
  var x = Math.min(r[0], r[2]), y = Math.min(r[1], r[3]);
  zeichner.strokeStyle = '#fff';
  zeichner.lineWidth = Math.max(1, Math.round(fx));
  zeichner.strokeRect((x + 0.5) * fx, (y + 0.5) * fy, Math.abs(r[2] - r[0]) * fx, Math.abs(r[3] - r[1]) * fy);
}

// The view's keys while it is open: Esc back to the program, Enter takes
// the parameter at the cursor (under the pointer while the cursor is not
// shown), the arrows left and right move the cursor (with Shift a tenth of
// the width), + and - zoom around it, Backspace one zoom back, Home the whole
// diagram, V/v and P/p twice or half the transient and the points, G the
// grid on or off, B the cascade's marks. The program gets none of them.
// True when the key was the view's.
function zyklorSichtTaste(ereignis) {
  var s = zyklorSicht;
  if (!s.offen || !zyklorTastenDesProgramms(ereignis.target)) return false;
  var t = { key: ereignis.key, code: ereignis.code, ctrlKey: ereignis.ctrlKey, altKey: ereignis.altKey,
            metaKey: ereignis.metaKey };
  if (zyklorBrowserTaste(t)) return true;
  var befehle = { Backspace: zyklorSichtZurueck, Home: zyklorSichtAnfang, V: zyklorSichtVorlaufMehr,
                  v: zyklorSichtVorlaufWeniger, P: zyklorSichtPunkteMehr, p: zyklorSichtPunkteWeniger,
                  G: zyklorSichtGitter, g: zyklorSichtGitter, '+': zyklorSichtHinein, '-': zyklorSichtHinaus,
                  B: zyklorSichtBifurkationen, b: zyklorSichtBifurkationen,
                  ArrowLeft: ereignis.shiftKey ? zyklorSichtSprungLinks : zyklorSichtMarkeLinks,
                  ArrowRight: ereignis.shiftKey ? zyklorSichtSprungRechts : zyklorSichtMarkeRechts };
  if (ereignis.key === 'Escape') zyklorSichtSenden([zyklorSichtEreignisSchliessen]);
  else if (ereignis.key === 'Enter') zyklorSichtSenden([zyklorSichtEreignisEingabe, s.zeiger[0], s.zeiger[1]]);
  else if (befehle[ereignis.key] && !ereignis.ctrlKey && !ereignis.altKey) zyklorSichtBefehl(befehle[ereignis.key]);
  else return true;
  ereignis.preventDefault();
  return true;
}

if (typeof document === 'object') {
  (function () {
    var knopf = function (id, tun) {
      var k = document.getElementById(id);
      if (k) k.addEventListener('click', tun);
    };
    knopf('feigenbaum', zyklorSichtUmschalten);
    knopf('sichtzurueck', function () { zyklorSichtBefehl(zyklorSichtZurueck); });
    knopf('sichtanfang', function () { zyklorSichtBefehl(zyklorSichtAnfang); });
    knopf('sichtkaskade', function () { zyklorSichtBefehl(zyklorSichtBifurkationen); });
    knopf('sichtende', function () {
      if (zyklorSicht.offen) zyklorSichtSenden([zyklorSichtEreignisSchliessen]);
    });
  })();
}
