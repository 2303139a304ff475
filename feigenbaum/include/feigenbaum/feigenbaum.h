#pragma once
#include <atomic>
#include <cstdint>
#include <vector>

#include "maps/abbildungen.h"

// The Feigenbaum diagram: the long-run values x_n of a map over one of its
// parameters, column by column, and the Lyapunov exponent of each column.

// What a diagram is made of (--feigenbaum ITEMS; feigenbaum/vorgabe.h reads it).
struct FeigenbaumVorgabe {
    int16_t map_nr;     // 1 Lorenz, 2 logistic (3 Van der Pol: no parameter)
    char parameter;     // map 1: 'a' or 'b' runs over the columns; map 2: 'a' (µ)
    datentyp von, bis;  // the parameter at the first and the last column
    datentyp ymin, ymax;
    datentyp start;     // x_0 of every column
    int32_t vorlauf;    // steps before the first plotted value
    int32_t punkte;     // plotted values per column
    datentyp a, b;      // map 1: the parameter that stays fixed
    int32_t breite;     // columns
    int32_t hoehe;      // cells of a column, from ymax down to ymin
    int32_t gitter;     // 1: grid lines at the ticks (the picture only, not the columns)
    // A marked parameter (the picture only, not the columns): its line, the
    // cobweb of f there and the readout (feigenbaum/feigenbaum_raster.h).
    bool markiert = false;
    datentyp marke = 0;
};

// The computed diagram.
struct FeigenbaumDiagramm {
    int32_t breite = 0, hoehe = 0;
    // Hits per cell, column after column, each from ymax (row 0) down.
    std::vector<uint32_t> treffer;
    std::vector<datentyp> lyapunov;  // per column
};

// The parameter of column spalte: von at the first, bis at the last, evenly
// between (von alone for one column).
datentyp SpaltenParameter(const FeigenbaumVorgabe& v, int32_t spalte);
// The map parameters a, b of column spalte.
void SpaltenAb(const FeigenbaumVorgabe& v, int32_t spalte, datentyp* a, datentyp* b);

// Whether the map has a parameter to draw a diagram over (not map 3).
bool FeigenbaumMoeglich(int16_t map_nr);

// Receives the plotted values of each column, in column order: x_(vorlauf+1)
// to x_(vorlauf+punkte), as an orbit from start gives them.
using SpaltenAbnehmer = void (*)(void* kontext, int32_t spalte, datentyp parameter,
                                 const datentyp* werte, int32_t anzahl);

// For a computation that another thread watches and may call off: the
// columns done so far, and a stop that the columns look at every few
// thousand steps (a stopped diagram is incomplete; the columns not begun
// then stay empty).
//
// zwischendurch, when set, is for a computation on a thread that must also
// keep a window or the page alive: it is called only on the thread that
// called FeigenbaumRechnen, never on one of the pool's threads, so it need
// not be thread-safe; it is called at each look at the stop, that is
// before each column and every few thousand steps of it (at most some
// milliseconds apart), and true from it sets abbrechen. Such a computation
// runs on the calling thread alone: beside the pool's threads it would wait
// for their last columns without a look.
struct FeigenbaumSteuerung {
    std::atomic<int32_t> fertig{0};
    std::atomic<bool> abbrechen{false};
    bool (*zwischendurch)() = nullptr;
};

// One column alone, as FeigenbaumRechnen computes it: its punkte values
// into werte (when not nullptr), its hits into zellen (v.hoehe cells, added
// to), its exponent into *lyapunov.
void FeigenbaumSpalteRechnen(const FeigenbaumVorgabe& v, int32_t spalte, datentyp* werte,
                             uint32_t* zellen, datentyp* lyapunov);

// Computes every column: natively on the pool of maschine/arbeiter.h, in
// the page on the calling thread alone. abnehmer and steuerung may be
// nullptr; the values are held (a block of columns at a time) only for an
// abnehmer.
void FeigenbaumRechnen(const FeigenbaumVorgabe& v, FeigenbaumDiagramm* d,
                       SpaltenAbnehmer abnehmer, void* kontext,
                       FeigenbaumSteuerung* steuerung = nullptr);
