// The page's own controls beside the program: its buttons from the keyboard,
// the key pad under a finger, the end and a new start. (Environment: see
// hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const jsQR = require('jsqr');
const h = require('./hilfen');
const { laptop, telefon, telefonQuer } = h;

let umgebung, palette;

test.before(async () => {
  palette = h.nativ('').palette;
  umgebung = await h.browserStarten();
});

test.after(async () => {
  if (umgebung) await umgebung.schliessen();
});

const oeffnen = (t, optionen, fragment) => h.oeffnen(umgebung.browser, umgebung.adresse, t, optionen, fragment);
const sichtbar = (tab, auswahl) => tab.evaluate((a) => !document.querySelector(a).hidden, auswahl);

// Keys that reached the program since wartepunkte were n: after one more
// key from the picture, the program's waits say how many it read (the menu
// waits once a key).
async function tastenSeit(tab, n) {
  await tab.focus('#bildschirm');
  await tab.keyboard.press('t');
  await h.aufWartepunkt(tab, n);
  await tab.waitForFunction(() => zyklorSeite.schlange.length === 0 && window.zyklor.wartet);
  return (await h.zustand(tab)).wartepunkte - n;
}

// Each control, focused as with Tab, acts on Enter or Space; the program
// gets none of them, and the keys from its picture still. Where the control
// moves the focus afterwards (the link once the clipboard answers, the
// dialog as it closes), its effect counts only once that is done, so that
// the next control is focused after it.
test('Enter and Space on the page\'s own controls act on them, not on the program', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  const { wartepunkte } = await h.zustand(tab);
  const faelle = [
    ['#tastenknopf', 'Enter', () => !document.getElementById('tastenfeld').hidden],
    ['#tastenknopf', ' ', () => document.getElementById('tastenfeld').hidden],
    ['#legende summary', 'Enter', () => !document.getElementById('legende').open],
    ['#legende summary', ' ', () => document.getElementById('legende').open],
    ['#link', 'Enter', () => !document.getElementById('linkhinweis').hidden &&
      !document.getElementById('qr').hidden &&
      (document.activeElement === document.getElementById('linkfeld') ||
       /kopiert/.test(document.querySelector('#linkhinweis span').textContent))],
    ['#qr', 'Enter', () => document.getElementById('qr').classList.contains('gross')],
    ['#qr', ' ', () => !document.getElementById('qr').classList.contains('gross')],
    ['#ueberknopf', ' ', () => document.getElementById('ueber').open],
    ['#ueber button', 'Enter', () => !document.getElementById('ueber').open &&
      document.activeElement === document.getElementById('bildschirm')],
    ['#vollbild', 'Enter', () => document.fullscreenElement],
  ];
  for (const [auswahl, taste, wirkung] of faelle) {
    await tab.focus(auswahl);
    await tab.keyboard.press(taste);
    await tab.waitForFunction(wirkung, null, { timeout: h.warte_ms });
  }
  await tab.evaluate(() => document.exitFullscreen());
  assert.equal(await tastenSeit(tab, wartepunkte), 1, 'only the key from the picture reached the program');
  h.textGleich(await h.leinwand(tab, palette), h.nativ('t'));
});

// A swipe that begins on a key scrolls the page (a phone on its side has
// more page than window) and types nothing.
test('a swipe that starts on a key of the pad types nothing', async (t) => {
  const { kontext, tab } = await oeffnen(t, telefonQuer);
  const cdp = await kontext.newCDPSession(tab);
  const { wartepunkte } = await h.zustand(tab);
  for (const taste of ['E', 'm', '7']) {
    await tab.evaluate(() => window.scrollTo(0, 0));
    const k = await tab.locator(`#tastenfeld [data-t="${taste}"]`).boundingBox();
    const x = k.x + k.width / 2, y = k.y + k.height / 2;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (let i = 1; i <= 8; ++i)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: y - 15 * i }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await tab.waitForFunction(() => window.scrollY > 0);
  }
  await tab.evaluate(() => window.scrollTo(0, 0));
  assert.equal(await tab.textContent('#tastenfeld [data-t="E"]'), 'E', '"E" does not even ask');
  assert.equal(await tastenSeit(tab, wartepunkte), 1, 'no key from the swipes');
});

