// The English texts. Each stands where its German one stands: the same rows,
// the same columns before every value and every key, the same width of the
// message box's prompt; the wording is shortened to fit, never a field moved.
#include "grund/cp437.h"
#include "texte/texte.h"

#define EINZUG "                        "
#define NEUER_WERT "\n\nNew value:              "

const Textsatz texte_englisch = {
    "Zyklor: iteration of one-dimensional real discrete maps:\n",
    "Map in use:             m  -  Map            :  %s\n",
    "Parameters / options:   d  -  Display mode   :  %s\n",
    EINZUG "a  -  Parameter 1    =  %-.*f\n",
    EINZUG "b  -  Parameter 2    =  %-.*f\n",
    EINZUG "a  -  Parameter " CP437_MY "    =  %-.*f\n",
    EINZUG "s  -  Start value 1  =  %-.*f\n",
    EINZUG "S  -  Start value 2  =  %-.*f\n",
    EINZUG "s  -  Start value    =  %-.*f\n",
    EINZUG "k  -  k-th iterate   :  %ld\n",
    EINZUG "i  -  # iter. of f^k =  %ld\n",
    EINZUG "i  -  # iterations   =  %ld\n",
    EINZUG "t  -  Sound          :  ",
    "yes\n",
    "no\n",
    EINZUG "l  -  Let's go!\n",
    EINZUG "E  -  End\n",
    "Input:       " CP437_STRICH CP437_STRICH CP437_STRICH ">       ",

    NEUER_WERT "a = ",
    NEUER_WERT CP437_MY " = ",
    NEUER_WERT "b = ",
    NEUER_WERT "Start value = ",
    NEUER_WERT "Start value 1 = ",
    NEUER_WERT "Start value 2 = ",
    NEUER_WERT "x_min = ",
    NEUER_WERT "x_max = ",
    NEUER_WERT "y_min = ",
    NEUER_WERT "y_max = ",
    NEUER_WERT "# iterations = ",
    NEUER_WERT "k = ",

    "\n\nChoice of the map in use:\n",
    "\n\nDisplay modes:          %s\n",
    {
        {"1  -  Lorenz map (after Quarnheim/Dallow)", "Lorenz map",
         "f(x) = " CP437_PLUSMINUS "(1-b*|x|^a) for x>/<0"},
        {"2  -  logistic map", "logistic map", "f_a(x) = a*x*(1-x)"},
        {"3  -  Van der Pol map (after Quarnheim/Dallow)", "Van der Pol map", ""},
    },
    {
        {"1  -  f(x_n) as a function of x_n", "f(x_n) as a function of x_n", ""},
        {"2  -  f^k(x_n) as a function of x_n", "f^k(x_n) as a function of x_n", ""},
        {"3  -  x_n as a function of n (one orbit, points)", "x_n as a function of n",
         "(one orbit, points)"},
        {"4  -  x_n as a function of n (one orbit, polygon line)", "x_n as a function of n",
         "(one orbit, polygon line)"},
        {"5  -  x_n as a function of n (two orbits, points)", "x_n as a function of n",
         "(two orbits, points)"},
        // As long as the German entry, which fills the line: the console
        // wraps it, and the rows below stay where they are.
        {"6  -  x_n as a function of n (two orbits, polygon lines)", "x_n as a function of n",
         "(two orbits, polygon lines)"},
    },

    "Done!",
    // As wide as "--- Gib Taste! ---": the box's left edge follows its
    // wider line.
    "--- press key! ---",
    "\nGraphics error in 'kurv_plot_3()': ",
    "---  press key!  ---",
    "No graphics adapter found",
    "Font file not found",

    "     --->     Thank you for using Zyklor",

    "Feigenbaum diagram: %s",
    "x_0=%.10g  run-in %ld  points %ld  grid %ld x %ld",
    "Brightness: how often the values hit a point",
    "Lyapunov exponent (<0 order, >0 chaos)",
    "%s: no parameter, no Feigenbaum diagram",
    "Zyklor: Feigenbaum diagram",
    ", computing: %d %%",
    "Zyklor: no parameter under the pointer",
    "Zyklor: a parameter is taken over only while the main menu waits",
};
