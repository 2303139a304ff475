// What the browser tests share: the native program's pictures and tones, the
// page served on 127.0.0.1, Debian's chromium, the canvas read as palette
// indices, keys typed and waited for.
//
// ZYKLOR_SEITE     the built page (default build-web/seite)
// ZYKLOR_BINARY    the native program, for the expected pictures (default build/zyklor)
// ZYKLOR_ARTEFAKTE where the screenshots go (default: beside the page, browsertest/)
// CHROMIUM         the browser (default: chromium on PATH)
'use strict';
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const quellen = process.env.ZYKLOR_QUELLEN || path.join(__dirname, '..', '..');
const { dienen } = require(path.join(quellen, 'web', 'dienen'));
const seite = path.resolve(process.env.ZYKLOR_SEITE || path.join(quellen, 'build-web', 'seite'));
const binaer = process.env.ZYKLOR_BINARY || path.join(quellen, 'build', 'zyklor');
const artefakte = path.resolve(process.env.ZYKLOR_ARTEFAKTE || path.join(seite, '..', 'browsertest'));

const warte_ms = 60000;

// --- the native program's pictures ---

// The chunks of a PNG: its header, palette and image data.
function pngTeile(d) {
  let i = 8, breite = 0, hoehe = 0, art_farbe = 0, palette = [];
  const idat = [];
  while (i < d.length) {
    const laenge = d.readUInt32BE(i), art = d.toString('latin1', i + 4, i + 8);
    const inhalt = d.subarray(i + 8, i + 8 + laenge);
    if (art === 'IHDR') {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      assert.equal(inhalt[8], 8, '8 bits a channel');
      art_farbe = inhalt[9];
    } else if (art === 'PLTE') {
      for (let p = 0; p + 2 < inhalt.length; p += 3) palette.push([inhalt[p], inhalt[p + 1], inhalt[p + 2]]);
    } else if (art === 'IDAT') {
      idat.push(inhalt);
    }
    i += 12 + laenge;
  }
  return { breite, hoehe, art_farbe, palette, roh: zlib.inflateSync(Buffer.concat(idat)) };
}

function pngLesen(datei) {
  const { breite, hoehe, art_farbe, palette, roh } = pngTeile(fs.readFileSync(datei));
  assert.equal(art_farbe, 3, 'a palette PNG');
  return { breite, hoehe, palette, indizes: zeilenEntfiltern(roh, breite, hoehe, 1) };
}

// A screenshot (RGB or RGBA) as the brightness of each pixel, 0 to 255.
function helligkeiten(png) {
  const { breite, hoehe, art_farbe, roh } = pngTeile(png);
  const kanaele = { 2: 3, 6: 4 }[art_farbe];
  assert.ok(kanaele, `an RGB or RGBA PNG, not colour type ${art_farbe}`);
  const d = zeilenEntfiltern(roh, breite * kanaele, hoehe, kanaele);
  const hell = new Uint8Array(breite * hoehe);
  for (let i = 0; i < hell.length; ++i)
    hell[i] = Math.round((d[i * kanaele] + d[i * kanaele + 1] + d[i * kanaele + 2]) / 3);
  return { breite, hoehe, hell };
}

// PNG rows of laenge bytes with their filter byte; schritt bytes a pixel.
function zeilenEntfiltern(roh, laenge, hoehe, schritt) {
  const aus = new Uint8Array(laenge * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (laenge + 1)];
    for (let x = 0; x < laenge; ++x) {
      const wert = roh[y * (laenge + 1) + 1 + x];
      const a = x >= schritt ? aus[y * laenge + x - schritt] : 0;
      const b = y > 0 ? aus[(y - 1) * laenge + x] : 0;
      const c = x >= schritt && y > 0 ? aus[(y - 1) * laenge + x - schritt] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const vorher = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      aus[y * laenge + x] = (wert + vorher) & 255;
    }
  }
  return aus;
}

