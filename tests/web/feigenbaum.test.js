// The Feigenbaum diagram beside the program on the page: its button shows
// the diagram of the settings, the same pixels as the native program draws;
// a drag (a finger's too) zooms, a pinch zooms, the buttons go back, a
// double click or a tap takes the parameter into the program, whose next
// run is the native run at exactly that parameter.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./hilfen');

const u = h.browserFuerDatei(test);

// The view draws its picture at the canvas's size in device pixels. Its
// layout is the diagram's for a picture of that size: margins and texts at
// the largest whole multiple k of 640 x 480 that fits (at least 1), the
// area from (88k, 24k), one column a pixel, the Lyapunov strip 30k under it
// with 80 of every 384 rows left beside the 96k of texts.
async function lage(tab) {
  const { breite, hoehe } = await tab.evaluate(() => ({ breite: zyklorSeite.quelle.width,
                                                        hoehe: zyklorSeite.quelle.height }));
  const k = Math.max(1, Math.min(Math.floor(breite / 640), Math.floor(hoehe / 480)));
  const rest = Math.max(2, hoehe - 96 * k), streifen = Math.max(1, Math.floor(rest * 80 / 384));
  const oben = 24 * k, bild_hoehe = rest - streifen;
  return { breite, hoehe, links: 88 * k, oben, streifen_y: oben + bild_hoehe + 30 * k + (streifen >> 1),
           spalten: breite - 96 * k, groesse: `${breite}x${hoehe}` };
}

// Where pixel (x, y) of the view's picture is on the page.
async function aufSeite(tab, g, x, y) {
  const r = await tab.locator('#bildschirm').boundingBox();
  return { x: r.x + (x + 0.5) * r.width / g.breite, y: r.y + (y + 0.5) * r.height / g.hoehe };
}

// What tun does, and then the view's next picture shown at a wait.
async function undBild(tab, tun) {
  const { bilder } = await h.zustand(tab);
  await tun();
  await tab.waitForFunction((n) => window.zyklor.bilder > n && window.zyklor.wartet, bilder,
                            { timeout: h.warte_ms });
}

// A drag in the strip from column a to column b: a zoom, the value range kept.
async function ziehen(tab, g, a, b) {
  const von = await aufSeite(tab, g, g.links + a, g.streifen_y);
  const bis = await aufSeite(tab, g, g.links + b, g.streifen_y + 5);
  await undBild(tab, async () => {
    await tab.mouse.move(von.x, von.y);
    await tab.mouse.down();
    await tab.mouse.move(bis.x, bis.y, { steps: 5 });
    await tab.mouse.up();
  });
}

async function gleich(tab, soll, was) {
  assert.deepEqual(h.abweichungen(await h.leinwand(tab, u.palette), soll).slice(0, 5), [], was);
}

