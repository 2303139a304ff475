// The page's keyboard: keydown events as the codes getch reads, the same as
// in the window.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('path');

const quellen = process.env.ZYKLOR_QUELLEN || path.join(__dirname, '..', '..');
const { zyklorTastenCodes, zyklorZeichen, zyklorBrowserTaste } =
  require(path.join(quellen, 'platform/browser/tasten.js'));

const zeichen = (text) => zyklorZeichen + text.codePointAt(0);

function taste(key, code, mods = '') {
  return {
    key, code,
    shiftKey: mods.includes('S'), ctrlKey: mods.includes('C'), altKey: mods.includes('A'),
    altGraph: mods.includes('G'),
  };
}

test('keys without a character come as 0 and their scan code', () => {
  const faelle = [
    ['ArrowUp', 72], ['ArrowLeft', 75], ['ArrowRight', 77], ['ArrowDown', 80],
    ['Home', 71], ['End', 79], ['PageUp', 73], ['PageDown', 81], ['Insert', 82], ['Delete', 83],
    ['F1', 59], ['F5', 63], ['F10', 68], ['F11', 133], ['F12', 134],
  ];
  for (const [key, scan] of faelle) assert.deepEqual(zyklorTastenCodes(taste(key, key)), [0, scan], key);
});

test('Shift, Ctrl and Alt give the extended codes of the PC BIOS', () => {
  assert.deepEqual(zyklorTastenCodes(taste('F1', 'F1', 'S')), [0, 84]);
  assert.deepEqual(zyklorTastenCodes(taste('F1', 'F1', 'C')), [0, 94]);
  assert.deepEqual(zyklorTastenCodes(taste('F1', 'F1', 'A')), [0, 104]);
  assert.deepEqual(zyklorTastenCodes(taste('ArrowLeft', 'ArrowLeft', 'C')), [0, 115]);
  assert.deepEqual(zyklorTastenCodes(taste('F12', 'F12', 'A')), [0, 140]);
  // The keypad without NumLock reports the cursor block's key names.
  assert.deepEqual(zyklorTastenCodes(taste('Home', 'Numpad7')), [0, 71]);
});

test('Enter, Backspace, Tab and Escape are control codes', () => {
  const faelle = [
    [taste('Enter', 'Enter'), [13]], [taste('Enter', 'NumpadEnter'), [13]],
    [taste('Enter', 'Enter', 'C'), [10]], [taste('Backspace', 'Backspace'), [8]],
    [taste('Backspace', 'Backspace', 'C'), [127]], [taste('Tab', 'Tab'), [9]],
    [taste('Tab', 'Tab', 'S'), [0, 15]], [taste('Escape', 'Escape'), [27]],
  ];
  for (const [t, codes] of faelle) assert.deepEqual(zyklorTastenCodes(t), codes, JSON.stringify(t));
});

test('Ctrl with a letter is 1 to 26, by the layout first, else by position', () => {
  assert.deepEqual(zyklorTastenCodes(taste('a', 'KeyA', 'C')), [1]);
  assert.deepEqual(zyklorTastenCodes(taste('Z', 'KeyZ', 'CS')), [26]);
  // German layout: the key labelled Z sits where US has Y.
  assert.deepEqual(zyklorTastenCodes(taste('z', 'KeyY', 'C')), [26]);
  // A layout without Latin letters: the position counts.
  assert.deepEqual(zyklorTastenCodes(taste('ф', 'KeyA', 'C')), [1]);
  assert.deepEqual(zyklorTastenCodes(taste('[', 'BracketLeft', 'C')), [27]);
  assert.deepEqual(zyklorTastenCodes(taste('1', 'Digit1', 'C')), []);
});

test('Alt with a letter or digit is 0 and its scan code', () => {
  assert.deepEqual(zyklorTastenCodes(taste('x', 'KeyX', 'A')), [0, 45]);
  assert.deepEqual(zyklorTastenCodes(taste('1', 'Digit1', 'A')), [0, 120]);
  assert.deepEqual(zyklorTastenCodes(taste('0', 'Digit0', 'A')), [0, 129]);
  assert.deepEqual(zyklorTastenCodes(taste('-', 'Minus', 'A')), [0, 130]);
});

