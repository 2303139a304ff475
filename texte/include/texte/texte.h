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

// A line of a selection and the two texts it sets in the settings record.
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

struct Textsatz {
    // The menu screen, line by line; the values' formats as in the German.
    const char* kopf;
    const char* zeile_map;    // %s map_name
    const char* zeile_darst;  // %s darst_text1
    const char* parameter_1;  // %-.*f from here to start_1
    const char* parameter_2;
    const char* parameter_my;
    const char* start_1;
    const char* start_2;
    const char* start;
    const char* k_te;       // %ld
    const char* iter_fk;    // %ld
    const char* iterationen;  // %ld
    const char* ton;
    const char* ja;
    const char* nein;
    const char* los;
    const char* ende;
    const char* eingabe;  // the prompt line of the menu and the selections

    // The prompts of the keys that ask for a value.
    const char* frage_a;
    const char* frage_my;
    const char* frage_b;
    const char* frage_start;
    const char* frage_start_1;
    const char* frage_start_2;
    const char* frage_xmin;
    const char* frage_xmax;
    const char* frage_ymin;
    const char* frage_ymax;
    const char* frage_iter;
    const char* frage_k;

    // The selections: their head lines and entries.
    const char* map_kopf;
    const char* darst_kopf;  // %s the first mode's entry
    MapText maps[katalog_maps];
    DarstText darst[katalog_darstellungen];

    // The runs and the plot service.
    const char* fertig;
    const char* gib_taste;        // the message box's second line
    const char* grafikfehler;     // the text screen's line before the library's message
    const char* grafik_taste;     // and after it
    // The graphics library's messages for no adapter and a missing font, in
    // place of its own (German) ones; nullptr: the library's own.
    const char* keine_grafikkarte;
    const char* schrift_fehlt;

    const char* abschied;

    // The Feigenbaum diagram.
    const char* fb_titel;        // %s the map's name, then " (a=...)" or " (b=...)" or nothing
    const char* fb_legende;      // %.10g x_0, %ld run-in, points, width, height
    const char* fb_helligkeit;
    const char* fb_lyapunov;
    const char* fb_kein;         // %s the map's name
    // The diagram's view in the window: its title (UTF-8), the progress
    // (%d percent) and why a parameter cannot be taken over.
    const char* fb_fenster;
    const char* fb_rechnet;
    const char* fb_kein_parameter;
    const char* fb_nicht_im_menue;
};

extern const Textsatz texte_deutsch;
extern const Textsatz texte_englisch;

// The language by its short name, "de" or "en"; false (and no change) for
// any other.
bool SpracheWaehlen(const char* kuerzel);
// sprache_deutsch until another is chosen.
int16_t Sprache();
// The texts of the chosen language.
const Textsatz& Texte();
