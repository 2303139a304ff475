// The page as a class meets it: laptops and a phone, touch, the browser's
// own keys, links that open a prepared session, offline, a hidden tab, a
// page opened from disk. (Environment: see hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./hilfen');

let umgebung, browser, palette, adresse;
const weiss = 15, gruen = 2;

test.before(async () => {
  palette = h.nativ('').palette;
  umgebung = await h.browserStarten();
  ({ browser, adresse } = umgebung);
});

test.after(async () => {
  if (umgebung) await umgebung.schliessen();
});

const oeffnen = (t, optionen, fragment) => h.oeffnen(browser, adresse, t, optionen, fragment);

const { laptop, telefon } = h;

async function bildRechteck(tab) {
  return tab.evaluate(() => {
    const r = document.getElementById('bildschirm').getBoundingClientRect();
    return { x: r.x, y: r.y, breite: r.width, hoehe: r.height };
  });
}

function seitenverhaeltnis(r) {
  assert.ok(Math.abs(r.breite * 3 - r.hoehe * 4) <= 4, `4:3, not ${r.breite} x ${r.hoehe}`);
}

// The size of the picture: text mode and graphics at the same size, 4:3,
// within the window, and as large as the case asks; a beamer's window (a
// 1024 x 768 screen less the browser's bars) filled beside the panel.
const groessen = [
  { name: '1080p laptop', optionen: { viewport: { width: 1920, height: 969 } }, breite: 1200, hoehe: 900 },
  { name: '1024 x 768 beamer', optionen: { viewport: { width: 1024, height: 650 } }, breite: 780, hoehe: 585,
    fuellt: true },
  { name: '1366 x 768 laptop', optionen: laptop, breite: 1000, hoehe: 740 },
  { name: '600 x 450', optionen: { viewport: { width: 600, height: 450 } }, breite: 598, hoehe: 448 },
  { name: '390 x 844 phone', optionen: telefon, breite: 386, hoehe: 289 },
];

for (const fall of groessen) {
  test(`the picture on a ${fall.name}`, async (t) => {
    const { tab } = await oeffnen(t, fall.optionen);
    const text = await bildRechteck(tab);
    await h.druecken(tab, fall.optionen.hasTouch ? () => tab.tap('#tastenfeld [data-t="l"]') : 'l');
    const grafik = await bildRechteck(tab);
    t.diagnostic(`${grafik.breite} x ${grafik.hoehe} at (${grafik.x}, ${grafik.y})`);
    assert.deepEqual(grafik, text, 'text mode and graphics at the same size');
    seitenverhaeltnis(grafik);
    assert.ok(grafik.breite >= fall.breite && grafik.hoehe >= fall.hoehe,
              `at least ${fall.breite} x ${fall.hoehe}`);
    const { width, height } = fall.optionen.viewport;
    assert.ok(grafik.x >= 0 && grafik.y >= 0 && grafik.x + grafik.breite <= width &&
              grafik.y + grafik.hoehe <= height, 'within the window');
    if (fall.fuellt) {
      const platz = await tab.locator('#platz').boundingBox();
      assert.ok(grafik.breite >= platz.width - 1 || grafik.hoehe >= platz.height - 1,
                `fills the space of ${platz.width} x ${platz.height}`);
    }
  });
}

// Where a whole multiple fits, every pixel on the screen is one of the
// program's, nearest neighbour: the graphics at 2 x 2, the text screen at
// 2 x 2 between bands of its background (at 4:3 its rows would be no whole
// multiple). Smoothing would mix neighbours into colours of neither.
test('at a whole multiple the text screen and the graphics are crisp', async (t) => {
  const { tab } = await oeffnen(t, { viewport: { width: 1920, height: 969 } });
  for (const tasten of ['', 'l']) {
    if (tasten) await h.druecken(tab, tasten);
    const r = await bildRechteck(tab);
    assert.deepEqual([r.breite, r.hoehe], [1280, 960]);
    const bild = h.helligkeiten(await tab.screenshot({ clip: { x: r.x, y: r.y, width: r.breite, height: r.hoehe } }));
    const soll = h.nativ(tasten);
    const hell = soll.palette.map(([rot, gruen, blau]) => Math.round((rot + gruen + blau) / 3));
    const band = (960 - 2 * soll.hoehe) / 2, zellen = new Set();
    for (let y = 0; y < 960; ++y) {
      const zeile = (y - band) >> 1;
      for (let x = 0; x < 1280; ++x) {
        const farbe = zeile < 0 || zeile >= soll.hoehe ? 0 : soll.indizes[zeile * 640 + (x >> 1)];
        if (bild.hell[y * 1280 + x] !== hell[farbe]) zellen.add(`${x >> 4},${zeile >> 4}`);
      }
    }
    // The text screen's cursor blinks: one cell may differ.
    assert.ok(zellen.size <= (tasten ? 0 : 1), `${tasten || 'menu'}: the cells ${[...zellen].slice(0, 10)} differ`);
  }
});

