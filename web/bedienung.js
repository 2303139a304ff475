// The page around the program: the buttons, the key pad for touch screens,
// taps on the screen, full screen, links, the legend and the offline cache.
// The program's side (zyklor.js) may still be loading when a button is used.
// It comes first of the page's scripts: it chooses the page's language.
'use strict';

// The page's language: the link's ("#lang=en&keys=..."), else German in a
// browser that speaks German and English in any other. The program asks for
// it as it starts (bibliothek.js).
var browserSprache = /^de/i.test(navigator.language || '') ? 'de' : 'en';
var zyklorSprache = (/^#lang=(de|en)(&|$)/.exec(location.hash) || [0, browserSprache])[1];

// The page in English. The German texts are the markup's and the scripts'
// own, and stay so; seite holds what differs from the markup by selector
// ("@name" an attribute, a list filling the matches in turn), the rest the
// scripts' messages by the names they ask for (zyklorMeldung).
var englisch = {
  seite: {
    'html@lang': 'en',
    'link[rel=manifest]@href': 'manifest.en.webmanifest',
    '#bildschirm@aria-label': 'Zyklor\'s screen',
    '#textspiegel@aria-label': 'Text on the screen',
    '#tastenfeld@aria-label': 'Key pad',
    '[data-c="8"]@aria-label': 'Backspace',
    '[data-t="E"]@title': 'End of the program: tap twice',
    '[data-t=" "]': 'Space',
    '#status': 'Loading Zyklor &hellip;',
    '#fortschritt@aria-label': 'Loading Zyklor',
    '#hilfe': 'Use the keyboard as in the program (or the key pad). The tone is off at first; ' +
              '&ldquo;t&rdquo; in the menu switches it on.',
    '#ende *': ['The program has ended.', 'Start again', 'begins it anew, with the settings it had.'],
    '#neu *': ['A new version of Zyklor is loaded:', 'reload'],
    '#vollbild': 'Full screen',
    '#vollbildende': 'Leave full screen',
    '#ansage@aria-label': 'Text in the picture',
    '#link@title': 'Copy a link to the settings, in a run to the run so far',
    '#tastenknopf': 'Key pad',
    '#ueberknopf': 'About',
    '#speichern': 'Save picture',
    '#speichern@title': 'Save the picture as a PNG or SVG file',
    '#drucken': 'Print',
    '#drucken@title': 'Print the picture alone, in light colours',
    '#hell': 'Light',
    '#hell@title': 'Light colours as on paper (for saved pictures too)',
    '#sprache': 'Deutsch',
    '#sprache@lang': 'de',
    '#sprache@title': 'Zyklor in German, with the settings it has',
    '#rechnet': 'Zyklor is computing &hellip;',
    '#feigenbaum': 'Feigenbaum diagram',
    '#feigenbaum@title': 'The Feigenbaum diagram of the settings; the program stays where it is',
    '#sicht button': ['Zoom back', 'Whole diagram', 'Bifurcations', 'To the program'],
    '#sichtkaskade@title': 'Mark the cascade of period doublings at its superstable parameters, with the table (B)',
    '#sicht .hinweis': 'Drag (or spread two fingers): zoom in. Double click, tap or Enter: take ' +
                       'the parameter there into the program. Arrows left and right (with Shift: ' +
                       'big steps): the cursor for the parameter; + and &minus;: zoom in and out ' +
                       'around it.',
    '#offlinehinweis *': ['Framed in another site\'s page Zyklor may store nothing for offline ' +
                          'use; it works without a network once Zyklor was opened by itself:',
                          'Zyklor in a window of its own'],
    '#linkhinweis span': 'Link to these settings:',
    '#qr@aria-label': 'QR code of the link',
    '#qr@title': 'Large, for the whole room; again: small again',
    '#legende summary': 'Keys',
    '#legende h2': ['In the menu', 'In a run'],
    '#legende .wort': ['other', 'Space'],
    '#legende td+td': ['Let\'s go: the run begins', 'End of the program',
                       'next step (a tap on the picture too)',
                       'fast: steps without waiting; c again: step by step again',
                       'clear the picture, the run goes on', 'tone on or off',
                       'end of the run: &ldquo;Done!&rdquo;'],
    '#ueber span': [': iterating one-dimensional real maps, in the browser.',
                    'Licence: Expat (MIT), in LICENSE in the source code.',
                    'The fonts come from Debian\'s packages. The screen fonts (8 &times; 8 and ' +
                    '8 &times; 16) from', 'The title font (Roman triplex and the &micro; from ' +
                    'greekc) from', 'The QR code of a link is drawn by', '(from npm, licence: MIT).',
                    'The same, with the licences\' texts, is in'],
    '#ueber button': 'Close',
  },
  datei: 'Zyklor has to come from a web server (http(s)): opened as a file, it is not loaded by ' +
         'the browser. Put the folder on a web server, or start \u201cweb/dienen\u201d from ' +
         'Zyklor\'s source code and open http://127.0.0.1:8080/.',
  wasm: 'This browser cannot run Zyklor (it lacks WebAssembly). A current browser can.',
  neuLaden: ' Please reload the page; if that does not help, try again later.',
  geladen: 'Zyklor could not be loaded: the connection to the server broke off, or the file @ ' +
           'is missing there.',
  abbruch: 'Zyklor stopped with a fault.',
  sichtGeladen: 'The Feigenbaum diagram could not be loaded: the connection to the server broke off, ' +
                'or the file feigenbaum.wasm is missing there.',
  eingebettet: 'Full screen is not allowed here: the page Zyklor is framed in has to allow it ' +
               '(allow="fullscreen" in the <iframe>).',
  kopiert: 'Link copied: ',
  komma: 'decimal point instead of comma',
  linkFehler: 'The link is faulty: @. Zyklor starts with the default settings.',
  // As zyklorLinkGruende (seite.js), and the last for any other reason.
  gruende: ['it holds no keys (\u201ckeys=\u201d must follow the #)',
            'it holds characters such as umlauts that a link cannot carry so',
            'it holds more keys than a link may', 'it is longer than a link may be',
            'it holds the keys for longer than a minute',
            'it is garbled, perhaps cut short when copied',
            'it names a language other than de or en',
            'it describes no Feigenbaum diagram that Zyklor can draw', 'it is garbled'],
};

// A message of the scripts in the page's language; deutsch is its German.
function zyklorMeldung(name, deutsch) {
  return zyklorSprache === 'en' ? englisch[name] : deutsch;
}

function seiteUebersetzen() {
  if (zyklorSprache !== 'en') return;
  // The German quotation marks of the markup (around the licences' English
  // words) the English way, before the English texts come in.
  var gang = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT), knoten;
  while ((knoten = gang.nextNode()))
    knoten.data = knoten.data.replace(/[\u201e\u201c]/g, function (z) { return z === '\u201e' ? '\u201c' : '\u201d'; });
  Object.keys(englisch.seite).forEach(function (schluessel) {
    var teile = schluessel.split('@'), wert = englisch.seite[schluessel];
    document.querySelectorAll(teile[0]).forEach(function (element, i) {
      var text = Array.isArray(wert) ? wert[i] : wert;
      if (teile[1]) element.setAttribute(teile[1], text);
      else element.innerHTML = text;
    });
  });
}