// On touch a tap on a line of the text screen types the key the line offers
// ("m  -  Map", "2  -  logistische Abbildung"); a swipe, a mouse click and a
// line without a key type nothing, and "E" asks first as on the pad. On the
// phone the text screen fills the 4:3 picture; at a whole multiple it lies
// between bands of a twelfth of the picture each.
test('a tap on a menu line types its key; a swipe, a click and other lines nothing', async (t) => {
  const tafel = { ...laptop, viewport: { width: 1920, height: 1240 }, hasTouch: true };
  for (const [optionen, band] of [[telefon, 0], [tafel, 1 / 12]]) {
    const { kontext, tab } = await oeffnen(t, optionen);
    const cdp = await kontext.newCDPSession(tab);
    const r = await tab.locator('#bildschirm').boundingBox();
    if (band) assert.deepEqual([r.width, r.height], [1280, 960], 'a whole multiple');
    const stelle = async (muster) => {
      const i = (await h.zustand(tab)).text.split('\n').findIndex((z) => muster.test(z));
      assert.ok(i >= 0, `a line ${muster}`);
      return [r.x + r.width / 2, r.y + r.height * (band + (1 - 2 * band) * (i + 0.5) / 25)];
    };
    const antippen = async (muster) => {
      const [x, y] = await stelle(muster);
      await tab.touchscreen.tap(x, y);
    };
    const { wartepunkte } = await h.zustand(tab);
    const [x, y] = await stelle(/ m {2}- {2}Map/);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    for (let i = 1; i <= 4; ++i)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x: x + 10 * i, y }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await tab.mouse.click(x, y);
    await antippen(/^Zyklor: Iteration/);
    await antippen(/ E {2}- {2}Ende/);
    assert.equal(await tab.textContent('#tastenfeld [data-t="E"]'), 'E?', '"E" asks');
    await h.druecken(tab, () => antippen(/ m {2}- {2}Map/));
    // The choice is a line of input: its number shows, Enter takes it.
    await antippen(/ 2 {2}- {2}logistische/);
    await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0);
    assert.equal((await h.zustand(tab)).wartepunkte, wartepunkte + 1, 'the program read no other key');
    h.textGleich(await h.leinwand(tab, palette), h.nativ('m2'));
  }
});

// On the pad "E" asks first; after the end "Neu starten" begins again with
// the settings the menu had.
test('"E" on the pad asks, and after the end the program starts again with its settings', async (t) => {
  const { tab } = await oeffnen(t, telefonQuer);
  // Inside a line of input the program waits once for the whole line.
  for (const taste of ['m', '3', 'Enter', 'i', '7', 'Enter']) await tab.keyboard.press(taste);
  await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                  window.zyklor.einstellungen.includes('i7'));
  const vorher = await h.leinwand(tab, palette);
  h.textGleich(vorher, h.nativ('m3\ri7\r'));
  const ende = tab.locator('#tastenfeld [data-t="E"]');
  await ende.tap();
  assert.equal(await ende.textContent(), 'E?');
  assert.equal((await h.zustand(tab)).beendet, false);
  await ende.tap();
  await tab.waitForFunction(() => window.zyklor.beendet, null, { timeout: h.warte_ms });
  assert.equal(await sichtbar(tab, '#ende'), true);
  await Promise.all([tab.waitForEvent('load'), tab.tap('#neustart')]);
  await h.aufWartepunkt(tab, 0);
  h.textGleich(await h.leinwand(tab, palette), vorher);
});

// A course page with an answer field and Zyklor in a frame from another
// site, without allow="fullscreen": the field keeps the keyboard while the
// program starts; a click into the picture gives it the keys; "Vollbild"
// says why it cannot.
test('framed in a host page, the page leaves the host\'s field its keys', async (t) => {
  const kontext = await umgebung.browser.newContext(laptop);
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  // The host from another origin (a port of its own).
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-kurs-'));
  t.after(() => fs.rmSync(ordner, { recursive: true, force: true }));
  fs.writeFileSync(path.join(ordner, 'index.html'),
                   `<!doctype html><p>Antwort: <input id="antwort" autofocus></p>
                    <iframe src="${umgebung.adresse}" width="700" height="560"></iframe>`);
  const gastgeber = await h.dienen(ordner, 0);
  t.after(() => gastgeber.close());
  await tab.goto(`http://127.0.0.1:${gastgeber.address().port}/`);
  const rahmen = tab.frames().find((f) => f !== tab.mainFrame());
  await h.aufWartepunkt(rahmen, 0);
  await tab.keyboard.type('3.83');
  assert.equal(await tab.inputValue('#antwort'), '3.83');
  const { wartepunkte } = await h.zustand(rahmen);
  await rahmen.click('#bildschirm');
  await h.druecken(rahmen, () => tab.keyboard.press('t'));
  assert.equal((await h.zustand(rahmen)).wartepunkte, wartepunkte + 1, 'the program read only the "t"');
  h.textGleich(await h.leinwand(rahmen, palette), h.nativ('t'));
  assert.equal(await rahmen.evaluate(() => document.activeElement.id), 'bildschirm');
  await rahmen.click('#vollbild');
  assert.match(await rahmen.textContent('#vollbildhinweis'), /allow="fullscreen"/);
  assert.equal(await rahmen.evaluate(() => document.fullscreenElement), null);
});