// Where the picture is shown smaller than it is, every row of the 8 x 8
// font must still show: a white pixel of the readout stays bright on the
// screen, at its place scaled (a dropped row would show its dark neighbour).
test('at 600 x 450 no row of the readout is lost', async (t) => {
  const { tab } = await oeffnen(t, { viewport: { width: 600, height: 450 } });
  await h.druecken(tab, 'l');
  const r = await bildRechteck(tab);
  const bild = h.helligkeiten(await tab.screenshot({ clip: { x: r.x, y: r.y, width: r.breite, height: r.hoehe } }));
  const soll = h.nativ('l');
  const mass = bild.breite / soll.breite;
  const punkte = h.punkteDerFarbe(soll, weiss, 0, 0, 320, 60).map((p) => p.split(',').map(Number));
  const zeilen = new Set(punkte.map(([, y]) => y));
  assert.ok(zeilen.size >= 8, 'the native readout has its rows');
  const dunkel = [];
  for (const [x, y] of punkte) {
    const zx = Math.floor((x + 0.5) * mass), zy = Math.floor((y + 0.5) * mass);
    let hell = 0;
    for (let dx = -1; dx <= 1; ++dx) hell = Math.max(hell, bild.hell[zy * bild.breite + zx + dx] || 0);
    if (hell < 64) dunkel.push(`${x},${y}`);
  }
  assert.deepEqual(dunkel, [], 'white pixels of the readout that do not show');
  await h.foto(tab, 'klein_600x450.png');
});

// Keys the browser keeps stay its own (the page does not prevent them);
// the rest still reaches the program.
test('the browser keeps its own keys, the program gets the others', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  const faelle = [
    [{ key: 'F5', code: 'F5' }, false], [{ key: 'r', code: 'KeyR', ctrlKey: true }, false],
    [{ key: 'R', code: 'KeyR', ctrlKey: true, shiftKey: true }, false],
    [{ key: 'l', code: 'KeyL', ctrlKey: true }, false], [{ key: 'f', code: 'KeyF', ctrlKey: true }, false],
    [{ key: 'p', code: 'KeyP', ctrlKey: true }, false], [{ key: 's', code: 'KeyS', ctrlKey: true }, false],
    [{ key: 't', code: 'KeyT', ctrlKey: true }, false], [{ key: 'w', code: 'KeyW', ctrlKey: true }, false],
    [{ key: 'n', code: 'KeyN', ctrlKey: true }, false], [{ key: 'r', code: 'KeyR', metaKey: true }, false],
    [{ key: 'F11', code: 'F11' }, false], [{ key: 'F12', code: 'F12' }, false],
    [{ key: 'Tab', code: 'Tab' }, false], [{ key: 'Tab', code: 'Tab', shiftKey: true }, false],
    [{ key: 'ArrowLeft', code: 'ArrowLeft', altKey: true }, false],
    [{ key: 'ArrowRight', code: 'ArrowRight', altKey: true }, false],
    [{ key: 'q', code: 'KeyQ' }, true], [{ key: 'a', code: 'KeyA', ctrlKey: true }, true],
    [{ key: 'F1', code: 'F1' }, true], [{ key: 'ArrowLeft', code: 'ArrowLeft' }, true],
    [{ key: 'x', code: 'KeyX', altKey: true }, true], [{ key: 'Enter', code: 'Enter' }, true],
  ];
  const ergebnisse = await tab.evaluate((faelle) => faelle.map(([art]) => {
    const vorher = zyklorSeite.schlange.length;
    const e = new KeyboardEvent('keydown', { ...art, bubbles: true, cancelable: true });
    document.getElementById('bildschirm').dispatchEvent(e);
    const neu = zyklorSeite.schlange.length - vorher;
    zyklorSeite.schlange.length = vorher;
    return [e.defaultPrevented, neu > 0];
  }), faelle);
  for (let i = 0; i < faelle.length; ++i) {
    const [art, programm] = faelle[i];
    assert.deepEqual(ergebnisse[i], [programm, programm], JSON.stringify(art));
  }
  // Typed for real, a menu key still works.
  await h.druecken(tab, 't');
  h.textGleich(await h.leinwand(tab, palette), h.nativ('t'));
});

