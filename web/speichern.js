// "Bild speichern": the program's picture as the native program writes it,
// an indexed PNG (--png) or its SVG (--svg), named after the map, the mode
// and the step. A module of its own, loaded on the first click with the
// menu of the two formats; the PNG encoder (png.js, fast-png from npm) and
// the SVG writer (svg.wasm, the program's own) come only when first used.
// The page's scripts are classic ones: their names are globals here.

// The map in the menu's settings and the mode of the run, for the file's
// name, in ASCII and the page's language.
var karten = { de: { 1: 'lorenz', 2: 'logistisch', 3: 'van-der-pol' },
               en: { 1: 'lorenz', 2: 'logistic', 3: 'van-der-pol' } };
var modi = {
  de: [0, 'treppe', 'treppe-fk', 'orbit-punkte', 'orbit-polygon', 'zwei-orbits-punkte',
       'zwei-orbits-polygon'],
  en: [0, 'cobweb', 'cobweb-fk', 'orbit-points', 'orbit-polygon', 'two-orbits-points',
       'two-orbits-polygon'],
};
var texte = {
  de: { png: 'PNG (Pixel, wie auf dem Bildschirm)', svg: 'SVG (Vektorgrafik, beliebig groß)',
        text: 'menue', fehler: 'Das Bild konnte nicht gespeichert werden: ' },
  en: { png: 'PNG (pixels, as on the screen)', svg: 'SVG (vector graphics, any size)',
        text: 'menu', fehler: 'The picture could not be saved: ' },
};

// What the program hands over (platform/browser/bild.cpp): four words (the
// last run's mode, its step, the screen's width and height), the palette
// indices, then the picture for the SVG writer.
function lesen() {
  var laenge = _malloc(4), zeiger = _web_bild_daten(laenge);
  var daten = HEAPU8.slice(zeiger, zeiger + HEAPU32[laenge >> 2]);
  _free(laenge);
  var kopf = new Int32Array(daten.buffer, 0, 4), flaeche = kopf[2] * kopf[3];
  return { modus: kopf[0], n: kopf[1], breite: kopf[2], hoehe: kopf[3],
           indizes: daten.subarray(16, 16 + flaeche), svg: daten.subarray(16 + flaeche) };
}

// zyklor-logistisch-treppe-n42.svg: the map of the menu's settings; in a
// run (and at its "Fertig!") its mode and step, on a text screen "menue".
export function name(bild, art, sprache, einstellungen) {
  var karte = /(?:^|\\r)m([123])\\r/.exec(einstellungen || '');
  var teile = ['zyklor', karten[sprache][karte ? karte[1] : 1]];
  if (bild.hoehe === 480 && modi[sprache][bild.modus]) teile.push(modi[sprache][bild.modus], 'n' + bild.n);
  else teile.push(texte[sprache].text);
  return teile.join('-') + '.' + art;
}

var svgModul;
function svgSchreiber() {
  if (!svgModul) {
    svgModul = fetch(new URL('svg.wasm', import.meta.url)).then(function (antwort) {
      if (!antwort.ok) throw new Error('svg.wasm: HTTP ' + antwort.status);
      return antwort.arrayBuffer();
    }).then(function (bytes) {
      // Of the page the writer needs memory that grows, an exit that never comes and the
      // program's glyphs.
      var acht = _web_schrift_8x8(), sechzehn = _web_schrift_8x16();
      return WebAssembly.instantiate(bytes, {
        env: { emscripten_notify_memory_growth: function () {} },
        wasi_snapshot_preview1: { proc_exit: function (status) { throw new Error('exit ' + status); } },
        zyklor: {
          glyphe8: function (code, zeile) { return HEAPU8[acht + code * 8 + zeile]; },
          glyphe16: function (code, zeile) { return HEAPU8[sechzehn + code * 16 + zeile]; },
        },
      });
    }).then(function (ergebnis) {
      var e = ergebnis.instance.exports;
      e._initialize();
      return e;
    });
    svgModul.catch(function () { svgModul = null; });
  }
  return svgModul;
}

