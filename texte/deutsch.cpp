// The program's own texts, byte for byte.
#include "grund/cp437.h"
#include "texte/texte.h"

#define EINZUG "                        "
#define NEUER_WERT "\n\nNeuer Wert:             "

const Textsatz texte_deutsch = {
    "Zyklor: Iteration eindimensionaler reeller diskreter Abbildungen:\n",
    "verwendete Abbildung:   m  -  Map            :  %s\n",
    "Parameter / Optionen:   d  -  Darstellung von:  %s\n",
    EINZUG "a  -  Parameter 1    =  %-.*f\n",
    EINZUG "b  -  Parameter 2    =  %-.*f\n",
    EINZUG "a  -  Parameter " CP437_MY "    =  %-.*f\n",
    EINZUG "s  -  Startwert 1    =  %-.*f\n",
    EINZUG "S  -  Startwert 2    =  %-.*f\n",
    EINZUG "s  -  Startwert      =  %-.*f\n",
    EINZUG "k  -  k-te Iterierte :  %ld\n",
    EINZUG "i  -  # Iter. v. f^k =  %ld\n",
    EINZUG "i  -  # Iterationen  =  %ld\n",
    EINZUG "t  -  Tonausgabe     :  ",
    "ja\n",
    "nein\n",
    EINZUG "l  -  Los geht's!\n",
    EINZUG "E  -  Ende\n",
    "Eingabe:     " CP437_STRICH CP437_STRICH CP437_STRICH ">       ",

    NEUER_WERT "a = ",
    NEUER_WERT CP437_MY " = ",
    NEUER_WERT "b = ",
    NEUER_WERT "Startwert = ",
    NEUER_WERT "Startwert 1 = ",
    NEUER_WERT "Startwert 2 = ",
    NEUER_WERT "x_min = ",
    NEUER_WERT "x_max = ",
    NEUER_WERT "y_min = ",
    NEUER_WERT "y_max = ",
    NEUER_WERT "# Iterationen = ",
    NEUER_WERT "k = ",

    "\n\nAuswahl der verwendeten Abbildung:\n",
    "\n\nDarstellungsmodi:       %s\n",
    {
        {"1  -  Lorenz-Abbildung (nach Quarnheim/Dallow)", "Lorenz-Abbildung",
         "f(x) = " CP437_PLUSMINUS "(1-b*|x|^a) fuer x>/<0"},
        {"2  -  logistische Abbildung", "logistische Abbildung", "f_a(x) = a*x*(1-x)"},
        {"3  -  Van der Pol-Abbildung (nach Quarnheim/Dallow)", "Van der Pol-Abbildung", ""},
    },
    {
        {"1  -  f(x_n) als Funktion von x_n", "f(x_n) als Funktion von x_n", ""},
        {"2  -  f^k(x_n) als Funktion von x_n", "f^k(x_n) als Funktion von x_n", ""},
        {"3  -  x_n als Funktion von n (ein Orbit, Punkte)", "x_n als Funktion von n",
         "(ein Orbit, Punkte)"},
        {"4  -  x_n als Funktion von n (ein Orbit, Polygonzug)", "x_n als Funktion von n",
         "(ein Orbit, Polygonzug)"},
        {"5  -  x_n als Funktion von n (zwei Orbits, Punkte)", "x_n als Funktion von n",
         "(zwei Orbits, Punkte)"},
        {"6  -  x_n als Funktion von n (zwei Orbits, Polygonzuege)", "x_n als Funktion von n",
         "(zwei Orbits, Polygonzuege)"},
    },

    "Fertig!",
    "--- Gib Taste! ---",
    "\nGrafikfehler in 'kurv_plot_3()': ",
    "---  Gib Taste!  ---",
    nullptr,
    nullptr,

    "     --->     Thank you for using Zyklor",

    "Feigenbaum-Diagramm: %s",
    "x_0=%.10g  Vorlauf %ld  Punkte %ld  Raster %ld x %ld",
    "Helligkeit: wie oft die Werte einen Punkt treffen",
    "Lyapunov-Exponent (<0 Ordnung, >0 Chaos)",
    "%s: kein Parameter, kein Feigenbaum-Diagramm",
    "Zyklor: Feigenbaum-Diagramm",
    ", rechnet: %d %%",
    "Zyklor: kein Parameter unter dem Zeiger",
    "Zyklor: \xC3\x9C" "bernahme nur, wenn das Hauptmen\xC3\xBC wartet",
};
