// The headless speaker as a sound file: the events rendered by the same
// synthesizer that the window plays, sample-exact on the virtual clock, and
// written out as they come.
#include "ausgaben/wav.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "ausgaben/datei.h"
#include "lautsprecher/synth.h"

namespace {

constexpr int puffer_laenge = 4096;
constexpr uint32_t kopf_laenge = 44;
// A RIFF file counts its bytes in 32 bits: a longer timeline is an error
// (EFBIG), said and the run stopped, never a file cut short in silence.
constexpr uint64_t max_samples = (0xFFFFFFFFull - kopf_laenge) / 2;
constexpr uint64_t max_ms = max_samples * 1000 / synth_rate;
// The lengths of a stream whose end is not known yet.
constexpr uint32_t unbekannt = 0xFFFFFFFFu;

const char wav_zu_lang[] = " (a WAV file holds at most 4 GiB, 13.5 hours of sound)";

// Sample index of a virtual millisecond; floor of ms * rate / 1000.
uint64_t sample_von_ms(uint64_t ms) {
    if (ms > max_samples) return max_samples;  // also keeps the product in range
    uint64_t s = ms * synth_rate / 1000;
    return s < max_samples ? s : max_samples;
}

void u16_setzen(unsigned char* ziel, unsigned wert) {
    ziel[0] = static_cast<unsigned char>(wert & 0xFF);
    ziel[1] = static_cast<unsigned char>((wert >> 8) & 0xFF);
}

void u32_setzen(unsigned char* ziel, uint32_t wert) {
    u16_setzen(ziel, wert & 0xFFFF);
    u16_setzen(ziel + 2, wert >> 16);
}

// riff and daten: the two lengths the header gives.
bool kopf_schreiben(FILE* datei, uint32_t riff, uint32_t daten) {
    unsigned char kopf[kopf_laenge] = {'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                       'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0,   1,   0};
    u32_setzen(kopf + 4, riff);
    u32_setzen(kopf + 24, synth_rate);
    u32_setzen(kopf + 28, synth_rate * 2);
    u16_setzen(kopf + 32, 2);   // bytes per frame
    u16_setzen(kopf + 34, 16);  // bits per sample
    kopf[36] = 'd', kopf[37] = 'a', kopf[38] = 't', kopf[39] = 'a';
    u32_setzen(kopf + 40, daten);
    return std::fwrite(kopf, 1, kopf_laenge, datei) == kopf_laenge;
}

}  // namespace

struct WavStrom {
    std::string pfad;
    Entwurf* entwurf = nullptr;
    FILE* datei = nullptr;
    Synth synth;
    uint64_t geschrieben = 0;  // samples so far
    int fehler = 0;            // errno of the first failed write
    off_t anfang = -1;         // where the header stands; -1: no going back (a pipe, appending)
};

namespace {

void fehler_merken(WavStrom* strom) {
    if (!strom->fehler) strom->fehler = errno ? errno : EIO;
}

// Renders up to sample index bis (exclusive); after a failed write nothing.
void rendern_bis(WavStrom* strom, uint64_t bis) {
    int16_t samples[puffer_laenge];
    unsigned char bytes[puffer_laenge * 2];
    while (!strom->fehler && strom->geschrieben < bis) {
        const uint64_t rest = bis - strom->geschrieben;
        const int n = rest < puffer_laenge ? static_cast<int>(rest) : puffer_laenge;
        synth_rendern(&strom->synth, samples, n);
        for (int i = 0; i < n; ++i) u16_setzen(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        if (std::fwrite(bytes, 2, n, strom->datei) != static_cast<size_t>(n)) fehler_merken(strom);
        strom->geschrieben += n;
    }
}

// Where the header can be written again: a file that is not appended to
// (a descriptor may stand anywhere in its file).
off_t anfang_von(FILE* datei) {
    const int fd = fileno(datei);
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || (flags & O_APPEND)) return -1;
    return lseek(fd, 0, SEEK_CUR);
}

// The true lengths, where the file can go back to its header; a pipe and a
// file appended to keep the streaming header.
void laengen_eintragen(WavStrom* strom) {
    const uint32_t daten = static_cast<uint32_t>(strom->geschrieben * 2);
    if (std::fflush(strom->datei) != 0) return fehler_merken(strom);
    if (strom->anfang < 0) return;
    if (fseeko(strom->datei, strom->anfang, SEEK_SET) != 0) return fehler_merken(strom);
    if (!kopf_schreiben(strom->datei, daten + kopf_laenge - 8, daten)) fehler_merken(strom);
}

}  // namespace

