// The page in a real browser: Debian's chromium, driven by playwright-core,
// against the page served on 127.0.0.1. What the canvas shows is compared
// with what the native program shows headless after the same keys.
//
// ZYKLOR_SEITE     the built page (default build-web/seite)
// ZYKLOR_BINARY    the native program, for the expected pictures (default build/zyklor)
// ZYKLOR_ARTEFAKTE where the screenshots go (default: beside the page, browsertest/)
// CHROMIUM         the browser (default: chromium on PATH)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const quellen = process.env.ZYKLOR_QUELLEN || path.join(__dirname, '..', '..');
const { dienen } = require(path.join(quellen, 'web', 'dienen'));
const seite = path.resolve(process.env.ZYKLOR_SEITE || path.join(quellen, 'build-web', 'seite'));
const binaer = process.env.ZYKLOR_BINARY || path.join(quellen, 'build', 'zyklor');
const artefakte = path.resolve(process.env.ZYKLOR_ARTEFAKTE || path.join(seite, '..', 'browsertest'));

const warte_ms = 60000;

// --- the native program's pictures ---

function pngLesen(datei) {
  const d = fs.readFileSync(datei);
  let i = 8, breite = 0, hoehe = 0, palette = [];
  const idat = [];
  while (i < d.length) {
    const laenge = d.readUInt32BE(i), art = d.toString('latin1', i + 4, i + 8);
    const inhalt = d.subarray(i + 8, i + 8 + laenge);
    if (art === 'IHDR') {
      breite = inhalt.readUInt32BE(0);
      hoehe = inhalt.readUInt32BE(4);
      assert.deepEqual([...inhalt.subarray(8, 10)], [8, 3], 'an 8-bit palette PNG');
    } else if (art === 'PLTE') {
      for (let p = 0; p + 2 < inhalt.length; p += 3) palette.push([inhalt[p], inhalt[p + 1], inhalt[p + 2]]);
    } else if (art === 'IDAT') {
      idat.push(inhalt);
    }
    i += 12 + laenge;
  }
  return { breite, hoehe, palette, indizes: zeilenEntfiltern(zlib.inflateSync(Buffer.concat(idat)), breite, hoehe) };
}

// PNG rows with their filter byte, one byte a pixel.
function zeilenEntfiltern(roh, breite, hoehe) {
  const aus = new Uint8Array(breite * hoehe);
  for (let y = 0; y < hoehe; ++y) {
    const filter = roh[y * (breite + 1)];
    for (let x = 0; x < breite; ++x) {
      const wert = roh[y * (breite + 1) + 1 + x];
      const a = x > 0 ? aus[y * breite + x - 1] : 0, b = y > 0 ? aus[(y - 1) * breite + x] : 0;
      const c = x > 0 && y > 0 ? aus[(y - 1) * breite + x - 1] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const vorher = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      aus[y * breite + x] = (wert + vorher) & 255;
    }
  }
  return aus;
}