// The native program after these keys: its picture (with ausgabe 'hell' in
// the light colours of --light), or with 'ton' its tones (0 for off), or
// with 'text' its text screen; in German, or in the language sprache.
function nativ(tasten, ausgabe, sprache = 'de') {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-nativ-'));
  try {
    const png = path.join(ordner, 'bild.png'), ton = path.join(ordner, 'ton.txt');
    const text = path.join(ordner, 'text.txt');
    execFileSync(binaer, ['--headless', '--keys', tasten, '--png', png, '--sound-log', ton, '--text', text,
                          '--lang', sprache, ...(ausgabe === 'hell' ? ['--light'] : [])]);
    if (ausgabe === 'ton') {
      return fs.readFileSync(ton, 'utf8').split('\n').filter(Boolean)
        .map((zeile) => (zeile.endsWith(' off') ? 0 : Number(zeile.split(' ')[1])));
    }
    if (ausgabe === 'text') return fs.readFileSync(text, 'utf8');
    return pngLesen(png);
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

// An RGB or RGBA PNG (a picture the page saved) as palette indices, 255
// for a colour outside the palette.
function pngIndizes(png, palette) {
  const { breite, hoehe, art_farbe, roh } = pngTeile(png);
  const kanaele = { 2: 3, 6: 4 }[art_farbe];
  assert.ok(kanaele, `an RGB or RGBA PNG, not colour type ${art_farbe}`);
  const d = zeilenEntfiltern(roh, breite * kanaele, hoehe, kanaele);
  const nach_farbe = new Map(palette.map((f, i) => [(f[0] << 16) | (f[1] << 8) | f[2], i]));
  const indizes = new Uint8Array(breite * hoehe);
  for (let i = 0; i < indizes.length; ++i) {
    const index = nach_farbe.get((d[i * kanaele] << 16) | (d[i * kanaele + 1] << 8) | d[i * kanaele + 2]);
    indizes[i] = index === undefined ? 255 : index;
  }
  return { breite, hoehe, indizes };
}

// --- the browser ---

function chromiumFinden() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const ordner of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const datei = path.join(ordner, name);
      if (fs.existsSync(datei)) return datei;
    }
  }
  throw new Error('chromium not found on PATH (or set CHROMIUM)');
}

const chromiumArgumente = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                           '--disable-background-networking', '--disable-component-update',
                           '--disable-sync'];

// As root chromium runs only without its sandbox (playwright then adds --no-sandbox).
const chromiumSandbox = !(process.getuid && process.getuid() === 0);

// The picture the program presented last, as palette indices (255 for a
// colour outside the palette), at its own size: the canvas on the page shows
// it magnified.
async function leinwand(tab, palette) {
  const { breite, hoehe, daten } = await tab.evaluate((palette) => {
    const l = zyklorSeite.quelle;
    const rgba = l.getContext('2d').getImageData(0, 0, l.width, l.height).data;
    const nach_farbe = new Map(palette.map((f, i) => [(f[0] << 16) | (f[1] << 8) | f[2], i]));
    let text = '';
    for (let i = 0; i < rgba.length; i += 4) {
      const index = nach_farbe.get((rgba[i] << 16) | (rgba[i + 1] << 8) | rgba[i + 2]);
      text += String.fromCharCode(index === undefined ? 255 : index);
    }
    return { breite: l.width, hoehe: l.height, daten: btoa(text) };
  }, palette);
  return { breite, hoehe, indizes: new Uint8Array(Buffer.from(daten, 'base64')) };
}

const zustand = (tab) => tab.evaluate(() => window.zyklor);

// Waits until the program waits for a key at a wait point after the n-th.
async function aufWartepunkt(tab, n) {
  await tab.waitForFunction((n) => window.zyklor && window.zyklor.wartet &&
                                   window.zyklor.wartepunkte > n, n, { timeout: warte_ms });
}

// A key, or what tun does (a tap), and then the program's next wait for a key.
async function druecken(tab, taste) {
  const { wartepunkte } = await zustand(tab);
  if (typeof taste === 'function') await taste();
  else await tab.keyboard.press(taste);
  await aufWartepunkt(tab, wartepunkte);
}

async function foto(tab, name, optionen) {
  fs.mkdirSync(artefakte, { recursive: true });
  await tab.screenshot({ path: path.join(artefakte, name), ...optionen });
}

