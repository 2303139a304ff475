// The page's language: the browser's (German for de*, English for any
// other) unless the link names one, the switch between the two, the links
// that carry it, and the page's own texts in it. (Environment: see hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const h = require('./hilfen');

const umgebung = h.browserFuerDatei(test);

const browser = (locale) => ({ ...h.laptop, locale });
const oeffnen = (t, locale, fragment) =>
  h.oeffnen(umgebung.browser, umgebung.adresse, t, browser(locale), fragment);

const zeilen = (text) => text.split('\n').map((z) => z.trimEnd()).join('\n').trimEnd();

// The program's screen is the native one in that language after these keys:
// on the canvas and in the text mirror.
async function bildschirmIst(tab, tasten, sprache) {
  h.textGleich(await h.leinwand(tab, umgebung.palette), h.nativ(tasten, 'bild', sprache));
  const spiegel = await tab.evaluate(() => [...document.querySelectorAll('#textspiegel div')]
    .map((d) => d.textContent).join('\n'));
  assert.equal(zeilen(spiegel), zeilen(h.nativ(tasten, 'text', sprache)), `the text mirror in ${sprache}`);
}

// The page's own texts: its text nodes and the attributes people read,
// without the program's (the mirror) and what only a browser without
// JavaScript shows.
const seitenTexte = (tab) => tab.evaluate(() => {
  const texte = [];
  const gehen = (knoten) => {
    if (knoten.nodeType === Node.TEXT_NODE) {
      if (knoten.textContent.trim()) texte.push(knoten.textContent.trim().replace(/\s+/g, ' '));
      return;
    }
    if (['SCRIPT', 'NOSCRIPT', 'STYLE'].includes(knoten.nodeName) || knoten.id === 'textspiegel') return;
    for (const name of ['title', 'aria-label']) if (knoten.getAttribute(name)) texte.push(`@${knoten.getAttribute(name)}`);
    knoten.childNodes.forEach(gehen);
  };
  gehen(document.body);
  return { lang: document.documentElement.lang, texte };
});

const deutscheWoerter = /[äöüßÄÖÜ„]|\b(der|die|das|den|dem|und|ist|ein|eine|im|zu|auf|aus|von|für|Tasten|Bild|Lauf|Ende|Seite|Schritt|beginnt|wieder|Neu|Hell|Drucken|Vollbild|Über)\b/;

// The page as its markup has it, before any script: the German texts.
async function markupTexte(t) {
  const kontext = await umgebung.browser.newContext({ ...h.laptop, javaScriptEnabled: false });
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  await tab.goto(umgebung.adresse);
  // Without JavaScript the page says so, in both languages.
  assert.match(await tab.innerText('#seite'), /Zyklor braucht JavaScript[^]*Zyklor needs JavaScript/);
  return seitenTexte(tab);
}

test('the page speaks the browser\'s language: German for de*, English for any other', async (t) => {
  const deutsch = await markupTexte(t);
  assert.ok(deutsch.texte.length > 40, 'the markup has its texts');
  assert.notEqual(zeilen(h.nativ('', 'text', 'en')), zeilen(h.nativ('', 'text', 'de')));
  const faelle = [['de-DE', 'de'], ['de-AT', 'de'], ['en-US', 'en'], ['en-GB', 'en'], ['fr-FR', 'en']];
  for (const [locale, sprache] of faelle) {
    const { tab } = await oeffnen(t, locale);
    await bildschirmIst(tab, '', sprache);
    const seite = await seitenTexte(tab);
    if (sprache === 'de') {
      assert.deepEqual(seite, deutsch, `${locale}: the markup's German texts, untouched`);
      continue;
    }
    assert.equal(seite.lang, 'en', locale);
    assert.equal(seite.texte.length, deutsch.texte.length, `${locale}: a text for every German one`);
    for (const text of seite.texte) assert.doesNotMatch(text, deutscheWoerter, `${locale}: "${text}"`);
  }
});

// Settings typed in the menu survive the switch, both ways; a German the
// browser would not choose is named in the address, so a reload keeps it.
test('the switch restarts in the other language with the menu\'s settings', async (t) => {
  const tasten = 'm2\ra3.83\rd2\r';
  const faelle = [
    ['de-DE', [['en', '#lang=en&keys='], ['de', '#keys=']]],
    ['en-US', [['de', '#lang=de&keys='], ['en', '#lang=en&keys=']]],
  ];
  for (const [locale, schritte] of faelle) {
    const { tab } = await oeffnen(t, locale);
    for (const taste of ['m', '2', 'Enter', 'a', '3', '.', '8', '3', 'Enter', 'd', '2', 'Enter'])
      await tab.keyboard.press(taste);
    await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                    window.zyklor.einstellungen.includes('d2'), null, { timeout: h.warte_ms });
    const einstellungen = (await h.zustand(tab)).einstellungen;
    for (const [sprache, vorsatz] of schritte) {
      await Promise.all([tab.waitForEvent('load'), tab.click('#sprache')]);
      await h.aufWartepunkt(tab, 0);
      await bildschirmIst(tab, tasten, sprache);
      assert.equal(await tab.evaluate(() => location.hash), vorsatz + encodeURIComponent(einstellungen),
                   `${locale} to ${sprache}`);
      assert.equal(await tab.getAttribute('html', 'lang'), sprache);
    }
    await tab.reload();
    await h.aufWartepunkt(tab, 0);
    await bildschirmIst(tab, tasten, schritte[schritte.length - 1][0]);
  }
});

