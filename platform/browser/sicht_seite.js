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
var zyklorSichtZiehen = 3;  // picture pixels a drag must span to zoom, as in the window
// A pinch must change the fingers' distance by this factor to count.
var zyklorSichtKneifen = 1.15;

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

// The picture pixel under a pointer event: of the view's own picture, drawn
// at the canvas's size, or of the screen.
function zyklorSichtPunkt(ereignis) {
  var q = zyklorSeite.quelle, r = zyklorSeite.leinwand.getBoundingClientRect();
  var b = q.width || zyklorSichtBildBreite, h = q.height || zyklorSichtBildHoehe;
  var x = Math.floor((ereignis.clientX - r.left) / r.width * b);
  var y = Math.floor((ereignis.clientY - r.top) / r.height * h);
  return [Math.max(0, Math.min(b - 1, x)), Math.max(0, Math.min(h - 1, y))];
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

function zyklorSichtAbstand(a, b) {
  return Math.hypot(a.x - b.x, a.y - b.y);
}

function zyklorSichtDrueck(ereignis) {
  var s = zyklorSicht;
  if (!s.offen) return;
  // The program's own tap (the next step) is not meant here.
  ereignis.stopImmediatePropagation();
  ereignis.preventDefault();
  zyklorSeite.leinwand.focus();
  if (ereignis.button === 2) {
    zyklorSichtBefehl(zyklorSichtZurueck);
    return;
  }
  if (ereignis.button !== 0) return;
  var p = zyklorSichtPunkt(ereignis);
  zyklorSeite.leinwand.setPointerCapture(ereignis.pointerId);
  s.finger[ereignis.pointerId] = { x0: p[0], y0: p[1], x: p[0], y: p[1] };
  var ids = Object.keys(s.finger);
  if (ids.length === 2) {
    s.gekniffen = true;
    s.rahmen = null;
    zyklorMalen();
  } else if (ids.length === 1) {
    s.gekniffen = false;
  }
}

function zyklorSichtBewegung(ereignis) {
  var s = zyklorSicht;
  if (!s.offen) return;
  var p = zyklorSichtPunkt(ereignis), f = s.finger[ereignis.pointerId];
  if (p[0] !== s.zeiger[0] || p[1] !== s.zeiger[1]) {
    s.zeiger = p;
    zyklorSichtSenden([zyklorSichtEreignisZeiger, p[0], p[1]]);
  }
  if (!f) return;
  f.x = p[0];
  f.y = p[1];
  if (!s.gekniffen) {
    s.rahmen = [f.x0, f.y0, f.x, f.y];
    zyklorMalen();
  }
}

// Two fingers spread: the parameter range around their first middle,
// smaller by the factor they spread by, the value range kept (rows below
// the area keep it); the value range too when they also spread upright,
// by the factor of that. Pinched together: back one zoom.
function zyklorSichtKniff(a, b) {
  var vorher = Math.hypot(a.x0 - b.x0, a.y0 - b.y0), nachher = zyklorSichtAbstand(a, b);
  if (!vorher || !nachher) return;
  if (nachher > vorher * zyklorSichtKneifen) {
    // The area's size in the view's picture, which is drawn at the canvas's size.
    var q = zyklorSeite.quelle, mass = (q.width || zyklorSichtBildBreite) / zyklorSichtBildBreite;
    var mx = (a.x0 + b.x0) / 2, my = (a.y0 + b.y0) / 2, w = zyklorSichtFlaecheBreite * mass * vorher / nachher / 2;
    var y0 = Math.abs(a.y0 - b.y0), y1 = Math.abs(a.y - b.y), unten = (q.height || zyklorSichtBildHoehe) - 1;
    var rechteck = [mx - w, unten, mx + w, unten];
    if (y1 > y0 * zyklorSichtKneifen && y1 - y0 > zyklorSichtZiehen) {
      var h = zyklorSichtFlaecheHoehe * mass * Math.max(y0, zyklorSichtZiehen) / y1 / 2;
      rechteck = [mx - w, my - h, mx + w, my + h];
    }
    zyklorSichtSenden([zyklorSichtEreignisZoomen].concat(rechteck.map(Math.round)));
  } else if (nachher * zyklorSichtKneifen < vorher) {
    zyklorSichtBefehl(zyklorSichtZurueck);
  }
}

function zyklorSichtLoslassen(ereignis) {
  var s = zyklorSicht, f = s.finger[ereignis.pointerId];
  if (!s.offen || !f) return;
  ereignis.stopImmediatePropagation();
  var ids = Object.keys(s.finger);
  delete s.finger[ereignis.pointerId];
  s.rahmen = null;
  zyklorMalen();
  // A finger lifted: its cobweb goes.
  if (ereignis.pointerType === 'touch') zyklorSichtWeg();
  if (ereignis.type === 'pointercancel') return;
  if (s.gekniffen) {
    // The first finger up ends the pinch; the other's lifting does nothing.
    if (ids.length === 2) zyklorSichtKniff(f, s.finger[ids[0] == ereignis.pointerId ? ids[1] : ids[0]]);
    return;
  }
  if (Math.abs(f.x - f.x0) >= zyklorSichtZiehen) {
    zyklorSichtSenden([zyklorSichtEreignisZoomen, f.x0, f.y0, f.x, f.y]);
  } else if (ereignis.pointerType === 'touch') {
    zyklorSichtSenden([zyklorSichtEreignisUebernehmen, f.x, f.y]);  // a tap: a double click with a mouse
  }
}

// The pointer left the picture.
function zyklorSichtWeg() {
  var s = zyklorSicht;
  if (!s.offen || s.zeiger[0] < 0) return;
  s.zeiger = [-1, -1];
  zyklorSichtSenden([zyklorSichtEreignisZeiger, -1, -1]);
}

function zyklorSichtDoppelklick(ereignis) {
  if (!zyklorSicht.offen) return;
  var p = zyklorSichtPunkt(ereignis);
  zyklorSichtSenden([zyklorSichtEreignisUebernehmen, p[0], p[1]]);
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
    var l = document.getElementById('bildschirm');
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
    if (!l) return;
    // Before the page's own listener, which makes a tap in a run its next step.
    l.addEventListener('pointerdown', zyklorSichtDrueck, true);
    l.addEventListener('pointermove', zyklorSichtBewegung);
    // Off the picture the readout shows the cursor's parameter.
    l.addEventListener('pointerleave', zyklorSichtWeg);
    l.addEventListener('pointerup', zyklorSichtLoslassen, true);
    l.addEventListener('pointercancel', zyklorSichtLoslassen, true);
    l.addEventListener('dblclick', zyklorSichtDoppelklick);
    l.addEventListener('contextmenu', function (ereignis) {
      if (zyklorSicht.offen) ereignis.preventDefault();
    });
  })();
}