var bedienung = {
  leinwand: document.getElementById('bildschirm'),
  buehne: document.getElementById('buehne'),
};

function programmDa() {
  return typeof zyklorEinreihen === 'function';
}

// A key for the program as typed: its code, or a character (tasten.js).
function tasteSenden(code, zeichen) {
  // While the diagram is up the program stands still: no keys pile up for it.
  if (!programmDa() || window.zyklor.sicht) return;
  zyklorKlangWecken();
  zyklorEinreihen(zeichen !== undefined ? [zyklorZeichen + zeichen.codePointAt(0)] : [code]);
}

// A key of the pad types when it is let go over it, as a native button
// acts: a finger that moves on to scroll the page cancels it (the browser
// sends no click then), so a swipe that begins on a key types nothing. Enter
// or Space on a key focused with Tab types it too. No focus moves, no zoom.
function tastenfeldEinrichten() {
  var feld = document.getElementById('tastenfeld');
  feld.addEventListener('mousedown', function (ereignis) { ereignis.preventDefault(); });
  feld.addEventListener('click', function (ereignis) {
    var knopf = ereignis.target.closest('button');
    if (!knopf) return;
    if (knopf.dataset.t === 'E' && !endeBestaetigt(knopf)) return;
    if (knopf.dataset.t !== undefined) tasteSenden(0, knopf.dataset.t);
    else tasteSenden(Number(knopf.dataset.c));
    knopf.classList.add('gedrueckt');
    setTimeout(function () { knopf.classList.remove('gedrueckt'); }, 120);
  });
  feld.addEventListener('contextmenu', function (ereignis) { ereignis.preventDefault(); });
}

