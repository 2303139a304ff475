// The Feigenbaum view's first complete picture on the page, in Debian's
// chromium at 1280 x 720 CSS pixels and devicePixelRatio 2 (so the view
// computes a column for each of the canvas's device pixels): from the
// button's click to the readout's "fertig", each in a fresh tab, medians
// with min and max.
//
//   ZYKLOR_SEITE=build-web/seite NODE_PATH=.../node_modules node bench/feigenbaum_seite.js [N]
'use strict';
const path = require('path');
const h = require(path.join(__dirname, '..', 'tests', 'web', 'hilfen.js'));
const puppeteer = require('puppeteer-core');

const mal = Number(process.argv[2] || 7);

function zusammenfassen(werte) {
  const s = [...werte].sort((a, b) => a - b);
  const f = (x) => `${(x / 1000).toFixed(3)}`;
  return `${f(s[Math.floor(s.length / 2)])} s (${f(s[0])}-${f(s[s.length - 1])})`;
}

(async () => {
  const server = await h.dienen(h.seite, 0);
  const adresse = `http://127.0.0.1:${server.address().port}/#lang=de&keys=m2%5Cr`;
  const browser = await puppeteer.launch({ browser: 'chrome', executablePath: h.chromiumFinden(), headless: true,
                                           args: [...h.chromiumArgumente, ...(h.chromiumSandbox ? [] : ['--no-sandbox'])] });
  try {
    const zeiten = [];
    let groesse = '';
    for (let i = 0; i <= mal; i++) {
      const t = await browser.newPage();
      await t.setViewport({ width: 1280, height: 720, deviceScaleFactor: 2 });
      await t.goto(adresse);
      await t.waitForFunction(() => window.zyklor && window.zyklor.wartet && window.zyklor.wartepunkte > 0);
      const beginn = performance.now();
      await t.click('#feigenbaum');
      await t.waitForFunction(() => /fertig/.test(document.getElementById('sichtanzeige').textContent),
                              { polling: 'raf', timeout: 60000 });
      const ms = performance.now() - beginn;
      groesse = await t.evaluate(() => { const c = document.getElementById('bildschirm'); return `${c.width} x ${c.height}`; });
      await t.close();
      if (i > 0) zeiten.push(ms);  // the first fills the caches (the picture's module)
    }
    console.log(`chromium 1280 x 720 at devicePixelRatio 2 (canvas ${groesse}): ${zusammenfassen(zeiten)}`);
  } finally {
    await browser.close();
    server.close();
  }
})().catch((fehler) => {
  console.error(fehler);
  process.exit(1);
});