// The screens of a class: a laptop, a phone upright and on its side. The
// page follows the browser's language: these browsers speak German.
const deutsch = { locale: 'de-DE' };
const laptop = { ...deutsch, viewport: { width: 1366, height: 768 } };
const telefon = { ...deutsch, viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
                  hasTouch: true };
const telefonQuer = { ...telefon, viewport: { width: 844, height: 390 } };

// The page served and a browser started, for a test file's before(); its
// after() calls schliessen.
async function browserStarten() {
  const { chromium } = require('playwright-core');
  const server = await dienen(seite, 0);
  const browser = await chromium.launch({
    executablePath: chromiumFinden(), headless: true, chromiumSandbox, args: chromiumArgumente,
  });
  return {
    server, browser, adresse: `http://127.0.0.1:${server.address().port}/`,
    schliessen: async () => {
      await browser.close();
      server.close();
    },
  };
}

// The same for all of a test file's tests (node:test): started before the
// first, closed after the last; with the native palette.
function browserFuerDatei(test) {
  const umgebung = {};
  test.before(async () => Object.assign(umgebung, await browserStarten(), { palette: nativ('').palette }));
  test.after(async () => {
    if (umgebung.schliessen) await umgebung.schliessen();
  });
  return umgebung;
}

// A fresh browser profile with this screen; the page loaded (with a
// fragment) up to the program's first wait for a key.
async function oeffnen(browser, adresse, t, optionen, fragment = '') {
  const kontext = await browser.newContext({ ...deutsch, ...optionen });
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  tab.on('pageerror', (fehler) => console.error(`page error: ${fehler.message}`));
  await tab.goto(adresse + fragment);
  await aufWartepunkt(tab, 0);
  return { kontext, tab };
}

// --- comparisons ---

function abweichungen(ist, soll) {
  assert.equal(`${ist.breite}x${ist.hoehe}`, `${soll.breite}x${soll.hoehe}`, 'size of the screen');
  const punkte = [];
  for (let i = 0; i < soll.indizes.length; ++i) {
    if (ist.indizes[i] !== soll.indizes[i]) punkte.push([i % soll.breite, Math.floor(i / soll.breite)]);
  }
  return punkte;
}

// The text screen: the same but for the blinking cursor, within one cell.
function textGleich(ist, soll) {
  const punkte = abweichungen(ist, soll);
  const zellen = new Set(punkte.map(([x, y]) => `${x >> 3},${y >> 4}`));
  assert.ok(zellen.size <= 1, `text screen differs in the cells ${[...zellen].slice(0, 10).join(' ')}`);
}

// The pixels of one colour within a rectangle, as "x,y" texts.
function punkteDerFarbe(bild, farbe, x0 = 0, y0 = 0, x1 = bild.breite, y1 = bild.hoehe) {
  const punkte = [];
  for (let y = y0; y < y1; ++y)
    for (let x = x0; x < x1; ++x) if (bild.indizes[y * bild.breite + x] === farbe) punkte.push(`${x},${y}`);
  return punkte;
}

// The native headless diagram of ITEMS at a picture size ("WxH", the view's
// canvas in device pixels): its picture and each column's parameter as
// --lyapunov writes it.
function nativDiagramm(vorgabe, groesse) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-feigenbaum-'));
  try {
    const png = path.join(ordner, 'd.png'), csv = path.join(ordner, 'l.csv');
    execFileSync(binaer, ['--headless', '--feigenbaum', vorgabe, '--size', groesse, '--png', png,
                          '--lyapunov', csv]);
    const parameter = fs.readFileSync(csv, 'utf8').split('\n').slice(1).filter(Boolean)
      .map((zeile) => zeile.split(',')[0]);
    return { bild: pngLesen(png), parameter };
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

module.exports = {
  nativDiagramm,
  quellen, seite, artefakte, binaer, warte_ms, dienen, pngLesen, pngIndizes, helligkeiten, nativ, chromiumFinden, chromiumArgumente,
  chromiumSandbox, leinwand, zustand, aufWartepunkt, druecken, foto, abweichungen, textGleich,
  punkteDerFarbe, browserStarten, browserFuerDatei, oeffnen, deutsch, laptop, telefon, telefonQuer,
};