test('typed characters pass as code points, AltGr included', () => {
  const faelle = [
    [taste('l', 'KeyL'), 'l'], [taste('E', 'KeyE', 'S'), 'E'], [taste(' ', 'Space'), ' '],
    [taste('.', 'Period'), '.'], [taste('ä', 'Quote'), 'ä'], [taste('µ', 'KeyM', 'G'), 'µ'],
    // Windows reports AltGr as Ctrl+Alt.
    [taste('@', 'KeyQ', 'CAG'), '@'], [taste('7', 'Numpad7'), '7'],
    // The keypad's decimal key is the point, also where the layout gives ","
    // (German); the main block's comma stays one.
    [taste(',', 'NumpadDecimal'), '.'], [taste('.', 'NumpadDecimal'), '.'], [taste(',', 'Comma'), ','],
  ];
  for (const [t, text] of faelle) assert.deepEqual(zyklorTastenCodes(t), [zeichen(text)], text);
});

test('what is no key for the program gives nothing', () => {
  const faelle = [
    taste('Shift', 'ShiftLeft', 'S'), taste('Control', 'ControlLeft', 'C'), taste('Dead', 'Equal'),
    taste('CapsLock', 'CapsLock'), taste('Unidentified', ''), taste('Process', 'KeyA'),
    taste('AudioVolumeUp', ''), taste('ü', 'BracketLeft', 'C'),
  ];
  for (const t of faelle) assert.deepEqual(zyklorTastenCodes(t), [], t.key);
});

test('the browser keeps reload, full screen, find, tabs and history for itself', () => {
  const browser = [
    taste('F5', 'F5'), taste('F5', 'F5', 'C'), taste('F11', 'F11'), taste('F12', 'F12'),
    taste('Tab', 'Tab'), taste('Tab', 'Tab', 'S'), taste('Tab', 'Tab', 'C'),
    taste('r', 'KeyR', 'C'), taste('R', 'KeyR', 'CS'), taste('l', 'KeyL', 'C'), taste('f', 'KeyF', 'C'),
    taste('p', 'KeyP', 'C'), taste('s', 'KeyS', 'C'), taste('t', 'KeyT', 'C'), taste('T', 'KeyT', 'CS'),
    taste('w', 'KeyW', 'C'), taste('n', 'KeyN', 'C'),
    // A layout without Latin letters: the position counts.
    taste('к', 'KeyR', 'C'),
    { ...taste('r', 'KeyR'), metaKey: true }, { ...taste('q', 'KeyQ'), metaKey: true },
    taste('ArrowLeft', 'ArrowLeft', 'A'), taste('ArrowRight', 'ArrowRight', 'A'),
    taste('ArrowUp', 'ArrowUp', 'A'), taste('ArrowDown', 'ArrowDown', 'A'),
  ];
  for (const t of browser) assert.equal(zyklorBrowserTaste(t), true, JSON.stringify(t));
  const programm = [
    taste('l', 'KeyL'), taste('r', 'KeyR'), taste('a', 'KeyA', 'C'), taste('z', 'KeyY', 'C'),
    taste('F1', 'F1'), taste('F10', 'F10'), taste('ArrowLeft', 'ArrowLeft'),
    taste('ArrowLeft', 'ArrowLeft', 'C'), taste('x', 'KeyX', 'A'), taste('Enter', 'Enter'),
    taste('Escape', 'Escape'), taste('Backspace', 'Backspace'),
    // AltGr (Ctrl+Alt on Windows) types characters, Polish ł among them.
    taste('ł', 'KeyL', 'CAG'), taste('@', 'KeyQ', 'CAG'), taste('r', 'KeyR', 'CA'),
  ];
  for (const t of programm) assert.equal(zyklorBrowserTaste(t), false, JSON.stringify(t));
});