// A link's language wins over the browser's; a link without one is the
// reader's language, as every link made before there was English.
test('a link opens in its language, one without in the browser\'s', async (t) => {
  const faelle = [
    ['de-DE', '#lang=en&keys=m2%5Cra3.83%5Cr', 'en', 'm2\ra3.83\r'],
    ['de-DE', '#lang=en', 'en', ''],
    ['en-US', '#lang=de&keys=m2%5Cr', 'de', 'm2\r'],
    ['en-US', '#keys=m2%5Cr', 'en', 'm2\r'],
    ['de-DE', '#keys=m2%5Cr', 'de', 'm2\r'],
  ];
  for (const [locale, fragment, sprache, tasten] of faelle) {
    const { tab } = await oeffnen(t, locale, fragment);
    await bildschirmIst(tab, tasten, sprache);
    assert.equal(await tab.isVisible('#linkfehler'), false, fragment);
    // The app to install in the same language, and cached for offline use.
    const manifest = await tab.evaluate(async () => {
      const adresse = document.querySelector('link[rel=manifest]').href;
      const [inhalt, sw] = await Promise.all([fetch(adresse).then((a) => a.json()), fetch('sw.js').then((a) => a.text())]);
      return { lang: inhalt.lang, beschreibung: inhalt.description, gecacht: sw.includes(adresse.split('/').pop()) };
    });
    assert.equal(manifest.lang, sprache, `${fragment}: the manifest`);
    assert.equal(deutscheWoerter.test(manifest.beschreibung), sprache === 'de', manifest.beschreibung);
    assert.ok(manifest.gecacht, `${fragment}: the manifest is in the offline cache`);
  }
  // Another link put into the address bar starts it.
  const { tab } = await oeffnen(t, 'de-DE');
  await Promise.all([tab.waitForEvent('load'), tab.evaluate(() => { location.hash = '#lang=en&keys=m3%5Cr'; })]);
  await h.aufWartepunkt(tab, 0);
  await bildschirmIst(tab, 'm3\r', 'en');
});

// "Link" writes the language into the link unless it is German in a German
// browser: there the links are the very ones of before.
test('"Link" carries the language; a German one is as it always was', async (t) => {
  const faelle = [['de-DE', '', '#keys='], ['en-US', '', '#lang=en&keys='], ['de-DE', '#lang=en', '#lang=en&keys=']];
  for (const [locale, fragment, vorsatz] of faelle) {
    const { kontext, tab } = await oeffnen(t, locale, fragment);
    for (const taste of ['m', '3', 'Enter', 'i', '7', 'Enter']) await tab.keyboard.press(taste);
    await tab.waitForFunction(() => window.zyklor.wartet && zyklorSeite.schlange.length === 0 &&
                                    window.zyklor.einstellungen.includes('i7'), null, { timeout: h.warte_ms });
    await tab.click('#link');
    const link = await tab.inputValue('#linkfeld');
    const einstellungen = (await h.zustand(tab)).einstellungen;
    assert.equal(link, umgebung.adresse + vorsatz + encodeURIComponent(einstellungen), `${locale} ${fragment}`);
    // Opened by the same browser, the link shows the same screen (but for
    // the blinking cursor).
    const neu = await kontext.newPage();
    await neu.goto(link);
    await h.aufWartepunkt(neu, 0);
    h.textGleich(await h.leinwand(neu, umgebung.palette), await h.leinwand(tab, umgebung.palette));
    await neu.close();
  }
});

// What the page says goes to students: in their language, the cause in words.
test('the page\'s messages follow its language', async (t) => {
  const faelle = [
    ['en-US', '#keys=%ZZ', /^The link is faulty: it is garbled, perhaps cut short when copied\. Zyklor starts/],
    ['en-US', '#lang=en&keys=%C3%A4', /umlauts/],
    ['en-US', '#lang=fr&keys=l', /names a language other than de or en/],
    ['de-DE', '#lang=fr&keys=l', /^Der Link ist fehlerhaft: er nennt eine andere Sprache als de oder en\./],
    ['de-DE', '#lang=en&keys=%5C[60001]l', /^The link is faulty: it holds the keys for longer than a minute/],
  ];
  for (const [locale, fragment, meldung] of faelle) {
    const { tab } = await oeffnen(t, locale, fragment);
    assert.match(await tab.textContent('#linkfehler'), meldung, `${locale} ${fragment}`);
  }
  const kontext = await umgebung.browser.newContext(browser('en-US'));
  t.after(() => kontext.close());
  const tab = await kontext.newPage();
  await tab.route('**/zyklor.wasm', (route) => route.abort('connectionreset'));
  await tab.goto(umgebung.adresse);
  await tab.waitForSelector('#fehler', { state: 'visible', timeout: h.warte_ms });
  assert.equal(await tab.textContent('#fehler'), 'Zyklor could not be loaded: the connection to the server ' +
               'broke off, or the file zyklor.wasm is missing there. Please reload the page; if that does ' +
               'not help, try again later.');
});