test('the diagram beside the program: zoom, back, take-over and the run at that parameter', async (t) => {
  const { tab } = await h.oeffnen(u.browser, u.adresse, t, h.laptop, '#keys=m2%5Cr');
  await undBild(tab, () => tab.click('#feigenbaum'));
  assert.equal((await h.zustand(tab)).sicht, true);
  const g = await lage(tab);
  const ganz = h.nativDiagramm('', g.groesse);
  await gleich(tab, ganz.bild, 'the button: the diagram of the settings');

  await ziehen(tab, g, 100, 300);
  await gleich(tab, h.nativDiagramm(`from=${ganz.parameter[100]},to=${ganz.parameter[300]}`, g.groesse).bild,
               'the zoom to columns 100..300');
  await undBild(tab, () => tab.click('#sichtzurueck'));
  await gleich(tab, ganz.bild, '"Zoom zurück": the whole diagram again');
  await ziehen(tab, g, 100, 300);
  await ziehen(tab, g, 50, 150);
  await undBild(tab, () => tab.keyboard.press('Home'));
  await gleich(tab, ganz.bild, 'Home: the whole diagram from two zooms deep');
  await undBild(tab, () => tab.keyboard.press('P'));
  await gleich(tab, h.nativDiagramm('points=2000', g.groesse).bild, 'P: twice the points');
  await undBild(tab, () => tab.keyboard.press('p'));

  // Twelve times the transient (4 million steps a column) would compute for
  // minutes; the readout shows its progress, and each key calls the
  // computation before it off: twelve halvings bring the diagram back at once.
  const tippen = (taste) => tab.evaluate((taste) => {
    for (let i = 0; i < 12; ++i) window.dispatchEvent(new KeyboardEvent('keydown', { key: taste }));
  }, taste);
  await tippen('V');
  await tab.waitForFunction(() => /rechnet: \d+ %/.test(window.zyklor.sichtanzeige || ''), null,
                            { timeout: h.warte_ms });
  await undBild(tab, () => tippen('v'));
  await gleich(tab, ganz.bild, 'V and v twelve times each: the diagram as before');

  // The pointer over column 250: its parameter in the readout; a double
  // click takes it, and the menu shows it as typed.
  const spalte = await aufSeite(tab, g, g.links + 250, g.oben + 150);
  await tab.mouse.move(spalte.x, spalte.y);
  const mu = Number(ganz.parameter[250]).toPrecision(12).replace(/\.?0+$/, '');
  await tab.waitForFunction((mu) => (window.zyklor.sichtanzeige || '').includes(`µ = ${mu}`), mu,
                            { timeout: h.warte_ms });
  const { wartepunkte } = await h.zustand(tab);
  await tab.mouse.dblclick(spalte.x, spalte.y);
  await h.aufWartepunkt(tab, wartepunkte + 1);
  assert.equal((await h.zustand(tab)).sicht, false);
  assert.equal(await tab.isVisible('#sicht'), false);
  const genommen = `m2\ra${ganz.parameter[250]}\r`;
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(genommen));
  await h.druecken(tab, 'l');
  const lauf = h.nativ(genommen + 'l');
  await gleich(tab, lauf, 'the cobweb at the parameter taken, as natively');

  // In a run the view comes and goes; the run stands where it was.
  await undBild(tab, () => tab.click('#feigenbaum'));
  await gleich(tab, ganz.bild, 'the diagram during a run');
  await undBild(tab, () => tab.keyboard.press('Escape'));
  await gleich(tab, lauf, 'Esc: the run as it was');
  await h.druecken(tab, 'x');
  await gleich(tab, h.nativ(genommen + 'lx'), 'the run goes on');
});

// Touches through the browser's protocol: each step a list of fingers.
async function beruehren(cdp, schritte) {
  let vorher = [];
  for (const finger of schritte) {
    const type = finger.length > vorher.length ? 'touchStart' : finger.length < vorher.length ? 'touchEnd' : 'touchMove';
    await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: finger });
    vorher = finger;
  }
}

test('on a phone: a swipe zooms, a pinch zooms and pinches back, a tap takes the parameter', async (t) => {
  const { kontext, tab } = await h.oeffnen(u.browser, u.adresse, t, h.telefon, '#keys=m2%5Cr');
  const cdp = await kontext.newCDPSession(tab);
  await undBild(tab, () => tab.tap('#feigenbaum'));
  const g = await lage(tab);
  const ganz = h.nativDiagramm('', g.groesse);
  await gleich(tab, ganz.bild, 'the diagram');
  // The key pad, which would type nothing for the program meanwhile, goes
  // and leaves the view's controls on the screen.
  assert.equal(await tab.isVisible('#tastenfeld'), false, 'the key pad while the view is open');
  const knopf = await tab.locator('#sichtende').boundingBox();
  assert.ok(knopf && knopf.y >= 0 && knopf.y + knopf.height <= 844 && knopf.x + knopf.width <= 390,
            `"Zum Programm" at ${JSON.stringify(knopf)} within the phone's screen`);
  const p = async (x, y, id = 0) => ({ ...(await aufSeite(tab, g, x, y)), id });
  const { links, streifen_y } = g;

  await undBild(tab, async () => beruehren(cdp, [
    [await p(links + 100, streifen_y)], [await p(links + 200, streifen_y)], [await p(links + 300, streifen_y)], [],
  ]));
  const zoom = h.nativDiagramm(`from=${ganz.parameter[100]},to=${ganz.parameter[300]}`, g.groesse);
  await gleich(tab, zoom.bild, 'a swipe over columns 100..300 zooms');

  // Two fingers spread about the middle of the area: a narrower range
  // around it; pinched together again: one zoom back.
  const mitte = links + 272;
  await undBild(tab, async () => beruehren(cdp, [
    [await p(mitte - 20, 180, 1)],
    [await p(mitte - 20, 180, 1), await p(mitte + 20, 180, 2)],
    [await p(mitte - 60, 180, 1), await p(mitte + 60, 180, 2)],
    [await p(mitte + 60, 180, 2)], [],
  ]));
  const gespreizt = await h.zustand(tab);
  assert.ok(gespreizt.sicht);
  // The parameter range only, narrower by the spread; the values as they were.
  const breiter = gespreizt.sichtvorgabe.match(/^from=([^,]+),to=([^,]+)$/);
  assert.ok(breiter, `the pinch keeps the value range: ${gespreizt.sichtvorgabe}`);
  const anteil = (breiter[2] - breiter[1]) / (zoom.parameter[g.spalten - 1] - zoom.parameter[0]);
  assert.ok(anteil > 0.3 && anteil < 0.36, `a third of the range: ${anteil}`);
  await gleich(tab, h.nativDiagramm(gespreizt.sichtvorgabe, g.groesse).bild, 'the pinch\'s zoom as natively');
  await undBild(tab, async () => beruehren(cdp, [
    [await p(mitte - 60, 180, 1)],
    [await p(mitte - 60, 180, 1), await p(mitte + 60, 180, 2)],
    [await p(mitte - 20, 180, 1), await p(mitte + 20, 180, 2)],
    [await p(mitte + 20, 180, 2)], [],
  ]));
  await gleich(tab, zoom.bild, 'pinched together: back to the swipe\'s zoom');
  // Spread upright too: the value range follows.
  await undBild(tab, async () => beruehren(cdp, [
    [await p(mitte - 20, 160, 1)],
    [await p(mitte - 20, 160, 1), await p(mitte + 20, 200, 2)],
    [await p(mitte - 60, 120, 1), await p(mitte + 60, 240, 2)],
    [await p(mitte + 60, 240, 2)], [],
  ]));
  assert.match((await h.zustand(tab)).sichtvorgabe, /^from=[^,]+,to=[^,]+,ymin=[^,]+,ymax=[^,]+$/);
  await undBild(tab, () => tab.click('#sichtzurueck'));

  // A tap on column 50 of the zoom takes its parameter.
  const { wartepunkte } = await h.zustand(tab);
  await beruehren(cdp, [[await p(links + 50, 200)], []]);
  await h.aufWartepunkt(tab, wartepunkte + 1);
  assert.equal((await h.zustand(tab)).sicht, false);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(`m2\ra${zoom.parameter[50]}\r`));
});

