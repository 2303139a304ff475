// The page's own times in Debian's chromium: the f^k graph of the Lorenz map
// at k = 40000 from the key "l" to step 0 (the page not cross-origin
// isolated: one thread), each figure in a fresh tab, medians with min and
// max. Run by bench/seite (which builds the page and playwright-core).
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

// The page opened on the menu with these settings; then the keys, and the
// time until the program next waits for a key.
async function messen(browser, adresse, vorher, taste) {
  const kontext = await browser.newContext({ locale: 'de-DE', viewport: { width: 1366, height: 768 } });
  const tab = await kontext.newPage();
  await tab.goto(`${adresse}#keys=${encodeURIComponent(vorher)}`);
  await tab.waitForFunction(() => window.zyklor && window.zyklor.wartet, null, { timeout: h.warte_ms });
  const { wartepunkte } = await h.zustand(tab);
  const beginn = Date.now();
  await tab.keyboard.press(taste);
  await h.aufWartepunkt(tab, wartepunkte);
  const dauer = Date.now() - beginn;
  await kontext.close();
  return dauer;
}

(async () => {
  const u = await h.browserStarten();
  try {
    const version = await u.browser.version();
    const zeiten = [];
    for (let i = 0; i < mal; i++) zeiten.push(await messen(u.browser, u.adresse, 'd2\\rk40000\\r', 'l'));
    console.log(`chromium ${version}, not isolated`);
    console.log(`Lorenz f^k graph, k = 40000, "l" to step 0: ${zusammenfassen(zeiten)}`);
  } finally {
    await u.schliessen();
  }
})().catch((fehler) => {
  console.error(fehler);
  process.exit(1);
});