test('the legend is beside the picture on a laptop, folded away on a phone', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  assert.equal(await tab.isVisible('#legende >> text=Fertig!'), true);
  const legende = await tab.locator('#legende').boundingBox();
  const bild = await bildRechteck(tab);
  assert.ok(legende.x >= bild.x + bild.breite, 'beside the picture');
  const { tab: klein } = await oeffnen(t, telefon);
  assert.equal(await klein.evaluate(() => document.getElementById('legende').open), false);
  assert.equal(await klein.isVisible('#legende >> text=Fertig!'), false);
});

// The key pad is there, every key large enough for a finger, all on the
// screen and none over the picture.
async function tastenfeldPruefen(tab) {
  assert.equal(await tab.isVisible('#tastenfeld'), true);
  const fenster = await tab.evaluate(() => ({ breite: innerWidth, hoehe: innerHeight }));
  const bild = await bildRechteck(tab);
  const knoepfe = await tab.locator('#tastenfeld button').evaluateAll((alle) => alle.map((k) => {
    const r = k.getBoundingClientRect();
    return { text: k.textContent, x: r.left, y: r.top, breite: r.width, hoehe: r.height };
  }));
  assert.equal(knoepfe.length, 32);
  for (const k of knoepfe) {
    assert.ok(k.breite >= 40 && k.hoehe >= 44, `${k.text}: ${k.breite} x ${k.hoehe}`);
    assert.ok(k.x >= 0 && k.y >= 0 && k.x + k.breite <= fenster.breite && k.y + k.hoehe <= fenster.hoehe,
              `${k.text} on the screen`);
    const ueber = k.x < bild.x + bild.breite && bild.x < k.x + k.breite &&
                  k.y < bild.y + bild.hoehe && bild.y < k.y + k.hoehe;
    assert.ok(!ueber, `${k.text} beside the picture`);
  }
}

test('a phone on its side has the key pad beside the picture', async (t) => {
  const { tab } = await oeffnen(t, { ...telefon, viewport: { width: 844, height: 390 } });
  await tastenfeldPruefen(tab);
  const bild = await bildRechteck(tab);
  seitenverhaeltnis(bild);
  assert.ok(bild.breite >= 400, `${bild.breite} wide`);
});

// A phone: no keyboard, only the key pad and the screen to tap.
test('on a phone a run is started, stepped and ended with taps alone', async (t) => {
  const { tab } = await oeffnen(t, telefon);
  await tastenfeldPruefen(tab);
  const tippen = (taste) => () => tab.tap(`#tastenfeld [data-t="${taste}"]`);
  // Map 2, mu 3.7, then the run.
  for (const taste of ['m', '2']) await tab.tap(`#tastenfeld [data-t="${taste}"]`);
  await h.druecken(tab, () => tab.tap('#tastenfeld [data-c="13"]'));
  await tab.tap('#tastenfeld [data-t="a"]');
  for (const taste of ['3', '.', '7']) await tab.tap(`#tastenfeld [data-t="${taste}"]`);
  await h.druecken(tab, () => tab.tap('#tastenfeld [data-c="13"]'));
  h.textGleich(await h.leinwand(tab, palette), h.nativ('m2\ra3.7\r'));
  await h.druecken(tab, tippen('l'));
  const bild = await bildRechteck(tab);
  const aufsBild = () => tab.touchscreen.tap(bild.x + bild.breite / 2, bild.y + bild.hoehe / 2);
  for (let i = 0; i < 3; ++i) await h.druecken(tab, aufsBild);
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, palette), h.nativ('m2\ra3.7\rl\r\r\r')), []);
  await h.foto(tab, 'seite_telefon.png');
  await h.druecken(tab, tippen('e'));
  const soll = h.nativ('m2\ra3.7\rl\r\r\re');
  assert.deepEqual(h.punkteDerFarbe(await h.leinwand(tab, palette), weiss, 400, 0, 640, 30),
                   h.punkteDerFarbe(soll, weiss, 400, 0, 640, 30), '"Fertig!"');
  await h.druecken(tab, aufsBild);
  h.textGleich(await h.leinwand(tab, palette), h.nativ('m2\ra3.7\rl\r\r\re\r'));
});