// Keys for the program, typed one after the other, and the wait for the
// program to have read them all (inside a line of input it waits once).
async function tippen(tab, tasten) {
  for (const taste of tasten) await tab.keyboard.press(taste);
  await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0,
                            null, { timeout: h.warte_ms });
}

// The printable area of A4 across (277 x 190 mm) at 96 dpi: the picture
// alone, whole, in light colours; back on the screen in its own.
test('printed, the picture is alone on the page, whole and in light colours', async (t) => {
  const { tab } = await oeffnen(t, { viewport: { width: 1047, height: 718 } });
  await h.druecken(tab, 'l');
  await h.druecken(tab, 'Enter');
  await tab.emulateMedia({ media: 'print' });
  await tab.waitForFunction(() => zyklorSeite.druck);
  const r = await tab.locator('#bildschirm').boundingBox();
  t.diagnostic(`${r.width} x ${r.height} at (${r.x}, ${r.y})`);
  assert.ok(r.x >= 0 && r.y >= 0 && r.x + r.width <= 1047 && r.y + r.height <= 718, 'on the page');
  // The picture fills the box at its own 4:3 (object-fit: contain).
  assert.equal(await tab.evaluate(() => getComputedStyle(document.getElementById('bildschirm')).objectFit),
               'contain');
  assert.ok(Math.min(r.width, r.height * 4 / 3) >= 900, 'large');
  for (const teil of ['#seite', '#tastenfeld', '#vollbild', '#legende'])
    assert.equal(await tab.isVisible(teil), false, `${teil} is not printed`);
  const hell = h.nativ('l\r', 'hell');
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, hell.palette), hell), []);
  await tab.emulateMedia({ media: 'screen' });
  await tab.waitForFunction(() => !zyklorSeite.druck);
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, palette), h.nativ('l\r')), []);
});

// "Bild speichern" gives the program's own picture, as the native --png
// has it, in the dark colours or with "Hell" in those of --light.
test('a saved picture is the native one, dark or light', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tippen(tab, ['m', '2', 'Enter']);
  await h.druecken(tab, 'l');
  await h.druecken(tab, 'Enter');
  const faelle = [['', h.nativ('m2\rl\r')], ['#hell', h.nativ('m2\rl\r', 'hell')]];
  for (const [knopf, soll] of faelle) {
    if (knopf) await tab.click(knopf);
    const [datei] = await Promise.all([tab.waitForEvent('download'), tab.click('#speichern')]);
    assert.equal(datei.suggestedFilename(), 'zyklor-logistisch.png');
    const png = fs.readFileSync(await datei.path());
    assert.deepEqual(h.abweichungen(h.pngIndizes(png, soll.palette), soll).slice(0, 10), [], knopf || 'dark');
  }
});

// The QR code under the link's field, read back by a decoder as a phone's
// camera would: each module scaled up, unsmoothed.
async function qrLesen(tab, link) {
  await tab.waitForFunction((l) => !document.getElementById('qr').hidden &&
    document.getElementById('linkfeld').value === l, link, { timeout: h.warte_ms });
  const bild = await tab.evaluate(() => {
    const qr = document.querySelector('#qr canvas'), mal = 6;
    const gross = document.createElement('canvas');
    gross.width = qr.width * mal;
    gross.height = qr.height * mal;
    const g = gross.getContext('2d');
    g.imageSmoothingEnabled = false;
    g.drawImage(qr, 0, 0, gross.width, gross.height);
    return { breite: gross.width, hoehe: gross.height,
             daten: Array.from(g.getImageData(0, 0, gross.width, gross.height).data) };
  });
  const code = jsQR(Uint8ClampedArray.from(bild.daten), bild.breite, bild.hoehe);
  return code && code.data;
}

