// zyklor_schriftgen: turns the distribution's font files into the C++ tables
// of schriften.h, at build time.
//
//   zyklor_schriftgen OUT.cpp VGA8.psf[.gz] VGA8_ERSATZ VGA16 VGA16_ERSATZ
//                     TRIPLEX.jhf GRIECHISCH.jhf
//
// The bitmap fonts come from PSF1/PSF2 files (gzip or plain) and are looked up
// by Unicode through their tables: CP437 code -> code point -> glyph, first in
// the main file, then in the second. Box drawings and blocks are drawn here,
// so that double lines are double and neighbouring cells join. The stroked
// font is a Hershey .jhf file (ASCII 32..126) with the mu of a Greek one.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "konsole/cp437.h"
// The face of the room the generator is part of, beside it: the tables it
// writes are the ones declared there.
#include "include/schriften/schriften.h"

namespace {

using Glyph = std::vector<uint8_t>;  // one byte a row, high bit left

struct Psf {
    int hoehe = 0;
    std::vector<Glyph> glyphen;
    std::map<char32_t, int> nach_unicode;  // first glyph for a code point
};

[[noreturn]] void Abbruch(const std::string& text) {
    std::fprintf(stderr, "zyklor_schriftgen: %s\n", text.c_str());
    std::exit(1);
}

// The whole file, inflated when it is gzip (zlib reads plain files as they are).
std::vector<uint8_t> DateiLesen(const std::string& pfad) {
    gzFile datei = gzopen(pfad.c_str(), "rb");
    if (!datei) Abbruch("cannot open " + pfad);
    std::vector<uint8_t> daten;
    uint8_t puffer[65536];
    int n;
    while ((n = gzread(datei, puffer, sizeof puffer)) > 0)
        daten.insert(daten.end(), puffer, puffer + n);
    bool fehler = n < 0;
    gzclose(datei);
    if (fehler) Abbruch("cannot read " + pfad);
    return daten;
}

uint32_t Le32(const std::vector<uint8_t>& d, size_t i) {
    return d[i] | d[i + 1] << 8 | d[i + 2] << 16 | uint32_t(d[i + 3]) << 24;
}

void GlyphenLesen(Psf& psf, const std::vector<uint8_t>& d, size_t ab, size_t anzahl,
                  size_t bytes, const std::string& pfad) {
    if (ab + anzahl * bytes > d.size()) Abbruch(pfad + ": truncated");
    for (size_t g = 0; g < anzahl; ++g)
        psf.glyphen.emplace_back(d.begin() + ab + g * bytes, d.begin() + ab + (g + 1) * bytes);
}

void Zuordnen(Psf& psf, char32_t zeichen, int glyph) { psf.nach_unicode.emplace(zeichen, glyph); }

// PSF1 table: 16-bit code points per glyph, 0xFFFE starts sequences, 0xFFFF ends.
void Psf1TabelleLesen(Psf& psf, const std::vector<uint8_t>& d, size_t i) {
    for (int g = 0; g < int(psf.glyphen.size()) && i + 1 < d.size(); ++g) {
        bool folge = false;
        for (; i + 1 < d.size(); i += 2) {
            unsigned u = d[i] | d[i + 1] << 8;
            if (u == 0xFFFF) break;
            if (u == 0xFFFE) folge = true;
            else if (!folge) Zuordnen(psf, u, g);
        }
        i += 2;
    }
}

// One UTF-8 sequence at d[i], advancing i; 0 on a malformed byte.
char32_t Utf8Lesen(const std::vector<uint8_t>& d, size_t& i) {
    unsigned b = d[i++];
    int mehr = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t u = mehr ? b & (0x3F >> mehr) : b;
    for (; mehr > 0 && i < d.size(); --mehr) u = u << 6 | (d[i++] & 0x3F);
    return u;
}

// PSF2 table: UTF-8 per glyph, 0xFE starts sequences, 0xFF ends.
void Psf2TabelleLesen(Psf& psf, const std::vector<uint8_t>& d, size_t i) {
    for (int g = 0; g < int(psf.glyphen.size()) && i < d.size(); ++g) {
        bool folge = false;
        while (i < d.size() && d[i] != 0xFF) {
            if (d[i] == 0xFE) folge = true, ++i;
            else if (char32_t u = Utf8Lesen(d, i); !folge) Zuordnen(psf, u, g);
        }
        ++i;
    }
}

Psf PsfLesen(const std::string& pfad) {
    std::vector<uint8_t> d = DateiLesen(pfad);
    Psf psf;
    if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
        int modus = d[2];
        psf.hoehe = d[3];
        GlyphenLesen(psf, d, 4, modus & 1 ? 512 : 256, psf.hoehe, pfad);
        if (modus & 6) Psf1TabelleLesen(psf, d, 4 + psf.glyphen.size() * psf.hoehe);
    } else if (d.size() >= 32 && Le32(d, 0) == 0x864AB572) {
        uint32_t kopf = Le32(d, 8), flags = Le32(d, 12), anzahl = Le32(d, 16);
        uint32_t bytes = Le32(d, 20), breite = Le32(d, 28);
        psf.hoehe = int(Le32(d, 24));
        if (breite != 8 || bytes != uint32_t(psf.hoehe)) Abbruch(pfad + ": not 8 pixels wide");
        GlyphenLesen(psf, d, kopf, anzahl, bytes, pfad);
        if (flags & 1) Psf2TabelleLesen(psf, d, kopf + size_t(anzahl) * bytes);
    } else {
        Abbruch(pfad + ": not a PSF font");
    }
    if (psf.nach_unicode.empty()) Abbruch(pfad + ": has no Unicode table");
    return psf;
}

