// The texts on the graphics screen, for a screen reader beside the picture.
#include "grafik/grafik_texte.h"

#include <algorithm>
#include <cstring>

#include "grafik_intern.h"
#include "grund/cp437.h"

bool gr_texte_an = false;
std::vector<GrText> gr_texte_liste;

namespace {

// A screen holds a few dozen texts; a text longer than a line of the screen
// has nothing more to read.
constexpr size_t texte_hoechstens = 64;
constexpr size_t zeichen_hoechstens = 256;

uint64_t version = 0;

// Another text over cells of this one: same row, same cell grid, touching.
bool Ueber(const GrText& t, int64_t x0, int64_t y0, int zelle, size_t n) {
    if (t.zelle != zelle || zelle == 0 || t.y0 != y0 || (x0 - t.x0) % zelle != 0) return false;
    const int64_t ende = t.x0 + int64_t(t.zeichen.size()) * zelle;
    return x0 <= ende && x0 + int64_t(n) * zelle >= t.x0;
}

// Writes text into t's cells from cell i on (i may be negative: before
// its first); whether a character changed.
bool Ueberschreiben(GrText& t, int64_t i, const std::string& text) {
    if (i < 0) {
        t.zeichen.insert(0, size_t(-i), ' ');
        if (t.zeichen.size() > zeichen_hoechstens) t.zeichen.resize(zeichen_hoechstens);
        t.x0 += i * t.zelle;
        i = 0;
    }
    if (size_t(i) >= zeichen_hoechstens) return false;
    const size_t von = size_t(i), bis = std::min(von + text.size(), zeichen_hoechstens);
    if (t.zeichen.size() < bis) t.zeichen.resize(bis, ' ');
    if (t.zeichen.compare(von, bis - von, text, 0, bis - von) == 0) return false;
    t.zeichen.replace(von, bis - von, text, 0, bis - von);
    return true;
}

}  // namespace

void gr_texte_aufzeichnen(bool an) {
    gr_texte_an = an;
    gr_texte_leeren();
}

uint64_t gr_texte_version() {
    return version;
}

void gr_texte_leeren() {
    if (gr_texte_liste.empty()) return;
    gr_texte_liste.clear();
    ++version;
}

void gr_texte_erneuert() {
    ++version;
}

void gr_text_merken(int64_t x0, int64_t y0, bool vertikal, int zelle, const char* text) {
    std::string zeichen(text, std::min(std::strlen(text), zeichen_hoechstens));
    std::replace(zeichen.begin(), zeichen.end(), CP437_BLOCK[0], ' ');
    for (GrText& t : gr_texte_liste) {
        if (zelle == 0 && t.zelle == 0 && t.x0 == x0 && t.y0 == y0 && t.vertikal == vertikal) {
            if (t.zeichen == zeichen) return;
            t.zeichen = zeichen;
            ++version;
            return;
        }
        if (!vertikal && Ueber(t, x0, y0, zelle, zeichen.size())) {
            if (Ueberschreiben(t, (x0 - t.x0) / zelle, zeichen)) ++version;
            return;
        }
    }
    if (gr_texte_liste.size() >= texte_hoechstens) gr_texte_liste.erase(gr_texte_liste.begin());
    gr_texte_liste.push_back({x0, y0, vertikal, zelle, zeichen});
    ++version;
}

std::vector<std::string> gr_texte() {
    std::vector<const GrText*> reihe;
    for (const GrText& t : gr_texte_liste) reihe.push_back(&t);
    std::stable_sort(reihe.begin(), reihe.end(), [](const GrText* a, const GrText* b) {
        return a->y0 != b->y0 ? a->y0 < b->y0 : a->x0 < b->x0;
    });
    std::vector<std::string> zeilen;
    for (const GrText* t : reihe) {
        const size_t anfang = t->zeichen.find_first_not_of(' ');
        if (anfang == std::string::npos) continue;
        zeilen.push_back(t->zeichen.substr(anfang, t->zeichen.find_last_not_of(' ') + 1 - anfang));
    }
    return zeilen;
}
