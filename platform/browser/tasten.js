// The PC keyboard as the browser reports it: what getch reads for a keydown.
// Pure functions over the event's key, code and modifiers, the same codes as
// the window's: a character, or 0 and the BIOS scan code.
//
// An entry of the key queue is a getch code (0..255) or, from zyklorZeichen
// on, a typed character as its code point plus zyklorZeichen: the program
// turns that into its code page and drops what the page lacks.
var zyklorZeichen = 256;

// Second code of a key without a character, alone and with Shift, Ctrl, Alt.
var zyklorSondertasten = {
  F1: [59, 84, 94, 104], F2: [60, 85, 95, 105], F3: [61, 86, 96, 106],
  F4: [62, 87, 97, 107], F5: [63, 88, 98, 108], F6: [64, 89, 99, 109],
  F7: [65, 90, 100, 110], F8: [66, 91, 101, 111], F9: [67, 92, 102, 112],
  F10: [68, 93, 103, 113], F11: [133, 135, 137, 139], F12: [134, 136, 138, 140],
  Home: [71, 71, 119, 151], ArrowUp: [72, 72, 141, 152], PageUp: [73, 73, 132, 153],
  ArrowLeft: [75, 75, 115, 155], ArrowRight: [77, 77, 116, 157], End: [79, 79, 117, 159],
  ArrowDown: [80, 80, 145, 154], PageDown: [81, 81, 118, 161], Insert: [82, 82, 146, 162],
  Delete: [83, 83, 147, 163],
};

// PC scan codes of the letters a to z.
var zyklorBuchstabenScan = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                            49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];

// The letter (0 for a) a key stands for: by the layout's character, so that
// Ctrl+Z is the key labelled Z; by its position where the layout has no
// Latin letter there. -1 for no letter.
function zyklorBuchstabe(t) {
  if (/^[a-zA-Z]$/.test(t.key)) return t.key.toLowerCase().charCodeAt(0) - 97;
  var m = /^Key([A-Z])$/.exec(t.code);
  return m ? m[1].charCodeAt(0) - 65 : -1;
}

function zyklorSteuertaste(t) {
  switch (t.key) {
    case 'Enter': return [t.ctrlKey ? 10 : 13];
    case 'Backspace':
      if (t.altKey) return [0, 14];
      return [t.ctrlKey ? 127 : 8];
    case 'Tab': return t.shiftKey ? [0, 15] : [9];
    case 'Escape': return [27];
    default: return null;
  }
}

function zyklorSondertaste(t) {
  var s = zyklorSondertasten[t.key];
  if (!s) return null;
  if (t.altKey) return [0, s[3]];
  if (t.ctrlKey) return [0, s[2]];
  if (t.shiftKey) return [0, s[1]];
  return [0, s[0]];
}

// Alt with a letter, a digit, "-" or "=" of the main block.
function zyklorAltTaste(t) {
  var b = zyklorBuchstabe(t);
  if (b >= 0) return [0, zyklorBuchstabenScan[b]];
  var m = /^Digit([0-9])$/.exec(t.code);
  if (m) return [0, 120 + (m[1] === '0' ? 9 : m[1].charCodeAt(0) - 49)];
  if (t.code === 'Minus') return [0, 130];
  if (t.code === 'Equal') return [0, 131];
  return [];
}

function zyklorStrgTaste(t) {
  var b = zyklorBuchstabe(t);
  if (b >= 0) return [b + 1];
  if (t.key === '[') return [27];
  if (t.key === '\\') return [28];
  if (t.key === ']') return [29];
  return [];
}

// The queue entries for one keydown; empty when the key means nothing to the
// program (a lone modifier, a dead key, a combination without a code).
// t: {key, code, ctrlKey, altKey, shiftKey, altGraph}. AltGr (which some
// systems report as Ctrl+Alt) types characters.
function zyklorTastenCodes(t) {
  var n = {
    key: t.key || '', code: t.code || '', shiftKey: !!t.shiftKey,
    ctrlKey: !!t.ctrlKey && !t.altGraph, altKey: !!t.altKey && !t.altGraph,
  };
  var codes = zyklorSteuertaste(n) || zyklorSondertaste(n);
  if (codes) return codes;
  if (n.altKey) return zyklorAltTaste(n);
  if (n.ctrlKey) return zyklorStrgTaste(n);
  // The keypad's decimal key is the program's decimal point, whatever the
  // layout prints on it (a German keypad gives ","; the number entry reads
  // only "." and would stop at the comma: 3,83 would be 3).
  if (n.code === 'NumpadDecimal' && n.key === ',') n.key = '.';
  var zeichen = Array.from(n.key);
  if (zeichen.length !== 1) return [];
  var punkt = zeichen[0].codePointAt(0);
  return punkt >= 32 && punkt !== 127 ? [zyklorZeichen + punkt] : [];
}

// Keys the browser keeps: reload, full screen, developer tools, find,
// print, save, tabs and windows, the address bar, focus moves, history.
var zyklorBrowserBuchstaben = 'rlfpstwn';
var zyklorBrowserSondertasten = ['F5', 'F11', 'F12', 'Tab'];
var zyklorPfeile = ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown'];

// True for a keydown that the page leaves to the browser. t as for
// zyklorTastenCodes, with metaKey (Cmd) beside.
function zyklorBrowserTaste(t) {
  var key = t.key || '';
  var altGr = !!t.altGraph;
  if (zyklorBrowserSondertasten.indexOf(key) >= 0) return true;
  if (t.metaKey) return true;
  if (t.altKey && !t.ctrlKey && !altGr && zyklorPfeile.indexOf(key) >= 0) return true;
  if (!t.ctrlKey || t.altKey || altGr) return false;
  var b = zyklorBuchstabe({ key: key, code: t.code || '' });
  return b >= 0 && zyklorBrowserBuchstaben.indexOf(String.fromCharCode(97 + b)) >= 0;
}

if (typeof module === 'object' && module.exports) {
  module.exports = {
    zyklorTastenCodes: zyklorTastenCodes, zyklorZeichen: zyklorZeichen,
    zyklorBrowserTaste: zyklorBrowserTaste,
  };
}
