#pragma once
#include <cstdint>

#include "maps/abbildungen.h"

// Widths of the program's integer types.
using int_t = int16_t;     // int
using uint_t = uint16_t;   // unsigned int
using long_t = int32_t;    // long

constexpr int textlaenge = 100;  // text buffers, NUL included

// The program-wide record of settings and working state.
struct Einstellungen {
    // Settings changed in the main menu.
    int_t map_nr;
    char map_name[textlaenge];
    char map_form[textlaenge];
    int_t darst_nr;
    char darst_text1[textlaenge];
    char darst_text2[textlaenge];
    datentyp a, b;
    datentyp xmin, xmax, ymin, ymax;
    datentyp xstart, xstart2;
    long_t k;
    long_t iter;
    int_t tonausgabe_standard;

    // Fixed settings: only their defaults set them.
    int_t ton;
    int_t winkelhalbfarbe;
    int_t treppenfarbe;
    int_t orbitfarbe1, orbitfarbe2;
    int_t funktionsfarbe;
    int_t linienbreite;
    int_t funktionslinienbreite;
    int_t rahmenfarbe;
    int_t textfarbe;
    int_t xytextfarbe;
    int_t stellenzahl;
    int_t titelfont;
    int_t titelgroesse;
    int_t stellenzahl_xn;
    uint_t wartezeit;
    long_t N;
    datentyp prozabstand;

    // Working state of the menu and the runs.
    long double eingabe;
    unsigned char ch;
    int_t tonausgabe;
    unsigned char chweiter;
    int_t schnell;
    int_t fehler;
    long_t n;
    long_t k_zaehl;
    datentyp xneu, xalt;
    datentyp yneu, yalt;
    datentyp yneu2, yalt2;
    datentyp ymin_speicher;
    datentyp abstand;
    int_t zeichenmodus;
    datentyp x_xytext1, y_xytext1;
    datentyp x_xytext2, y_xytext2;
    datentyp x_xytext3, y_xytext3;
    char xytext[textlaenge];
    char hilfskette[textlaenge];
    char meldung[textlaenge];
    char titel[textlaenge];
    char xachsentext[textlaenge];
    char yachsentext[200];
};

extern Einstellungen einstellungen;

// Every field to its default, as at program start.
void EinstellungenVorgeben();
// The record as at program start.
Einstellungen EinstellungenAnfangswerte();