function nativ(tasten, ausgabe) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-nativ-'));
  try {
    const png = path.join(ordner, 'bild.png'), ton = path.join(ordner, 'ton.txt');
    execFileSync(binaer, ['--headless', '--keys', tasten, '--png', png, '--sound-log', ton]);
    if (ausgabe === 'ton') {
      return fs.readFileSync(ton, 'utf8').split('\n').filter(Boolean)
        .map((zeile) => (zeile.endsWith(' off') ? 0 : Number(zeile.split(' ')[1])));
    }
    return pngLesen(png);
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

// --- the page ---

let server, kontext, seite_tab, benutzerordner, palette;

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

// The canvas as palette indices (255 for a colour outside the palette).
async function leinwand() {
  const { breite, hoehe, daten } = await seite_tab.evaluate((palette) => {
    const l = document.getElementById('bildschirm');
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

const zustand = () => seite_tab.evaluate(() => window.zyklor);

// Waits until the program waits for a key at a wait point after the n-th.
async function aufWartepunkt(n) {
  await seite_tab.waitForFunction((n) => window.zyklor && window.zyklor.wartet &&
                                          window.zyklor.wartepunkte > n, n, { timeout: warte_ms });
}

async function druecken(taste) {
  const { wartepunkte } = await zustand();
  await seite_tab.keyboard.press(taste);
  await aufWartepunkt(wartepunkte);
}

async function foto(name) {
  fs.mkdirSync(artefakte, { recursive: true });
  await seite_tab.screenshot({ path: path.join(artefakte, name) });
}

async function seiteLaden() {
  const start = Date.now();
  await seite_tab.goto(`http://127.0.0.1:${server.address().port}/`);
  await aufWartepunkt(0);
  return Date.now() - start;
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

const gruen = 2, weiss = 15;

test.before(async () => {
  // The colours of the palette, as the native program writes them.
  palette = nativ('').palette;
  server = await dienen(seite, 0);
  benutzerordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-chromium-'));
  kontext = await chromium.launchPersistentContext(benutzerordner, {
    executablePath: chromiumFinden(),
    headless: true,
    // As root chromium runs only without its sandbox (playwright then adds --no-sandbox).
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 1280, height: 1000 },
  });
  seite_tab = kontext.pages()[0] || await kontext.newPage();
  seite_tab.on('pageerror', (fehler) => console.error(`page error: ${fehler.message}`));
});

test.after(async () => {
  if (kontext) await kontext.close();
  if (server) server.close();
  if (benutzerordner) fs.rmSync(benutzerordner, { recursive: true, force: true });
});

test('the menu appears on the canvas', async (t) => {
  const ms = await seiteLaden();
  t.diagnostic(`menu on the canvas ${ms} ms after the page was requested`);
  await foto('menue.png');
  textGleich(await leinwand(), nativ(''));
});

test('"l" opens the cobweb picture with the green frame at its pixels', async () => {
  await druecken('l');
  await foto('treppe.png');
  const ist = await leinwand(), soll = nativ('l');
  const rahmen = punkteDerFarbe(soll, gruen);
  assert.ok(rahmen.length > 2000, 'the native picture has its frame');
  assert.deepEqual(punkteDerFarbe(ist, gruen), rahmen);
  // Step 0 alone: orbit and readout agree with the native build as well.
  assert.deepEqual(abweichungen(ist, soll).slice(0, 10), []);
});

test('"c" runs to "Fertig!"', async () => {
  await druecken('c');
  await foto('fertig.png');
  const ist = await leinwand(), soll = nativ('lc');
  // The message in the top right corner, white over the orbit's yellow; the
  // orbit itself parts from the native one after some dozens of steps.
  const meldung = punkteDerFarbe(soll, weiss, 400, 0, 640, 30);
  assert.ok(meldung.length > 100, 'the native picture has the message');
  assert.deepEqual(punkteDerFarbe(ist, weiss, 400, 0, 640, 30), meldung);
  assert.deepEqual(punkteDerFarbe(ist, gruen), punkteDerFarbe(soll, gruen));
});

test('a key returns to the menu', async () => {
  await druecken('x');
  // Natively a key typed ahead would be taken by fast mode: "e" after a step
  // ends the run instead.
  textGleich(await leinwand(), nativ('l\rex'));
});

test('"E" ends the program with its farewell, and the page says so', async () => {
  await seite_tab.keyboard.press('E');
  await seite_tab.waitForFunction(() => window.zyklor.beendet, null, { timeout: warte_ms });
  textGleich(await leinwand(), nativ('E'));
  assert.equal(await seite_tab.isVisible('#ende'), true);
});

test('the tone follows the orbit, through a square oscillator', async () => {
  await seiteLaden();
  await druecken('t');
  await druecken('l');
  await druecken('Enter');
  const { toene } = await zustand();
  assert.deepEqual(toene, nativ('tl\r', 'ton'));
  const klang = await seite_tab.evaluate(() => ({
    zustand: zyklorSeite.klang.kontext.state, art: zyklorSeite.klang.oszillator.type,
  }));
  assert.deepEqual(klang, { zustand: 'running', art: 'square' });
});

test('the page stays under 300 KB gzipped', (t) => {
  const groesse = ['zyklor.js', 'zyklor.wasm']
    .map((name) => zlib.gzipSync(fs.readFileSync(path.join(seite, name)), { level: 9 }).length)
    .reduce((a, b) => a + b);
  t.diagnostic(`zyklor.js + zyklor.wasm: ${(groesse / 1024).toFixed(1)} KB gzipped`);
  assert.ok(groesse < 300 * 1024, `${groesse} bytes`);
});
