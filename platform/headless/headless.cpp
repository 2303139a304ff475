// The headless machine: keys from the script, a clock that moves only when
// the program waits, a speaker whose changes go to the outputs that want them.
#include "headless/headless.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "ausgaben/bilder.h"
#include "ausgaben/bildschirm_dateien.h"
#include "ausgaben/datei.h"
#include "ausgaben/gif.h"
#include "ausgaben/lauf_plan.h"
#include "ausgaben/svg.h"
#include "ausgaben/ton_ausgaben.h"
#include "ausgaben/wav.h"
#include "ausgaben/werte.h"
#include "grafik/grafik.h"
#include "grafik/grafik_ops.h"
#include "headless_intern.h"
#include "maschine/backend.h"
#include "tasten/tastenskript.h"

namespace {

struct Zustand {
    HeadlessOptionen optionen;
    uint64_t uhr_ms = 0;
    unsigned ton_hz = 0;  // 0: silent
    int bild_nr = 0;
    bool bilder_kaputt = false;  // --frames failed once; not again and again
    bool beendet = false;
    uint64_t schritte = 0;  // key reads and waits so far
    bool am_laufende = false;  // stopped by --until-end
    // The time-based outputs (sound log, WAV, frames; the GIF keeps its own
    // start alike) record from the start, or with --from-run from the first
    // picture in graphics, a run's first: their time 0 is anfang_ms.
    bool begonnen = false;
    uint64_t anfang_ms = 0;
};

Zustand zustand;
uint64_t schrittgrenze = 0;

// A streamed output that can no longer write (a full disk, a closed pipe)
// ends the run at once: it says why, and every unfinished output is dropped
// (the temporary files removed, the earlier files kept), as a signal would.
[[noreturn]] void Abbrechen(const std::string& pfad, int grund) {
    // Past the format's length, not a write that met the file size limit.
    const bool wav_zu_lang =
        grund == EFBIG && pfad == zustand.optionen.wav && zustand.uhr_ms > wav_grenze_ms();
    if (!pfad.empty())
        std::fprintf(stderr, "zyklor: cannot write %s: %s%s; the run is stopped\n",
                     datei_anzeigename(pfad).c_str(),
                     wav_zu_lang ? std::strerror(grund) : datei_fehlertext(grund),
                     wav_zu_lang ? " (a WAV file holds at most 4 GiB, 13.5 hours of sound)" : "");
    werte_verwerfen();
    gif_verwerfen();
    ton_ausgaben_verwerfen();
    zustand.beendet = true;
    plat_anhalten(1);
}

// The time of the time-based outputs.
uint64_t Jetzt() {
    return zustand.begonnen ? zustand.uhr_ms - zustand.anfang_ms : 0;
}

void StroemePruefen() {
    const HeadlessOptionen& o = zustand.optionen;
    // A table that would not fit has said so already.
    if (const int grund = werte_fehler()) Abbrechen(grund == werte_passt_nicht ? "" : o.werte, grund);
    if (const int grund = gif_fehler()) Abbrechen(o.gif, grund);
    std::string pfad;
    if (const int grund = ton_ausgaben_fehler(&pfad)) Abbrechen(pfad, grund);
    if (zustand.bilder_kaputt) Abbrechen("", 0);  // the frame's writer said why
    // The clock passed what a WAV holds: at once, not after rendering 4 GiB.
    if (!o.wav.empty() && Jetzt() > wav_grenze_ms()) Abbrechen(o.wav, EFBIG);
}

double Mb(uint64_t bytes) {
    return static_cast<double>(bytes) / 1e6;
}

// Before a stretch of ms on the clock, of schritte steps of a run (0: the
// script's holds and pace): the WAV and the GIF must hold the least it
// takes, before any of it is written. False when not, having said how much
// and what to change. The WAV's format limit holds always; the space only
// while it is checked (--no-space-check).
bool VorausPruefen(uint64_t ms, int64_t schritte, unsigned ms_je_schritt) {
    const HeadlessOptionen& o = zustand.optionen;
    const uint64_t ende = Jetzt() + ms;
    const double stunden = static_cast<double>(ms) / 3.6e6;
    const long long n = static_cast<long long>(schritte);
    uint64_t noetig = 0, frei = 0;
    const int wav = ton_ausgaben_vorauspruefen(ende, &noetig, &frei);
    if (wav == EFBIG && schritte)
        std::fprintf(stderr,
                     "zyklor: --wav %s: the run's %lld steps with sound (%u ms each) make %.1f "
                     "hours, but a WAV file holds at most 4 GiB, 13.5 hours (fewer iterations, or "
                     "the sound off)\n",
                     datei_anzeigename(o.wav).c_str(), n, ms_je_schritt, stunden);
    else if (wav == EFBIG)
        std::fprintf(stderr,
                     "zyklor: --wav %s: the script's holds and pace from the run on make %.1f "
                     "hours of sound, but a WAV file holds at most 4 GiB, 13.5 hours\n",
                     datei_anzeigename(o.wav).c_str(), stunden);
    else if (wav && schritte)
        std::fprintf(stderr,
                     "zyklor: --wav %s needs about %.1f MB for the run's %lld steps with sound, but "
                     "its file system has %.1f MB free (fewer iterations, the sound off, or "
                     "--no-space-check runs it anyway)\n",
                     datei_anzeigename(o.wav).c_str(), Mb(noetig), n, Mb(frei));
    else if (wav)
        std::fprintf(stderr,
                     "zyklor: --wav %s needs about %.1f MB for the script's %.0f s of sound from "
                     "the run on, but its file system has %.1f MB free (--no-space-check runs it "
                     "anyway)\n",
                     datei_anzeigename(o.wav).c_str(), Mb(noetig), static_cast<double>(ms) / 1e3,
                     Mb(frei));
    if (wav) return false;
    // Each step of a run shows a new readout, standing its wait: a frame,
    // unless it stands too briefly to be one.
    const uint64_t bilder =
        ms_je_schritt >= gif_kuerzestes_bild_ms ? static_cast<uint64_t>(schritte) : 0;
    if (gif_vorauspruefen(ms, bilder, &noetig, &frei) == 0) return true;
    if (schritte)
        std::fprintf(stderr,
                     "zyklor: --gif %s needs about %.1f MB for the run's %lld steps, but its file "
                     "system has %.1f MB free (fewer iterations, or --no-space-check runs it "
                     "anyway)\n",
                     datei_anzeigename(o.gif).c_str(), Mb(noetig), n, Mb(frei));
    else
        std::fprintf(stderr,
                     "zyklor: --gif %s needs about %.1f MB for the script's %.0f s of holds and "
                     "pace (a frame stands at most 655 s), but its file system has %.1f MB free "
                     "(shorter holds, or --no-space-check runs it anyway)\n",
                     datei_anzeigename(o.gif).c_str(), Mb(noetig), static_cast<double>(ms) / 1e3,
                     Mb(frei));
    return false;
}

// The time-based outputs begin at the clock's now, with the tone that
// sounds then; what the script holds from here on plays on their time.
bool Beginnen() {
    zustand.begonnen = true;
    zustand.anfang_ms = zustand.uhr_ms;
    if (zustand.ton_hz) ton_ausgaben_aendern(0, zustand.ton_hz);
    return VorausPruefen(skript_rest_ms(), 0, 0);
}

// --from-run: the first picture in graphics begins them.
void BeginnPruefen() {
    if (zustand.begonnen || !gr_grafikmodus()) return;
    if (!Beginnen()) Abbrechen("", 0);
}

// A run that begins and will take all its steps: the outputs must hold it.
void LaufGeplant(int64_t schritte, unsigned ms_je_schritt) {
    if (schritte <= 0 || ms_je_schritt == 0) return;
    if (!VorausPruefen(static_cast<uint64_t>(schritte) * ms_je_schritt, schritte, ms_je_schritt))
        Abbrechen("", 0);
}

// Every key read and every wait is a step; a run in fast mode polls the
// keyboard at each of its steps, so the limit ends any run, and a failed
// stream is found within a step of its failure.
void Schritt() {
    StroemePruefen();
    if (schrittgrenze != 0 && ++zustand.schritte > schrittgrenze) plat_anhalten(0);
}

// The machine has no keyboard: every key comes from the script, which the
// console reads first; a wait beyond it ends the run.
int Taste(bool warten) {
    Schritt();
    if (warten) plat_anhalten(0);
    return -1;
}

bool OrdnerAnlegen(const std::string& ordner) {
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    if (!fehler) return true;
    std::fprintf(stderr, "zyklor: cannot create the folder %s: %s\n", ordner.c_str(),
                 fehler.message().c_str());
    return false;
}

void BildAblegen() {
    const std::string& ordner = zustand.optionen.frames;
    const std::string pfad = ordner + "/" + bild_name(++zustand.bild_nr);
    if ((zustand.bild_nr > 1 || OrdnerAnlegen(ordner)) &&
        bildschirm_png_schreiben(pfad + ".png", headless_palette(), zustand.optionen.skalierung) &&
        bildschirm_text_schreiben(pfad + ".txt"))
        return;
    zustand.bilder_kaputt = true;
    StroemePruefen();
}

void Wartepunkt() {
    BeginnPruefen();
    gif_zeitpunkt(zustand.uhr_ms, true);
    if (zustand.begonnen && !zustand.optionen.frames.empty() && !zustand.bilder_kaputt)
        BildAblegen();
    StroemePruefen();
}

// One entry per change: the tone that already sounds is no change. Before
// the outputs begin only the tone is kept, which they begin with.
void TonAendern(unsigned hz) {
    if (hz == zustand.ton_hz) return;
    zustand.ton_hz = hz;
    if (zustand.begonnen)
        ton_ausgaben_aendern(Jetzt(), hz);
    else
        BeginnPruefen();
}

void TonAn(unsigned hz) {
    TonAendern(hz);
}

void TonAus() {
    TonAendern(0);
}

void WarteMs(unsigned ms) {
    Schritt();
    BeginnPruefen();
    gif_zeitpunkt(zustand.uhr_ms, false);  // what stood on the screen until now
    zustand.uhr_ms += ms;
}

void Pruefen(bool ok) {
    if (!ok) backend_ausgabefehler();
}

// The recordings that run along with the program (and the vector picture
// at its end).
bool AufnahmenOeffnen(const HeadlessOptionen& o) {
    gr_ops_aufzeichnen(!o.svg.empty());
    const CsvArt tabellen = o.csv_de ? CsvArt::deutsch : CsvArt::standard;
    if (!o.werte.empty() && !werte_oeffnen(o.werte, tabellen)) return false;
    if (!o.gif.empty() &&
        !gif_oeffnen(o.gif, headless_palette(), {o.ab_lauf, o.gif_mal, o.skalierung})) {
        werte_verwerfen();
        return false;
    }
    return true;
}

void AufnahmenSchliessen() {
    const std::string& svg = zustand.optionen.svg;
    if (!svg.empty()) Pruefen(svg_schreiben(svg, headless_palette()));
    Pruefen(werte_schliessen());
    // Stopped at a run's end, the script's last hold was never reached.
    const HeadlessOptionen& o = zustand.optionen;
    Pruefen(gif_schliessen(zustand.uhr_ms, o.tasten_enden_gehalten && !zustand.am_laufende));
}

// Writes the outputs once; the machine may be stopped again on its way out.
void Ende() {
    if (zustand.beendet) return;
    zustand.beendet = true;
    const HeadlessOptionen& o = zustand.optionen;
    if (!o.png.empty()) Pruefen(bildschirm_png_schreiben(o.png, headless_palette(), o.skalierung));
    if (!o.text.empty()) Pruefen(bildschirm_text_schreiben(o.text));
    AufnahmenSchliessen();
    // No run drew: the outputs hold the end alone, as the GIF does.
    if (!zustand.begonnen) {
        zustand.begonnen = true;
        zustand.anfang_ms = zustand.uhr_ms;
        if (zustand.ton_hz) ton_ausgaben_aendern(0, zustand.ton_hz);
    }
    Pruefen(ton_ausgaben_schliessen(Jetzt()));
}

// --until-end: the picture is complete, the end message not yet drawn.
void AmLaufende() {
    zustand.am_laufende = true;
    plat_anhalten(0);
}

Backend maschine = {"headless", Taste, Wartepunkt, TonAn, TonAus, WarteMs, Ende, true};

}  // namespace

const Backend* headless_backend_oeffnen(const HeadlessOptionen& optionen) {
    zustand = Zustand{};
    zustand.optionen = optionen;
    maschine.grafik_vorhanden = !optionen.keine_grafik;
    werte_lauf_ende_haken_setzen(optionen.bis_zum_ende ? AmLaufende : nullptr);
    lauf_plan_haken_setzen(LaufGeplant);
    if (!AufnahmenOeffnen(optionen)) return nullptr;
    // An output that cannot be made, or cannot hold what the script
    // holds, ends the machine before it starts.
    if (!ton_ausgaben_oeffnen(optionen.sound_log, optionen.wav) ||
        (!optionen.ab_lauf && !Beginnen())) {
        ton_ausgaben_verwerfen();
        werte_verwerfen();
        gif_verwerfen();
        return nullptr;
    }
    return &maschine;
}

void headless_schrittgrenze_setzen(uint64_t schritte) {
    schrittgrenze = schritte;
}

const Farbe* headless_palette() {
    return zustand.optionen.hell ? bild_palette_hell : bild_palette;
}

uint64_t headless_uhr_ms() {
    return zustand.uhr_ms;
}
