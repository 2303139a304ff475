// The stage on every device: full screen where the browser gives none, the
// picture on one printed page, and what a screen reader hears in a run.
// (Environment: see hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const h = require('./hilfen');
const { laptop } = h;

const umgebung = h.browserFuerDatei(test);
const oeffnen = (t, optionen, fragment) => h.oeffnen(umgebung.browser, umgebung.adresse, t, optionen, fragment);

// Whether a click at the middle of the element would reach it (nothing over it).
const erreichbar = (tab, auswahl) => tab.evaluate((a) => {
  const e = document.querySelector(a), r = e.getBoundingClientRect();
  return r.width > 0 && e.contains(document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2));
}, auswahl);

// An iPhone has no Fullscreen API for the page; another browser may refuse
// it. Either way the stage covers the window, and its button or Esc leads
// back to the page's controls. Esc there is the stage's: the program gets
// it only outside.
test('without full screen the stage covers the window and can be left', async (t) => {
  const faelle = [
    ['no API, left with Esc', () => { delete Element.prototype.requestFullscreen; }, 'Escape'],
    ['refused, left with its button', () => {
      Element.prototype.requestFullscreen = () => Promise.reject(new TypeError('refused'));
    }, 'klick'],
  ];
  for (const [name, vorher, verlassen] of faelle) {
    const kontext = await umgebung.browser.newContext(laptop);
    t.after(() => kontext.close());
    await kontext.addInitScript(vorher);
    const tab = await kontext.newPage();
    await tab.goto(umgebung.adresse);
    await h.aufWartepunkt(tab, 0);
    // Outside the stage Esc is the program's (the menu beeps and waits again).
    await h.druecken(tab, 'Escape');
    await tab.click('#vollbild');
    await tab.waitForFunction(() => document.body.classList.contains('vollfenster'));
    const knopf = await tab.locator('#vollbildende').boundingBox();
    assert.ok(knopf && knopf.x >= 0 && knopf.y >= 0 && knopf.x + knopf.width <= 1366 &&
              knopf.y + knopf.height <= 768, `${name}: the way back inside the window`);
    assert.equal(await erreichbar(tab, '#vollbildende'), true, `${name}: the way back on top`);
    assert.equal(await erreichbar(tab, '#vollbild'), false, `${name}: the stage over the page`);
    const bild = await tab.locator('#bildschirm').boundingBox();
    assert.ok(bild.height >= 760 || bild.width >= 1000, `${name}: the picture large`);
    const { wartepunkte } = await h.zustand(tab);
    if (verlassen === 'klick') await tab.click('#vollbildende');
    else await tab.keyboard.press('Escape');
    await tab.waitForFunction(() => !document.body.classList.contains('vollfenster'));
    assert.equal(await tab.isVisible('#vollbildende'), false, name);
    for (const knopf of ['#vollbild', '#link', '#drucken'])
      assert.equal(await erreichbar(tab, knopf), true, `${name}: ${knopf} again`);
    // The program read the "t" alone: the Esc that left the stage was not its.
    await h.druecken(tab, 't');
    assert.equal((await h.zustand(tab)).wartepunkte, wartepunkte + 1, `${name}: Esc not the program's`);
    assert.equal(await tab.evaluate(() => document.activeElement.id), 'bildschirm', name);
  }
});

// A PGM from pdftoppm as its size and grey levels.
function pgmLesen(datei) {
  const d = fs.readFileSync(datei);
  const kopf = d.toString('latin1', 0, 40).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
  assert.ok(kopf, 'a PGM');
  return { breite: Number(kopf[1]), hoehe: Number(kopf[2]), grau: d.subarray(kopf[0].length) };
}

// Printed, the picture fills one A4 page across within its margins, whole:
// a PDF of exactly one page, the picture's ink all inside the printable area.
test('printed, the picture is whole on one A4 page', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  await h.druecken(tab, 'l');
  await h.druecken(tab, 'Enter');
  await tab.emulateMedia({ media: 'print' });
  await tab.waitForFunction(() => zyklorSeite.druck);
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-druck-'));
  t.after(() => fs.rmSync(ordner, { recursive: true, force: true }));
  const pdf = path.join(ordner, 'bild.pdf');
  await tab.pdf({ path: pdf, preferCSSPageSize: true, printBackground: true });
  const info = execFileSync('pdfinfo', [pdf], { encoding: 'utf8' });
  assert.match(info, /^Pages:\s+1$/m);
  const [, breite_pt, hoehe_pt] = info.match(/^Page size:\s+([\d.]+) x ([\d.]+) pts/m).map(Number);
  assert.ok(Math.abs(breite_pt - 842) < 2 && Math.abs(hoehe_pt - 595) < 2, `A4 across: ${info}`);
  // At 1 dot a millimetre, roughly: 25.4 dpi.
  execFileSync('pdftoppm', ['-r', '25.4', '-gray', pdf, path.join(ordner, 'seite')]);
  const seite = pgmLesen(path.join(ordner, fs.readdirSync(ordner).find((n) => n.endsWith('.pgm'))));
  let links = seite.breite, rechts = -1, oben = seite.hoehe, unten = -1;
  for (let y = 0; y < seite.hoehe; ++y) {
    for (let x = 0; x < seite.breite; ++x) {
      if (seite.grau[y * seite.breite + x] > 200) continue;
      links = Math.min(links, x), rechts = Math.max(rechts, x);
      oben = Math.min(oben, y), unten = Math.max(unten, y);
    }
  }
  t.diagnostic(`ink in [${links}, ${rechts}] x [${oben}, ${unten}] of ${seite.breite} x ${seite.hoehe} mm`);
  const rand = 10 - 1;
  assert.ok(links >= rand && oben >= rand && rechts < seite.breite - rand && unten < seite.hoehe - rand,
            'the ink within the margins');
  assert.ok(unten - oben >= 170 && rechts - links >= 220, 'the picture large on the page');
});

