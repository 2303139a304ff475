#pragma once
// Sound as the tests hear it: stretches of a square wave in 16-bit mono
// samples, their length and their pitch, and the speaker log they should match.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

struct Tonstueck {
    double beginn_ms, dauer_ms, hz;
};

// Stretches of sound apart by at least 5 ms of exact silence. The pitch is
// measured between the first and the last rising zero crossing.
inline std::vector<Tonstueck> tonstuecke(const std::vector<int16_t>& s, int rate) {
    std::vector<Tonstueck> stuecke;
    const size_t luecke = static_cast<size_t>(rate) / 200;
    size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == 0) ++i;
        if (i == s.size()) break;
        const size_t anfang = i;
        size_t letzter = i, still = 0, letzter_negativ = 0;
        bool negativ = false;
        double erster_nulldurchgang = -1, letzter_nulldurchgang = -1;
        int durchgaenge = 0;
        for (; i < s.size() && still < luecke; ++i) {
            if (s[i] == 0) {
                ++still;
                continue;
            }
            letzter = i, still = 0;
            // From below zero to above it, across exact zeros in between.
            if (negativ && s[i] > 0) {
                const size_t j = letzter_negativ;
                const double t = j + double(-s[j]) * (i - j) / (s[i] - s[j]);
                if (erster_nulldurchgang < 0) erster_nulldurchgang = t;
                letzter_nulldurchgang = t;
                ++durchgaenge;
            }
            negativ = s[i] < 0;
            if (negativ) letzter_negativ = i;
        }
        const double hz = durchgaenge > 1 ? (durchgaenge - 1) * rate /
                                                (letzter_nulldurchgang - erster_nulldurchgang)
                                          : 0.0;
        stuecke.push_back({anfang * 1000.0 / rate, (letzter + 1 - anfang) * 1000.0 / rate, hz});
    }
    return stuecke;
}

struct Sollton {
    double beginn_ms, dauer_ms;
    unsigned hz;
};

// The tones of a --sound-log ("<ms> <hz>" / "<ms> off"), each up to the next line.
inline std::vector<Sollton> tonlog_lesen(const std::string& pfad) {
    std::ifstream ein(pfad);
    std::vector<Sollton> toene;
    unsigned long long ms = 0, vorher_ms = 0;
    std::string wert;
    unsigned vorher_hz = 0;
    while (ein >> ms >> wert) {
        if (vorher_hz) toene.push_back({double(vorher_ms), double(ms - vorher_ms), vorher_hz});
        vorher_hz = wert == "off" ? 0 : static_cast<unsigned>(std::stoul(wert));
        vorher_ms = ms;
    }
    return toene;
}

// Raw samples: a WAV's data after its 44-byte header, or headerless.
inline std::vector<int16_t> samples_lesen(const std::string& pfad, size_t ueberspringen) {
    std::ifstream ein(pfad, std::ios::binary);
    std::vector<int16_t> s;
    ein.seekg(static_cast<std::streamoff>(ueberspringen));
    unsigned char paar[2];
    while (ein.read(reinterpret_cast<char*>(paar), 2))
        s.push_back(static_cast<int16_t>(paar[0] | paar[1] << 8));
    return s;
}
