#pragma once
#include <cstddef>
#include <cstdint>

#include "grund/datentyp.h"
#include "runs/laeufe.h"

// Helpers shared by the function graph, the cobweb run and the orbit run.

// Text buffers: copy and append, bounded by the buffer's size, always
// NUL-terminated; a text too long for the buffer is cut.
void TextSetzen(char* ziel, size_t groesse, const char* text);
void TextAnhaengen(char* ziel, size_t groesse, const char* text);
// A real as "%.*g" with stellen significant digits, or an integer in decimal
// as "%ld" writes it, appended (cut as TextAnhaengen cuts).
void ZahlAnhaengen(char* ziel, size_t groesse, datentyp wert, int stellen);
void GanzzahlAnhaengen(char* ziel, size_t groesse, int32_t wert);

template <size_t G>
void TextSetzen(char (&ziel)[G], const char* text) {
    TextSetzen(ziel, G, text);
}
template <size_t G>
void TextAnhaengen(char (&ziel)[G], const char* text) {
    TextAnhaengen(ziel, G, text);
}
template <size_t G>
void ZahlAnhaengen(char (&ziel)[G], datentyp wert, int stellen) {
    ZahlAnhaengen(ziel, G, wert, stellen);
}
template <size_t G>
void GanzzahlAnhaengen(char (&ziel)[G], int32_t wert) {
    GanzzahlAnhaengen(ziel, G, wert);
}

// The shown function at each of the anzahl points in werte, in place: the
// same values as DargestellteFkt point by point, computed side by side.
void DargestellteFktFeld(datentyp* werte, int32_t anzahl);

// The plot title: map name and, for maps 1 and 2, its parameters.
void TitelSetzen();

// The world window of a run's drawing calls.
struct Fenster {
    double minx, maxx, miny, maxy;
};
// The cobweb window xmin..xmax, ymin..ymax.
Fenster TreppenFenster();

// One drawing call with the run's common arguments (colours, digits, fonts,
// the four texts); the result also goes to einstellungen.fehler.
int16_t LaufPlot(const Fenster& fenster, double x1, double y1, double x2, double y2, int16_t aktion,
                 int16_t farbe, int16_t breite);
// The close call: 0 for ranges, colours and digits.
void LaufSchliessen();

// The key after a step: waited for in step mode, polled in fast mode
// (-1 when none is waiting). Stored in einstellungen.chweiter.
int LaufTaste();
// "Fertig!" in the open plot, a key, the close call.
void LaufBeenden();
// As the run begins: its steps (step 0 and the iterations) and their
// waits, to the machine's recordings, when the script cannot cut it short.
void LaufPlanen(int64_t schritte);

// The run's stand while it lasts (runs/laeufe.h); back to keiner when the
// run returns, by whatever way.
void LaufStandSetzen(LaufStand stand);
struct LaufStandHalten {
    explicit LaufStandHalten(LaufStand stand) { LaufStandSetzen(stand); }
    ~LaufStandHalten() { LaufStandSetzen(LaufStand::keiner); }
    LaufStandHalten(const LaufStandHalten&) = delete;
    LaufStandHalten& operator=(const LaufStandHalten&) = delete;
};
