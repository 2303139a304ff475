#pragma once
#include <cstdint>
#include <string>

#include "maschine/backend.h"
#include "maschine/sicht_haken.h"

// The browser backend: the screen on a canvas, the keys from the page, the
// speaker as WebAudio, a clock in real time. The program waits for a key by
// suspending itself (Asyncify) until the page has one.
const Backend* web_backend_oeffnen();

// Where the page's "Link" button gets the menu's settings as keys (nullptr:
// it gets none).
void web_einstellungen_geber_setzen(bool (*geber)(std::string* tasten));

// The page's language, "de" or "en", as the page chose it (the link's, else
// the browser's): the start hands it to the program before anything is drawn.
std::string web_sprache();

// The view the page's button shows beside the program (the Feigenbaum
// diagram), handed down by the program through the start; nullptr: none.
void web_sicht_setzen(const FensterSicht* sicht);

// The diagram's code in the page is a module of its own (feigenbaum.wasm),
// which the page fetches when the view is first opened: this hands it one
// piece of work (the kinds are the diagram's own): the anzahl pieces of
// input, each daten and laenge, copied into the module, and aus_laenge bytes
// of its output copied back to aus. The module's answer, or -1 while the
// page has no module.
struct WebStueck {
    const void* daten;
    uint32_t laenge;
};
extern "C" int32_t web_feigenbaum(int32_t auftrag, const WebStueck* stuecke, int32_t anzahl,
                                  void* aus, uint32_t aus_laenge);
// Fetches that module when the page has it not yet, suspending until it is
// there: false when it could not be had (the page says so).
extern "C" bool web_feigenbaum_laden();