// "E" in the menu ends the program: on the pad, where a stray tap is easy,
// it types only when tapped again within a few seconds. In a run it is a
// step like any key and types at once.
var endeFrist_ms = 4000;
function endeBestaetigt(knopf) {
  if (window.zyklor && window.zyklor.grafik) return true;
  if (knopf.classList.contains('fragt')) {
    knopf.classList.remove('fragt');
    knopf.textContent = 'E';
    return true;
  }
  knopf.classList.add('fragt');
  knopf.textContent = 'E?';
  clearTimeout(knopf.frist);
  knopf.frist = setTimeout(function () {
    knopf.classList.remove('fragt');
    knopf.textContent = 'E';
  }, endeFrist_ms);
  return false;
}

// In a run a tap on the screen is the next step (Enter, a key without a command there).
function leinwandEinrichten() {
  bedienung.leinwand.addEventListener('pointerdown', function (ereignis) {
    bedienung.leinwand.focus();
    if (!programmDa() || !window.zyklor.grafik) return;
    ereignis.preventDefault();
    tasteSenden(13);
  });
}

// On touch a tap on a line of the text screen types the key the line offers
// ("m  -  Map", "2  -  logistische Abbildung"), as the key pad would: on
// release, and not after a move. A line with no key or more than one, a
// mouse, a pen and graphics type nothing.
function zeilenEinrichten() {
  var l = bedienung.leinwand, start;
  // A tap that began in graphics was a step there, even if it ends on the menu.
  l.addEventListener('pointerdown', function (e) {
    start = e.pointerType === 'touch' && e.isPrimary && programmDa() && !window.zyklor.grafik &&
            [e.clientX, e.clientY];
  });
  l.addEventListener('pointercancel', function () { start = 0; });
  l.addEventListener('pointerup', function (e) {
    var p = start, z = window.zyklor;
    start = 0;
    if (!p || z.grafik || Math.hypot(e.clientX - p[0], e.clientY - p[1]) > 10) return;
    var r = l.getBoundingClientRect(), feld = zyklorSeite.feld || [0, 1];
    var zeile = z.text.split('\n')[Math.floor(((p[1] - r.top) / r.height - feld[0]) / feld[1] * 25)];
    var tasten = (zeile || '').match(/(^|\s)\S  -  /g);
    if (!tasten || tasten.length > 1) return;
    var taste = tasten[0].trim()[0];
    if (taste !== 'E' || endeBestaetigt(document.querySelector('#tastenfeld [data-t="E"]'))) tasteSenden(0, taste);
  });
}

function ohneTastatur() {
  return window.matchMedia('(pointer: coarse)').matches &&
         !window.matchMedia('(any-pointer: fine)').matches;
}

function tastenfeldZeigen(an) {
  document.getElementById('tastenfeld').hidden = !an;
  document.getElementById('tastenknopf').setAttribute('aria-pressed', an ? 'true' : 'false');
  if (programmDa()) zyklorEinpassen();
}

function neuEinpassen() {
  if (programmDa()) zyklorEinpassen();
}

function vollbildHinweis(text) {
  var hinweis = document.getElementById('vollbildhinweis');
  hinweis.textContent = text;
  hinweis.hidden = !text;
}