test('a "#keys=" link opens map 2 with mu 3.83 in mode 2 and starts the run', async (t) => {
  const { tab } = await oeffnen(t, laptop, '#keys=m2%5Cra3.83%5Crd2%5Crl');
  const soll = h.nativ('m2\ra3.83\rd2\rl');
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, palette), soll).slice(0, 10), []);
  assert.ok(h.punkteDerFarbe(soll, gruen).length > 2000, 'a cobweb picture');
  await h.druecken(tab, 'c');
  await h.foto(tab, 'seite_laptop.png');
});

test('the "Link" button gives a link that opens the same menu', async (t) => {
  const { kontext, tab } = await oeffnen(t, { ...laptop, permissions: ['clipboard-read', 'clipboard-write'] });
  const tasten = ['m', '3', 'Enter', 'd', '5', 'Enter', 's', '0', '.', '3', 'Enter', 'S', '-', '1', 'e', '-',
                  '9', 'Enter', 'i', '5', '0', 'Enter', 'Y', '2', 'Enter', 't'];
  // Inside a line of input the program waits once for the whole line.
  for (const taste of tasten) await tab.keyboard.press(taste);
  await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                  window.zyklor.einstellungen.endsWith('t'));
  const vorher = await h.leinwand(tab, palette);
  h.textGleich(vorher, h.nativ('m3\rd5\rs0.3\rS-1e-9\ri50\rY2\rt'));
  await tab.click('#link');
  await tab.waitForFunction(() => window.zyklor.link);
  const link = await tab.evaluate(() => window.zyklor.link);
  t.diagnostic(link);
  assert.equal(await tab.evaluate(() => navigator.clipboard.readText()), link);
  assert.equal(await tab.inputValue('#linkfeld'), link);
  // The keys after the button still reach the program.
  await h.druecken(tab, 'x');
  const neu = await kontext.newPage();
  await neu.goto(link);
  await h.aufWartepunkt(neu, 0);
  h.textGleich(await h.leinwand(neu, palette), vorher);
});

test('another "#keys=" link in the address bar of the open page starts it', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await Promise.all([tab.waitForEvent('load'), tab.evaluate(() => { location.hash = '#keys=m3%5Cri7%5Cr'; })]);
  await h.aufWartepunkt(tab, 0);
  h.textGleich(await h.leinwand(tab, palette), h.nativ('m3\ri7\r'));
});

test('a bad fragment gives a short message and the menu as at any start', async (t) => {
  for (const fragment of ['#keys=a%5Cq', '#keys=%ZZ', '#tasten=l']) {
    const { tab } = await oeffnen(t, laptop, fragment);
    assert.equal(await tab.isVisible('#linkfehler'), true, fragment);
    assert.match(await tab.textContent('#linkfehler'), /Link ist fehlerhaft/);
    h.textGleich(await h.leinwand(tab, palette), h.nativ(''));
  }
});

// The first visit downloads each file of the folder once: the offline
// cache takes what the page loaded from the browser's cache, the rest from
// the server. Then the page works offline.
test('a first visit downloads each file once, and then the page works offline', async (t) => {
  const server = await h.dienen(h.seite, 0);
  t.after(() => server.close());
  const anfragen = [];
  server.on('request', (anfrage) => anfragen.push(anfrage.url === '/' ? '/index.html' : anfrage.url));
  const adresse = `http://127.0.0.1:${server.address().port}/`;
  const { kontext, tab } = await h.oeffnen(browser, adresse, t, laptop);
  await tab.evaluate(() => navigator.serviceWorker.ready);
  await tab.waitForFunction(() => navigator.serviceWorker.controller);
  assert.deepEqual(anfragen.sort(), fs.readdirSync(h.seite).map((d) => `/${d}`).sort());
  await kontext.setOffline(true);
  await tab.reload();
  await h.aufWartepunkt(tab, 0);
  h.textGleich(await h.leinwand(tab, palette), h.nativ(''));
  const manifest = await tab.evaluate(() => fetch('manifest.webmanifest').then((a) => a.json()));
  assert.equal(manifest.name, 'Zyklor');
  // The licences, opened as a page of their own, are themselves and not the page.
  const lizenzen = await kontext.newPage();
  await lizenzen.goto(adresse + 'LIZENZEN.txt');
  assert.equal(await lizenzen.evaluate(() => document.contentType), 'text/plain');
  assert.match(await lizenzen.textContent('body'), /Hershey/);
});