// "Link" in a run, and again at its "Fertig!", opens the page at the same
// picture; its QR code holds the same link.
test('a link made during a run reopens the run where it was', async (t) => {
  const { kontext, tab } = await oeffnen(t, laptop);
  await tippen(tab, ['m', '2', 'Enter', 'a', '3', '.', '7', 'Enter', 'd', '2', 'Enter']);
  const faelle = [['l', 'Enter', 'Enter', 'Space', 'Enter'], ['Enter', 'e']];
  for (const tasten of faelle) {
    for (const taste of tasten) await h.druecken(tab, taste);
    await tab.click('#link');
    const link = await tab.inputValue('#linkfeld');
    t.diagnostic(link);
    assert.equal(await qrLesen(tab, link), link, 'the QR code');
    // Clicked, the code fills the window's height, for a beamer.
    await tab.click('#qr');
    assert.ok(await tab.evaluate(() => document.querySelector('#qr canvas').getBoundingClientRect().height >
                                       0.9 * innerHeight), 'the QR code large');
    // Esc makes it small again, and is no key for the run.
    await tab.focus('#bildschirm');
    const { wartepunkte } = await h.zustand(tab);
    await tab.keyboard.press('Escape');
    assert.equal(await tab.evaluate(() => document.getElementById('qr').classList.contains('gross')), false,
                 'Esc makes the QR code small');
    const neu = await kontext.newPage();
    await neu.goto(link);
    await h.aufWartepunkt(neu, 0);
    assert.deepEqual(h.abweichungen(await h.leinwand(neu, palette), await h.leinwand(tab, palette)).slice(0, 10),
                     [], tasten.join(' '));
    await neu.close();
    assert.equal((await h.zustand(tab)).wartepunkte, wartepunkte, 'the run took no key meanwhile');
    await tab.focus('#bildschirm');
  }
});

// A run that a link started, linked after some steps of its own; and a long
// run in steps, which its link holds as one key counted (\r\{5000}).
test('a link made in a run that a link began, and in a long run, reopens it', async (t) => {
  const { kontext, tab } = await oeffnen(t, laptop, '#keys=m2%5Cra3.83%5Crd2%5Crk3%5Crl');
  for (const taste of ['Enter', 'Enter', 'x']) await h.druecken(tab, taste);
  const lang = await kontext.newPage();
  await lang.goto(umgebung.adresse + '#keys=i6000%5Crl' + '%5Cr'.repeat(2000) + '%5Cr%5C%7B3000%7D');
  await h.aufWartepunkt(lang, 0);
  const faelle = [[tab, /a3\.83\\rk3\\rl\\r\\\{2\}x$/], [lang, /^i6000\\rl\\r\\\{5000\}$/]];
  for (const [alt, lauf] of faelle) {
    await alt.click('#link');
    const link = await alt.inputValue('#linkfeld');
    t.diagnostic(link);
    assert.match(decodeURIComponent(link.split('#keys=')[1]), lauf);
    const neu = await kontext.newPage();
    await neu.goto(link);
    await h.aufWartepunkt(neu, 0);
    assert.deepEqual(h.abweichungen(await h.leinwand(neu, palette), await h.leinwand(alt, palette)).slice(0, 10),
                     [], link);
    await neu.close();
  }
});

// The first gesture of any kind makes the sound (a link's own keys cannot:
// the browser allows none before it); a tone that comes while the context
// is still suspended sounds once it runs.
test('the sound starts at the first gesture, and its first tone sounds', async (t) => {
  const faelle = [
    ['a key', laptop, (tab) => tab.keyboard.press('Enter'), true],
    ['a click', laptop, (tab) => tab.click('#hilfe'), false],
    ['a touch', telefon, (tab) => tab.tap('#bildschirm'), true],
  ];
  for (const [geste, optionen, tun, schritt] of faelle) {
    const { tab } = await oeffnen(t, optionen, '#keys=tl');
    assert.equal(await tab.evaluate(() => !!zyklorSeite.klang), false, `${geste}: no sound before`);
    if (schritt) await h.druecken(tab, () => tun(tab));
    else await tun(tab);
    await tab.waitForFunction(() => zyklorSeite.klang && zyklorSeite.klang.kontext.state === 'running',
                              null, { timeout: h.warte_ms });
    if (!schritt) await h.druecken(tab, 'Enter');
    await tab.waitForFunction(() => window.zyklor.erklungen > 0, null, { timeout: h.warte_ms });
    // Held back again, the next key's tone still sounds.
    await tab.evaluate(() => zyklorSeite.klang.kontext.suspend());
    const { erklungen } = await h.zustand(tab);
    await h.druecken(tab, 'Enter');
    await tab.waitForFunction((n) => window.zyklor.erklungen > n, erklungen, { timeout: h.warte_ms });
    assert.equal(await tab.evaluate(() => zyklorSeite.klang.kontext.state), 'running', geste);
  }
});

