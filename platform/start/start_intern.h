#pragma once
// Inside the start: the command line as read, which its reading, the checks
// of its files and the choice of backend share.
#include <cstdint>
#include <string>
#include <vector>

#include "ausgaben/kollisionen.h"
#include "headless/headless.h"
#include "sdl/fenster.h"
#include "start/start.h"
#include "tasten/tastenfolge.h"

constexpr int weiter = -1;  // go on: read on, or run the program
constexpr int status_bedienfehler = 2;

struct Befehlszeile {
    bool headless = false;
    Tastenfolge tasten;
    uint64_t tasten_bytes = 0;  // of all --keys and --keys-file, against tasten_datei_grenze
    unsigned takt_ms = 0;  // --pace
    bool takt_gegeben = false;
    bool platz_egal = false;  // --no-space-check
    HeadlessOptionen maschine;
    FensterOptionen fenster;
    const char* nur_headless = nullptr;  // first headless option given
    const char* nur_fenster = nullptr;   // first window option given
    bool gif_mal_gegeben = false;        // --gif-loop
    std::vector<const char*> skalierungen;  // --scale, read once the backend is known
    const char* ab_lauf_name = nullptr;  // --from-run or --gif-from-run, as given
    std::vector<DateiNutzung> dateien;   // every file an option reads or writes
    std::vector<std::string> genannt;    // every option given, by name
    bool mit_feigenbaum = false;         // --feigenbaum
    bool feigenbaum_gegeben = false;     // with ITEMS (in the window it may be left out)
    std::string feigenbaum;              // its ITEMS
    std::string lyapunov;                // --lyapunov
    std::string gezaehlt;                // --values-counted
    std::string bifurkationen;           // --bifurcations
    bool lange_tabelle = false;          // --long-table
    bool groesse_gegeben = false;        // --size WxH, the diagram's picture
    int32_t bild_breite = 640, bild_hoehe = 480;
    bool sprache_gegeben = false;        // --lang
    std::string sprache = "de";
};

// --- meldungen.cpp: the messages' language and their one way out ---
// The language of --help and of the messages: --lang de|en wherever it
// stands, else the locale's first variable that is set and not empty, in
// the order POSIX gives them (LC_ALL, LC_MESSAGES, LANG); German when that
// begins with "de", else English.
bool MeldungenDeutsch(int argc, char** argv);
// The language chosen for the messages (MeldungenDeutsch's answer), and
// whether it is German.
void MeldungenSpracheSetzen(bool deutsch);
bool MeldungenAufDeutsch();
// One of the two, in the language BefehlszeileLesen chose; both are formats
// of the same arguments, which the compiler checks as such.
const char* Sprachlich(const char* englisch, const char* deutsch)
    __attribute__((format_arg(1), format_arg(2)));
// "zyklor: " and the message on stderr; status_bedienfehler.
int Bedienfehler(const char* format, ...) __attribute__((format(printf, 1, 2)));

// --- befehlszeile.cpp: the options ---
// Reads all arguments and checks that they go together (ITEMS by the
// diagram, feigenbaum_lauf, when there is one), then their files: weiter
// when the program is to run, else the exit status.
int BefehlszeileLesen(int argc, char** argv, const FeigenbaumLauf* feigenbaum_lauf,
                      Befehlszeile* bz);

// --- hilfe.cpp: the text of --help ---
std::string plat_hilfe(bool deutsch);
// --help and --version: 0, or 1 with one line on stderr when standard
// output does not take the text (closed, a full disk, a closed pipe).
int TextAusgeben(const char* text);

// --- dateien_pruefen.cpp: the files, before the run ---
// No file used twice, every output writable, a frames folder without frames
// of an earlier run: weiter, or the exit status.
int DateienPruefen(Befehlszeile* bz);
// A WAV that the format or its file system cannot hold at the script's
// length: weiter, or the exit status.
int PlatzPruefen(const Befehlszeile& bz);