// The accessibility tree as Chromium gives it to a screen reader: the
// texts within the live region named so, with its politeness (runs of
// blanks read as one).
async function vorgelesen(tab, name) {
  const cdp = await tab.context().newCDPSession(tab);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const nach_id = new Map(nodes.map((k) => [k.nodeId, k]));
  const region = nodes.find((k) => k.name && k.name.value === name);
  assert.ok(region, `a region "${name}" in the accessibility tree`);
  const live = (region.properties || []).find((p) => p.name === 'live');
  assert.equal(live && live.value.value, 'polite', `"${name}" is a polite live region`);
  const zeilen = [];
  const sammeln = (k) => {
    if (k.role && k.role.value === 'StaticText') zeilen.push(k.name.value.replace(/\s+/g, ' '));
    for (const kind of k.childIds || []) if (nach_id.has(kind)) sammeln(nach_id.get(kind));
  };
  sammeln(region);
  return zeilen;
}

// A screen reader hears the run's readout at each step, "Fertig!" with its
// prompt, and the farewell; the picture's region is empty in the menu.
test('the readout, Fertig! and the farewell are in the accessibility tree', async (t) => {
  const { tab } = await oeffnen(t, laptop);
  assert.deepEqual(await vorgelesen(tab, 'Text im Bild'), []);
  await h.druecken(tab, 'l');
  const null_ = await vorgelesen(tab, 'Text im Bild');
  for (const zeile of ['n =0', 'x_n =0.1', 'Lorenz-Abbildung (a=0.5138205128, b=1.95)'])
    assert.ok(null_.includes(zeile), `step 0: "${zeile}" in ${JSON.stringify(null_)}`);
  const f0 = null_.find((z) => z.startsWith('f(x_n)='));
  assert.ok(f0, 'the function value');
  await h.druecken(tab, 'Enter');
  const eins = await vorgelesen(tab, 'Text im Bild');
  assert.ok(eins.includes('n =1'), JSON.stringify(eins));
  // The cobweb's next x is the value before.
  assert.ok(eins.includes('x_n =' + f0.slice('f(x_n)='.length)), JSON.stringify(eins));
  assert.ok(!eins.includes('n =0'), 'the old step is gone');
  await h.druecken(tab, 'e');
  const fertig = await vorgelesen(tab, 'Text im Bild');
  for (const zeile of ['Fertig!', '--- Gib Taste! ---', 'n =1'])
    assert.ok(fertig.includes(zeile), `"${zeile}" in ${JSON.stringify(fertig)}`);
  await h.druecken(tab, 'Enter');
  assert.deepEqual(await vorgelesen(tab, 'Text im Bild'), [], 'back in the menu');
  await tab.keyboard.press('E');
  await tab.waitForFunction(() => window.zyklor.beendet);
  const abschied = await vorgelesen(tab, 'Text auf dem Bildschirm');
  assert.ok(abschied.some((z) => /Thank you for using Zyklor/.test(z)), JSON.stringify(abschied));
});

// Going by itself, the run tells a screen reader its readout at most every
// two seconds, however many steps it takes meanwhile; where it stops, at
// once. The region's changes are counted as the page makes them.
test('a fast run does not flood the screen reader', async (t) => {
  const { tab } = await oeffnen(t, laptop, '#keys=' + encodeURIComponent('i100000000\r'));
  await tab.evaluate(() => {
    window.ansagen = [];
    new MutationObserver(() => window.ansagen.push([performance.now(), window.zyklor.ansage]))
      .observe(document.getElementById('ansage'), { childList: true, subtree: true, characterData: true });
  });
  await h.druecken(tab, 'l');
  await tab.keyboard.press('c');
  await tab.waitForFunction(() => window.ansagen.filter((a) => /^n {5}=\d{3,}$/m.test(a[1])).length >= 3,
                            null, { timeout: h.warte_ms });
  await h.druecken(tab, 'e');
  const ansagen = await tab.evaluate(() => window.ansagen);
  // One update of the region may come as several changes of its lines.
  const zeiten = [...new Set(ansagen.map((a) => a[1]))].map((text) => ansagen.find((a) => a[1] === text)[0]);
  const schnell = zeiten.slice(0, -1);
  t.diagnostic(`${zeiten.length} updates, ${schnell.length} in fast mode`);
  for (let i = 1; i < schnell.length; ++i)
    assert.ok(schnell[i] - schnell[i - 1] >= 1900, `updates ${Math.round(schnell[i] - schnell[i - 1])} ms apart`);
  assert.match(ansagen[ansagen.length - 1][1], /^Fertig!$/m);
});