// A new version on the server: the visit after it was published installs
// it (and says so), the one after shows it.
test('a new version replaces the cached one on the next visit', async (t) => {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-seite-'));
  t.after(() => fs.rmSync(ordner, { recursive: true, force: true }));
  fs.cpSync(h.seite, ordner, { recursive: true });
  const eigener = await h.dienen(ordner, 0);
  t.after(() => eigener.close());
  const kontext = await browser.newContext(laptop);
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  const besuchen = async () => {
    await tab.goto(`http://127.0.0.1:${eigener.address().port}/`);
    await h.aufWartepunkt(tab, 0);
  };
  await besuchen();
  await tab.waitForFunction(() => navigator.serviceWorker.controller);
  const index = path.join(ordner, 'index.html'), sw = path.join(ordner, 'sw.js');
  const neu = fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="version" content="neu"><title>');
  fs.writeFileSync(index, neu);
  const summe = crypto.createHash('sha256').update(neu).digest('hex').slice(0, 16);
  // sw.js as published: minified, in either quotes.
  const sw_alt = fs.readFileSync(sw, 'utf8');
  const sw_neu = sw_alt.replace(/version\s*=\s*(['"])[0-9a-f]+\1/, "version = 'neu'")
    .replace(/(['"])index\.html\1\s*:\s*(['"])[0-9a-f]+\2/, `'index.html': '${summe}'`);
  assert.equal((sw_neu.match(/'neu'|'[0-9a-f]{16}'/g) || []).length, 2, 'the version and the checksum replaced');
  fs.writeFileSync(sw, sw_neu);
  const version = () => tab.evaluate(() => {
    const meta = document.querySelector('meta[name=version]');
    return meta ? meta.content : 'alt';
  });
  await besuchen();
  assert.equal(await version(), 'alt', 'this visit still comes from the cache');
  await tab.waitForSelector('#neu', { state: 'visible', timeout: h.warte_ms });
  await besuchen();
  assert.equal(await version(), 'neu');
  h.textGleich(await h.leinwand(tab, palette), h.nativ(''));
});

// Headless chromium keeps every tab visible: the test tells the page as the
// browser would when the tab goes to the background.
test('a hidden tab silences the tone; it sounds again from the next step', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  const sichtbar = (ja) => tab.evaluate((ja) => {
    Object.defineProperty(document, 'visibilityState', { value: ja ? 'visible' : 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, ja);
  await h.druecken(tab, 't');
  await h.druecken(tab, 'l');
  await tab.keyboard.press('c');
  await tab.waitForFunction(() => window.zyklor.toene.length > 20);
  await sichtbar(false);
  const { toene, bilder } = await h.zustand(tab);
  assert.equal(toene[toene.length - 1], 0, 'the tone is off');
  assert.equal(await tab.evaluate(() => zyklorSeite.klang.an), false);
  // The run goes on: each new picture is a step, and each step a tone.
  await tab.waitForFunction((n) => window.zyklor.bilder > n + 5, bilder, { timeout: h.warte_ms });
  assert.equal((await h.zustand(tab)).toene.length, toene.length, 'no tone while hidden');
  await sichtbar(true);
  await tab.waitForFunction((n) => window.zyklor.toene.length > n + 2, toene.length);
  const danach = (await h.zustand(tab)).toene.slice(toene.length);
  assert.ok(danach.some((hz) => hz > 0), 'tones again');
});

test('opened from disk the page says how to serve it', async (t) => {
  const kontext = await browser.newContext(laptop);
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  await tab.goto('file://' + path.join(h.seite, 'index.html'));
  const text = await tab.textContent('#status');
  assert.match(text, /http\(s\)/);
  assert.match(text, /web\/dienen/);
});

test('full screen shows the picture alone, as large as the screen allows', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tab.click('#vollbild');
  await tab.waitForFunction(() => document.fullscreenElement);
  await tab.waitForFunction(() => document.getElementById('bildschirm').getBoundingClientRect().height >= 760);
  assert.equal(await tab.evaluate(() => document.fullscreenElement.id), 'buehne');
  assert.equal(await tab.evaluate(() => document.fullscreenElement.contains(document.getElementById('seite'))),
               false);
  seitenverhaeltnis(await bildRechteck(tab));
  await h.druecken(tab, 'l');
});

test('the fonts\' acknowledgements are on the page and in the folder', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tab.click('#ueberknopf');
  assert.equal(await tab.isVisible('#ueber >> text=Dr. A. V. Hershey'), true);
  assert.equal(await tab.isVisible('#ueber >> text=public domain'), true);
  const datei = await tab.evaluate(() => fetch('LIZENZEN.txt').then((a) => a.text()));
  assert.match(datei, /James Hurt, Cognition, Inc\./);
});
