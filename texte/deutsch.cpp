// The program's own texts, byte for byte.
#include "grund/cp437.h"
#include "texte/texte.h"

// Fills the German record of the program's texts, which Texte() returns unless English is chosen.
// The strings are finished screen lines: label, padding, line end and printf conversions are all
// in them, and a caller supplies only the values. The menu's and the diagram's texts are CP437,
// one byte a glyph, while the window's texts at the end are UTF-8. EINZUG is 24 spaces, as wide as
// "verwendete Abbildung:" or "Parameter / Optionen:" with the three spaces behind it, so the key
// letters of all the menu's rows stand in one column.
#define EINZUG "                        "
// The label is padded to 24 characters, 11 for "Neuer Wert:" and 13 spaces, so the name of the
// value asked for starts in the column of the menu's keys. It has to stay a plain string literal:
// the prompts join it to their own text by writing the two side by side.
#define NEUER_WERT "\n\nNeuer Wert:             "

// The extern declaration in texte.h makes this constant visible to texte.cpp; a const at namespace
// scope is otherwise local to its file. The initializers have to follow the record's order, so a
// new field goes in at the same place as in its list. Where a row ends in %-.*f, an int for the
// precision comes before the double: 3 and 0.5 print "0.500". Literals are broken after \x9C and
// \xB1 because a hex escape takes in every hex digit behind it, here the b of "bernahme" and the 1
// of "1e15". CP437 texts write "fuer", as ü is not among their permitted glyphs.
const Textsatz texte_deutsch = {
    .kopf = "Zyklor: Iteration eindimensionaler reeller diskreter Abbildungen:\n",
    .zeile_map = "verwendete Abbildung:   m  -  Map            :  %s\n",
    .zeile_darst = "Parameter / Optionen:   d  -  Darstellung von:  %s\n",
    .parameter_1 = EINZUG "a  -  Parameter 1    =  %-.*f\n",
    .parameter_2 = EINZUG "b  -  Parameter 2    =  %-.*f\n",
    .parameter_my = EINZUG "a  -  Parameter " CP437_MY "    =  %-.*f\n",
    .start_1 = EINZUG "s  -  Startwert 1    =  %-.*f\n",
    .start_2 = EINZUG "S  -  Startwert 2    =  %-.*f\n",
    .start = EINZUG "s  -  Startwert      =  %-.*f\n",
    .k_te = EINZUG "k  -  k-te Iterierte :  %ld\n",
    .iter_fk = EINZUG "i  -  # Iter. v. f^k =  %ld\n",
    .iterationen = EINZUG "i  -  # Iterationen  =  %ld\n",
    .ton = EINZUG "t  -  Tonausgabe     :  ",
    .ja = "ja\n",
    .nein = "nein\n",
    .los = EINZUG "l  -  Los geht's!\n",
    .ende = EINZUG "E  -  Ende\n",
    .eingabe = "Eingabe:     " CP437_STRICH CP437_STRICH CP437_STRICH ">       ",

    .frage_a = NEUER_WERT "a = ",
    .frage_my = NEUER_WERT CP437_MY " = ",
    .frage_b = NEUER_WERT "b = ",
    .frage_start = NEUER_WERT "Startwert = ",
    .frage_start_1 = NEUER_WERT "Startwert 1 = ",
    .frage_start_2 = NEUER_WERT "Startwert 2 = ",
    .frage_xmin = NEUER_WERT "x_min = ",
    .frage_xmax = NEUER_WERT "x_max = ",
    .frage_ymin = NEUER_WERT "y_min = ",
    .frage_ymax = NEUER_WERT "y_max = ",
    .frage_iter = NEUER_WERT "# Iterationen = ",
    .frage_k = NEUER_WERT "k = ",

    .map_kopf = "\n\nAuswahl der verwendeten Abbildung:\n",
    .darst_kopf = "\n\nDarstellungsmodi:       %s\n",
    .maps =
        {
            {.auswahl = "1  -  Lorenz-Abbildung (nach Quarnheim/Dallow)",
             .name = "Lorenz-Abbildung",
             .formel = "f(x) = " CP437_PLUSMINUS "(1-b*|x|^a) fuer x>/<0"},
            {.auswahl = "2  -  logistische Abbildung",
             .name = "logistische Abbildung",
             .formel = "f_a(x) = a*x*(1-x)"},
            {.auswahl = "3  -  Van der Pol-Abbildung (nach Quarnheim/Dallow)",
             .name = "Van der Pol-Abbildung",
             .formel = ""},
        },
    .darst =
        {
            {.auswahl = "1  -  f(x_n) als Funktion von x_n",
             .text1 = "f(x_n) als Funktion von x_n",
             .text2 = ""},
            {.auswahl = "2  -  f^k(x_n) als Funktion von x_n",
             .text1 = "f^k(x_n) als Funktion von x_n",
             .text2 = ""},
            {.auswahl = "3  -  x_n als Funktion von n (ein Orbit, Punkte)",
             .text1 = "x_n als Funktion von n",
             .text2 = "(ein Orbit, Punkte)"},
            {.auswahl = "4  -  x_n als Funktion von n (ein Orbit, Polygonzug)",
             .text1 = "x_n als Funktion von n",
             .text2 = "(ein Orbit, Polygonzug)"},
            {.auswahl = "5  -  x_n als Funktion von n (zwei Orbits, Punkte)",
             .text1 = "x_n als Funktion von n",
             .text2 = "(zwei Orbits, Punkte)"},
            {.auswahl = "6  -  x_n als Funktion von n (zwei Orbits, Polygonzuege)",
             .text1 = "x_n als Funktion von n",
             .text2 = "(zwei Orbits, Polygonzuege)"},
        },

    .fertig = "Fertig!",
    .gib_taste = "--- Gib Taste! ---",
    .grafikfehler = "\nGrafikfehler in 'kurv_plot_3()': ",
    .grafik_taste = "---  Gib Taste!  ---",
    // The library's own messages are German.
    .keine_grafikkarte = nullptr,
    .schrift_fehlt = nullptr,

    .abschied = "     --->     Thank you for using Zyklor",

    .fb_titel = "Feigenbaum-Diagramm: %s",
    .fb_legende = "x_0=%.10g  Vorlauf %ld  Punkte %ld  Raster %ld x %ld",
    .fb_helligkeit = "Farbstufe: wie oft die Werte einen Punkt treffen",
    .fb_lyapunov = "Lyapunov-Exponent (<0 Ordnung, >0 Chaos)",
    .fb_selten = "selten",
    .fb_oft = "oft",
    .fb_minimum = "Minimum %.4g, gekappt",
    .fb_kein = "%s: kein Parameter, kein Feigenbaum-Diagramm",
    .fb_periode = "Periode %d",
    .fb_chaotisch = "chaotisch",
    .fb_keine_periode = "keine Periode bis %d",
    .fb_divergiert = "divergiert",
    .fb_exponent = "Lyapunov %.4g",

    .fb_fenster = "Zyklor: Feigenbaum-Diagramm",
    .fb_rechnet = ", rechnet: %d %%",
    .fb_fertig = ", fertig",
    .fb_kein_parameter = "Zyklor: kein Parameter unter dem Zeiger",
    .fb_bei_eingabe =
        "Zyklor: \xC3\x9C"
        "bernahme erst, wenn die Eingabe fertig ist",
    .fb_ausser_bereich =
        "Zyklor: Parameter nicht endlich oder jenseits von \xC2\xB1"
        "1e15, keine \xC3\x9C"
        "bernahme",
    .fb_keine_kaskade = "  keine Verzweigungen",
};
