// The speaker through SDL's audio queue. The sound follows the program's
// clock: a wait of ms milliseconds queues exactly ms of sound and returns
// when the queue is down to a small lead, so the queue paces the program.
#include <chrono>
#include <cstdio>

#include "fenster_intern.h"
#include "lautsprecher/synth.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr Uint32 vorlauf = 1024;       // samples kept queued (23 ms): room for the program's work
constexpr int stueck = 1024;           // samples rendered at a time
constexpr milliseconds nachsicht{23};  // the same lead for the clock without a device

SDL_AudioDeviceID geraet;
Synth synth;
uint64_t uhr_ms;        // the program's clock: all waits so far
uint64_t vorgerendert;  // queued ahead of the clock (fade-outs)
Uhr::time_point frist;  // end of the last wait, without a device
uint64_t pausen;        // how often the sound was held: a wait then saw no progress for a reason

uint64_t sample_von_ms(uint64_t ms) {
    return ms * synth_rate / 1000;
}

Uint32 gepuffert() {
    return SDL_GetQueuedAudioSize(geraet) / sizeof(int16_t);
}

void einreihen(uint64_t anzahl, bool still) {
    int16_t puffer[stueck] = {};
    while (anzahl > 0) {
        int n = anzahl < stueck ? static_cast<int>(anzahl) : stueck;
        if (!still) synth_rendern(&synth, puffer, n);
        SDL_QueueAudio(geraet, puffer, n * sizeof(int16_t));
        anzahl -= n;
    }
}

// A device that was unplugged, or a driver that hangs, no longer takes
// samples: the program goes on silent, on the real-time clock.
void geraet_aufgeben() {
    std::fputs("zyklor: the sound output stopped; running silent\n", stderr);
    SDL_ClearQueuedAudio(geraet);
    SDL_CloseAudioDevice(geraet);
    geraet = 0;
    frist = Uhr::now();
}

void warten_bis_vorlauf() {
    Uint32 zuletzt = gepuffert();
    Uhr::time_point fortschritt = Uhr::now();
    uint64_t pausen_bisher = pausen;
    while (geraet && gepuffert() > vorlauf) {
        ereignisse_abholen();
        anzeige_pflegen();
        SDL_Delay(1);
        const Uint32 jetzt = gepuffert();
        if (jetzt != zuletzt || pausen != pausen_bisher) {
            pausen_bisher = pausen;
            zuletzt = jetzt;
            fortschritt = Uhr::now();
        } else if (SDL_GetAudioDeviceStatus(geraet) != SDL_AUDIO_PLAYING ||
                   Uhr::now() - fortschritt > std::chrono::seconds(1)) {
            geraet_aufgeben();
        }
    }
}

void warten_ohne_geraet(unsigned ms) {
    const Uhr::time_point jetzt = Uhr::now();
    // A short lag behind the clock is made up, as the queue would; a long one is forgotten.
    if (frist + nachsicht < jetzt) frist = jetzt;
    frist += milliseconds(ms);
    for (;;) {
        ereignisse_abholen();
        anzeige_pflegen();
        const Uhr::duration rest = frist - Uhr::now();
        if (rest <= Uhr::duration::zero()) return;
        long rest_ms = static_cast<long>(std::chrono::ceil<milliseconds>(rest).count());
        SDL_Delay(static_cast<Uint32>(rest_ms < 5 ? rest_ms : 5));
    }
}

SDL_AudioDeviceID geraet_oeffnen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wunsch{};
    wunsch.freq = synth_rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 1;
    wunsch.samples = 512;
    return SDL_OpenAudioDevice(nullptr, 0, &wunsch, nullptr, 0);
}

}  // namespace

void klang_oeffnen(bool stumm) {
    synth = Synth{};
    uhr_ms = vorgerendert = 0;
    frist = Uhr::now();
    if (stumm) return;
    // The sound libraries that SDL tries one after the other complain on
    // stderr on their own; one line of ours says it all.
    const int gesichert = stderr_still();
    geraet = geraet_oeffnen();
    stderr_zurueck(gesichert);
    if (geraet) {
        SDL_PauseAudioDevice(geraet, 0);
    } else {
        std::fprintf(stderr, "zyklor: no sound output (%s); running silent\n", SDL_GetError());
    }
}

void klang_schliessen() {
    if (!geraet) return;
    // What is queued (a last beep, a fade-out) still plays, briefly.
    const Uhr::time_point ende = Uhr::now() + milliseconds(200);
    while (gepuffert() > 0 && Uhr::now() < ende) SDL_Delay(1);
    SDL_CloseAudioDevice(geraet);
    geraet = 0;
}

void klang_ton(unsigned hz) {
    synth_ton(&synth, hz);
}

void klang_aus() {
    const bool klang = !synth_still(synth);
    synth_aus(&synth);
    if (!geraet || !klang) return;
    einreihen(synth_ausklang(), false);
    vorgerendert += synth_ausklang();
}

void klang_warten(unsigned ms) {
    if (!geraet) {
        warten_ohne_geraet(ms);
        return;
    }
    uint64_t anzahl = sample_von_ms(uhr_ms + ms) - sample_von_ms(uhr_ms);
    uhr_ms += ms;
    if (gepuffert() == 0) {
        // After a pause the queue ran dry: a lead of silence makes the wait real.
        vorgerendert = 0;
        einreihen(vorlauf, true);
    }
    const uint64_t schon = vorgerendert < anzahl ? vorgerendert : anzahl;
    vorgerendert -= schon;
    anzahl -= schon;
    // Queued in one piece (up to a second at a time), so that the program
    // may be slow while it waits without the sound breaking up.
    while (anzahl > 0 && geraet) {
        const uint64_t n = anzahl < synth_rate ? anzahl : synth_rate;
        einreihen(n, false);
        anzahl -= n;
        warten_bis_vorlauf();
    }
    warten_bis_vorlauf();
    // The device gave up during the wait: the rest in real time.
    if (!geraet && anzahl > 0)
        warten_ohne_geraet(static_cast<unsigned>(anzahl * 1000 / synth_rate));
}

void klang_nachfuellen() {
    if (!geraet || synth_still(synth)) return;
    const Uint32 da = gepuffert();
    if (da < vorlauf) einreihen(vorlauf - da, false);
}

bool klang_klingt() {
    return geraet && !synth_still(synth);
}

void klang_anhalten(bool anhalten) {
    static Uhr::time_point seit;
    if (anhalten) {
        ++pausen;
        seit = Uhr::now();
    } else {
        // Without a device the clock runs on real time: a wait goes on
        // after the time away for what was left of it.
        frist += Uhr::now() - seit;
    }
    if (geraet) SDL_PauseAudioDevice(geraet, anhalten ? 1 : 0);
}

void klang_abbrechen() {
    if (geraet) SDL_ClearQueuedAudio(geraet);
}
