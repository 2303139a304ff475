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

// Each finger on a key types it once, at once; no focus moves, no zoom.
function tastenfeldEinrichten() {
  var feld = document.getElementById('tastenfeld');
  feld.addEventListener('pointerdown', function (ereignis) {
    var knopf = ereignis.target.closest('button');
    if (!knopf) return;
    ereignis.preventDefault();
    if (knopf.dataset.t !== undefined) tasteSenden(0, knopf.dataset.t);
    else tasteSenden(Number(knopf.dataset.c));
    knopf.classList.add('gedrueckt');
    setTimeout(function () { knopf.classList.remove('gedrueckt'); }, 120);
  });
  // Sound may start only on the end of a touch.
  feld.addEventListener('pointerup', function () { if (programmDa()) zyklorKlangWecken(); });
  feld.addEventListener('contextmenu', function (ereignis) { ereignis.preventDefault(); });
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

function vollbildUmschalten() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (bedienung.buehne.requestFullscreen) {
    bedienung.buehne.requestFullscreen().catch(function () {});
  }
  bedienung.leinwand.focus();
}

// The link to the page with the menu's settings, as the program wrote them.
function linkMachen() {
  var tasten = window.zyklor ? window.zyklor.einstellungen : '';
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

function knoepfeEinrichten() {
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
  navigator.serviceWorker.register('sw.js').catch(function () {});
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
