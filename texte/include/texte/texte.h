#pragma once
#include <cstdint>

// The program's texts in each of its languages: German, the program's own,
// and English. One table per language (deutsch.cpp, englisch.cpp); every
// English text stands where its German one stands, on the same row and in
// the same field widths, so that the keys and the pictures stay the same.
// Format strings take what their German originals take.

constexpr int16_t sprache_deutsch = 0;
constexpr int16_t sprache_englisch = 1;

constexpr int16_t katalog_maps = 3;
constexpr int16_t katalog_darstellungen = 6;

// The bytes of a text. cp437: what the program's screens show, the
// console's and the graphics library's, one byte a glyph; beyond ASCII only
// the CP437_ characters. utf8: the window's title and notes, which the
// page's readout shows too.
constexpr int16_t kodierung_cp437 = 0;
constexpr int16_t kodierung_utf8 = 1;

// A line of a selection and the two texts it sets in the settings record;
// all of them cp437.
struct MapText {
    const char* auswahl;  // line of the map selection
    const char* name;     // map_name
    const char* formel;   // map_form
};
struct DarstText {
    const char* auswahl;  // line of the mode selection
    const char* text1;    // darst_text1
    const char* text2;    // darst_text2
};

// The texts of a Textsatz by name, X(field, encoding) with the encoding
// cp437 or utf8, in the order of the record. The record is declared from
// these lists, and what goes through every text (the tests) takes them from
// here: a new text goes into one of them.

// The menu screen, line by line; the values' formats as in the German.
#define TEXTSATZ_MENUE(X)                      \
    X(kopf, cp437)                             \
    X(zeile_map, cp437)   /* %s map_name */    \
    X(zeile_darst, cp437) /* %s darst_text1 */ \
    X(parameter_1, cp437) /* %-.*f to start */ \
    X(parameter_2, cp437)                      \
    X(parameter_my, cp437)                     \
    X(start_1, cp437)                          \
    X(start_2, cp437)                          \
    X(start, cp437)                            \
    X(k_te, cp437)        /* %ld */            \
    X(iter_fk, cp437)     /* %ld */            \
    X(iterationen, cp437) /* %ld */            \
    X(ton, cp437)                              \
    X(ja, cp437)                               \
    X(nein, cp437)                             \
    X(los, cp437)                              \
    X(ende, cp437)                             \
    X(eingabe, cp437) /* the prompt line of the menu and the selections */

// The prompts of the keys that ask for a value.
#define TEXTSATZ_FRAGEN(X)  \
    X(frage_a, cp437)       \
    X(frage_my, cp437)      \
    X(frage_b, cp437)       \
    X(frage_start, cp437)   \
    X(frage_start_1, cp437) \
    X(frage_start_2, cp437) \
    X(frage_xmin, cp437)    \
    X(frage_xmax, cp437)    \
    X(frage_ymin, cp437)    \
    X(frage_ymax, cp437)    \
    X(frage_iter, cp437)    \
    X(frage_k, cp437)

// The selections' head lines; their entries are the record's maps and darst.
#define TEXTSATZ_AUSWAHL(X) \
    X(map_kopf, cp437)      \
    X(darst_kopf, cp437) /* %s the first mode's entry */

// The runs and the plot service.
#define TEXTSATZ_LAEUFE(X)                                                           \
    X(fertig, cp437)                                                                 \
    X(gib_taste, cp437)    /* the message box's second line */                       \
    X(grafikfehler, cp437) /* the text screen's line before the library's message */ \
    X(grafik_taste, cp437) /* and after it */

// The graphics library's messages for no adapter and a missing font, in
// place of its own (German) ones; nullptr: the library's own. The only
// texts that may be nullptr.
#define TEXTSATZ_ERSATZ(X)      \
    X(keine_grafikkarte, cp437) \
    X(schrift_fehlt, cp437)

// The farewell the menu prints as it ends.
#define TEXTSATZ_ABSCHIED(X) X(abschied, cp437)

// The Feigenbaum diagram, on the graphics screen.
#define TEXTSATZ_FEIGENBAUM(X)                                                             \
    X(fb_titel, cp437)   /* %s the map's name, then " (a=...)" or " (b=...)" or nothing */ \
    X(fb_legende, cp437) /* %.10g x_0, %ld transient, points, width, height */                \
    X(fb_helligkeit, cp437)                                                                \
    X(fb_lyapunov, cp437)                                                                  \
    X(fb_selten, cp437) /* the ends of the shades' legend */                               \
    X(fb_oft, cp437)                                                                       \
    X(fb_minimum, cp437) /* %.4g the exponent's lowest value, below the strip's bottom */  \
    X(fb_kein, cp437) /* %s the map's name */                                         \
    X(fb_periode, cp437)       /* a marked parameter's readout: %d the period found */    \
    X(fb_chaotisch, cp437)     /* no period up to the most and an exponent above 0 */     \
    X(fb_keine_periode, cp437) /* %d the most looked for, the exponent not above 0 */     \
    X(fb_divergiert, cp437) /* the orbit leaves the doubles */                          \
    X(fb_exponent, cp437)      /* %.4g the exponent */

// The diagram's view in the window: its title, the progress (%d percent)
// and why a parameter cannot be taken over; that the map has no cascade
// to mark.
#define TEXTSATZ_FENSTER(X)    \
    X(fb_fenster, utf8)        \
    X(fb_rechnet, utf8)        \
    X(fb_fertig, utf8)         \
    X(fb_kein_parameter, utf8) \
    X(fb_bei_eingabe, utf8)    \
    X(fb_ausser_bereich, utf8) \
    X(fb_keine_kaskade, utf8)

// Every text of the record but the selections' entries.
#define TEXTSATZ_TEXTE(X)  \
    TEXTSATZ_MENUE(X)      \
    TEXTSATZ_FRAGEN(X)     \
    TEXTSATZ_AUSWAHL(X)    \
    TEXTSATZ_LAEUFE(X)     \
    TEXTSATZ_ERSATZ(X)     \
    TEXTSATZ_ABSCHIED(X)   \
    TEXTSATZ_FEIGENBAUM(X) \
    TEXTSATZ_FENSTER(X)

#define TEXTSATZ_FELD(feld, kodierung) const char* feld;
struct Textsatz {
    TEXTSATZ_MENUE(TEXTSATZ_FELD)
    TEXTSATZ_FRAGEN(TEXTSATZ_FELD)
    TEXTSATZ_AUSWAHL(TEXTSATZ_FELD)
    MapText maps[katalog_maps];
    DarstText darst[katalog_darstellungen];
    TEXTSATZ_LAEUFE(TEXTSATZ_FELD)
    TEXTSATZ_ERSATZ(TEXTSATZ_FELD)
    TEXTSATZ_ABSCHIED(TEXTSATZ_FELD)
    TEXTSATZ_FEIGENBAUM(TEXTSATZ_FELD)
    TEXTSATZ_FENSTER(TEXTSATZ_FELD)
};
#undef TEXTSATZ_FELD

// Filled by name, every field: one left out does not compile.
extern const Textsatz texte_deutsch;
extern const Textsatz texte_englisch;

// The language by its short name, "de" or "en"; false (and no change) for
// any other.
bool SpracheWaehlen(const char* kuerzel);
// sprache_deutsch until another is chosen.
int16_t Sprache();
// The texts of the chosen language.
const Textsatz& Texte();
