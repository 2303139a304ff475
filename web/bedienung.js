// The page around the program: the buttons, the key pad for touch screens,
// taps on the screen, full screen, links, the legend and the offline cache.
// The program's side (zyklor.js) may still be loading when a button is used.
'use strict';

var bedienung = {
  leinwand: document.getElementById('bildschirm'),
  buehne: document.getElementById('buehne'),
};

function programmDa() {
  return typeof zyklorEinreihen === 'function';
}

// A key for the program as typed: its code, or a character (tasten.js).
function tasteSenden(code, zeichen) {
  if (!programmDa()) return;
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

// Full screen, or why not: a frame needs its host's allow="fullscreen"; where
// the browser has no Fullscreen API for the page (an iPhone) the stage
// covers the window instead.
function vollbildUmschalten() {
  vollbildHinweis('');
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (document.body.classList.contains('vollfenster') || !bedienung.buehne.requestFullscreen) {
    document.body.classList.toggle('vollfenster');
    neuEinpassen();
  } else if (!document.fullscreenEnabled) {
    vollbildHinweis(zyklorEingebettet
      ? 'Vollbild ist hier nicht erlaubt: die Seite, in die Zyklor eingebettet ist, muss es dem ' +
        'Rahmen erlauben (allow="fullscreen" im <iframe>).'
      : 'Der Browser erlaubt dieser Seite kein Vollbild.');
  } else {
    bedienung.buehne.requestFullscreen().catch(function () {
      vollbildHinweis('Der Browser hat das Vollbild abgelehnt.');
    });
  }
  bedienung.leinwand.focus();
}

// The link to the page with the menu's settings, as the program wrote them;
// in a run (and at its "Fertig!") with the keys since the menu, its "l"
// first, so that the link opens the run where it is (a fast run in fast mode).
function linkMachen() {
  var z = window.zyklor;
  var tasten = z ? z.einstellungen + (z.grafik && z.lauf ? z.lauf : '') : '';
  var ohne = location.href.split('#')[0];
  return tasten ? ohne + '#keys=' + encodeURIComponent(tasten) : ohne;
}

function linkKopieren() {
  var link = linkMachen();
  if (window.zyklor) window.zyklor.link = link;
  var feld = document.getElementById('linkfeld');
  feld.value = link;
  document.getElementById('linkhinweis').hidden = false;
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
    document.getElementById('linkhinweis').firstChild.textContent = 'Link kopiert: ';
    bedienung.leinwand.focus();
  }, vonHand);
}

// After "E": the program again, with the settings it had in its menu (the
// link to them), without the reload button an installed app lacks.
function neuStarten() {
  var tasten = window.zyklor ? window.zyklor.einstellungen : '';
  history.replaceState(null, '', location.pathname + location.search +
                       (tasten ? '#keys=' + encodeURIComponent(tasten) : ''));
  location.reload();
}

// The map in the menu's settings, for the name of a saved picture.
var kartenNamen = { 1: 'lorenz', 2: 'logistisch', 3: 'van-der-pol' };
function bildName() {
  var tasten = window.zyklor ? window.zyklor.einstellungen : '';
  var karte = /(?:^|\\r)m([123])\\r/.exec(tasten);
  return 'zyklor-' + kartenNamen[karte ? karte[1] : 1] + '.png';
}

// The program's picture at its own size (640 x 480, a text screen 640 x
// 400), in the colours on the screen, as a PNG file.
function bildSpeichern() {
  if (!programmDa() || !zyklorSeite.quelle.width) return;
  zyklorSeite.quelle.toBlob(function (png) {
    var verweis = document.createElement('a');
    verweis.href = URL.createObjectURL(png);
    verweis.download = bildName();
    document.body.appendChild(verweis);
    verweis.click();
    verweis.remove();
    setTimeout(function () { URL.revokeObjectURL(verweis.href); }, 60000);
  }, 'image/png');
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
  document.getElementById('neustart').addEventListener('click', neuStarten);
  document.getElementById('vollbild').addEventListener('click', vollbildUmschalten);
  document.getElementById('link').addEventListener('click', linkKopieren);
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

// A new version of the page is cached; it shows at the next load.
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

tastenfeldEinrichten();
leinwandEinrichten();
knoepfeEinrichten();
offlineEinrichten();
tastenfeldZeigen(ohneTastatur());
// Small screens: the legend folded away, one tap opens it.
if (window.innerWidth < 800 || window.innerHeight < 500) document.getElementById('legende').open = false;
document.addEventListener('fullscreenchange', neuEinpassen);
// A link to another prepared session in the address bar: start it.
window.addEventListener('hashchange', function () {
  if (/^#keys=/.test(location.hash)) location.reload();
});
