#pragma once
// The page's diagram code as a module of its own (feigenbaum.wasm): the
// work that the program's stand-ins (feigenbaum_seite.cpp) hand it through
// the page and what they take back (feigenbaum_modul.cpp does it). Both
// sides are built by the same compiler for the same target, so the records
// go over as their bytes.
#include <cstdint>
#include <type_traits>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"

enum FeigenbaumAuftrag : int32_t {
    // Columns von.. of v for at most schritte steps, on from where the last
    // such work stopped (anew when neu, or when it stopped elsewhere): out
    // the exponents of the columns done, then their cells; the columns done.
    auftrag_spalten = 1,
    // The picture: in the head, the diagram's cells, its exponents and the
    // cascade's rows; out the pixels, lage.breite x lage.hoehe; 0.
    auftrag_malen = 2,
    // The marked parameter's period, exponent and orbit: out PunktAus; 0.
    auftrag_punkt = 3,
    // The cascade: out up to bifurkation_n_hoechstens + 1 rows; their number.
    auftrag_kaskade = 4,
};

struct SpaltenKopf {
    FeigenbaumVorgabe v;
    int32_t von, bis;
    int32_t schritte;
    int32_t neu;
};

struct MalenKopf {
    FeigenbaumVorgabe v;
    FeigenbaumLage lage;
    int32_t breite, hoehe;  // the diagram's
    int32_t markiert;
    datentyp marke;
    int32_t spalte_hell;
    int16_t sprache;  // texte/texte.h
};

struct PunktKopf {
    FeigenbaumVorgabe v;
    datentyp parameter;
    int32_t bahn_laenge;
};

// The most values of an orbit that FeigenbaumPunktRechnen keeps.
constexpr int32_t punkt_bahn_hoechstens = 256;
struct PunktAus {
    int32_t periode;
    int32_t bahn_laenge;
    datentyp lyapunov;
    datentyp bahn[punkt_bahn_hoechstens];
};

static_assert(std::is_trivially_copyable_v<SpaltenKopf> && std::is_trivially_copyable_v<MalenKopf> &&
              std::is_trivially_copyable_v<PunktKopf> && std::is_trivially_copyable_v<PunktAus> &&
              std::is_trivially_copyable_v<Bifurkation>);

// Each piece of the work's input begins at a multiple of this in the
// module's memory.
constexpr uint32_t stueck_ausrichtung = 8;
inline uint32_t StueckPlatz(uint32_t laenge) {
    return (laenge + stueck_ausrichtung - 1) / stueck_ausrichtung * stueck_ausrichtung;
}
