// The page's times in each engine (tests/web/motoren.js: Debian's chromium
// and firefox-esr through puppeteer-core, WebKitGTK's MiniBrowser through
// its WebDriver), each figure in a fresh tab of one browser, medians with
// min and max: the menu after navigation (the page's own clock from the
// navigation's start to the menu shown, the files in the browser's cache or
// its offline cache after the first time), "l" after d2\rk40000\r to step 0
// on the workers, and the Feigenbaum view's first picture after its button.
// The last two are timed here from the key or click to the program's next
// wait, so they hold one round trip to the driver.
//
//   ZYKLOR_SEITE=build-web/seite NODE_PATH=.../node_modules node bench/motoren_messen.js [N [ENGINE...]]
'use strict';
const path = require('path');
const h = require(path.join(__dirname, '..', 'tests', 'web', 'hilfen.js'));
const { motoren, motorStarten } = require(path.join(__dirname, '..', 'tests', 'web', 'motoren.js'));

const mal = Number(process.argv[2] || 7);
const welche = process.argv.length > 3 ? process.argv.slice(3) : motoren;

function zusammenfassen(werte) {
  const s = [...werte].sort((a, b) => a - b);
  const f = (x) => `${(x / 1000).toFixed(3)}`;
  return `${f(s[Math.floor(s.length / 2)])} s (${f(s[0])}-${f(s[s.length - 1])})`;
}

async function tab(motor, adresse, fragment) {
  const t = await motor.neuerTab(1366, 768);
  await t.goto(adresse + fragment);
  await h.aufWartepunkt(t, 0);
  return t;
}

async function menue(motor, adresse) {
  const t = await tab(motor, adresse, '#lang=de');
  const ms = await t.evaluate(() => zyklorSeite.gezeigt_um);
  await t.close();
  return ms;
}

async function graph(motor, adresse) {
  const t = await tab(motor, adresse, `#lang=de&keys=${encodeURIComponent('d2\\rk40000\\r')}`);
  await t.waitForFunction(() => zyklorRechner.bereit.length >=
                                Math.min(zyklorRechnerHoechstens, navigator.hardwareConcurrency - 1));
  const { wartepunkte } = await h.zustand(t);
  const beginn = performance.now();
  await t.keyboard.press('l');
  await h.aufWartepunkt(t, wartepunkte);
  const ms = performance.now() - beginn;
  if (!(await t.evaluate(() => zyklorRechner.runden) > 0)) throw new Error('the workers did not compute');
  await t.close();
  return ms;
}

async function feigenbaum(motor, adresse) {
  const t = await tab(motor, adresse, '#lang=de&keys=m2%5Cr');
  const { bilder } = await h.zustand(t);
  const beginn = performance.now();
  await t.click('#feigenbaum');
  await t.waitForFunction((n) => window.zyklor.bilder > n && window.zyklor.wartet, bilder);
  const ms = performance.now() - beginn;
  await t.close();
  return ms;
}

(async () => {
  const server = await h.dienen(h.seite, 0);
  const adresse = `http://127.0.0.1:${server.address().port}/`;
  try {
    console.log('| engine | the menu after navigation | `d2\\rk40000\\rl` to step 0, workers | Feigenbaum view, first picture |');
    console.log('|---|---|---|---|');
    for (const name of welche) {
      const motor = await motorStarten(name);
      try {
        const zeiten = { menue: [], graph: [], feigenbaum: [] };
        await menue(motor, adresse);  // the first visit fills the caches
        for (let i = 0; i < mal; i++) {
          zeiten.menue.push(await menue(motor, adresse));
          zeiten.graph.push(await graph(motor, adresse));
          zeiten.feigenbaum.push(await feigenbaum(motor, adresse));
        }
        console.log(`| ${name} (${motor.version}) | ${zusammenfassen(zeiten.menue)} | ${zusammenfassen(zeiten.graph)} | ` +
                    `${zusammenfassen(zeiten.feigenbaum)} |`);
      } finally {
        await motor.schliessen();
      }
    }
  } finally {
    server.close();
  }
})().catch((fehler) => {
  console.error(fehler);
  process.exit(1);
});
