// The speaker's outputs of the headless machine, --sound-log and --wav:
// each change goes straight into the outputs' temporary files, so that a run
// of any length holds none of them in memory.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "platform/datei.h"
#include "platform/headless/headless_intern.h"
#include "platform/wav.h"

namespace {

Entwurf* tonlog = nullptr;
int tonlog_fehler = 0;  // errno of the first line that could not be written
WavStrom* wav = nullptr;
bool mitschreiben = false;
std::vector<WavEreignis> ereignisse;

void LogZeile(uint64_t ms, unsigned hz) {
    FILE* datei = entwurf_datei(tonlog);
    const int n = hz ? std::fprintf(datei, "%" PRIu64 " %u\n", ms, hz)
                     : std::fprintf(datei, "%" PRIu64 " off\n", ms);
    if (n < 0) tonlog_fehler = errno ? errno : EIO;
}

bool LogAbschliessen(const std::string& pfad) {
    if (!tonlog) return true;
    Entwurf* e = tonlog;
    tonlog = nullptr;
    if (!tonlog_fehler) return entwurf_abschliessen(e);
    entwurf_verwerfen(e);
    std::fprintf(stderr, "zyklor: cannot write %s: %s\n",
                 pfad == "-" ? "standard output" : pfad.c_str(), std::strerror(tonlog_fehler));
    return false;
}

}  // namespace

void headless_ton_verwerfen() {
    entwurf_verwerfen(tonlog);
    tonlog = nullptr;
    wav_verwerfen(wav);
    wav = nullptr;
    ereignisse.clear();
}

bool headless_ton_oeffnen(const HeadlessOptionen& optionen) {
    headless_ton_verwerfen();
    tonlog_fehler = 0;
    bool ok = true;
    if (!optionen.sound_log.empty()) ok = (tonlog = entwurf_anlegen(optionen.sound_log)) && ok;
    if (!optionen.wav.empty()) ok = (wav = wav_oeffnen(optionen.wav)) && ok;
    return ok;
}

void headless_ton_aendern(uint64_t ms, unsigned hz) {
    if (tonlog && !tonlog_fehler) LogZeile(ms, hz);
    if (wav) wav_ereignis(wav, ms, hz);
    if (mitschreiben) ereignisse.push_back({ms, hz});
}

bool headless_ton_schliessen(const HeadlessOptionen& optionen, uint64_t gesamt_ms) {
    bool ok = LogAbschliessen(optionen.sound_log);
    if (wav) {
        WavStrom* w = wav;
        wav = nullptr;
        ok = wav_abschliessen(w, gesamt_ms) && ok;
    }
    return ok;
}

void headless_ton_mitschreiben(bool an) {
    mitschreiben = an;
    ereignisse.clear();
}

const std::vector<WavEreignis>& headless_ton_ereignisse() {
    return ereignisse;
}