// A German student types 3,83 on the main keyboard: in a real number the
// page types the point, and says so; a link's keys stay as written.
test('"3,83" typed on the page gives mu = 3.83, with a word about it', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tippen(tab, ['m', '2', 'Enter', 'a']);
  assert.equal(await sichtbar(tab, '#kommahinweis'), false);
  await tab.keyboard.type('3,83');
  await h.druecken(tab, 'Enter');
  assert.match((await h.zustand(tab)).einstellungen, /a3\.83\\r/);
  h.textGleich(await h.leinwand(tab, palette), h.nativ('m2\ra3.83\r'));
  assert.equal(await tab.textContent('#kommahinweis'), 'Dezimalpunkt statt Komma');
  assert.equal(await sichtbar(tab, '#kommahinweis'), true);
  await h.druecken(tab, 'l');
  assert.equal(await sichtbar(tab, '#kommahinweis'), false, 'gone once the run begins');
  const { tab: link } = await oeffnen(t, laptop, '#keys=m2%5Cra3,83%5Cr');
  assert.doesNotMatch((await h.zustand(link)).einstellungen, /a3\.83/);
});

// A German keypad's decimal key reports ","; the number entry takes it as
// the point (the key mapping keeps the main block's "," a comma).
test('"3,83" typed on a German keypad gives mu = 3.83', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tippen(tab, ['m', '2', 'Enter', 'a']);
  await tab.evaluate(() => {
    for (const [key, code] of [['3', 'Numpad3'], [',', 'NumpadDecimal'], ['8', 'Numpad8'], ['3', 'Numpad3'],
                               ['Enter', 'NumpadEnter']])
      document.getElementById('bildschirm').dispatchEvent(new KeyboardEvent('keydown', { key, code, bubbles: true }));
  });
  await tab.waitForFunction(() => window.zyklor.einstellungen.includes('a3.83'), null, { timeout: h.warte_ms });
  h.textGleich(await h.leinwand(tab, palette), h.nativ('m2\ra3.83\r'));
});

// The text screen's lines for a screen reader, the native ones; none in a
// run, the menu's again after it.
test('the text mirror holds the menu\'s lines, and nothing during a run', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  const zeilen = (text) => text.split('\n').map((z) => z.trimEnd()).join('\n').trimEnd();
  const spiegel = () => tab.evaluate(() => [...document.querySelectorAll('#textspiegel div')]
    .map((d) => d.textContent).join('\n'));
  const menue = zeilen(h.nativ('', 'text'));
  assert.match(menue, /Los geht's!/);
  assert.equal(zeilen(await spiegel()), menue);
  assert.equal(await tab.getAttribute('#textspiegel', 'aria-live'), 'polite');
  await h.druecken(tab, 'l');
  assert.equal(zeilen(await spiegel()), '');
  await h.druecken(tab, 'e');
  await h.druecken(tab, 'Enter');
  assert.equal(zeilen(await spiegel()), zeilen(h.nativ('le\r', 'text')));
});

// What the page says goes to students and teachers: plain German, with the
// cause in words; a slow download shows its progress.
test('the page\'s messages are plain German', async (t) => {
  const faelle = [['#keys=%ZZ', /verstümmelt/], ['#tasten=l', /keys=/], ['#keys=%C3%A4', /Umlaute/],
                  ['#keys=a%5Cq', /verstümmelt/], ['#keys=%5C[60001]l', /länger als eine Minute/],
                  ['#keys=' + '%5C[60000]'.repeat(4096), /länger als eine Minute/]];
  for (const [fragment, grund] of faelle) {
    const { tab } = await oeffnen(t, laptop, fragment);
    const text = await tab.textContent('#linkfehler');
    assert.match(text, grund, fragment);
    assert.doesNotMatch(text, /\b(the|needs|outside|escape|too many|begin)\b/, `${fragment}: ${text}`);
  }
  const kontext = await umgebung.browser.newContext(laptop);
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  let freigeben;
  const frei = new Promise((r) => { freigeben = r; });
  await tab.route('**/zyklor.wasm', async (route) => {
    await frei;
    await route.abort('connectionreset');
  });
  await tab.goto(umgebung.adresse);
  await tab.waitForSelector('#fortschritt', { state: 'visible', timeout: h.warte_ms });
  freigeben();
  await tab.waitForSelector('#fehler', { state: 'visible', timeout: h.warte_ms });
  assert.match(await tab.textContent('#fehler'), /^Zyklor konnte nicht geladen werden: die Verbindung/);
  assert.equal(await tab.isVisible('#fortschritt'), false);
});

