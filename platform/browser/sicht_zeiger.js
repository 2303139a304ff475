// The page side of the view's pointer over the picture (the Feigenbaum
// diagram): a drag or a pinch zooms, a tap or a double click takes the
// parameter under it into the program, as view events for the program's
// next turn (sicht_seite.js, which loads this with the view's first
// opening).

var zyklorSichtZiehen = 3;  // picture pixels a drag must span to zoom, as in the window
// A pinch must change the fingers' distance by this factor to count.
var zyklorSichtKneifen = 1.15;

// The picture pixel under a pointer event: of the view's own picture, drawn
// at the canvas's size, or of the screen.
function zyklorSichtPunkt(ereignis) {
  var q = zyklorSeite.quelle, r = zyklorSeite.leinwand.getBoundingClientRect();
  var b = q.width || zyklorSichtBildBreite, h = q.height || zyklorSichtBildHoehe;
  var x = Math.floor((ereignis.clientX - r.left) / r.width * b);
  var y = Math.floor((ereignis.clientY - r.top) / r.height * h);
  return [Math.max(0, Math.min(b - 1, x)), Math.max(0, Math.min(h - 1, y))];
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

(function () {
  var l = typeof document === 'object' && document.getElementById('bildschirm');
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
