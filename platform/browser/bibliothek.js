// The calls of the browser backend (browser_intern.h) into its page side
// (seite.js). The two waits suspend the program with Asyncify until the
// browser resumes it.
mergeInto(LibraryManager.library, {
  web_paletten: function (dunkel, hell) {
    zyklorPaletten(HEAPU8.slice(dunkel, dunkel + 48), HEAPU8.slice(hell, hell + 48));
  },

  web_bild_zeigen: function (zeiger, breite, hoehe) {
    zyklorZeigen(HEAPU8.subarray(zeiger, zeiger + breite * hoehe), breite, hoehe);
  },

  // The system asks for less motion: the cursor stands still.
  web_ruhig: function () {
    return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches;
  },

  web_taste_holen: function () {
    return zyklorTasteHolen();
  },

  web_taste_warten__deps: ['$Asyncify'],
  web_taste_warten: function (ms) {
    return Asyncify.handleAsync(function () {
      return zyklorAufTaste(ms);
    });
  },

  web_nachgeben__deps: ['$Asyncify'],
  web_nachgeben: function () {
    return Asyncify.handleSleep(function (weiter) {
      zyklorNachgeben(weiter);
    });
  },

  web_wartepunkt: function () {
    zyklorSeite.zustand.wartepunkte++;
    zyklorRechnerStarten();
  },

  web_ton_an: function (hz) {
    zyklorTonAn(hz);
  },

  web_ton_aus: function () {
    zyklorTonAus();
  },

  web_ende: function () {
    zyklorEnde();
  },

  web_fragment_holen: function (puffer, platz) {
    var fragment = zyklorFragment();
    if (lengthBytesUTF8(fragment) >= platz) return -1;
    return stringToUTF8(fragment, puffer, platz);
  },

  web_sprache_holen: function (puffer, platz) {
    return stringToUTF8(typeof zyklorSprache === 'string' ? zyklorSprache : 'de', puffer, platz);
  },

  web_fragment_fehler: function (grund) {
    zyklorFragmentFehler(UTF8ToString(grund));
  },

  web_text: function (text, grafik) {
    zyklorText(UTF8ToString(text), grafik);
  },

  web_einstellungen: function (tasten) {
    zyklorSeite.zustand.einstellungen = UTF8ToString(tasten);
  },

  web_komma_als_punkt: function () {
    zyklorKommaAlsPunkt();
  },

  web_rechner_zahl: function () {
    return zyklorRechner.bereit.length;
  },

  web_rechner_rechnen__deps: ['$Asyncify'],
  web_rechner_rechnen: function (map, a, b, schritte, werte, anzahl) {
    return Asyncify.handleSleep(function (weiter) {
      zyklorRechnen(map, a, b, schritte, werte, anzahl, weiter);
    });
  },

  web_taste_ablegen: function (code) {
    zyklorEinreihen([code]);
  },

  web_sicht_gewuenscht: function () {
    var w = zyklorSicht.wunsch;
    zyklorSicht.wunsch = false;
    return w;
  },

  web_sicht_ereignis: function (feld) {
    var e = zyklorSicht.ereignisse.shift();
    if (!e) return 0;
    for (var i = 0; i < 4; ++i) HEAP32[(feld >> 2) + i] = e[i + 1] | 0;
    return e[0];
  },

  web_sicht_dringend: function () {
    return zyklorSicht.ereignisse.some(function (e) { return e[0] !== zyklorSichtEreignisZeiger; });
  },

  web_sicht_melden: function (offen, anzeige, vorgabe) {
    zyklorSichtMelden(!!offen, UTF8ToString(anzeige), UTF8ToString(vorgabe));
  },

  // The diagram's code, a module of its own (feigenbaum.wasm), and the view's
  // pointer script (sicht_zeiger.js): fetched when the view is first opened,
  // which waits for them (1: there, 0: it could not
  // be had; a later opening tries again).
  $zyklorFeigenbaum: { modul: null, laden: null, skript: null },
  web_feigenbaum_laden__deps: ['$Asyncify', '$zyklorFeigenbaum'],
  web_feigenbaum_laden: function () {
    var f = zyklorFeigenbaum;
    // Through the wait each time, even when it is there: the program resumes as it suspended.
    return Asyncify.handleAsync(function () {
      // The view's pointer script with it, once (it adds its listeners as it runs).
      if (!f.skript) {
        f.skript = zyklorSichtSkript().catch(function (grund) {
          f.skript = null;
          throw grund;
        });
      }
      if (!f.laden) {
        // The graphics' fonts with it: the module draws its texts with the page's glyphs.
        var holen = function (name) {
          return fetch(name).then(function (antwort) {
            if (!antwort.ok) throw new Error(name + ': HTTP ' + antwort.status);
            return antwort.arrayBuffer();
          });
        };
        f.laden = f.skript.then(function () {
          return Promise.all([holen('feigenbaum.wasm'), holen('schriften.bin')]);
        }).then(function (teile) {
          var bytes = teile[0], glyphen = new Uint8Array(teile[1], 0, 2048);
          // Of the page it needs memory that grows and an exit that never comes; of the
          // program the map's values and the items' numbers as it reads them.
          return WebAssembly.instantiate(bytes, {
            env: { emscripten_notify_memory_growth: function () {} },
            wasi_snapshot_preview1: { proc_exit: function (status) { throw new Error('exit ' + status); } },
            zyklor: {
              fkt: function (map, a, b, x) { return _feigenbaum_fkt(map, a, b, x); },
              iteriert: function (map, a, b, k, x) { return _feigenbaum_iteriert(map, a, b, k, x); },
              bahn: function (map, a, b, x, n, ziel) {
                var von = _feigenbaum_bahn(map, a, b, x, n) >> 3;
                new Float64Array(f.modul.memory.buffer, ziel, n).set(HEAPF64.subarray(von, von + n));
              },
              auf: function (w0, w1, w2, w3) { return _feigenbaum_auf(w0, w1, w2, w3); },
              glyphe: function (code, zeile) { return glyphen[code * 8 + zeile]; },
              reell: function (text, laenge) {
                var p = _malloc(laenge + 1);
                HEAPU8.set(new Uint8Array(f.modul.memory.buffer, text, laenge), p);
                HEAPU8[p + laenge] = 0;
                var wert = _feigenbaum_reell(p, laenge);
                _free(p);
                return wert;
              },
            },
          });
        }).then(function (ergebnis) {
          var e = ergebnis.instance.exports;
          e._initialize();
          f.modul = e;
        });
      }
      return f.laden.then(function () {
        zyklorSichtLadefehler('');
        return 1;
      }, function (grund) {
        f.laden = null;
        zyklorSichtLadefehler(zyklorMeldung('sichtGeladen', 'Das Feigenbaum-Diagramm konnte nicht ' +
          'geladen werden: die Verbindung zum Server brach ab, oder die Datei feigenbaum.wasm fehlt dort.'), grund);
        return 0;
      });
    });
  },

  // The graphics' fonts, fetched with the first graphics: into memory the
  // program frees, its length at laenge; 0 when they could not be had.
  web_schriften_laden__deps: ['$Asyncify', 'malloc'],
  web_schriften_laden: function (laenge) {
    return Asyncify.handleAsync(function () {
      return fetch('schriften.bin').then(function (antwort) {
        if (!antwort.ok) throw new Error('schriften.bin: HTTP ' + antwort.status);
        return antwort.arrayBuffer();
      }).then(function (bytes) {
        var daten = new Uint8Array(bytes), ziel = _malloc(daten.length);
        if (!ziel) return 0;
        HEAPU8.set(daten, ziel);
        HEAPU32[laenge >> 2] = daten.length;
        return ziel;
      }, function (grund) {
        console.error('Zyklor: the graphics\' fonts could not be had: ' + grund);
        return 0;
      });
    });
  },

  // One piece of work for it (browser/browser.h): the pieces into its
  // memory, each at a multiple of 8, and its output back.
  web_feigenbaum__deps: ['$zyklorFeigenbaum'],
  web_feigenbaum: function (auftrag, stuecke, anzahl, aus, aus_laenge) {
    var e = zyklorFeigenbaum.modul;
    if (!e) return -1;
    var laengen = [], orte = [], platz = 0, i;
    for (i = 0; i < anzahl; ++i) {
      laengen.push(HEAPU32[(stuecke >> 2) + 2 * i + 1]);
      orte.push(platz);
      platz += (laengen[i] + 7) & ~7;
    }
    var ein = e.malloc(platz || 8), liste = e.malloc(4 * anzahl || 4), ziel = e.malloc(aus_laenge || 8);
    var m = new Uint8Array(e.memory.buffer);
    for (i = 0; i < anzahl; ++i) {
      var von = HEAPU32[(stuecke >> 2) + 2 * i];
      m.set(HEAPU8.subarray(von, von + laengen[i]), ein + orte[i]);
    }
    new Uint32Array(e.memory.buffer, liste, anzahl).set(laengen);
    var antwort = e.feigenbaum_auftrag(auftrag, ein, liste, anzahl, ziel, aus_laenge);
    HEAPU8.set(new Uint8Array(e.memory.buffer, ziel, aus_laenge), aus);
    e.free(ein);
    e.free(liste);
    e.free(ziel);
    return antwort;
  },

  web_sicht_groesse: function (breite, hoehe) {
    zyklorLeinwand();
    HEAP32[breite >> 2] = zyklorSeite.ziel.breite;
    HEAP32[hoehe >> 2] = zyklorSeite.ziel.hoehe;
  },
});