// The cursor's blink is motion: under prefers-reduced-motion it stays on.
// The program wakes at each blink's time in the menu; three wakes are two
// blinks at least.
test('under reduced motion the cursor stays on', async (t) => {
  for (const reducedMotion of ['reduce', 'no-preference']) {
    const { tab } = await oeffnen(t, { ...laptop, reducedMotion });
    await tab.evaluate(() => {
      const warten = zyklorAufTaste;
      window.geweckt = 0;
      zyklorAufTaste = (ms) => warten(ms).then(() => { ++window.geweckt; });
    });
    const vorher = await h.leinwand(tab, palette), bilder = (await h.zustand(tab)).bilder;
    await tab.waitForFunction(() => window.geweckt >= 3, null, { timeout: h.warte_ms });
    const nachher = await h.leinwand(tab, palette);
    if (reducedMotion === 'reduce') {
      assert.equal((await h.zustand(tab)).bilder, bilder, 'no new picture');
      assert.deepEqual(h.abweichungen(nachher, vorher), [], 'the cursor stands');
    } else {
      assert.ok((await h.zustand(tab)).bilder > bilder, 'the cursor blinks');
    }
  }
});

// The key pad is one labelled group; its two blocks have rows of one height,
// in line with each other, upright and on the side.
test('the key pad is a labelled group with rows of one height, in line', async (t) => {
  for (const optionen of [telefon, telefonQuer]) {
    const { tab } = await oeffnen(t, optionen);
    const feld = await tab.evaluate(() => {
      const f = document.getElementById('tastenfeld');
      const oben = (block) => [...new Set([...block.children].map((b) => b.getBoundingClientRect().top))];
      return { rolle: f.getAttribute('role'), name: f.getAttribute('aria-label'), sichtbar: !f.hidden,
               hoehen: [...f.querySelectorAll('button')].map((b) => b.getBoundingClientRect().height),
               zeilen: [...f.children].map(oben) };
    });
    const quer = optionen === telefonQuer ? 'on its side' : 'upright';
    assert.deepEqual([feld.rolle, feld.name, feld.sichtbar], ['group', 'Tastenfeld', true]);
    assert.equal(new Set(feld.hoehen).size, 1, `${quer}: heights ${[...new Set(feld.hoehen)]}`);
    const [links, rechts] = feld.zeilen;
    assert.deepEqual(links, rechts.slice(0, links.length), `${quer}: rows at ${links} and ${rechts}`);
  }
  const englisch = (await oeffnen(t, telefon, '#lang=en')).tab;
  assert.equal(await englisch.getAttribute('#tastenfeld', 'aria-label'), 'Key pad');
});

// "Über" names the version as --version does, and Zyklor's own licence.
test('"Über" shows the version and the licence', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await tab.click('#ueberknopf');
  const text = await tab.textContent('#ueber');
  const version = execFileSync(process.env.ZYKLOR_BINARY || path.join(h.quellen, 'build', 'zyklor'),
                               ['--version'], { encoding: 'utf8' }).split('\n')[0];
  assert.match(version, /^zyklor \d/);
  assert.ok(text.includes(version), `"${version}" in "Über"`);
  const lizenz = fs.readFileSync(path.join(h.quellen, 'LICENSE'), 'utf8').split('\n')[0];
  assert.ok(text.includes(lizenz) && text.includes('Expat (MIT)'), 'the licence in "Über"');
});

