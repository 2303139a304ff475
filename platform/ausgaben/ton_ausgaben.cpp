// The speaker's outputs, --sound-log and --wav:
// each change goes straight into the outputs' temporary files, so that a run
// of any length holds none of them in memory.
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "ausgaben/ton_ausgaben.h"

#include "ausgaben/datei.h"
#include "ausgaben/wav.h"

namespace {

// The pointers double as the open flags: null means that output was not asked for, did not open or
// is already closed.
Entwurf* tonlog = nullptr;
std::string tonlog_pfad;
int tonlog_fehler = 0;  // errno of the first line that could not be written
WavStrom* wav = nullptr;
std::string wav_pfad;
// Independent of the two files: while this is set, the changes are also kept in memory.
bool mitschreiben = false;
std::vector<WavEreignis> ereignisse;

// A frequency of 0 is silence and becomes "off", so 1500 and 0 give "1500 off". Only the first
// failure is kept, with EIO standing in when errno says nothing.
void LogZeile(uint64_t ms, unsigned hz) {
    FILE* datei = entwurf_datei(tonlog);
    const int n = hz ? std::fprintf(datei, "%" PRIu64 " %u\n", ms, hz)
                     : std::fprintf(datei, "%" PRIu64 " off\n", ms);
    if ((n < 0 || std::ferror(datei)) && !tonlog_fehler) tonlog_fehler = errno ? errno : EIO;
}

// Clears the pointer before finishing the draft, so a second call finds nothing open and returns
// true. A log with a failed line is discarded and reported here instead of being completed.
bool LogAbschliessen() {
    const std::string& pfad = tonlog_pfad;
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

void ton_ausgaben_verwerfen() {
    entwurf_verwerfen(tonlog);
    tonlog = nullptr;
    wav_verwerfen(wav);
    wav = nullptr;
    ereignisse.clear();
}

bool ton_ausgaben_oeffnen(const std::string& sound_log, const std::string& wav_datei) {
    ton_ausgaben_verwerfen();
    tonlog_fehler = 0;
    tonlog_pfad = sound_log;
    wav_pfad = wav_datei;
    bool ok = true;
    // The assignment stands before "&& ok", so the second output is still opened when the first
    // could not be. One that did open stays open although the result is false.
    if (!sound_log.empty()) ok = (tonlog = entwurf_anlegen(sound_log)) && ok;
    if (!wav_datei.empty()) ok = (wav = wav_oeffnen(wav_datei)) && ok;
    return ok;
}

void ton_ausgaben_aendern(uint64_t ms, unsigned hz) {
    if (tonlog && !tonlog_fehler) LogZeile(ms, hz);
    if (wav) wav_ereignis(wav, ms, hz);
    if (mitschreiben) ereignisse.push_back({ms, hz});
}

bool ton_ausgaben_schliessen(uint64_t gesamt_ms) {
    bool ok = LogAbschliessen();
    if (wav) {
        WavStrom* w = wav;
        wav = nullptr;
        // The WAV is finished even when the log has failed; with ok in front, the call would be
        // skipped.
        ok = wav_abschliessen(w, gesamt_ms) && ok;
    }
    return ok;
}

void ton_ausgaben_mitschreiben(bool an) {
    mitschreiben = an;
    // Switching either way starts from an empty list, so the events must be fetched before
    // recording is turned off.
    ereignisse.clear();
}

const std::vector<WavEreignis>& ton_ausgaben_ereignisse() {
    return ereignisse;
}

int ton_ausgaben_fehler(std::string* pfad) {
    // The log's error goes before the WAV's; with neither, *pfad stays as it was.
    if (tonlog && tonlog_fehler) {
        *pfad = tonlog_pfad;
        return tonlog_fehler;
    }
    if (const int grund = wav_fehler(wav)) {
        *pfad = wav_pfad;
        return grund;
    }
    return 0;
}

int ton_ausgaben_vorauspruefen(uint64_t ms, uint64_t* noetig, uint64_t* frei) {
    // Only the WAV is checked ahead; without one the answer is 0 and both results stay unset.
    return wav ? wav_vorauspruefen(wav, ms, noetig, frei) : 0;
}
