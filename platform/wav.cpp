// The headless speaker as a sound file: the events rendered by the same
// synthesizer that the window plays, sample-exact on the virtual clock.
#include "platform/wav.h"

#include <cstdio>

#include "platform/synth.h"

namespace {

constexpr int puffer_laenge = 4096;
constexpr uint32_t kopf_laenge = 44;
// A RIFF file counts its bytes in 32 bits; longer timelines are cut there.
constexpr uint64_t max_samples = (0xFFFFFFFFull - kopf_laenge) / 2;

struct Ausgabe {
    FILE* datei;
    Synth synth;
    uint64_t geschrieben;  // samples so far
    bool ok;
};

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

void kopf_schreiben(FILE* datei, uint64_t samples) {
    const uint32_t daten = static_cast<uint32_t>(samples * 2);
    unsigned char kopf[kopf_laenge] = {'R', 'I', 'F', 'F', 0,  0, 0, 0, 'W', 'A', 'V', 'E',
                                       'f', 'm', 't', ' ', 16, 0, 0, 0, 1,   0,   1,   0};
    u32_setzen(kopf + 4, daten + kopf_laenge - 8);
    u32_setzen(kopf + 24, synth_rate);
    u32_setzen(kopf + 28, synth_rate * 2);
    u16_setzen(kopf + 32, 2);   // bytes per frame
    u16_setzen(kopf + 34, 16);  // bits per sample
    kopf[36] = 'd', kopf[37] = 'a', kopf[38] = 't', kopf[39] = 'a';
    u32_setzen(kopf + 40, daten);
    std::fwrite(kopf, 1, kopf_laenge, datei);
}

// Renders up to sample index bis (exclusive).
void rendern_bis(Ausgabe* aus, uint64_t bis) {
    int16_t samples[puffer_laenge];
    unsigned char bytes[puffer_laenge * 2];
    while (aus->ok && aus->geschrieben < bis) {
        uint64_t rest = bis - aus->geschrieben;
        int n = rest < puffer_laenge ? static_cast<int>(rest) : puffer_laenge;
        synth_rendern(&aus->synth, samples, n);
        for (int i = 0; i < n; ++i) u16_setzen(bytes + 2 * i, static_cast<uint16_t>(samples[i]));
        aus->ok = std::fwrite(bytes, 2, n, aus->datei) == static_cast<size_t>(n);
        aus->geschrieben += n;
    }
}

}  // namespace

bool wav_schreiben(const char* pfad, const WavEreignis* ereignisse, size_t anzahl,
                   uint64_t gesamt_ms) {
    Ausgabe aus{std::fopen(pfad, "wb"), Synth{}, 0, true};
    if (!aus.datei) return false;
    kopf_schreiben(aus.datei, 0);
    const uint64_t ende = sample_von_ms(gesamt_ms);
    for (size_t i = 0; i < anzahl; ++i) {
        // An event before its predecessor counts at the predecessor's time.
        uint64_t bei = sample_von_ms(ereignisse[i].ms);
        rendern_bis(&aus, bei < ende ? bei : ende);
        if (ereignisse[i].hz) {
            synth_ton(&aus.synth, ereignisse[i].hz);
        } else {
            synth_aus(&aus.synth);
        }
    }
    rendern_bis(&aus, ende);
    if (!synth_still(aus.synth)) {
        synth_aus(&aus.synth);
        uint64_t mit_ausklang = ende + synth_ausklang();
        rendern_bis(&aus, mit_ausklang < max_samples ? mit_ausklang : max_samples);
    }
    aus.ok = aus.ok && std::fseek(aus.datei, 0, SEEK_SET) == 0;
    if (aus.ok) kopf_schreiben(aus.datei, aus.geschrieben);
    aus.ok = std::ferror(aus.datei) == 0 && aus.ok;
    return std::fclose(aus.datei) == 0 && aus.ok;
}