// Full screen, or why not: a frame needs its host's allow="fullscreen";
// where the browser has no Fullscreen API for the page (an iPhone), or
// refuses it, the stage covers the window instead, with a button and Esc
// that lead back to the page's controls.
function vollbildUmschalten() {
  vollbildHinweis('');
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (document.body.classList.contains('vollfenster') || !bedienung.buehne.requestFullscreen ||
             !document.fullscreenEnabled && !zyklorEingebettet) {
    vollfenster(!document.body.classList.contains('vollfenster'));
  } else if (!document.fullscreenEnabled) {
    vollbildHinweis(zyklorMeldung('eingebettet', 'Vollbild ist hier nicht erlaubt: die Seite, in die Zyklor ' +
      'eingebettet ist, muss es dem Rahmen erlauben (allow="fullscreen" im <iframe>).'));
  } else {
    bedienung.buehne.requestFullscreen().catch(function () { vollfenster(true); });
  }
  bedienung.leinwand.focus();
}

function vollfenster(an) {
  document.body.classList.toggle('vollfenster', an);
  neuEinpassen();
  bedienung.leinwand.focus();
}

// Esc leaves the stage over the window, as it leaves the browser's full
// screen, and goes to the program only where neither is on: before the
// program's own listener, which would take it.
window.addEventListener('keydown', function (ereignis) {
  if (ereignis.key !== 'Escape' || !document.body.classList.contains('vollfenster')) return;
  ereignis.preventDefault();
  ereignis.stopImmediatePropagation();
  vollfenster(false);
}, true);

// A link's fragment: the language and the keys. German in a browser that
// speaks German goes unnamed, so that such links stay as they always were;
// any other language is named, so that a link or a restart keeps it.
function linkFragment(tasten, sprache) {
  var teile = [];
  if (sprache !== 'de' || browserSprache !== 'de') teile.push('lang=' + sprache);
  if (tasten) teile.push('keys=' + encodeURIComponent(tasten));
  return teile.length ? '#' + teile.join('&') : '';
}

// The link to the page with the menu's settings, as the program wrote them;
// in a run (and at its "Fertig!") with the keys since the menu, its "l"
// first, so that the link opens the run where it is (a fast run in fast mode).
function linkMachen() {
  var z = window.zyklor;
  var tasten = z ? z.einstellungen + (z.grafik ? zyklorLaufTasten() : '') : '';
  return location.href.split('#')[0] + sichtFragment(linkFragment(tasten, zyklorSprache));
}

// While the Feigenbaum diagram is up, the link opens it again at the same
// range (its last zoom, as --feigenbaum ITEMS), over the same program.
function sichtFragment(fragment) {
  var z = window.zyklor;
  if (!z || !z.sicht || typeof z.sichtvorgabe !== 'string') return fragment;
  return (fragment ? fragment + '&' : '#') + 'feigenbaum=' + z.sichtvorgabe;
}

// The link as a QR code under its field, for the phones of a class in front
// of a beamer. Its library comes only when a link is made; a link too long
// for a QR code (or a library that could not be loaded) shows none.
function qrZeigen(link) {
  var bild = document.getElementById('qr');
  bild.hidden = true;
  import('./qr.js').then(function (qr) {
    if (document.getElementById('linkfeld').value !== link) return;  // a newer link came first
    qr.generate(link).toCanvas(bild.querySelector('canvas'), { on: [0, 0, 0, 255], off: [255, 255, 255, 255], pad: 4 });
    bild.hidden = false;
  }).catch(function () {});
}

function linkKopieren() {
  var link = linkMachen();
  if (window.zyklor) window.zyklor.link = link;
  var feld = document.getElementById('linkfeld');
  feld.value = link;
  document.getElementById('linkhinweis').hidden = false;
  qrZeigen(link);
  // Copied, the keys go on to the program; else the field waits for Ctrl+C
  // (plain http is no secure context: no clipboard there).
  var vonHand = function () {
    feld.focus();
    feld.select();
  };
  if (!navigator.clipboard || !navigator.clipboard.writeText) {
    vonHand();
    return;
  }
  navigator.clipboard.writeText(link).then(function () {
    document.querySelector('#linkhinweis span').textContent = zyklorMeldung('kopiert', 'Link kopiert: ');
    bedienung.leinwand.focus();
  }, vonHand);
}