WavStrom* wav_oeffnen(const std::string& pfad) {
    Entwurf* entwurf = entwurf_anlegen(pfad);
    if (!entwurf) return nullptr;
    auto* strom = new WavStrom;
    strom->pfad = pfad == "-" ? "standard output" : pfad;
    strom->entwurf = entwurf;
    strom->datei = entwurf_datei(entwurf);
    std::fflush(strom->datei);
    strom->anfang = anfang_von(strom->datei);
    if (!kopf_schreiben(strom->datei, unbekannt, unbekannt)) fehler_merken(strom);
    return strom;
}

void wav_ereignis(WavStrom* strom, uint64_t ms, unsigned hz) {
    if (ms > max_ms && !strom->fehler) strom->fehler = EFBIG;
    rendern_bis(strom, sample_von_ms(ms));
    if (hz) {
        synth_ton(&strom->synth, hz);
    } else {
        synth_aus(&strom->synth);
    }
}

bool wav_abschliessen(WavStrom* strom, uint64_t gesamt_ms) {
    if (gesamt_ms > max_ms && !strom->fehler) strom->fehler = EFBIG;
    const uint64_t ende = sample_von_ms(gesamt_ms);
    rendern_bis(strom, ende);
    if (!synth_still(strom->synth)) {
        synth_aus(&strom->synth);
        const uint64_t mit_ausklang = ende + synth_ausklang();
        rendern_bis(strom, mit_ausklang < max_samples ? mit_ausklang : max_samples);
    }
    if (!strom->fehler) laengen_eintragen(strom);
    if (strom->fehler) {
        const bool zu_lang = strom->fehler == EFBIG && gesamt_ms > max_ms;
        std::fprintf(stderr, "zyklor: cannot write %s: %s%s\n", strom->pfad.c_str(),
                     zu_lang ? std::strerror(strom->fehler) : datei_fehlertext(strom->fehler),
                     zu_lang ? wav_zu_lang : "");
        wav_verwerfen(strom);
        return false;
    }
    const bool ok = entwurf_abschliessen(strom->entwurf);
    delete strom;
    return ok;
}

void wav_verwerfen(WavStrom* strom) {
    if (!strom) return;
    entwurf_verwerfen(strom->entwurf);
    delete strom;
}

bool wav_schreiben(const std::string& pfad, const WavEreignis* ereignisse, size_t anzahl,
                   uint64_t gesamt_ms) {
    WavStrom* strom = wav_oeffnen(pfad);
    if (!strom) return false;
    for (size_t i = 0; i < anzahl; ++i) wav_ereignis(strom, ereignisse[i].ms, ereignisse[i].hz);
    return wav_abschliessen(strom, gesamt_ms);
}

int wav_fehler(const WavStrom* strom) {
    return strom ? strom->fehler : 0;
}

int wav_vorauspruefen(WavStrom* strom, uint64_t ms, uint64_t* noetig, uint64_t* frei) {
    if (ms > max_ms) return EFBIG;
    const uint64_t da = kopf_laenge + 2 * strom->geschrieben;
    const uint64_t ende = wav_bytes(ms);
    *noetig = ende > da ? ende - da : 0;
    return entwurf_passt(strom->entwurf, *noetig, frei) ? 0 : ENOSPC;
}

uint64_t wav_grenze_ms() {
    return max_ms;
}

uint64_t wav_bytes(uint64_t ms) {
    return kopf_laenge + 2 * (ms > max_ms ? max_samples : sample_von_ms(ms));
}