// Code points that some fonts file under a near twin.
char32_t Zwilling(char32_t u) {
    switch (u) {
        case U'\u25BA': return U'\u25B6';  // ► as ▶
        case U'\u25C4': return U'\u25C0';  // ◄ as ◀
        case U'\u00B5': return U'\u03BC';  // micro sign as Greek mu
        default: return 0;
    }
}

bool GlyphSuchen(const Psf& psf, char32_t u, Glyph& ziel) {
    for (char32_t c : {u, Zwilling(u)}) {
        auto it = c ? psf.nach_unicode.find(c) : psf.nach_unicode.end();
        if (it != psf.nach_unicode.end() && it->second < int(psf.glyphen.size())) {
            ziel = psf.glyphen[it->second];
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------
// Glyphs drawn here.

// Box drawings U+2500 ff. as CP437 has them: the arms up, down, left, right,
// 0 none, 1 single, 2 double. Index: code - 0xB3.
constexpr uint8_t rahmen_arme[][4] = {
    {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 2, 0}, {2, 2, 1, 0}, {0, 2, 1, 0}, {0, 1, 2, 0},  // │┤╡╢╖╕
    {2, 2, 2, 0}, {2, 2, 0, 0}, {0, 2, 2, 0}, {2, 0, 2, 0}, {2, 0, 1, 0}, {1, 0, 2, 0},  // ╣║╗╝╜╛
    {0, 1, 1, 0}, {1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 0, 1}, {0, 0, 1, 1},  // ┐└┴┬├─
    {1, 1, 1, 1}, {1, 1, 0, 2}, {2, 2, 0, 1}, {2, 0, 0, 2}, {0, 2, 0, 2}, {2, 0, 2, 2},  // ┼╞╟╚╔╩
    {0, 2, 2, 2}, {2, 2, 0, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}, {1, 0, 2, 2}, {2, 0, 1, 1},  // ╦╠═╬╧╨
    {0, 1, 2, 2}, {0, 2, 1, 1}, {2, 0, 0, 1}, {1, 0, 0, 2}, {0, 1, 0, 2}, {0, 2, 0, 1},  // ╤╥╙╘╒╓
    {2, 2, 1, 1}, {1, 1, 2, 2}, {1, 0, 1, 0}, {0, 1, 0, 1},                            // ╫╪┘┌
};

// Geometry in the VGA manner: a single vertical line is columns 3-4, a double
// one columns 2-3 and 5-6; a single horizontal line is row m, a double one rows
// m-1 and m+1. Lines run to the cell's edges, so neighbours join.
struct Zelle {
    Glyph g;
    int m;
    void Waagrecht(int zeile, int von, int bis) {
        for (int x = von; x <= bis; ++x) g[zeile] |= uint8_t(0x80 >> x);
    }
    void Senkrecht(int spalte, int von, int bis) {  // two pixels wide from spalte
        for (int y = von; y <= bis; ++y) g[y] |= uint8_t(0xC0 >> spalte);
    }
};

// At most one of the two directions double: lines stop at the near side of a
// line that goes through, and reach its far side at a corner.
void RahmenEinfach(Zelle& z, const uint8_t* a) {
    int h = int(z.g.size()), oben = a[0], unten = a[1], links = a[2], rechts = a[3];
    int senk = oben ? oben : unten, waag = links ? links : rechts;
    bool senk_durch = oben && unten, waag_durch = links && rechts;
    int nah_l = 3, fern_l = senk == 2 ? 6 : 4;  // last column of a left arm
    int nah_r = senk == 2 ? 5 : 4, fern_r = senk == 2 ? 2 : 3;  // first column of a right arm
    for (int zeile : waag == 2 ? std::vector<int>{z.m - 1, z.m + 1} : std::vector<int>{z.m}) {
        if (waag_durch || !senk) z.Waagrecht(zeile, 0, 7);
        else if (links) z.Waagrecht(zeile, 0, senk_durch ? nah_l : fern_l);
        else if (rechts) z.Waagrecht(zeile, senk_durch ? nah_r : fern_r, 7);
    }
    int nah_o = waag == 2 ? z.m - 1 : z.m, nah_u = waag == 2 ? z.m + 1 : z.m;
    for (int spalte : senk == 2 ? std::vector<int>{2, 5} : std::vector<int>{3}) {
        if (senk_durch || !waag) z.Senkrecht(spalte, 0, h - 1);
        else if (oben) z.Senkrecht(spalte, 0, waag_durch ? nah_o : nah_u);
        else if (unten) z.Senkrecht(spalte, waag_durch ? nah_u : nah_o, h - 1);
    }
}

// Both directions double: each pair of lines turns as nested corners. A line
// stops at the perpendicular arm on its own side; without one it runs on to
// the opposite arm or, at a corner, to the far line.
void RahmenDoppelt(Zelle& z, const uint8_t* a) {
    int h = int(z.g.size());
    bool oben = a[0], unten = a[1], links = a[2], rechts = a[3];
    int ob = z.m - 1, un = z.m + 1;
    for (auto [zeile, sperre] : {std::pair{ob, oben}, std::pair{un, unten}}) {
        if (links) z.Waagrecht(zeile, 0, sperre ? 3 : rechts ? 7 : 6);
        if (rechts) z.Waagrecht(zeile, sperre ? 5 : links ? 0 : 2, 7);
    }
    for (auto [spalte, sperre] : {std::pair{2, links}, std::pair{5, rechts}}) {
        if (oben) z.Senkrecht(spalte, 0, sperre ? ob : unten ? h - 1 : un);
        if (unten) z.Senkrecht(spalte, sperre ? un : oben ? 0 : ob, h - 1);
    }
}

Glyph RahmenZeichnen(int code, int hoehe) {
    Zelle z{Glyph(hoehe, 0), hoehe == 8 ? 4 : 7};
    const uint8_t* a = rahmen_arme[code - 0xB3];
    bool senk2 = a[0] == 2 || a[1] == 2, waag2 = a[2] == 2 || a[3] == 2;
    if (senk2 && waag2) RahmenDoppelt(z, a);
    else RahmenEinfach(z, a);
    return z.g;
}

// Shades and blocks; the shade patterns repeat every 2 rows, so they tile.
Glyph BlockZeichnen(int code, int hoehe) {
    Glyph g(hoehe, 0);
    for (int y = 0; y < hoehe; ++y) {
        bool gerade = y % 2 == 0;
        switch (code) {
            case 0xB0: g[y] = gerade ? 0x22 : 0x88; break;      // ░
            case 0xB1: g[y] = gerade ? 0x55 : 0xAA; break;      // ▒
            case 0xB2: g[y] = gerade ? 0xDD : 0x77; break;      // ▓
            case 0xDB: g[y] = 0xFF; break;                      // █
            case 0xDC: g[y] = y >= hoehe / 2 ? 0xFF : 0; break; // ▄
            case 0xDD: g[y] = 0xF0; break;                      // ▌
            case 0xDE: g[y] = 0x0F; break;                      // ▐
            case 0xDF: g[y] = y < hoehe / 2 ? 0xFF : 0; break;  // ▀
        }
    }
    return g;
}

bool IstBlock(int code) { return (code >= 0xB0 && code <= 0xB2) || (code >= 0xDB && code <= 0xDF); }

// The console fonts show the four triangles as arrows; these are triangles.
bool DreieckSuchen(int code, int hoehe, Glyph& ziel) {
    static const std::map<int, Glyph> acht = {
        {0x10, {0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00}},  // ►
        {0x11, {0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00}},  // ◄
        {0x1E, {0x00, 0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x00, 0x00}},  // ▲
        {0x1F, {0x00, 0xFF, 0xFF, 0x7E, 0x3C, 0x18, 0x00, 0x00}},  // ▼
    };
    static const std::map<int, Glyph> sechzehn = {
        {0x10, {0, 0, 0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFE, 0xF8, 0xF0, 0xE0, 0xC0, 0x80, 0, 0, 0}},
        {0x11, {0, 0, 0x02, 0x06, 0x0E, 0x1E, 0x3E, 0xFE, 0x3E, 0x1E, 0x0E, 0x06, 0x02, 0, 0, 0}},
        {0x1E, {0, 0, 0, 0, 0x10, 0x38, 0x38, 0x7C, 0x7C, 0xFE, 0xFE, 0, 0, 0, 0, 0}},
        {0x1F, {0, 0, 0, 0, 0xFE, 0xFE, 0x7C, 0x7C, 0x38, 0x38, 0x10, 0, 0, 0, 0, 0}},
    };
    const std::map<int, Glyph>& tabelle = hoehe == 8 ? acht : sechzehn;
    auto it = tabelle.find(code);
    if (it == tabelle.end()) return false;
    ziel = it->second;
    return true;
}

// 8 x 8 glyphs drawn here: those the console fonts lack (₧ ⌐ ∞ ∩ ≡), and
// the Greek letters, which their 8 x 8 files fill with other glyphs (Γ shows
// as ├, π as ≡, Σ as ╙, δ as Σ, ...). In the style of their 8 x 16 forms.
bool EigeneAchtSuchen(int code, Glyph& ziel) {
    static const std::map<int, Glyph> eigene = {
        {0x9E, {0xFC, 0x66, 0x7C, 0x62, 0x6F, 0x66, 0xF3, 0x00}},  // ₧
        {0xA9, {0x00, 0x00, 0x00, 0x7F, 0x60, 0x60, 0x00, 0x00}},  // ⌐
        {0xE0, {0x00, 0x00, 0x76, 0xDC, 0xD8, 0xDC, 0x76, 0x00}},  // α
        {0xE2, {0xFE, 0x62, 0x60, 0x60, 0x60, 0x60, 0xF0, 0x00}},  // Γ
        {0xE3, {0x00, 0xFE, 0x6C, 0x6C, 0x6C, 0x6C, 0x6C, 0x00}},  // π
        {0xE4, {0xFE, 0xC6, 0x60, 0x30, 0x60, 0xC6, 0xFE, 0x00}},  // Σ
        {0xE5, {0x00, 0x00, 0x7E, 0xD8, 0xD8, 0xD8, 0x70, 0x00}},  // σ
        {0xE7, {0x00, 0x76, 0xDC, 0x18, 0x18, 0x18, 0x18, 0x00}},  // τ
        {0xE8, {0x7E, 0x18, 0x3C, 0x66, 0x66, 0x3C, 0x18, 0x7E}},  // Φ
        {0xE9, {0x38, 0x6C, 0xC6, 0xFE, 0xC6, 0x6C, 0x38, 0x00}},  // Θ
        {0xEA, {0x38, 0x6C, 0xC6, 0xC6, 0x6C, 0x6C, 0xEE, 0x00}},  // Ω
        {0xEB, {0x0E, 0x18, 0x0C, 0x3E, 0x66, 0x66, 0x3C, 0x00}},  // δ
        {0xEC, {0x00, 0x00, 0x76, 0xDB, 0xDB, 0x6E, 0x00, 0x00}},  // ∞
        {0xED, {0x06, 0x0C, 0x7E, 0xDB, 0xDB, 0x7E, 0x60, 0xC0}},  // φ
        {0xEE, {0x38, 0x60, 0xC0, 0xF8, 0xC0, 0x60, 0x38, 0x00}},  // ε
        {0xEF, {0x00, 0x7C, 0xC6, 0xC6, 0xC6, 0xC6, 0xC6, 0x00}},  // ∩
        {0xF0, {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00}},  // ≡
    };
    auto it = eigene.find(code);
    if (it == eigene.end()) return false;
    ziel = it->second;
    return true;
}

Glyph ZeichenHolen(int code, int hoehe, const Psf& haupt, const Psf& ersatz) {
    if (code >= 0xB3 && code <= 0xDA) return RahmenZeichnen(code, hoehe);
    if (IstBlock(code)) return BlockZeichnen(code, hoehe);
    if (code == 0 || code == 0x20 || code == 0xFF) return Glyph(hoehe, 0);
    Glyph g;
    if (DreieckSuchen(code, hoehe, g)) return g;
    if (hoehe == 8 && EigeneAchtSuchen(code, g)) return g;
    char32_t u = cp437_nach_unicode(uint8_t(code));
    if (GlyphSuchen(haupt, u, g) || GlyphSuchen(ersatz, u, g)) return g;
    char meldung[64];
    std::snprintf(meldung, sizeof meldung, "no %d-row glyph for CP437 0x%02X (U+%04X)", hoehe, code,
                  unsigned(u));
    Abbruch(meldung);
}

std::vector<Glyph> BitmapSchrift(const std::string& haupt_pfad, const std::string& ersatz_pfad,
                                 int hoehe) {
    Psf haupt = PsfLesen(haupt_pfad), ersatz = PsfLesen(ersatz_pfad);
    if (haupt.hoehe != hoehe || ersatz.hoehe != hoehe)
        Abbruch(haupt_pfad + ", " + ersatz_pfad + ": not " + std::to_string(hoehe) + " rows high");
    std::vector<Glyph> schrift;
    for (int code = 0; code < 256; ++code)
        schrift.push_back(ZeichenHolen(code, hoehe, haupt, ersatz));
    return schrift;
}

// ---------------------------------------------------------------------------
// Hershey fonts: per glyph a 5-column number, a 3-column count of pairs, then
// the pairs as letters, 'R' being 0: first the left and right margin, then the
// points, " R" lifting the pen. Long glyphs may wrap onto further lines.

struct StrichGlyph {
    int links = 0, rechts = 0;
    std::vector<std::pair<int, int>> punkte;  // (-128, 0): pen up
};

std::vector<StrichGlyph> HersheyLesen(const std::string& pfad) {
    std::vector<uint8_t> d = DateiLesen(pfad);
    std::vector<StrichGlyph> glyphen;
    size_t i = 0;
    auto zeichen = [&]() {  // next character of the glyph, line ends skipped
        while (i < d.size() && (d[i] == '\n' || d[i] == '\r')) ++i;
        if (i >= d.size()) Abbruch(pfad + ": truncated glyph");
        return int(d[i++]);
    };
    while (i < d.size()) {
        if (d[i] == '\n' || d[i] == '\r') { ++i; continue; }
        if (i + 8 > d.size()) Abbruch(pfad + ": truncated header");
        int paare = std::atoi(std::string(d.begin() + i + 5, d.begin() + i + 8).c_str());
        i += 8;
        StrichGlyph g;
        for (int p = 0; p < paare; ++p) {
            int x = zeichen(), y = zeichen();
            if (p == 0) g.links = x - 'R', g.rechts = y - 'R';
            else if (x == ' ' && y == 'R') g.punkte.push_back({strich_absetzen, 0});
            else g.punkte.push_back({x - 'R', y - 'R'});
        }
        glyphen.push_back(g);
    }
    return glyphen;
}

// A few glyphs of the source have margins that do not enclose them (its "J"
// advances by 0): such margins are rebuilt two units outside the strokes.
void RaenderPruefen(StrichGlyph& g) {
    int min_x = 127, max_x = -127;
    for (auto [x, y] : g.punkte)
        if (x != strich_absetzen) min_x = std::min(min_x, x), max_x = std::max(max_x, x);
    if (min_x <= max_x && (g.links > min_x || g.rechts < max_x)) {
        g.links = min_x - 2;
        g.rechts = max_x + 2;
    }
}

std::vector<StrichGlyph> StrichSchrift(const std::string& triplex_pfad,
                                       const std::string& griechisch_pfad) {
    std::vector<StrichGlyph> triplex = HersheyLesen(triplex_pfad);
    std::vector<StrichGlyph> griechisch = HersheyLesen(griechisch_pfad);
    if (triplex.size() < 95 || griechisch.size() < 95)
        Abbruch("Hershey font with fewer than 95 glyphs");
    std::vector<StrichGlyph> schrift(256);
    for (int code = 32; code <= 126; ++code) schrift[code] = triplex[code - 32];
    // The Greek set follows the Greek alphabet on a..z, so mu sits on "l".
    schrift[0xE6] = griechisch['l' - 32];
    for (auto& g : schrift) RaenderPruefen(g);
    return schrift;
}

// ---------------------------------------------------------------------------
// Output.

void BitmapSchreiben(FILE* aus, const char* name, const std::vector<Glyph>& schrift) {
    std::fprintf(aus, "const uint8_t %s[256][%zu] = {\n", name, schrift[0].size());
    for (size_t code = 0; code < schrift.size(); ++code) {
        std::fprintf(aus, "    {");
        for (uint8_t b : schrift[code]) std::fprintf(aus, "0x%02X,", b);
        std::fprintf(aus, "},  // %02zX\n", code);
    }
    std::fprintf(aus, "};\n\n");
}

void StrichSchreiben(FILE* aus, const std::vector<StrichGlyph>& schrift) {
    std::fprintf(aus, "const int8_t schrift_strich_punkte[][2] = {\n");
    std::vector<size_t> anfang;
    size_t n = 0;
    for (const StrichGlyph& g : schrift) {
        anfang.push_back(n);
        if (g.punkte.empty()) continue;
        std::fprintf(aus, "   ");
        for (auto [x, y] : g.punkte) std::fprintf(aus, " {%d,%d},", x, y);
        std::fprintf(aus, "\n");
        n += g.punkte.size();
    }
    if (n == 0) std::fprintf(aus, "    {0, 0},\n");
    if (n > 65535) Abbruch("stroked font too large");
    std::fprintf(aus, "};\n\nconst StrichZeichen schrift_strich[256] = {\n");
    for (size_t code = 0; code < schrift.size(); ++code) {
        const StrichGlyph& g = schrift[code];
        bool da = (code >= 32 && code <= 126) || code == 0xE6;
        std::fprintf(aus, "    {%s, %d, %d, %zu, %zu},  // %02zX\n", da ? "true" : "false", g.links,
                     g.rechts, anfang[code], g.punkte.size(), code);
    }
    std::fprintf(aus, "};\n");
}

// The graphics' fonts as bytes, for the page, which fetches them with its
// first graphics (grafik/grafik_schriften.h reads them): the 8 x 8 font's
// 2048 bytes, then for each of the 256 codes of the stroked font whether it
// has the glyph, links, rechts, the first pair (two bytes, low first) and
// the pairs (two bytes), then the pairs' x and y.
void BinaerSchreiben(FILE* aus, const std::vector<Glyph>& acht, const std::vector<StrichGlyph>& strich) {
    for (const Glyph& g : acht) std::fwrite(g.data(), 1, g.size(), aus);
    size_t n = 0;
    for (size_t code = 0; code < strich.size(); ++code) {
        const StrichGlyph& g = strich[code];
        const bool da = (code >= 32 && code <= 126) || code == 0xE6;
        const size_t paare = g.punkte.size();
        const unsigned char kopf[7] = {static_cast<unsigned char>(da), static_cast<unsigned char>(g.links),
                                       static_cast<unsigned char>(g.rechts),
                                       static_cast<unsigned char>(n & 0xFF), static_cast<unsigned char>(n >> 8),
                                       static_cast<unsigned char>(paare & 0xFF),
                                       static_cast<unsigned char>(paare >> 8)};
        std::fwrite(kopf, 1, sizeof kopf, aus);
        n += paare;
    }
    for (const StrichGlyph& g : strich)
        for (auto [x, y] : g.punkte) {
            const unsigned char paar[2] = {static_cast<unsigned char>(x), static_cast<unsigned char>(y)};
            std::fwrite(paar, 1, 2, aus);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8 && argc != 9) {
        std::fprintf(stderr,
                     "usage: zyklor_schriftgen OUT.cpp VGA8 VGA8_ERSATZ VGA16 VGA16_ERSATZ "
                     "TRIPLEX.jhf GRIECHISCH.jhf [GRAFIK.bin]\n");
        return 2;
    }
    std::vector<Glyph> acht = BitmapSchrift(argv[2], argv[3], 8);
    std::vector<Glyph> sechzehn = BitmapSchrift(argv[4], argv[5], 16);
    std::vector<StrichGlyph> strich = StrichSchrift(argv[6], argv[7]);
    FILE* aus = std::fopen(argv[1], "w");
    if (!aus) Abbruch(std::string("cannot write ") + argv[1]);
    std::fprintf(aus, "// Generated by zyklor_schriftgen from the distribution's font files.\n");
    std::fprintf(aus, "#include \"schriften/schriften.h\"\n\n");
    BitmapSchreiben(aus, "schrift_8x8", acht);
    BitmapSchreiben(aus, "schrift_8x16", sechzehn);
    StrichSchreiben(aus, strich);
    if (std::fclose(aus) != 0) Abbruch(std::string("cannot write ") + argv[1]);
    if (argc == 9) {
        FILE* bin = std::fopen(argv[8], "wb");
        if (!bin) Abbruch(std::string("cannot write ") + argv[8]);
        BinaerSchreiben(bin, acht, strich);
        if (std::fclose(bin) != 0) Abbruch(std::string("cannot write ") + argv[8]);
    }
    return 0;
}
