// The progress of long work: the fraction done from nested counters, the
// rest estimated from the time so far, shown once the work has taken a
// couple of seconds.
#include "ausgaben/fortschritt.h"

#include <cstdio>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

#ifdef __EMSCRIPTEN__
// The page shows no progress of its own: its readout is the program's.
void fortschritt_anfang() {}
void fortschritt_melden(uint64_t, uint64_t) {}
void fortschritt_ende() {}
void fortschritt_terminal_einschalten() {}
void fortschritt_anzeige_setzen(FortschrittAnzeige) {}
#else

namespace {

using Uhr = std::chrono::steady_clock;

constexpr long ab_ms_vorgabe = 2000;  // shorter work shows nothing
constexpr long neu_zeichnen_ms = 200;
// The clock is read every so many reports, adapted so that a read comes
// about this often: reports may come at every step of a run.
constexpr long blick_ms = 10;
constexpr uint32_t blick_hoechstens = 1u << 16;
// Work inside work inside work: deeper levels count with their outermost.
constexpr int tiefe_hoechstens = 3;

struct Ebene {
    uint64_t getan = 0, gesamt = 0;
};

struct Zustand {
    bool terminal = false;
    FortschrittAnzeige anzeige = nullptr;
    std::thread::id faden;
    long ab_ms = ab_ms_vorgabe;
    int tiefe = 0;
    Ebene ebenen[tiefe_hoechstens];
    Uhr::time_point anfang, letzter_blick, gezeichnet;
    uint32_t bis_blick = 0, je_blick = 1;
    bool gezeigt = false;
};

Zustand z;

bool Zustaendig() {
    return (z.terminal || z.anzeige) && std::this_thread::get_id() == z.faden;
}

double Anteil() {
    double anteil = 0, einheit = 1;
    for (int i = 0; i < z.tiefe && i < tiefe_hoechstens; ++i) {
        const Ebene& e = z.ebenen[i];
        if (e.gesamt == 0) break;
        const uint64_t getan = e.getan < e.gesamt ? e.getan : e.gesamt;
        anteil += einheit * static_cast<double>(getan) / static_cast<double>(e.gesamt);
        einheit /= static_cast<double>(e.gesamt);
    }
    return anteil < 1 ? anteil : 1;
}

void Wegnehmen() {
    if (!z.gezeigt) return;
    z.gezeigt = false;
    if (z.terminal) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
    if (z.anzeige) z.anzeige(false, 0, 0);
}

void BeimEnde() {
    Wegnehmen();
}

void Zeichnen(Uhr::time_point jetzt) {
    const double sekunden = std::chrono::duration<double>(jetzt - z.anfang).count();
    const double anteil = Anteil();
    const double rest = anteil > 0 ? sekunden * (1 - anteil) / anteil : -1;
    z.gezeigt = true;
    z.gezeichnet = jetzt;
    if (z.anzeige) z.anzeige(true, anteil, rest);
    if (!z.terminal) return;
    char text[96];
    fortschritt_text(anteil, rest, text, sizeof text);
    std::fprintf(stderr, "\rzyklor: %s\033[K", text);
    std::fflush(stderr);
}

void Blick() {
    const Uhr::time_point jetzt = Uhr::now();
    const long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(jetzt - z.letzter_blick).count());
    if (ms < blick_ms / 2 && z.je_blick < blick_hoechstens) z.je_blick *= 2;
    if (ms > blick_ms * 4 && z.je_blick > 1) z.je_blick /= 2;
    z.letzter_blick = jetzt;
    z.bis_blick = z.je_blick;
    // Nothing known of the outermost work (a run stepping on keys): no line.
    if (z.ebenen[0].gesamt == 0) return;
    if (jetzt - z.anfang < std::chrono::milliseconds(z.ab_ms)) return;
    if (z.gezeigt && jetzt - z.gezeichnet < std::chrono::milliseconds(neu_zeichnen_ms)) return;
    Zeichnen(jetzt);
}

}  // namespace

void fortschritt_anfang() {
    if (!Zustaendig()) return;
    if (z.tiefe == 0) {
        z.anfang = z.letzter_blick = Uhr::now();
        z.bis_blick = z.je_blick = 1;
    }
    if (z.tiefe < tiefe_hoechstens) z.ebenen[z.tiefe] = Ebene{};
    ++z.tiefe;
}

void fortschritt_melden(uint64_t getan, uint64_t gesamt) {
    if (!Zustaendig() || z.tiefe == 0) return;
    if (z.tiefe <= tiefe_hoechstens) z.ebenen[z.tiefe - 1] = {getan, gesamt};
    if (z.bis_blick > 1) {
        --z.bis_blick;
        return;
    }
    Blick();
}

void fortschritt_ende() {
    if (!Zustaendig() || z.tiefe == 0) return;
    --z.tiefe;
    if (z.tiefe == 0) Wegnehmen();
}

void fortschritt_terminal_einschalten() {
    if (!isatty(STDERR_FILENO)) return;
    z.terminal = true;
    z.faden = std::this_thread::get_id();
    if (const char* ab = std::getenv("ZYKLOR_FORTSCHRITT_AB_MS")) {
        char* ende = nullptr;
        const long ms = std::strtol(ab, &ende, 10);
        if (ende != ab && *ende == '\0' && ms >= 0) z.ab_ms = ms;
    }
    static bool angemeldet = false;
    if (!angemeldet) std::atexit(BeimEnde);
    angemeldet = true;
}

void fortschritt_anzeige_setzen(FortschrittAnzeige anzeige) {
    z.anzeige = anzeige;
    z.faden = std::this_thread::get_id();
}

#endif

void fortschritt_text(double anteil, double rest_s, char* ziel, int platz) {
    const int prozent = anteil >= 1 ? 100 : anteil > 0 ? static_cast<int>(anteil * 100) : 0;
    if (!(rest_s >= 0)) {
        std::snprintf(ziel, static_cast<size_t>(platz), "%d %%", prozent);
        return;
    }
    // Whole seconds, guarded: an estimate from a tiny fraction is huge.
    constexpr double rest_hoechstens = 1e9;
    const long rest = static_cast<long>(rest_s < rest_hoechstens ? rest_s + 0.5 : rest_hoechstens);
    const long h = rest / 3600, min = rest / 60 % 60, s = rest % 60;
    if (h > 0)
        std::snprintf(ziel, static_cast<size_t>(platz), "%d %%, about %ld h %ld min left", prozent,
                      h, min);
    else if (min > 0)
        std::snprintf(ziel, static_cast<size_t>(platz), "%d %%, about %ld min %ld s left", prozent,
                      min, s);
    else
        std::snprintf(ziel, static_cast<size_t>(platz), "%d %%, about %ld s left", prozent, s);
}
