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

  web_sicht_groesse: function (breite, hoehe) {
    zyklorLeinwand();
    HEAP32[breite >> 2] = zyklorSeite.ziel.breite;
    HEAP32[hoehe >> 2] = zyklorSeite.ziel.hoehe;
  },
});