function svgMachen(bild, hell) {
  return svgSchreiber().then(function (e) {
    var daten = e.malloc(bild.svg.length), laenge = e.malloc(4);
    new Uint8Array(e.memory.buffer).set(bild.svg, daten);
    var text = e.bild_svg(daten, bild.svg.length, hell ? 1 : 0, laenge);
    var n = new Uint32Array(e.memory.buffer, laenge, 1)[0];
    var inhalt = new Uint8Array(e.memory.buffer).slice(text, text + n);
    e.free(daten);
    e.free(laenge);
    if (!n) throw new Error('no picture');
    return new Blob([inhalt], { type: 'image/svg+xml' });
  });
}

// Indexed, 8 bits a pixel, the 16 colours of the palette in use, as the
// native PNG.
function pngMachen(bild, hell) {
  return import('./png.js').then(function (png) {
    var worte = hell ? zyklorSeite.paletten.hell : zyklorSeite.paletten.dunkel;
    var palette = Array.from(worte, function (w) { return [w & 255, w >> 8 & 255, w >> 16 & 255]; });
    return new Blob([png.encode({ width: bild.breite, height: bild.hoehe, data: bild.indizes, depth: 8,
                                  channels: 1, palette: palette })], { type: 'image/png' });
  });
}

function herunterladen(datei, name) {
  var verweis = document.createElement('a');
  verweis.href = URL.createObjectURL(datei);
  verweis.download = name;
  document.body.appendChild(verweis);
  verweis.click();
  verweis.remove();
  setTimeout(function () { URL.revokeObjectURL(verweis.href); }, 60000);
}

// Saves the screen as it is now (in the view: the diagram, a PNG only).
export function speichern(art) {
  var z = window.zyklor, sprache = zyklorSprache, hell = document.getElementById('hell')
    .getAttribute('aria-pressed') === 'true';
  var bild = lesen();
  if (z.sicht) art = 'png';
  var name_ = z.sicht ? 'zyklor-feigenbaum.png' : name(bild, art, sprache, z.einstellungen);
  return (art === 'svg' ? svgMachen(bild, hell) : pngMachen(bild, hell)).then(function (datei) {
    herunterladen(datei, name_);
    return name_;
  }, function (grund) {
    var hinweis = document.getElementById('vollbildhinweis');
    hinweis.textContent = texte[sprache].fehler + grund.message;
    hinweis.hidden = false;
    throw grund;
  });
}

// The two formats under the button, a menu the keyboard reaches too: Esc or
// a click elsewhere closes it.
export function waehlen(knopf) {
  var alt = document.getElementById('speicherwahl');
  if (alt) {
    alt.remove();
    knopf.setAttribute('aria-expanded', 'false');
    return;
  }
  var wahl = document.createElement('div'), sprache = zyklorSprache;
  wahl.id = 'speicherwahl';
  wahl.setAttribute('role', 'menu');
  // Styled here, not in the page: what the menu needs before it appears stays small.
  wahl.style.cssText = 'display: flex; flex-direction: column; gap: 4px; margin: 4px 0;';
  var schliessen = function () {
    wahl.remove();
    knopf.setAttribute('aria-expanded', 'false');
    document.removeEventListener('pointerdown', aussen, true);
  };
  var aussen = function (e) { if (!wahl.contains(e.target) && e.target !== knopf) schliessen(); };
  ['png', 'svg'].forEach(function (art) {
    var eintrag = document.createElement('button');
    eintrag.type = 'button';
    eintrag.setAttribute('role', 'menuitem');
    eintrag.dataset.art = art;
    eintrag.textContent = texte[sprache][art];
    eintrag.disabled = art === 'svg' && !!window.zyklor.sicht;
    eintrag.addEventListener('click', function () {
      schliessen();
      speichern(art).catch(function () {});
      bedienung.leinwand.focus();
    });
    wahl.appendChild(eintrag);
  });
  wahl.addEventListener('keydown', function (e) {
    if (e.key === 'Escape') {
      e.stopPropagation();
      schliessen();
      knopf.focus();
    }
  });
  knopf.after(wahl);
  knopf.setAttribute('aria-expanded', 'true');
  document.addEventListener('pointerdown', aussen, true);
  wahl.querySelector('button').focus();
}