// web/dienen sends what a web server would: gzip where it is accepted, the
// program as application/wasm.
test('web/dienen sends gzip and application/wasm', async (t) => {
  const dienen = spawn(process.execPath, [path.join(h.quellen, 'web', 'dienen'), h.seite, '--port', '0']);
  t.after(() => dienen.kill());
  const port = await new Promise((fertig, fehlschlag) => {
    let ausgabe = '';
    dienen.stdout.on('data', (d) => {
      ausgabe += d;
      const treffer = /127\.0\.0\.1:(\d+)\//.exec(ausgabe);
      if (treffer) fertig(Number(treffer[1]));
    });
    dienen.on('exit', (code) => fehlschlag(new Error(`web/dienen ended with ${code}`)));
  });
  const holen = (name, kopf) => new Promise((fertig, fehlschlag) => {
    http.get({ host: '127.0.0.1', port, path: `/${name}`, headers: kopf }, (antwort) => {
      const teile = [];
      antwort.on('data', (d) => teile.push(d));
      antwort.on('end', () => fertig({ kopf: antwort.headers, inhalt: Buffer.concat(teile) }));
    }).on('error', fehlschlag);
  });
  for (const name of ['zyklor.wasm', 'index.html', 'zyklor.js']) {
    const datei = fs.readFileSync(path.join(h.seite, name));
    const { kopf, inhalt } = await holen(name, { 'Accept-Encoding': 'gzip, deflate, br' });
    assert.equal(kopf['content-encoding'], 'gzip', name);
    assert.equal(Number(kopf['content-length']), inhalt.length, name);
    assert.ok(inhalt.length < datei.length, `${name}: ${inhalt.length} of ${datei.length} bytes`);
    assert.deepEqual(zlib.gunzipSync(inhalt), datei, name);
    if (name === 'zyklor.wasm') assert.equal(kopf['content-type'], 'application/wasm');
  }
  const schlicht = await holen('zyklor.wasm', {});
  assert.equal(schlicht.kopf['content-encoding'], undefined);
  assert.deepEqual(schlicht.inhalt, fs.readFileSync(path.join(h.seite, 'zyklor.wasm')));
});

// A long computation without a new picture (the f^k graph at k = 400000
// takes seconds here) gets a note over the picture; the graph at step 0
// takes it away.
test('long work shows a note over the picture until the next picture', async (t) => {
  const { tab } = await oeffnen(t, laptop, '#keys=d2%5Crk400000%5Cr');
  assert.equal(await sichtbar(tab, '#rechnet'), false);
  const { wartepunkte } = await h.zustand(tab);
  await tab.keyboard.press('l');
  await tab.waitForSelector('#rechnet', { state: 'visible', timeout: h.warte_ms });
  await h.aufWartepunkt(tab, wartepunkte);
  assert.equal(await sichtbar(tab, '#rechnet'), false);
  assert.equal((await h.zustand(tab)).grafik, true);
});

// The graph of f^k goes to the page's workers, each holding the program
// once more: the picture is the native one, pixel for pixel, for each map.
test('the graph of f^k on the workers: the native picture, for each map', async (t) => {
  for (const tasten of ['d2\\rk40000\\r', 'm2\\ra3.7\\rd2\\rk20000\\r', 'm3\\rd2\\rk20000\\r']) {
    const { tab } = await oeffnen(t, laptop, `#keys=${encodeURIComponent(tasten)}`);
    await tab.waitForFunction(() => zyklorRechner.bereit.length > 0, null, { timeout: h.warte_ms });
    await h.druecken(tab, 'l');
    assert.ok(await tab.evaluate(() => zyklorRechner.runden) > 0, `${tasten}: the workers computed`);
    assert.deepEqual(h.abweichungen(await h.leinwand(tab, palette), h.nativ(`${tasten}l`)).slice(0, 5), [],
                     `${tasten}: the picture`);
  }
});

// A worker that never answers (here: ended under the page's hands) is given
// up after a while; the program computes that round and the rest alone, and
// the picture is still the native one.
test('a lost worker: the program computes alone, the picture unchanged', async (t) => {
  const tasten = 'd2\\rk40000\\r';
  const { tab } = await oeffnen(t, laptop, `#keys=${encodeURIComponent(tasten)}`);
  await tab.waitForFunction(() => zyklorRechner.bereit.length > 1, null, { timeout: h.warte_ms });
  await tab.evaluate(() => zyklorRechner.bereit[1].terminate());
  await h.druecken(tab, 'l');
  assert.equal(await tab.evaluate(() => zyklorRechner.bereit.length), 0, 'no worker used any more');
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, palette), h.nativ(`${tasten}l`)).slice(0, 5), []);
});
