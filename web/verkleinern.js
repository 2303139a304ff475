// Minifies a file of the page for publishing with Debian's terser: a script
// whole; of index.html its inline script and its style sheet (comments and
// runs of blanks out). The sources keep their comments.
//
//   NODE_PATH=/usr/share/nodejs node web/verkleinern.js QUELLE ZIEL
'use strict';
const fs = require('fs');
const { minify } = require('terser');

async function skript(text) {
  const ergebnis = await minify(text, { compress: true, mangle: true });
  return ergebnis.code;
}

async function seite(text) {
  text = text.replace(/<style>([\s\S]*?)<\/style>/, (_, css) =>
    `<style>${css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').trim()}</style>`);
  const inline = /<script>([\s\S]*?)<\/script>/.exec(text);
  if (!inline) return text;
  const kurz = await skript(inline[1]);
  return text.slice(0, inline.index) + `<script>${kurz}</script>` + text.slice(inline.index + inline[0].length);
}

(async () => {
  const [quelle, ziel] = process.argv.slice(2);
  const text = fs.readFileSync(quelle, 'utf8');
  fs.writeFileSync(ziel, quelle.endsWith('.js') ? await skript(text) : await seite(text));
})().catch((fehler) => {
  console.error(`web/verkleinern.js: ${fehler.message}`);
  process.exit(1);
});
