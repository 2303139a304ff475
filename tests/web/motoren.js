// The three engines that schools' browsers are built on, each driven from
// Debian's own browser: Chromium (puppeteer-core over the DevTools
// protocol), Firefox ESR (puppeteer-core over WebDriver BiDi) and WebKitGTK
// (WebKitWebDriver's MiniBrowser under an Xvfb of its own, a W3C WebDriver
// session spoken in plain HTTP). Each gives a tab with the same few verbs,
// named as in playwright so that hilfen.js's helpers work on all three:
// goto, reload, evaluate, waitForFunction, keyboard.press, click, ziehen
// (a mouse drag), rechteck, screenshot, pdf (the page printed on A4 across)
// and close.
//
// An engine whose driver does not start throws, with what it said: a test
// never passes without its engine.
//
// FIREFOX      the Firefox (default /usr/bin/firefox-esr)
// WEBKITDRIVER the WebDriver of WebKitGTK (default WebKitWebDriver on PATH)
// MINIBROWSER  WebKitGTK's browser (default Debian's)
'use strict';
const { execFile, spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const h = require('./hilfen');

const motoren = ['chromium', 'firefox', 'webkit'];
const firefox_datei = process.env.FIREFOX || '/usr/bin/firefox-esr';
const minibrowser_datei = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
const start_ms = 60000;

// --- a deadline for what the engines' processes do ---

// Resolves with what frage gives once it is truthy; asked again as soon as
// the last answer is in (a process's first answer, a port that opens).
async function bisDa(frage, was, ms = start_ms) {
  const ende = Date.now() + ms;
  let letzter;
  for (;;) {
    try {
      const antwort = await frage();
      if (antwort) return antwort;
    } catch (fehler) {
      letzter = fehler;
    }
    if (Date.now() > ende) throw new Error(`${was}: no answer within ${ms} ms${letzter ? ` (${letzter.message})` : ''}`);
    await new Promise((weiter) => setImmediate(weiter));
  }
}

// A process that must keep running: its end before it is stopped, or a
// failure to start, rejects ende with what it printed.
function starten(datei, argumente, optionen) {
  const kind = spawn(datei, argumente, { stdio: ['ignore', 'pipe', 'pipe', ...(optionen.mehr || [])], ...optionen });
  let ausgabe = '';
  kind.stdout.on('data', (d) => { ausgabe += d; });
  kind.stderr.on('data', (d) => { ausgabe += d; });
  kind.gestoppt = false;
  kind.ende = new Promise((_, fehlschlag) => {
    kind.on('error', (fehler) => fehlschlag(new Error(`${datei} did not start: ${fehler.message}`)));
    kind.on('exit', (code, signal) => {
      if (!kind.gestoppt) fehlschlag(new Error(`${datei} ended (${signal || code}): ${ausgabe.slice(-2000)}`));
    });
  });
  kind.ende.catch(() => {});
  kind.stoppen = () => new Promise((fertig) => {
    kind.gestoppt = true;
    if (kind.exitCode !== null || kind.signalCode !== null) return fertig();
    kind.once('exit', fertig);
    kind.kill();
  });
  return kind;
}

const frei = () => new Promise((fertig, fehlschlag) => {
  const s = net.createServer().listen(0, '127.0.0.1', () => {
    const { port } = s.address();
    s.close(() => fertig(port));
  }).on('error', fehlschlag);
});

// --- Chromium and Firefox: puppeteer-core ---

function puppeteerTab(seite, browser) {
  return {
    goto: (adresse) => seite.goto(adresse),
    reload: () => seite.reload(),
    evaluate: (fn, arg) => seite.evaluate(fn, arg),
    waitForFunction: (fn, arg, optionen = {}) =>
      seite.waitForFunction(fn, { timeout: optionen.timeout || h.warte_ms, polling: 'raf' }, arg),
    keyboard: { press: (taste) => seite.keyboard.press(taste) },
    click: (auswahl) => seite.click(auswahl),
    async ziehen(von, bis, schritte = 5) {
      await seite.mouse.move(von.x, von.y);
      await seite.mouse.down();
      await seite.mouse.move(bis.x, bis.y, { steps: schritte });
      await seite.mouse.up();
    },
    rechteck: (auswahl) => seite.$eval(auswahl, (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }),
    screenshot: (optionen) => seite.screenshot(optionen),
    // A4 across as the page's @page asks; the driver's own margins none.
    pdf: async () => Buffer.from(await seite.pdf({ preferCSSPageSize: true, format: 'A4', landscape: true,
                                                   printBackground: true })),
    close: () => seite.close(),
    browser,
  };
}

// Firefox opens its sound through a sound server and without one keeps every
// AudioContext suspended: a PulseAudio of its own with a sink that plays
// into nothing, in the profile's folder, gone with it.
async function tonStarten(ordner) {
  const lauf = path.join(ordner, 'pulse-lauf');
  fs.mkdirSync(lauf, { mode: 0o700 });
  const umgebung = { ...process.env, XDG_RUNTIME_DIR: lauf, HOME: ordner };
  const server = starten('pulseaudio', ['-n', '--daemonize=no', '--exit-idle-time=-1', '--disallow-exit',
                                         '--load=module-null-sink sink_name=stumm',
                                         '--load=module-native-protocol-unix', '--log-target=stderr'],
                         { env: umgebung });
  const sockel = path.join(lauf, 'pulse', 'native');
  await Promise.race([server.ende, bisDa(() => fs.existsSync(sockel), 'pulseaudio')]);
  return { server, umgebung: { XDG_RUNTIME_DIR: lauf, PULSE_SERVER: `unix:${sockel}` } };
}

async function puppeteerStarten(name, ordner) {
  const puppeteer = require('puppeteer-core');
  const ton = name === 'firefox' ? await tonStarten(ordner) : null;
  const optionen = name === 'chromium'
    ? { browser: 'chrome', executablePath: h.chromiumFinden(),
        args: [...h.chromiumArgumente, '--accept-lang=de-DE', ...(h.chromiumSandbox ? [] : ['--no-sandbox'])] }
    : { browser: 'firefox', executablePath: firefox_datei,
        extraPrefsFirefox: { 'intl.accept_languages': 'de-DE', 'browser.download.dir': ordner },
        env: { ...process.env, ...ton.umgebung } };
  let browser;
  try {
    browser = await puppeteer.launch({ headless: true, userDataDir: ordner, protocolTimeout: start_ms * 2,
                                       timeout: start_ms, ...optionen });
  } catch (fehler) {
    if (ton) await ton.server.stoppen();
    throw new Error(`${name} did not start (${optionen.executablePath}): ${fehler.message}`);
  }
  return {
    version: await browser.version(),
    async neuerTab(breite, hoehe) {
      const seite = await browser.newPage();
      await seite.setViewport({ width: breite, height: hoehe });
      seite.on('pageerror', (fehler) => console.error(`page error: ${fehler.message}`));
      return puppeteerTab(seite, browser);
    },
    async schliessen() {
      await browser.close();
      if (ton) await ton.server.stoppen();
    },
  };
}

// --- WebKitGTK: WebKitWebDriver, plain HTTP ---

// What WebDriver's key actions call the keys that have no character.
const webdriverTasten = {
  Enter: '\uE007', Escape: '\uE00C', Backspace: '\uE003', Tab: '\uE004', Space: ' ', Home: '\uE011',
  End: '\uE010', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

async function webkitStarten(ordner) {
  const treiber_datei = process.env.WEBKITDRIVER || 'WebKitWebDriver';
  if (!fs.existsSync(minibrowser_datei)) throw new Error(`MiniBrowser not found at ${minibrowser_datei}`);
  // An X server of its own: it names its free display on descriptor 3.
  const x = starten('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1200x24', '-nolisten', 'tcp'],
                    { mehr: ['pipe'] });
  let anzeige = '';
  x.stdio[3].on('data', (d) => { anzeige += d; });
  await Promise.race([x.ende, bisDa(() => anzeige.includes('\n'), 'Xvfb')]);
  const port = await frei();
  // Its own home: MiniBrowser keeps nothing between runs there.
  const umgebung = { ...process.env, DISPLAY: `:${anzeige.trim()}`, HOME: ordner, XDG_CONFIG_HOME: ordner,
                     XDG_CACHE_HOME: ordner, XDG_DATA_HOME: ordner };
  const treiber = starten(treiber_datei, [`--port=${port}`, '--host=127.0.0.1'], { env: umgebung });
  const basis = `http://127.0.0.1:${port}`;
  const anfrage = async (art, pfad, inhalt) => {
    const antwort = await fetch(basis + pfad, {
      method: art, headers: { 'Content-Type': 'application/json' },
      body: inhalt === undefined ? undefined : JSON.stringify(inhalt),
    });
    const { value } = await antwort.json();
    if (!antwort.ok || (value && value.error)) {
      const fehler = new Error(`WebDriver ${art} ${pfad}: ${value ? `${value.error}: ${value.message}` : antwort.status}`);
      fehler.art = value && value.error;
      throw fehler;
    }
    return value;
  };
  const stoppen = async () => {
    await treiber.stoppen();
    await x.stoppen();
  };
  try {
    await Promise.race([treiber.ende, bisDa(async () => (await anfrage('GET', '/status')).ready, 'WebKitWebDriver')]);
  } catch (fehler) {
    await stoppen();
    throw new Error(`WebKitWebDriver did not start: ${fehler.message}`);
  }
  // One session, one MiniBrowser (the driver allows no second): each tab a
  // window of it, made current before each of its commands.
  let sitzung;
  try {
    sitzung = await anfrage('POST', '/session', { capabilities: { alwaysMatch: {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: minibrowser_datei, args: ['--automation'] },
    } } });
  } catch (fehler) {
    await stoppen();
    throw new Error(`MiniBrowser did not start: ${fehler.message}`);
  }
  const id = sitzung.sessionId, sitzungsweise = (art, pfad, inhalt) => anfrage(art, `/session/${id}${pfad}`, inhalt);
  await sitzungsweise('POST', '/timeouts', { script: h.warte_ms + 10000, pageLoad: h.warte_ms });
  // The first window stays, blank: a new one is opened from it.
  const erstes = await sitzungsweise('GET', '/window');
  let jetzt = erstes;

  async function neuerTab(breite, hoehe) {
    if (jetzt !== erstes) await sitzungsweise('POST', '/window', { handle: erstes });
    jetzt = erstes;
    const { handle } = await sitzungsweise('POST', '/window/new', { type: 'window' });
    const s = async (art, pfad, inhalt) => {
      if (jetzt !== handle) {
        await sitzungsweise('POST', '/window', { handle });
        jetzt = handle;
      }
      return sitzungsweise(art, pfad, inhalt);
    };
    // The window's frame: the viewport asked for inside it.
    const innen = async () => s('POST', '/execute/sync', { script: 'return [innerWidth, innerHeight]', args: [] });
    await s('POST', '/window/rect', { width: breite, height: hoehe });
    const [b, ho] = await innen();
    await s('POST', '/window/rect', { width: 2 * breite - b, height: 2 * hoehe - ho });
    const ausfuehren = (fn, arg) => s('POST', '/execute/sync', {
      script: `return (${fn}).apply(null, arguments)`, args: arg === undefined ? [] : [arg],
    });
    const element = async (auswahl) =>
      Object.values(await s('POST', '/element', { using: 'css selector', value: auswahl }))[0];
    const zeiger = (schritte) => s('POST', '/actions', { actions: [{
      type: 'pointer', id: 'maus', parameters: { pointerType: 'mouse' }, actions: schritte,
    }] });
    return {
      goto: (adresse) => s('POST', '/url', { url: adresse }),
      reload: () => s('POST', '/refresh', {}),
      evaluate: ausfuehren,
      // Asked in the page again and again (a timer, not an animation frame:
      // WebKit stops those in a window it thinks hidden).
      async waitForFunction(fn, arg, optionen = {}) {
        const ms = optionen.timeout || h.warte_ms;
        const antwort = await s('POST', '/execute/async', {
          script: `const [arg, ms, fertig] = arguments, frage = (${fn}), ende = Date.now() + ms;
                   const nochmal = () => {
                     let ja;
                     try { ja = frage(arg); } catch (fehler) { return fertig({ fehler: String(fehler) }); }
                     if (ja) fertig({ ja: true });
                     else if (Date.now() > ende) fertig({ ja: false });
                     else setTimeout(nochmal, 5);
                   };
                   nochmal();`,
          args: [arg === undefined ? null : arg, ms],
        });
        if (antwort.fehler) throw new Error(`waitForFunction: ${antwort.fehler}`);
        if (!antwort.ja) throw new Error(`waitForFunction: not within ${ms} ms: ${fn}`);
      },
      keyboard: {
        press: (taste) => {
          const wert = webdriverTasten[taste] || taste;
          return s('POST', '/actions', { actions: [{ type: 'key', id: 'tastatur', actions: [
            { type: 'keyDown', value: wert }, { type: 'keyUp', value: wert }] }] });
        },
      },
      click: async (auswahl) => s('POST', `/element/${await element(auswahl)}/click`, {}),
      ziehen: (von, bis, schritte = 5) => {
        const zu = (p, dauer = 0) => ({ type: 'pointerMove', origin: 'viewport', duration: dauer,
                                        x: Math.round(p.x), y: Math.round(p.y) });
        const wege = [];
        for (let i = 1; i <= schritte; ++i)
          wege.push(zu({ x: von.x + (bis.x - von.x) * i / schritte, y: von.y + (bis.y - von.y) * i / schritte }));
        return zeiger([zu(von), { type: 'pointerDown', button: 0 }, ...wege, { type: 'pointerUp', button: 0 }]);
      },
      rechteck: async (auswahl) => s('GET', `/element/${await element(auswahl)}/rect`),
      screenshot: async (optionen) => {
        const png = Buffer.from(await s('GET', '/screenshot'), 'base64');
        if (optionen && optionen.path) fs.writeFileSync(optionen.path, png);
        return png;
      },
      // WebKitWebDriver has no print command (nor does window.print() under
      // automation print): WebKitGTK's own print operation prints the tab's
      // address anew (webkit_drucken), so what a link opens, not keys typed since.
      pdf: async () => {
        const ziel = path.join(ordner, 'druck.pdf');
        fs.rmSync(ziel, { force: true });
        const adresse = await s('GET', '/url');
        await new Promise((fertig, fehlschlag) => {
          execFile(path.join(__dirname, 'webkit_drucken'), [adresse, ziel], { env: umgebung, timeout: h.warte_ms * 2 },
                   (fehler, _, meldung) => (fehler ? fehlschlag(new Error(`webkit_drucken: ${meldung || fehler.message}`))
                                                  : fertig()));
        });
        return fs.readFileSync(ziel);
      },
      close: () => s('DELETE', '/window'),
    };
  }

  return {
    version: `MiniBrowser ${sitzung.capabilities.browserVersion}`, anzeige: umgebung.DISPLAY,
    neuerTab,
    async schliessen() {
      await sitzungsweise('DELETE', '').catch(() => {});
      await stoppen();
    },
  };
}

// The engine of that name started, in a profile of its own that goes with it.
async function motorStarten(name) {
  if (!motoren.includes(name)) throw new Error(`no engine "${name}" (${motoren.join(', ')})`);
  const ordner = fs.mkdtempSync(path.join(os.tmpdir(), `zyklor-${name}-`));
  let motor;
  try {
    motor = name === 'webkit' ? await webkitStarten(ordner) : await puppeteerStarten(name, ordner);
  } catch (fehler) {
    fs.rmSync(ordner, { recursive: true, force: true });
    throw fehler;
  }
  const schliessen = motor.schliessen;
  return Object.assign(motor, {
    name, ordner,
    async schliessen() {
      await schliessen();
      fs.rmSync(ordner, { recursive: true, force: true });
    },
  });
}

module.exports = { motoren, motorStarten, bisDa };