// After "E", and for the other language: the program again, with the
// settings it had in its menu (the link to them), without the reload button
// an installed app lacks.
function neuStarten(sprache) {
  var tasten = window.zyklor ? window.zyklor.einstellungen : '';
  history.replaceState(null, '', location.pathname + location.search + linkFragment(tasten, sprache));
  location.reload();
}

// "Bild speichern": the choice of PNG or SVG and the writers load with the
// first click (speichern.js).
function bildSpeichern() {
  if (!programmDa() || !zyklorSeite.quelle.width) return;
  var knopf = document.getElementById('speichern');
  import('./speichern.js').then(function (m) { m.waehlen(knopf); });
}

function hellUmschalten() {
  var knopf = document.getElementById('hell');
  var an = knopf.getAttribute('aria-pressed') !== 'true';
  knopf.setAttribute('aria-pressed', an ? 'true' : 'false');
  if (programmDa()) zyklorHell(an);
}

function knoepfeEinrichten() {
  document.getElementById('speichern').addEventListener('click', bildSpeichern);
  document.getElementById('drucken').addEventListener('click', function () { window.print(); });
  document.getElementById('hell').addEventListener('click', hellUmschalten);
  document.getElementById('neustart').addEventListener('click', function () { neuStarten(zyklorSprache); });
  document.getElementById('sprache').addEventListener('click', function () {
    neuStarten(zyklorSprache === 'en' ? 'de' : 'en');
  });
  document.getElementById('vollbild').addEventListener('click', vollbildUmschalten);
  document.getElementById('vollbildende').addEventListener('click', function () { vollfenster(false); });
  document.getElementById('link').addEventListener('click', linkKopieren);
  document.getElementById('qr').addEventListener('click', function () { this.classList.toggle('gross'); });
  // Esc makes the large code small again, and goes no further (not to the
  // program: seite.js listens on the window after this).
  window.addEventListener('keydown', function (ereignis) {
    var qr = document.getElementById('qr');
    if (ereignis.key !== 'Escape' || !qr.classList.contains('gross')) return;
    qr.classList.remove('gross');
    ereignis.preventDefault();
    ereignis.stopImmediatePropagation();
  }, true);
  document.getElementById('tastenknopf').addEventListener('click', function () {
    tastenfeldZeigen(document.getElementById('tastenfeld').hidden);
  });
  document.getElementById('ueberknopf').addEventListener('click', function () {
    document.getElementById('ueber').showModal();
  });
  document.getElementById('ueber').addEventListener('close', function () {
    bedienung.leinwand.focus();
  });
  // A button keeps no focus: the keys stay the program's.
  document.querySelectorAll('.knoepfe button').forEach(function (knopf) {
    knopf.addEventListener('mouseup', function () { bedienung.leinwand.focus(); });
  });
}

// A new version of the page is cached; it shows at the next load. Called
// once the program runs: the worker then finds the files the page loaded in
// the browser's cache and need not download them again.
function offlineEinrichten() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  var hatteEinen = !!navigator.serviceWorker.controller;
  // Framed in another site's page the browser may refuse the cache (its
  // storage belongs to the host then): the page works, but not offline.
  navigator.serviceWorker.register('sw.js').catch(function () {
    if (zyklorEingebettet) document.getElementById('offlinehinweis').hidden = false;
  });
  navigator.serviceWorker.addEventListener('controllerchange', function () {
    if (hatteEinen) document.getElementById('neu').hidden = false;
  });
}

seiteUebersetzen();
tastenfeldEinrichten();
// Before the picture's own listener: that one's step may bring the menu at once.
zeilenEinrichten();
leinwandEinrichten();
knoepfeEinrichten();
tastenfeldZeigen(ohneTastatur());
// Small screens: the legend folded away, one tap opens it.
if (window.innerWidth < 800 || window.innerHeight < 500) document.getElementById('legende').open = false;
document.addEventListener('fullscreenchange', neuEinpassen);
// A link to another prepared session in the address bar: start it.
window.addEventListener('hashchange', function () {
  if (/^#(lang|keys|feigenbaum)=/.test(location.hash)) location.reload();
});
