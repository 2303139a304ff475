// The page's core in each engine that schools' browsers are built on
// (motoren.js): what the canvas shows against what the native program shows
// headless after the same keys, a link, the workers, the Feigenbaum view,
// the key pad, saving, the QR code, offline and print.
//
// ZYKLOR_MOTOR chromium, firefox or webkit; the rest as in hilfen.js.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const jsQR = require('jsqr');
const h = require('./hilfen');
const { motorStarten } = require('./motoren');

const name = process.env.ZYKLOR_MOTOR;
const u = {};

test.before(async () => {
  u.palette = h.nativ('').palette;
  u.server = await h.dienen(h.seite, 0);
  u.adresse = `http://127.0.0.1:${u.server.address().port}/`;
  u.motor = await motorStarten(name);
  console.log(`# ${name}: ${u.motor.version}`);
});

test.after(async () => {
  if (u.motor) await u.motor.schliessen();
  if (u.server) u.server.close();
});

// A German page: where the engine does not say it speaks German (WebKitGTK
// takes its language from a locale this machine may lack) the link names it.
async function deutschFragment(tab, fragment) {
  if (u.deutsch === undefined) {
    await tab.goto('about:blank');
    u.deutsch = /^de/.test(await tab.evaluate(() => navigator.language));
  }
  if (u.deutsch) return fragment;
  return fragment ? fragment.replace(/^#/, '#lang=de&') : '#lang=de';
}

// A fresh tab on a laptop's screen, the page loaded (with a fragment) up to
// the program's first wait for a key.
async function oeffnen(t, fragment = '', adresse = u.adresse) {
  const tab = await u.motor.neuerTab(1366, 768);
  t.after(() => tab.close());
  await tab.goto(adresse + await deutschFragment(tab, fragment));
  await h.aufWartepunkt(tab, 0);
  return tab;
}

const link = (tasten) => `#keys=${encodeURIComponent(tasten)}`;

async function gleich(tab, soll, was) {
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, u.palette), soll).slice(0, 10), [], was);
}

// Keys for the program one after the other, then the wait until it has read
// them all (inside a line of input it waits once for the whole line).
async function tippen(tab, tasten, fertig) {
  for (const taste of tasten) await tab.keyboard.press(taste);
  await tab.waitForFunction((e) => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                   window.zyklor.einstellungen.includes(e), fertig);
}

test(`${name}: the menu and a cobweb run, pixel for pixel the native ones`, async (t) => {
  const tab = await oeffnen(t);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(''));
  let tasten = '';
  for (const [taste, zeichen] of [['l', 'l'], ['Enter', '\r'], ['Enter', '\r'], ['e', 'e']]) {
    await h.druecken(tab, taste);
    tasten += zeichen;
    await gleich(tab, h.nativ(tasten), tasten);
  }
  await h.druecken(tab, 'Enter');
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ('l\r\re\r'));
});

test(`${name}: a "#keys=" link opens map 2 with mu 3.83 in mode 2 and starts the run`, async (t) => {
  const tab = await oeffnen(t, link('m2\\ra3.83\\rd2\\rl'));
  await gleich(tab, h.nativ('m2\\ra3.83\\rd2\\rl'));
});

// The Lorenz map in double-double arithmetic: the browser's bits are the
// native ones, the readout at the end of 10,000 steps shows them.
test(`${name}: the 10,000-step Lorenz orbit ends on the native bits`, async (t) => {
  const tab = await oeffnen(t, link('i10000\\rl'));
  await h.druecken(tab, 'c');
  await gleich(tab, h.nativ('i10000\\rlc'));
});

test(`${name}: the graph of f^k on the workers is the native picture`, async (t) => {
  const tasten = 'd2\\rk40000\\r';
  const tab = await oeffnen(t, link(tasten));
  await tab.waitForFunction(() => zyklorRechner.bereit.length > 0);
  await h.druecken(tab, 'l');
  assert.ok(await tab.evaluate(() => zyklorRechner.runden) > 0, 'the workers computed');
  await gleich(tab, h.nativ(`${tasten}l`));
});

// The view's next picture, shown at a wait, after what tun does.
async function undBild(tab, tun) {
  const { bilder } = await h.zustand(tab);
  await tun();
  await tab.waitForFunction((n) => window.zyklor.bilder > n && window.zyklor.wartet, bilder);
}

