// The page's own times in Debian's chromium (the page not cross-origin
// isolated), each figure in a fresh tab, medians with min and max: the f^k
// graph of the Lorenz map at k = 40000 from the key "l" to step 0, on the
// page's workers and by the program alone; the Feigenbaum diagram of the logistic map (the view's 544
// columns x (1000 + 1000)) from its button to the picture, and a zoom to the
// period doublings redrawn.
//
//   ZYKLOR_SEITE=build-web/seite NODE_PATH=.../node_modules node bench/seite_messen.js [N]
'use strict';
const path = require('path');
const h = require(path.join(__dirname, '..', 'tests', 'web', 'hilfen.js'));

const mal = Number(process.argv[2] || 7);

function zusammenfassen(werte) {
  const s = [...werte].sort((a, b) => a - b);
  const f = (x) => `${(x / 1000).toFixed(3)} s`;
  return `median ${f(s[Math.floor(s.length / 2)])}  min ${f(s[0])}  max ${f(s[s.length - 1])}`;
}

// The page opened on the menu with these settings, its workers ready (or,
// allein, none used); then the keys, and the time until the program next
// waits for a key.
async function messen(browser, adresse, vorher, taste, allein) {
  const kontext = await browser.newContext({ locale: 'de-DE', viewport: { width: 1366, height: 768 } });
  const tab = await kontext.newPage();
  await tab.goto(`${adresse}#keys=${encodeURIComponent(vorher)}`);
  await tab.waitForFunction(() => window.zyklor && window.zyklor.wartet &&
                                  zyklorRechner.bereit.length >= Math.min(zyklorRechnerHoechstens,
                                                                          navigator.hardwareConcurrency - 1),
                            null, { timeout: h.warte_ms });
  if (allein) await tab.evaluate(() => { zyklorRechner.bereit = []; });
  const { wartepunkte } = await h.zustand(tab);
  const beginn = Date.now();
  await tab.keyboard.press(taste);
  await h.aufWartepunkt(tab, wartepunkte);
  const dauer = Date.now() - beginn;
  await kontext.close();
  return dauer;
}

// Milliseconds from what tun does to the next picture shown at a wait.
async function bisBild(tab, tun) {
  const { bilder } = await h.zustand(tab);
  const beginn = Date.now();
  await tun();
  await tab.waitForFunction((n) => window.zyklor.bilder > n && window.zyklor.wartet, bilder,
                            { timeout: h.warte_ms });
  return Date.now() - beginn;
}

async function feigenbaum(browser, adresse) {
  const kontext = await browser.newContext({ locale: 'de-DE', viewport: { width: 1366, height: 768 } });
  const tab = await kontext.newPage();
  await tab.goto(`${adresse}#keys=m2%5Cr`);
  await tab.waitForFunction(() => window.zyklor && window.zyklor.wartet, null, { timeout: h.warte_ms });
  const oeffnen = await bisBild(tab, () => tab.click('#feigenbaum'));
  // Columns 0 to 300 of the area (88, 24; 544 wide): mu from 2.8 to about 3.46.
  const r = await tab.locator('#bildschirm').boundingBox();
  const px = (x, y) => [r.x + (x + 0.5) * r.width / 640, r.y + (y + 0.5) * r.height / 480];
  const zoom = await bisBild(tab, async () => {
    await tab.mouse.move(...px(88, 100));
    await tab.mouse.down();
    await tab.mouse.move(...px(388, 300));
    await tab.mouse.up();
  });
  await kontext.close();
  return { oeffnen, zoom };
}

(async () => {
  const u = await h.browserStarten();
  try {
    const version = await u.browser.version();
    const zeiten = [], allein = [], offen = [], zooms = [];
    for (let i = 0; i < mal; i++) {
      zeiten.push(await messen(u.browser, u.adresse, 'd2\\rk40000\\r', 'l'));
      allein.push(await messen(u.browser, u.adresse, 'd2\\rk40000\\r', 'l', true));
      const f = await feigenbaum(u.browser, u.adresse);
      offen.push(f.oeffnen);
      zooms.push(f.zoom);
    }
    console.log(`chromium ${version}, not isolated`);
    console.log(`Lorenz f^k graph, k = 40000, "l" to step 0, on the workers: ${zusammenfassen(zeiten)}`);
    console.log(`Lorenz f^k graph, k = 40000, "l" to step 0, the program alone: ${zusammenfassen(allein)}`);
    console.log(`Feigenbaum diagram, logistic, 544 x (1000 + 1000), button to picture: ${zusammenfassen(offen)}`);
    console.log(`Feigenbaum diagram, logistic, a zoom redrawn: ${zusammenfassen(zooms)}`);
  } finally {
    await u.schliessen();
  }
})().catch((fehler) => {
  console.error(fehler);
  process.exit(1);
});
