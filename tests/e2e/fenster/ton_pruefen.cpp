// The window's sound, as SDL's disk audio driver wrote it, against the
// speaker log of the headless machine for the same keys.
#include <cmath>
#include <cstdio>
#include <string>

#include "tonanalyse.h"

void fehler(const std::string& text);

void ton_pruefen(const std::string& aufnahme, const std::string& tonlog) {
    const std::vector<Sollton> soll = tonlog_lesen(tonlog);
    const std::vector<Tonstueck> ist = tonstuecke(samples_lesen(aufnahme, 0), 44100);
    if (soll.empty()) fehler("the headless run played no tone");
    if (ist.size() != soll.size()) {
        fehler("the window played " + std::to_string(ist.size()) + " tones, the log has " +
               std::to_string(soll.size()));
        return;
    }
    for (size_t i = 0; i < soll.size(); ++i) {
        std::printf("tone %zu: %.1f Hz for %.2f ms (log: %u Hz for %.0f ms)\n", i, ist[i].hz,
                    ist[i].dauer_ms, soll[i].hz, soll[i].dauer_ms);
        // The fade-out of 1.5 ms follows the tone's end; the audio device's
        // own timing may add or take a couple of milliseconds.
        if (std::fabs(ist[i].dauer_ms - soll[i].dauer_ms - 1.5) > 2.5 ||
            std::fabs(ist[i].hz - soll[i].hz) > soll[i].hz * 0.01)
            fehler("tone " + std::to_string(i) + " does not match the log");
    }
}