test(`${name}: the Feigenbaum view and a zoom into it are the native diagrams`, async (t) => {
  const tab = await oeffnen(t, link('m2\\r'));
  await undBild(tab, () => tab.click('#feigenbaum'));
  // The view's picture has the canvas's device pixels; laid out as the
  // diagram lays out that size: texts at a whole multiple k of 640 x 480,
  // the area from (88k, 24k), the Lyapunov strip 30k under it, 80 of every
  // 384 rows left beside the 96k of texts.
  const { b, hoehe } = await tab.evaluate(() => ({ b: zyklorSeite.quelle.width, hoehe: zyklorSeite.quelle.height }));
  const k = Math.max(1, Math.min(Math.floor(b / 640), Math.floor(hoehe / 480)));
  const rest = Math.max(2, hoehe - 96 * k), streifen = Math.max(1, Math.floor(rest * 80 / 384));
  const links = 88 * k, streifen_y = 24 * k + rest - streifen + 30 * k + (streifen >> 1);
  const groesse = `${b}x${hoehe}`;
  const ganz = h.nativDiagramm('', groesse);
  await gleich(tab, ganz.bild, 'the diagram of the settings');
  // A drag along the Lyapunov strip from column 100 to 300 of the area.
  const r = await tab.rechteck('#bildschirm');
  const auf = (x, y) => ({ x: r.x + (x + 0.5) * r.width / b, y: r.y + (y + 0.5) * r.height / hoehe });
  await undBild(tab, () => tab.ziehen(auf(links + 100, streifen_y), auf(links + 300, streifen_y + 5)));
  await gleich(tab, h.nativDiagramm(`from=${ganz.parameter[100]},to=${ganz.parameter[300]}`, groesse).bild,
               'the zoom');
  await undBild(tab, () => tab.keyboard.press('Home'));
  await gleich(tab, ganz.bild, 'Home: the whole diagram again');
});

test(`${name}: the key pad types as the keyboard does`, async (t) => {
  const tab = await oeffnen(t);
  await tab.click('#tastenknopf');
  await tab.waitForFunction(() => !document.getElementById('tastenfeld').hidden);
  for (const taste of ['m', '3', 'Enter', 'i', '7', 'Enter'])
    await tab.click(taste === 'Enter' ? '#tastenfeld [data-c="13"]' : `#tastenfeld [data-t="${taste}"]`);
  await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                  window.zyklor.einstellungen.includes('i7'));
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ('m3\\ri7\\r'));
  await h.druecken(tab, 'l');
  await h.druecken(tab, () => tab.click('#tastenfeld [data-c="13"]'));
  await h.druecken(tab, () => tab.click('#tastenfeld [data-t=" "]'));
  await gleich(tab, h.nativ('m3\\ri7\\rl\\r '), 'the keyboard\'s "l", the pad\'s Enter and space');
});

// A PNG the page offers for saving, as palette indices: RGB or a palette.

// The download the page starts, caught in the page where every engine has
// it: its name and its bytes (what a browser's own download bar does with
// them is the browser's).
async function gespeichert(tab, art) {
  await tab.evaluate(() => { window.gespeichert = null; });
  await tab.click('#speichern');
  const wahl = `#speicherwahl [data-art="${art}"]`;
  await tab.waitForFunction((w) => !!document.querySelector(w), wahl);
  await tab.click(wahl);
  await tab.waitForFunction(() => window.gespeichert);
  const { name: datei, daten } = await tab.evaluate(() => window.gespeichert);
  return { datei, daten: Buffer.from(daten, 'base64') };
}

