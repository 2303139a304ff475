// The English texts. Each stands where its German one stands: the same rows,
// the same columns before every value and every key, the same width of the
// message box's prompt; the wording is shortened to fit, never a field moved.
#include "grund/cp437.h"
#include "texte/texte.h"

// Fills the English record, which Texte() returns once "en" is chosen. Callers print from either
// record with the same arguments, so a text here may change its wording but not the types or the
// order of its conversions; the tests compare both tables for that. A menu row has 24 characters
// up to its key and 24 more up to its value: "s  -  " is 6, "Start value" 11, the padding 4 and "=
// " 3. A longer label therefore takes its room from the padding, which is 6 behind the German
// "Startwert".
#define EINZUG "                        "
// "New value:" is one character shorter than the German label, so 14 spaces follow it instead of
// 13 and the question again starts after 24 characters. Whoever rewords the label has to change
// the padding by the same amount. The macro has the German one's name but is local to this file.
#define NEUER_WERT "\n\nNew value:              "

// The tests read every text here as a printf format, so a percent sign meant literally is written
// %%: ", computing: %d %%" with 40 prints ", computing: 40 %". In fb_legende one double and four
// longs follow each other as transient, points, width and height; the words may change, their
// places may not. The two messages that stand in for the library's are nullptr in German but must
// be set here. The sixth mode's entry has 56 characters like its German one, which with a
// 24-column indent makes 80. The ± is two UTF-8 bytes in the window's text, but CP437_PLUSMINUS on
// the screens.
const Textsatz texte_englisch = {
    .kopf = "Zyklor: iteration of one-dimensional real discrete maps:\n",
    .zeile_map = "Map in use:             m  -  Map            :  %s\n",
    .zeile_darst = "Parameters / options:   d  -  Display mode   :  %s\n",
    .parameter_1 = EINZUG "a  -  Parameter 1    =  %-.*f\n",
    .parameter_2 = EINZUG "b  -  Parameter 2    =  %-.*f\n",
    .parameter_my = EINZUG "a  -  Parameter " CP437_MY "    =  %-.*f\n",
    .start_1 = EINZUG "s  -  Start value 1  =  %-.*f\n",
    .start_2 = EINZUG "S  -  Start value 2  =  %-.*f\n",
    .start = EINZUG "s  -  Start value    =  %-.*f\n",
    .k_te = EINZUG "k  -  k-th iterate   :  %ld\n",
    .iter_fk = EINZUG "i  -  # iter. of f^k =  %ld\n",
    .iterationen = EINZUG "i  -  # iterations   =  %ld\n",
    .ton = EINZUG "t  -  Sound          :  ",
    .ja = "yes\n",
    .nein = "no\n",
    .los = EINZUG "l  -  Let's go!\n",
    .ende = EINZUG "E  -  End\n",
    .eingabe = "Input:       " CP437_STRICH CP437_STRICH CP437_STRICH ">       ",

    .frage_a = NEUER_WERT "a = ",
    .frage_my = NEUER_WERT CP437_MY " = ",
    .frage_b = NEUER_WERT "b = ",
    .frage_start = NEUER_WERT "Start value = ",
    .frage_start_1 = NEUER_WERT "Start value 1 = ",
    .frage_start_2 = NEUER_WERT "Start value 2 = ",
    .frage_xmin = NEUER_WERT "x_min = ",
    .frage_xmax = NEUER_WERT "x_max = ",
    .frage_ymin = NEUER_WERT "y_min = ",
    .frage_ymax = NEUER_WERT "y_max = ",
    .frage_iter = NEUER_WERT "# iterations = ",
    .frage_k = NEUER_WERT "k = ",

    .map_kopf = "\n\nChoice of the map in use:\n",
    .darst_kopf = "\n\nDisplay modes:          %s\n",
    .maps =
        {
            {.auswahl = "1  -  Lorenz map (after Quarnheim/Dallow)",
             .name = "Lorenz map",
             .formel = "f(x) = " CP437_PLUSMINUS "(1-b*|x|^a) for x>/<0"},
            {.auswahl = "2  -  logistic map",
             .name = "logistic map",
             .formel = "f_a(x) = a*x*(1-x)"},
            {.auswahl = "3  -  Van der Pol map (after Quarnheim/Dallow)",
             .name = "Van der Pol map",
             .formel = ""},
        },
    .darst =
        {
            {.auswahl = "1  -  f(x_n) as a function of x_n",
             .text1 = "f(x_n) as a function of x_n",
             .text2 = ""},
            {.auswahl = "2  -  f^k(x_n) as a function of x_n",
             .text1 = "f^k(x_n) as a function of x_n",
             .text2 = ""},
            {.auswahl = "3  -  x_n as a function of n (one orbit, points)",
             .text1 = "x_n as a function of n",
             .text2 = "(one orbit, points)"},
            {.auswahl = "4  -  x_n as a function of n (one orbit, polygon line)",
             .text1 = "x_n as a function of n",
             .text2 = "(one orbit, polygon line)"},
            {.auswahl = "5  -  x_n as a function of n (two orbits, points)",
             .text1 = "x_n as a function of n",
             .text2 = "(two orbits, points)"},
            // As long as the German entry, which fills the line: the console
            // wraps it, and the rows below stay where they are.
            {.auswahl = "6  -  x_n as a function of n (two orbits, polygon lines)",
             .text1 = "x_n as a function of n",
             .text2 = "(two orbits, polygon lines)"},
        },

    .fertig = "Done!",
    // As wide as "--- Gib Taste! ---": the box's left edge follows its
    // wider line.
    .gib_taste = "--- press key! ---",
    .grafikfehler = "\nGraphics error in 'kurv_plot_3()': ",
    .grafik_taste = "---  press key!  ---",
    .keine_grafikkarte = "No graphics adapter found",
    .schrift_fehlt = "Font file not found",

    .abschied = "     --->     Thank you for using Zyklor",

    .fb_titel = "Feigenbaum diagram: %s",
    .fb_legende = "x_0=%.10g  transient %ld  points %ld  grid %ld x %ld",
    .fb_helligkeit = "Shade: how often the values hit a point",
    .fb_lyapunov = "Lyapunov exponent (<0 order, >0 chaos)",
    .fb_selten = "rare",
    .fb_oft = "often",
    .fb_minimum = "minimum %.4g, cut off",
    .fb_kein = "%s: no parameter, no Feigenbaum diagram",
    .fb_periode = "period %d",
    .fb_chaotisch = "chaotic",
    .fb_keine_periode = "no period up to %d",
    .fb_divergiert = "diverges",
    .fb_exponent = "Lyapunov %.4g",

    .fb_fenster = "Zyklor: Feigenbaum diagram",
    .fb_rechnet = ", computing: %d %%",
    .fb_fertig = ", done",
    .fb_kein_parameter = "Zyklor: no parameter under the pointer",
    .fb_bei_eingabe = "Zyklor: a parameter is taken over once the entry is done",
    .fb_ausser_bereich =
        "Zyklor: parameter not finite or beyond \xC2\xB1"
        "1e15, not taken over",
    .fb_keine_kaskade = "  no bifurcations",
};