// What the readout says, and what a screen reader is told of it.
async function anzeige(tab, muster) {
  await tab.waitForFunction((m) => new RegExp(m).test(window.zyklor.sichtanzeige || ''), muster.source,
                            { timeout: h.warte_ms });
  const text = await tab.textContent('#sichtanzeige[aria-live="polite"]');
  assert.equal(text, (await h.zustand(tab)).sichtanzeige, 'the live region has the readout\'s words');
  // (The tree joins the blanks.)
  assert.match(await tab.locator('#sichtanzeige').ariaSnapshot(), new RegExp(muster.source.replace(/ +/g, ' ')),
               'in the accessibility tree');
  return text;
}

test('the view by keys: done, moves coalesced, the cursor zooms and takes over, a link reopens it', async (t) => {
  const { kontext, tab } = await h.oeffnen(u.browser, u.adresse, t, h.laptop, '#keys=m2%5Cr');
  await undBild(tab, () => tab.click('#feigenbaum'));
  const g = await lage(tab), links = g.links;
  const ganz = h.nativDiagramm('', g.groesse);
  // Complete: the readout says so, off the diagram with the cursor's
  // parameter (the middle column's before a key moved it).
  const mitte = (g.spalten - 1) >> 1;
  await tab.mouse.move(1, 1);
  const mu = (p) => Number(p).toPrecision(12).replace(/\.?0+$/, '');
  await anzeige(tab, new RegExp(`, fertig  µ = ${mu(ganz.parameter[mitte]).replace('.', '\\.')}  λ = `));

  // A thousand moves leave one in the queue; the close after them is kept.
  const bewegungen = await tab.evaluate(() => {
    const l = document.getElementById('bildschirm'), r = l.getBoundingClientRect();
    for (let i = 0; i < 1000; ++i)
      l.dispatchEvent(new PointerEvent('pointermove', { clientX: r.left + (i % 500) + 1, clientY: r.top + 100,
                                                        bubbles: true }));
    const n = zyklorSicht.ereignisse.filter((e) => e[0] === zyklorSichtEreignisZeiger).length;
    window.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape' }));
    return n;
  });
  assert.ok(bewegungen <= 1, `${bewegungen} moves pending`);
  await tab.waitForFunction(() => window.zyklor.sicht === false, null, { timeout: h.warte_ms });

  // Right shows the cursor, + zooms around it: the diagram of the view's
  // items as natively with the cursor's parameter marked, and the cursor's
  // line its only difference.
  await undBild(tab, () => tab.click('#feigenbaum'));
  await tab.keyboard.press('ArrowRight');
  await undBild(tab, () => tab.keyboard.press('+'));
  const vorgabe = (await h.zustand(tab)).sichtvorgabe;
  assert.match(vorgabe, /^from=[^,]+,to=[^,]+$/);
  const zoom = h.nativDiagramm(vorgabe, g.groesse);
  assert.ok(Math.abs((zoom.parameter[g.spalten - 1] - zoom.parameter[0]) - 0.6) < 1e-12, 'half the range');
  assert.equal(zoom.parameter[mitte], ganz.parameter[mitte], 'the cursor\'s parameter on its column');
  // The cobweb of the cursor's parameter with it, as natively marked.
  const markiert = h.nativDiagramm(`${vorgabe},mark=${zoom.parameter[mitte]}`, g.groesse);
  const anders = h.abweichungen(await h.leinwand(tab, u.palette), markiert.bild);
  const bild = await h.leinwand(tab, u.palette);
  assert.ok(anders.length > 300, 'the cursor\'s line is drawn');
  for (const [x, y] of anders) {
    assert.equal(x, links + mitte, `only the cursor's column differs, not ${x},${y}`);
    assert.equal(bild.indizes[y * g.breite + x], 13, 'in light magenta');
  }
  await anzeige(tab, new RegExp(`, fertig  µ = ${mu(zoom.parameter[mitte]).replace('.', '\\.')}  λ = `));
  const sprung = Math.floor(g.spalten / 10);
  await tab.keyboard.press('Shift+ArrowLeft');
  await anzeige(tab, new RegExp(`µ = ${mu(zoom.parameter[mitte - sprung]).replace('.', '\\.')}  λ = `));
  await tab.keyboard.press('ArrowRight');
  await anzeige(tab, new RegExp(`µ = ${mu(zoom.parameter[mitte - sprung + 1]).replace('.', '\\.')}  λ = `));

  // "Link" in the view: the view's range; opened, the view comes up on it.
  await tab.click('#link');
  const link = await tab.evaluate(() => window.zyklor.link);
  assert.ok(link.endsWith(`#keys=m2%5Cr&feigenbaum=${vorgabe}`), link);
  const neu = await kontext.newPage();
  await neu.goto(link);
  await neu.waitForFunction(() => window.zyklor && window.zyklor.sicht && window.zyklor.wartet &&
                                  /fertig/.test(window.zyklor.sichtanzeige), null, { timeout: h.warte_ms });
  await gleich(neu, zoom.bild, 'the link opens the view at its range');
  await neu.close();

  // Enter takes the cursor's parameter over.
  const { wartepunkte } = await h.zustand(tab);
  await tab.keyboard.press('Enter');
  await h.aufWartepunkt(tab, wartepunkte + 1);
  assert.equal((await h.zustand(tab)).sicht, false);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(`m2\ra${zoom.parameter[mitte - sprung + 1]}\r`));
});

