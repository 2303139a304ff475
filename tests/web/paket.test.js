// The package for teachers, zyklor-seite-VERSION.zip beside the page: an IMS
// content package whose manifest lists every file, and the page unpacked
// from it working from a nested folder of another server, framed in a page
// of a second origin, under a learning platform's strict CSP.
// (Environment: see hilfen.js.)
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const h = require('./hilfen');

const csp = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self' 'unsafe-inline'";
const ordner = path.join('kurs', 'a', 'b');
const arten = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.svg': 'image/svg+xml', '.txt': 'text/plain', '.xml': 'application/xml',
                '.webmanifest': 'application/manifest+json' };

function zipFinden() {
  const namen = fs.readdirSync(path.dirname(h.seite)).filter((n) => /^zyklor-seite-\d[\w.]*\.zip$/.test(n));
  assert.equal(namen.length, 1, `one package beside the page: ${namen.join(', ')}`);
  return path.join(path.dirname(h.seite), namen[0]);
}

// A plain static server of wurzel, every answer with the CSP; the host's
// page is the one file it serves otherwise.
function dienen(wurzel, rahmen) {
  return new Promise((fertig) => {
    const server = http.createServer((anfrage, antwort) => {
      const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
      if (rahmen) {
        antwort.writeHead(200, { 'Content-Type': 'text/html' });
        antwort.end(rahmen);
        return;
      }
      let datei = path.join(wurzel, pfad);
      if (pfad.endsWith('/')) datei = path.join(datei, 'index.html');
      if (!datei.startsWith(wurzel) || !fs.existsSync(datei) || fs.statSync(datei).isDirectory()) {
        antwort.writeHead(404);
        antwort.end();
        return;
      }
      antwort.writeHead(200, { 'Content-Type': arten[path.extname(datei)] || 'application/octet-stream',
                               'Content-Security-Policy': csp });
      antwort.end(fs.readFileSync(datei));
    });
    server.listen(0, '127.0.0.1', () => fertig(server));
  });
}

test('the zip is an IMS content package of the page, served from any folder under a strict CSP', async (t) => {
  const zip = zipFinden();
  const wurzel = fs.mkdtempSync(path.join(os.tmpdir(), 'zyklor-paket-'));
  t.after(() => fs.rmSync(wurzel, { recursive: true, force: true }));
  const ziel = path.join(wurzel, ordner);
  fs.mkdirSync(ziel, { recursive: true });
  execFileSync('python3', ['-m', 'zipfile', '-e', zip, ziel]);
  const imZip = execFileSync('python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))', zip],
                             { encoding: 'utf8' }).trim().split('\n').sort();
  // The published folder, file for file, and the manifest.
  assert.deepEqual(imZip, [...fs.readdirSync(h.seite), 'imsmanifest.xml'].sort());

  const seiten = await dienen(wurzel);
  t.after(() => seiten.close());
  const adresse = `http://127.0.0.1:${seiten.address().port}/${ordner.split(path.sep).join('/')}/`;
  // The host on another port: another origin, as a learning platform's page.
  const host = await dienen(null, `<!DOCTYPE html><title>Kurs</title><iframe src="${adresse}" ` +
                                  'width="880" height="620" allow="fullscreen; autoplay"></iframe>');
  t.after(() => host.close());
  const umgebung = await h.browserStarten();
  t.after(() => umgebung.schliessen());
  const { browser } = umgebung;
  const kontext = await browser.newContext({ ...h.deutsch });
  const tab = await kontext.newPage();
  const verstoesse = [];
  tab.on('console', (meldung) => { if (/Content Security Policy/i.test(meldung.text())) verstoesse.push(meldung.text()); });
  await tab.goto(`http://127.0.0.1:${host.address().port}/`);
  const rahmen = await (await tab.waitForSelector('iframe')).contentFrame();

  // The manifest parses, names the SCORM 1.2 schemas, and lists exactly the
  // files of the package, each of which is there.
  const manifest = await rahmen.evaluate(async () => {
    const text = await (await fetch('imsmanifest.xml')).text();
    const xml = new DOMParser().parseFromString(text, 'application/xml');
    if (xml.querySelector('parsererror')) return { fehler: xml.querySelector('parsererror').textContent };
    const wurzel = xml.documentElement;
    return {
      ns: wurzel.namespaceURI, orte: wurzel.getAttribute('xsi:schemaLocation'),
      schema: xml.querySelector('metadata > schema').textContent,
      version: xml.querySelector('metadata > schemaversion').textContent,
      organisationen: xml.querySelectorAll('organizations > organization').length,
      eintraege: xml.querySelectorAll('organization > item').length,
      ressourcen: [...xml.querySelectorAll('resources > resource')].map((r) => r.getAttribute('href')),
      verweis: xml.querySelector('item').getAttribute('identifierref') ===
               xml.querySelector('resource').getAttribute('identifier'),
      dateien: [...xml.querySelectorAll('resource > file')].map((f) => f.getAttribute('href')),
    };
  });
  assert.equal(manifest.fehler, undefined);
  assert.equal(manifest.ns, 'http://www.imsproject.org/xsd/imscp_rootv1p1p2');
  for (const xsd of ['imscp_rootv1p1p2.xsd', 'adlcp_rootv1p2.xsd', 'imsmd_rootv1p2p1.xsd'])
    assert.ok(manifest.orte.includes(xsd), xsd);
  assert.deepEqual([manifest.schema, manifest.version], ['ADL SCORM', '1.2']);
  assert.deepEqual([manifest.organisationen, manifest.eintraege, manifest.ressourcen, manifest.verweis],
                   [1, 1, ['index.html'], true]);
  assert.deepEqual([...manifest.dateien].sort(), imZip.filter((n) => n !== 'imsmanifest.xml'));
  for (const datei of manifest.dateien) assert.ok(fs.existsSync(path.join(ziel, datei)), datei);

  // The menu, as the native program draws it.
  await rahmen.waitForFunction(() => window.zyklor && window.zyklor.wartepunkte > 0, null, { timeout: h.warte_ms });
  const bild = await rahmen.evaluate(() => ({ breite: zyklorSeite.quelle.width, hoehe: zyklorSeite.quelle.height,
                                              indizes: Array.from(zyklorSeite.indizes) }));
  h.textGleich(bild, h.nativ(''));
  // The workers of the f^k graph start, by the script's name where the CSP
  // refuses one from a blob, which is all it refuses.
  await rahmen.waitForFunction(() => zyklorRechner.bereit.length > 0, null, { timeout: h.warte_ms });
  assert.deepEqual(verstoesse.filter((v) => !/worker from 'blob:/.test(v)), []);
});
