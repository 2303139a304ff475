// The Feigenbaum diagram beside the program on the page: its button shows
// the diagram of the settings, the same pixels as the native program draws;
// a drag (a finger's too) zooms, a pinch zooms, the buttons go back, a
// double click or a tap takes the parameter into the program, whose next
// run is the native run at exactly that parameter.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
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
           groesse: `${breite}x${hoehe}` };
}

// The native headless diagram of ITEMS at the view's size: its picture and
// the parameter of every column as --lyapunov writes it.
function diagramm(vorgabe, g) {
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-feigenbaum-'));
  try {
    const png = path.join(ordner, 'd.png'), csv = path.join(ordner, 'l.csv');
    const binaer = process.env.ZYKLOR_BINARY || path.join(h.quellen, 'build', 'zyklor');
    execFileSync(binaer, ['--headless', '--feigenbaum', vorgabe, '--size', g.groesse, '--png', png,
                          '--lyapunov', csv]);
    const parameter = fs.readFileSync(csv, 'utf8').split('\n').slice(1).filter(Boolean)
      .map((zeile) => zeile.split(',')[0]);
    return { bild: h.pngLesen(png), parameter };
  } finally {
    fs.rmSync(ordner, { recursive: true, force: true });
  }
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
  const ganz = diagramm('', g);
  await gleich(tab, ganz.bild, 'the button: the diagram of the settings');

  await ziehen(tab, g, 100, 300);
  await gleich(tab, diagramm(`from=${ganz.parameter[100]},to=${ganz.parameter[300]}`, g).bild,
               'the zoom to columns 100..300');
  await undBild(tab, () => tab.click('#sichtzurueck'));
  await gleich(tab, ganz.bild, '"Zoom zurück": the whole diagram again');
  await ziehen(tab, g, 100, 300);
  await ziehen(tab, g, 50, 150);
  await undBild(tab, () => tab.keyboard.press('Home'));
  await gleich(tab, ganz.bild, 'Home: the whole diagram from two zooms deep');
  await undBild(tab, () => tab.keyboard.press('P'));
  await gleich(tab, diagramm('points=2000', g).bild, 'P: twice the points');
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
  const ganz = diagramm('', g);
  await gleich(tab, ganz.bild, 'the diagram');
  // The key pad types nothing for the program meanwhile (an "l" would start
  // a run before the take-over's keys).
  await tab.tap('#tastenfeld [data-t="l"]');
  assert.equal(await tab.evaluate(() => zyklorSeite.schlange.length), 0);
  const p = async (x, y, id = 0) => ({ ...(await aufSeite(tab, g, x, y)), id });
  const { links, streifen_y } = g;

  await undBild(tab, async () => beruehren(cdp, [
    [await p(links + 100, streifen_y)], [await p(links + 200, streifen_y)], [await p(links + 300, streifen_y)], [],
  ]));
  const zoom = diagramm(`from=${ganz.parameter[100]},to=${ganz.parameter[300]}`, g);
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
  assert.notDeepEqual(h.abweichungen(await h.leinwand(tab, u.palette), zoom.bild), [], 'the pinch zoomed in');
  assert.ok(gespreizt.sicht);
  await undBild(tab, async () => beruehren(cdp, [
    [await p(mitte - 60, 180, 1)],
    [await p(mitte - 60, 180, 1), await p(mitte + 60, 180, 2)],
    [await p(mitte - 20, 180, 1), await p(mitte + 20, 180, 2)],
    [await p(mitte + 20, 180, 2)], [],
  ]));
  await gleich(tab, zoom.bild, 'pinched together: back to the swipe\'s zoom');

  // A tap on column 50 of the zoom takes its parameter.
  const { wartepunkte } = await h.zustand(tab);
  await beruehren(cdp, [[await p(links + 50, 200)], []]);
  await h.aufWartepunkt(tab, wartepunkte + 1);
  assert.equal((await h.zustand(tab)).sicht, false);
  h.textGleich(await h.leinwand(tab, u.palette), h.nativ(`m2\ra${zoom.parameter[50]}\r`));
});