test(`${name}: "Bild speichern" gives the native picture as PNG and as SVG`, async (t) => {
  const tab = await oeffnen(t);
  await tippen(tab, ['m', '2', 'Enter'], 'm2');
  await h.druecken(tab, 'l');
  await h.druecken(tab, 'Enter');
  await tab.evaluate(() => {
    document.addEventListener('click', (e) => {
      const a = e.target.closest && e.target.closest('a[download]');
      if (!a) return;
      e.preventDefault();
      fetch(a.href).then((r) => r.arrayBuffer()).then((b) => {
        let text = '';
        for (const byte of new Uint8Array(b)) text += String.fromCharCode(byte);
        window.gespeichert = { name: a.download, daten: btoa(text) };
      });
    }, true);
  });
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-speichern-'));
  try {
    const png = await gespeichert(tab, 'png');
    assert.equal(png.datei, 'zyklor-logistisch-treppe-n1.png');
    fs.writeFileSync(path.join(ordner, 'bild.png'), png.daten);
    const ist = h.pngLesen(path.join(ordner, 'bild.png'));  // indexed, as native
    const soll = h.nativ('m2\\rl\\r');
    assert.deepEqual(ist.palette, soll.palette, 'the native palette');
    assert.deepEqual(h.abweichungen(ist, soll).slice(0, 10), []);
    const svg = await gespeichert(tab, 'svg');
    assert.equal(svg.datei, 'zyklor-logistisch-treppe-n1.svg');
    const datei = path.join(ordner, 'bild.svg');
    execFileSync(h.binaer, ['--headless', '--keys', 'm2\\rl\\r', '--svg', datei]);
    assert.equal(svg.daten.toString('utf8'), fs.readFileSync(datei, 'utf8'), 'the native --svg');
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
});

// The QR code read back as a phone's camera would: each module scaled up.
async function qrLesen(tab) {
  const bild = await tab.evaluate(() => {
    const qr = document.querySelector('#qr canvas'), mal = 6;
    const gross = document.createElement('canvas');
    gross.width = qr.width * mal;
    gross.height = qr.height * mal;
    const g = gross.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(qr, 0, 0, gross.width, gross.height);
    let text = '';
    for (const byte of g.getImageData(0, 0, gross.width, gross.height).data) text += String.fromCharCode(byte);
    return { breite: gross.width, hoehe: gross.height, daten: btoa(text) };
  });
  const code = jsQR(Uint8ClampedArray.from(Buffer.from(bild.daten, 'base64')), bild.breite, bild.hoehe);
  return code && code.data;
}

test(`${name}: "Link" in a run gives a link and its QR code that reopen the run`, async (t) => {
  const tab = await oeffnen(t);
  await tippen(tab, ['m', '2', 'Enter', 'a', '3', '.', '7', 'Enter', 'd', '2', 'Enter'], 'd2');
  for (const taste of ['l', 'Enter', 'Enter']) await h.druecken(tab, taste);
  await tab.click('#link');
  await tab.waitForFunction(() => !document.getElementById('qr').hidden && document.getElementById('linkfeld').value);
  const verweis = await tab.evaluate(() => document.getElementById('linkfeld').value);
  t.diagnostic(verweis);
  assert.equal(await qrLesen(tab), verweis, 'the QR code holds the link');
  const vorher = await h.leinwand(tab, u.palette);
  assert.deepEqual(h.abweichungen(vorher, h.nativ('m2\\ra3.7\\rd2\\rl\\r\\r')).slice(0, 10), []);
  const neu = await u.motor.neuerTab(1366, 768);
  t.after(() => neu.close());
  await neu.goto(verweis);
  await h.aufWartepunkt(neu, 0);
  assert.deepEqual(h.abweichungen(await h.leinwand(neu, u.palette), vorher).slice(0, 10), []);
});

// A run that a link began, linked after steps of its own, reopens where it
// was; so does a long run, its steps one key counted.
test(`${name}: a link made in a run that a link began, and in a long run, reopens it`, async (t) => {
  const faelle = [[link('m2\\ra3.83\\rd2\\rk3\\rl'), ['Enter', 'Enter', 'x'], /a3\.83\\rk3\\rl\\r\\\{2\}x$/],
                  [link('i6000\\rl' + '\\r'.repeat(2000) + '\\r\\{3000}'), [], /^i6000\\rl\\r\\\{5000\}$/]];
  for (const [fragment, tasten, lauf] of faelle) {
    const tab = await oeffnen(t, fragment);
    for (const taste of tasten) await h.druecken(tab, taste);
    await tab.click('#link');
    await tab.waitForFunction(() => document.getElementById('linkfeld').value);
    const verweis = await tab.evaluate(() => document.getElementById('linkfeld').value);
    assert.match(decodeURIComponent(verweis.match(/[#&]keys=([^&]*)/)[1]), lauf);
    const neu = await u.motor.neuerTab(1366, 768);
    t.after(() => neu.close());
    await neu.goto(verweis);
    await h.aufWartepunkt(neu, 0);
    assert.deepEqual(h.abweichungen(await h.leinwand(neu, u.palette), await h.leinwand(tab, u.palette)).slice(0, 10),
                     [], verweis);
  }
});

// A German student types 3,83: in a real number the page types the point.
test(`${name}: "3,83" typed on the page gives mu = 3.83`, async (t) => {
  const tab = await oeffnen(t);
  await tippen(tab, ['m', '2', 'Enter', 'a'], 'm2');
  for (const taste of ['3', ',', '8', '3']) await tab.keyboard.press(taste);
  await h.druecken(tab, 'Enter');
  assert.match((await h.zustand(tab)).einstellungen, /a3\.83\\r/);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ('m2\\ra3.83\\r'));
});

// The first key makes the sound, and the first tone of the run it starts
// sounds (Firefox's context waits for a gesture of its own).
test(`${name}: the first key starts the sound and its tone sounds`, async (t) => {
  const tab = await oeffnen(t, link('tl'));
  await h.druecken(tab, 'Enter');
  await tab.waitForFunction(() => window.zyklor.erklungen > 0);
  assert.equal(await tab.evaluate(() => zyklorSeite.klang.kontext.state), 'running');
});

// Where the engine gives no full screen, the stage covers the window and
// Esc leads back to the page's controls.
test(`${name}: without full screen the stage covers the window and Esc leaves it`, async (t) => {
  const tab = await oeffnen(t);
  await tab.evaluate(() => { delete Element.prototype.requestFullscreen; });
  await tab.click('#vollbild');
  await tab.waitForFunction(() => document.body.classList.contains('vollfenster'));
  const knopf = await tab.evaluate(() => {
    const r = document.getElementById('vollbildende').getBoundingClientRect();
    return { x: r.x, y: r.y, rechts: r.right, unten: r.bottom, w: innerWidth, h: innerHeight };
  });
  assert.ok(knopf.x >= 0 && knopf.y >= 0 && knopf.rechts <= knopf.w && knopf.unten <= knopf.h && knopf.rechts > knopf.x,
            'the way back inside the window');
  await tab.keyboard.press('Escape');
  await tab.waitForFunction(() => !document.body.classList.contains('vollfenster'));
});

// The server stopped, a reload comes from the service worker's cache.
test(`${name}: once cached, the page reloads without its server`, async (t) => {
  const server = await h.dienen(h.seite, 0);
  t.after(() => server.close());
  const tab = await oeffnen(t, '', `http://127.0.0.1:${server.address().port}/`);
  await tab.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller);
  await new Promise((fertig) => {
    server.close(fertig);
    server.closeAllConnections();
  });
  await tab.reload();
  await h.aufWartepunkt(tab, 0);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(''));
});

// The PDF an engine printed: its pages, their size, and the first page's
// picture read back at the program's own size as palette indices.
function pdfLesen(pdf, palette) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-druck-'));
  try {
    const datei = path.join(ordner, 'druck.pdf');
    fs.writeFileSync(datei, pdf);
    const info = execFileSync('pdfinfo', [datei], { encoding: 'utf8' });
    execFileSync('pdfimages', ['-png', '-f', '1', '-l', '1', datei, path.join(ordner, 'bild')]);
    const bilder = fs.readdirSync(ordner).filter((n) => n.startsWith('bild')).sort();
    assert.ok(bilder.length >= 1, 'a picture on the first page');
    const gross = h.pngIndizes(fs.readFileSync(path.join(ordner, bilder[0])), palette);
    const mal = gross.breite / 640;
    assert.ok(Number.isInteger(mal) && mal >= 1 && gross.hoehe === 480 * mal, `${gross.breite} x ${gross.hoehe}`);
    const indizes = new Uint8Array(640 * 480);
    for (let y = 0; y < 480; ++y)
      for (let x = 0; x < 640; ++x) indizes[y * 640 + x] = gross.indizes[y * mal * gross.breite + x * mal];
    return { seiten: Number(/^Pages:\s+(\d+)/m.exec(info)[1]), groesse: /^Page size:\s+(.*)$/m.exec(info)[1],
             mal, bild: { breite: 640, hoehe: 480, indizes } };
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
}

// WebKitGTK prints through its own print operation (motoren.js), which
// leaves the canvas without its pixels: there the test holds it to one page
// of A4 across with the picture's place on it.
const druck_ganz = name !== 'webkit';
test(`${name}: printed, ${druck_ganz ? 'the light picture alone is on one page of A4 across'
                                     : 'the picture\'s place alone on one page of A4 across'}`,
async (t) => {
  const tab = await oeffnen(t, link('l\\r'));
  const hell = h.nativ('l\\r', 'hell');
  const { seiten, groesse, mal, bild } = pdfLesen(await tab.pdf(), hell.palette);
  t.diagnostic(`${seiten} page(s) of ${groesse}, the picture ${mal} times its size`);
  const [breite, hoehe] = groesse.split(' x ').map(parseFloat);
  assert.ok(Math.abs(breite - 841.9) < 1 && Math.abs(hoehe - 595.3) < 1, `A4 across, not ${groesse}`);
  assert.equal(seiten, 1);
  if (druck_ganz)
    assert.deepEqual(h.abweichungen(bild, hell).slice(0, 10), [], 'the picture in the light colours');
});
