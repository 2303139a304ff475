// The page in a real browser: Debian's chromium, driven by playwright-core,
// against the page served on 127.0.0.1. What the canvas shows is compared
// with what the native program shows headless after the same keys.
// (Environment: see hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const h = require('./hilfen');
const { textGleich, abweichungen, punkteDerFarbe } = h;

let server, kontext, seite_tab, benutzerordner, palette;

const leinwand = () => h.leinwand(seite_tab, palette);
const zustand = () => h.zustand(seite_tab);
const druecken = (taste) => h.druecken(seite_tab, taste);
const foto = (name) => h.foto(seite_tab, name);

async function seiteLaden() {
  const start = Date.now();
  await seite_tab.goto(`http://127.0.0.1:${server.address().port}/`);
  await h.aufWartepunkt(seite_tab, 0);
  return Date.now() - start;
}

const gruen = 2, gelb = 14, weiss = 15;

test.before(async () => {
  // The colours of the palette, as the native program writes them.
  palette = h.nativ('').palette;
  server = await h.dienen(h.seite, 0);
  benutzerordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-chromium-'));
  kontext = await chromium.launchPersistentContext(benutzerordner, {
    executablePath: h.chromiumFinden(),
    headless: true,
    chromiumSandbox: h.chromiumSandbox,
    args: h.chromiumArgumente,
    viewport: { width: 1280, height: 1000 },
    ...h.deutsch,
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
  textGleich(await leinwand(), h.nativ(''));
});

test('"l" opens the cobweb picture with the green frame at its pixels', async () => {
  await druecken('l');
  await foto('treppe.png');
  const ist = await leinwand(), soll = h.nativ('l');
  const rahmen = punkteDerFarbe(soll, gruen);
  assert.ok(rahmen.length > 2000, 'the native picture has its frame');
  assert.deepEqual(punkteDerFarbe(ist, gruen), rahmen);
  // Step 0 alone: orbit and readout agree with the native build as well.
  assert.deepEqual(abweichungen(ist, soll).slice(0, 10), []);
});

test('"c" runs to "Fertig!"', async () => {
  await druecken('c');
  await foto('fertig.png');
  const ist = await leinwand(), soll = h.nativ('lc');
  // The message in the top right corner, white over the orbit's yellow; the
  // Lorenz map gives the same bits in the browser, so the orbit's staircase
  // is the native one too.
  const meldung = punkteDerFarbe(soll, weiss, 400, 0, 640, 30);
  assert.ok(meldung.length > 100, 'the native picture has the message');
  assert.deepEqual(punkteDerFarbe(ist, weiss, 400, 0, 640, 30), meldung);
  assert.deepEqual(punkteDerFarbe(ist, gruen), punkteDerFarbe(soll, gruen));
  assert.deepEqual(punkteDerFarbe(ist, gelb), punkteDerFarbe(soll, gelb));
});

test('a key returns to the menu', async () => {
  await druecken('x');
  // Natively a key typed ahead would be taken by fast mode: "e" after a step
  // ends the run instead.
  textGleich(await leinwand(), h.nativ('l\rex'));
});

test('"E" ends the program with its farewell, and the page says so', async () => {
  await seite_tab.keyboard.press('E');
  await seite_tab.waitForFunction(() => window.zyklor.beendet, null, { timeout: h.warte_ms });
  textGleich(await leinwand(), h.nativ('E'));
  assert.equal(await seite_tab.isVisible('#ende'), true);
});

test('the tone follows the orbit, through a square oscillator', async () => {
  await seiteLaden();
  await druecken('t');
  await druecken('l');
  await druecken('Enter');
  const { toene } = await zustand();
  assert.deepEqual(toene, h.nativ('tl\r', 'ton'));
  const klang = await seite_tab.evaluate(() => ({
    zustand: zyklorSeite.klang.kontext.state, art: zyklorSeite.klang.oszillator.type,
  }));
  assert.deepEqual(klang, { zustand: 'running', art: 'square' });
});

// Manifest, icon and service worker: the browser offers to install the page
// as an app (a persistent profile: in a private one it never would).
test('the page can be installed as an app', async () => {
  await seite_tab.waitForFunction(() => navigator.serviceWorker.controller, null, { timeout: h.warte_ms });
  const cdp = await kontext.newCDPSession(seite_tab);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
});

// The download budget: what a visitor loads before the menu appears at most
// 100 KB gzipped, measured as a fresh browser loads it; what the page loads
// only when it is used (the link's QR code, the licences, the saving of a
// picture with its PNG encoder and SVG writer, the Feigenbaum diagram's
// picture) at most 60 KB more.
test('the menu comes with at most 100 KB gzipped, the rest at most 60 KB', async (t) => {
  const dateien = fs.readdirSync(h.seite);
  for (const name of ['index.html', 'zyklor.js', 'zyklor.wasm', 'sw.js', 'manifest.webmanifest',
                      'LIZENZEN.txt', 'qr.js', 'speichern.js', 'png.js', 'svg.wasm', 'feigenbaum.wasm'])
    assert.ok(dateien.includes(name), `${name} is published`);
  const gzip = (name) => zlib.gzipSync(fs.readFileSync(path.join(h.seite, name)), { level: 9 }).length;
  const browser = await chromium.launch({
    executablePath: h.chromiumFinden(), headless: true, chromiumSandbox: h.chromiumSandbox,
    args: h.chromiumArgumente,
  });
  t.after(() => browser.close());
  // A fresh profile: nothing cached, no service worker to answer.
  const neu = await browser.newContext({ ...h.deutsch, serviceWorkers: 'block' });
  const tab = await neu.newPage();
  const geladen = new Set();
  tab.on('request', (anfrage) => {
    const name = decodeURIComponent(new URL(anfrage.url()).pathname.slice(1)) || 'index.html';
    if (dateien.includes(name)) geladen.add(name);
  });
  await tab.goto(`http://127.0.0.1:${server.address().port}/`);
  await h.aufWartepunkt(tab, 0);
  // A browser may fetch these with the page (the worker's registration, an
  // install prompt): they count before the menu.
  for (const name of ['sw.js', 'manifest.webmanifest']) geladen.add(name);
  const vorher = [...geladen];
  const spaeter = dateien.filter((name) => !geladen.has(name));
  const summe = (namen) => namen.map(gzip).reduce((a, b) => a + b, 0);
  t.diagnostic(`before the menu: ${vorher.sort().join(', ')}: ${(summe(vorher) / 1024).toFixed(1)} KB` +
               ` gzipped; later: ${spaeter.sort().join(', ')}: ${(summe(spaeter) / 1024).toFixed(1)} KB`);
  for (const name of ['index.html', 'zyklor.js', 'zyklor.wasm'])
    assert.ok(geladen.has(name), `${name} loads before the menu`);
  assert.ok(!geladen.has('qr.js'), 'the QR code loads only with a link');
  for (const name of ['speichern.js', 'png.js', 'svg.wasm'])
    assert.ok(!geladen.has(name), `${name} loads only when a picture is saved`);
  assert.ok(!geladen.has('feigenbaum.wasm'), 'the diagram\'s picture loads only with the view');
  assert.ok(!geladen.has('sicht_zeiger.js'), 'the view\'s pointer script loads only with the view');
  // The view fetches it when it first opens, and draws with it.
  await tab.click('#feigenbaum');
  await tab.waitForFunction(() => window.zyklor.sicht && /fertig/.test(window.zyklor.sichtanzeige), null,
                            { timeout: h.warte_ms });
  assert.ok(geladen.has('feigenbaum.wasm'), 'the view fetches the diagram\'s picture');
  assert.ok(geladen.has('sicht_zeiger.js'), 'the view fetches its pointer script');
  assert.ok(summe(vorher) < 100 * 1024, `${summe(vorher)} bytes before the menu`);
  assert.ok(summe(spaeter) < 60 * 1024, `${summe(spaeter)} bytes later`);
});

// Without the diagram's picture (the network gone as the view is first
// asked for) the view stays closed with a word why, the program goes on, and
// the next try opens it.
test('the view says so when its picture cannot be fetched, and opens at the next try', async (t) => {
  const browser = await chromium.launch({
    executablePath: h.chromiumFinden(), headless: true, chromiumSandbox: h.chromiumSandbox,
    args: h.chromiumArgumente,
  });
  t.after(() => browser.close());
  const { tab } = await h.oeffnen(browser, `http://127.0.0.1:${server.address().port}/`, t,
                                  { serviceWorkers: 'block' });
  await tab.route('**/feigenbaum.wasm', (weg) => weg.abort());
  await tab.click('#feigenbaum');
  await tab.waitForFunction(() => window.zyklor.sichtfehler, null, { timeout: h.warte_ms });
  assert.match(await tab.locator('#fehler').textContent(), /feigenbaum\.wasm/);
  assert.equal(await tab.evaluate(() => !!window.zyklor.sicht), false);
  await tab.unroute('**/feigenbaum.wasm');
  await tab.click('#feigenbaum');
  await tab.waitForFunction(() => window.zyklor.sicht && /fertig/.test(window.zyklor.sichtanzeige), null,
                            { timeout: h.warte_ms });
  assert.equal(await tab.locator('#fehler').isHidden(), true);
});
