#pragma once
// The page's diagram code as a module of its own (feigenbaum.wasm,
// feigenbaum_modul.cpp): what the program's stand-ins (feigenbaum_seite.cpp)
// hand it through the page. What the module asks of the program in turn is
// the map's values (f and its iterates), which the program computes with
// its own maps. Both sides are built by the same compiler
// for the same target, so the records go over as their bytes.
#include <climits>
#include <cstdint>
#include <type_traits>

#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_raster.h"

// The work the module does (web_feigenbaum's auftrag).
enum FeigenbaumAuftrag : int32_t {
    // The picture: the head, then the diagram's cells, its exponents and
    // the cascade's rows; out the pixels, lage.breite x lage.hoehe; 0.
    auftrag_malen = 1,
    // The cascade: the FeigenbaumVorgabe; out its rows, at most
    // kaskade_zeilen_hoechstens Bifurkation records; their number.
    auftrag_kaskade = 2,
    // A marked parameter's orbit: the PunktKopf; out a PunktAus; 0.
    auftrag_punkt = 3,
    // Columns von..bis-1 of the diagram: the SpaltenKopf; out their
    // exponents (bis - von datentyp), with mit_werten their values
    // ((bis - von) x v.punkte datentyp, column after column), then their
    // cells ((bis - von) x v.hoehe uint32_t); 0.
    auftrag_spalten = 4,
    // Items read (vorgabe.h): the LesenKopf, then the text; out a LesenAus
    // and its message's characters; 0.
    auftrag_lesen = 5,
    // Items written: the FeigenbaumVorgabe; out their characters, at most
    // vorgabe_text_hoechstens; their number.
    auftrag_text = 6,
};

constexpr int32_t kaskade_zeilen_hoechstens = bifurkation_n_hoechstens + 1;

struct MalenKopf {
    FeigenbaumVorgabe v;
    FeigenbaumLage lage;
    int32_t breite, hoehe;  // the diagram's
    int32_t markiert;
    datentyp marke;
    int32_t spalte_hell;
    int16_t sprache;  // texte/texte.h
};

struct SpaltenKopf {
    FeigenbaumVorgabe v;
    int32_t von, bis;
    int32_t mit_werten;
};

// The bytes of auftrag_spalten's output for k columns, -1 where they would
// not fit a field.
inline int64_t SpaltenPlatz(const FeigenbaumVorgabe& v, int32_t k, bool mit_werten) {
    if (k < 0 || v.punkte < 0 || v.hoehe < 0) return -1;
    const int64_t platz = int64_t{k} * (static_cast<int64_t>(sizeof(datentyp)) +
                                       (mit_werten ? int64_t{v.punkte} * sizeof(datentyp) : 0) +
                                       int64_t{v.hoehe} * sizeof(uint32_t));
    return platz <= INT32_MAX ? platz : -1;
}

// A marked parameter's orbit, as FeigenbaumPunktRechnen has it.
struct PunktKopf {
    FeigenbaumVorgabe v;
    datentyp parameter;
    int32_t bahn_laenge;
};
constexpr int32_t punkt_bahn_hoechstens = 256;
struct PunktAus {
    int32_t periode;
    int32_t bahn_laenge;
    datentyp lyapunov;
    datentyp bahn[punkt_bahn_hoechstens];
};

// The picture's area the items are read for.
struct LesenKopf {
    int32_t breite, hoehe;
};
struct LesenAus {
    FeigenbaumVorgabe v;
    int32_t gelesen;  // 1: v, 0: the message after the record
    uint32_t fehler_laenge;
};
// Room for a message beyond the text it quotes (the longest reason names
// every item), and for the text of the most items with the longest numbers.
constexpr uint32_t lesen_grund_platz = 1024;
constexpr uint32_t vorgabe_text_hoechstens = 2048;

static_assert(std::is_trivially_copyable_v<MalenKopf> && std::is_trivially_copyable_v<PunktAus> &&
              std::is_trivially_copyable_v<PunktKopf> && std::is_trivially_copyable_v<SpaltenKopf> &&
              std::is_trivially_copyable_v<FeigenbaumVorgabe> &&
              std::is_trivially_copyable_v<Bifurkation> &&
              std::is_trivially_copyable_v<LesenKopf> && std::is_trivially_copyable_v<LesenAus>);

// Each piece of the work's input begins at a multiple of this in the
// module's memory.
constexpr uint32_t stueck_ausrichtung = 8;
inline uint32_t StueckPlatz(uint32_t laenge) {
    return (laenge + stueck_ausrichtung - 1) / stueck_ausrichtung * stueck_ausrichtung;
}
