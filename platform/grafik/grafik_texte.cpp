// The texts on the graphics screen, for a screen reader beside the picture.
#include <cstring>

#include "grafik_intern.h"
#include "grund/cp437.h"

// Keeps the texts drawn on the screen as entries in gr_texte_liste, which gr_text_merken fills and
// gr_texte_schreiben reads out. A new text is first tried against the kept entries and written
// into the one whose cells it meets, and only otherwise appended. The list is thus in order of
// first appearance, and reading order is worked out on output. Changes raise version, so a reader
// can poll that number instead of comparing texts.
bool gr_texte_an = false;
GrTexte gr_texte_liste;

namespace {

uint64_t version = 0;

// Another text over cells of this one: same row, same cell grid, touching.
bool Ueber(const GrText& t, int64_t x0, int64_t y0, int zelle, int n) {
    // The zelle == 0 test must come before the remainder, which would otherwise divide by zero.
    // With t at x0 100, zelle 8 and 5 characters, a text at 140 touches and joins, 148 leaves a
    // gap, and 104 is off the grid.
    if (t.zelle != zelle || zelle == 0 || t.y0 != y0 || (x0 - t.x0) % zelle != 0) return false;
    return x0 <= t.x0 + int64_t(t.laenge) * zelle && x0 + int64_t(n) * zelle >= t.x0;
}

// n characters into t's cells from cell i on (i < 0: before its first);
// whether one changed.
bool Ueberschreiben(GrText& t, int64_t i, const unsigned char* zeichen, int n) {
    // Grows the entry to the left: with 5 characters and i = -3 the old ones move up three places,
    // laenge becomes 8 and x0 goes back three cells. If the sum passes gr_text_zeichen, the tail
    // is dropped.
    if (i < 0) {
        const int davor = -i > gr_text_zeichen ? gr_text_zeichen : int(-i);
        const int bleibt = t.laenge + davor > gr_text_zeichen ? gr_text_zeichen - davor : t.laenge;
        std::memmove(t.zeichen + davor, t.zeichen, size_t(bleibt));
        std::memset(t.zeichen, ' ', size_t(davor));
        t.laenge = davor + bleibt;
        t.x0 += i * t.zelle;
        i = 0;
    }
    if (i >= gr_text_zeichen) return false;
    const int von = int(i), bis = von + n > gr_text_zeichen ? gr_text_zeichen : von + n;
    if (t.laenge < von) std::memset(t.zeichen + t.laenge, ' ', size_t(von - t.laenge));
    // Must be taken before the copy below. Reaching past the old end counts as a change even if
    // the rest matches.
    const bool gleich =
        bis <= t.laenge && std::memcmp(t.zeichen + von, zeichen, size_t(bis - von)) == 0;
    std::memcpy(t.zeichen + von, zeichen, size_t(bis - von));
    if (t.laenge < bis) t.laenge = bis;
    return !gleich;
}

bool VorAnderem(const GrText& a, const GrText& b) {
    return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0;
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
    // Clearing an empty list leaves version alone, so a reader sees no change.
    if (gr_texte_liste.anzahl == 0) return;
    gr_texte_liste.anzahl = 0;
    ++version;
}

void gr_texte_erneuert() {
    ++version;
}

void gr_text_merken(int64_t x0, int64_t y0, bool vertikal, int zelle, const char* text) {
    unsigned char zeichen[gr_text_zeichen];
    int n = 0;
    for (; text[n] && n < gr_text_zeichen; ++n)
        zeichen[n] = text[n] == CP437_BLOCK[0] ? ' ' : static_cast<unsigned char>(text[n]);
    GrTexte& l = gr_texte_liste;
    for (int j = 0; j < l.anzahl; ++j) {
        GrText& t = l.text[j];
        // Texts with zelle 0 have no cell grid, so they replace an entry only at exactly the same
        // position and direction, and then as a whole.
        if (zelle == 0 && t.zelle == 0 && t.x0 == x0 && t.y0 == y0 && t.vertikal == vertikal) {
            if (t.laenge == n && std::memcmp(t.zeichen, zeichen, size_t(n)) == 0) return;
            std::memcpy(t.zeichen, zeichen, size_t(n));
            t.laenge = n;
            ++version;
            return;
        }
        if (!vertikal && Ueber(t, x0, y0, zelle, n)) {
            if (Ueberschreiben(t, (x0 - t.x0) / zelle, zeichen, n)) ++version;
            return;
        }
    }
    if (l.anzahl == gr_texte_anzahl) {
        // Moves the other entries down one so that index 0 stays the oldest; the ranges overlap,
        // hence memmove.
        std::memmove(&l.text[0], &l.text[1], sizeof l.text[0] * (gr_texte_anzahl - 1));
        --l.anzahl;
    }
    GrText& t = l.text[l.anzahl++];
    t.x0 = x0, t.y0 = y0, t.vertikal = vertikal, t.zelle = zelle, t.laenge = n;
    std::memcpy(t.zeichen, zeichen, size_t(n));
    ++version;
}

int gr_texte_schreiben(char* ziel, int platz) {
    if (platz <= 0) return 0;
    const GrTexte& l = gr_texte_liste;
    // Reading order by insertion: a screen holds few texts.
    int reihe[gr_texte_anzahl];
    for (int j = 0; j < l.anzahl; ++j) {
        int k = j;
        // The strict comparison leaves texts at the same position in list order.
        for (; k > 0 && VorAnderem(l.text[j], l.text[reihe[k - 1]]); --k) reihe[k] = reihe[k - 1];
        reihe[k] = j;
    }
    int laenge = 0;
    for (int j = 0; j < l.anzahl; ++j) {
        const GrText& t = l.text[reihe[j]];
        int von = 0, bis = t.laenge;
        while (von < bis && t.zeichen[von] == ' ') ++von;
        while (bis > von && t.zeichen[bis - 1] == ' ') --bis;
        if (von == bis) continue;
        // platz - 1 keeps room for the NUL: "AB" and "CDE" with platz 6 give "AB", a newline and
        // "CD", length 5.
        if (laenge > 0 && laenge < platz - 1) ziel[laenge++] = '\n';
        for (int i = von; i < bis && laenge < platz - 1; ++i) ziel[laenge++] = char(t.zeichen[i]);
    }
    ziel[laenge] = '\0';
    return laenge;
}