test('a link to a diagram the view cannot draw: a word, and the program as at any start', async (t) => {
  for (const fragment of ['#feigenbaum=from=4,to=3', '#keys=m2%5Cr&feigenbaum=speed=9', '#feigenbaum=map=3']) {
    const { tab } = await h.oeffnen(u.browser, u.adresse, t, h.laptop, fragment);
    assert.equal(await tab.isVisible('#linkfehler'), true, fragment);
    assert.match(await tab.textContent('#linkfehler'), /beschreibt kein Feigenbaum-Diagramm/, fragment);
    assert.ok(!(await h.zustand(tab)).sicht, fragment);
    h.textGleich(await h.leinwand(tab, u.palette), h.nativ(''));
  }
});

test('a link to a diagram while the diagram\'s code cannot be fetched: both notes, and the program as at any start',
     async (t) => {
  const kontext = await u.browser.newContext({ ...h.laptop, serviceWorkers: 'block' });
  t.after(() => kontext.close());
  await kontext.route('**/feigenbaum.wasm', (weg) => weg.abort());
  const tab = await kontext.newPage();
  await tab.goto(`${u.adresse}#feigenbaum=from=3,to=4`);
  await h.aufWartepunkt(tab, 0);
  assert.equal(await tab.isVisible('#linkfehler'), true);
  assert.match(await tab.textContent('#fehler'), /feigenbaum\.wasm/);
  assert.ok(!(await h.zustand(tab)).sicht);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(''));
});
