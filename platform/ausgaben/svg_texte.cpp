// The text layer of the vector picture.
#include "svg_texte.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "ausgaben/zellen_text.h"
#include "grafik/grafik_ops.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"

namespace {

// A monospace font advances about 0.6 of its size: at this size its letters
// step from cell to cell; textLength makes it exact where it is honoured.
constexpr double schrift_je_zelle = 1.0 / 0.6;
// Blank cells inside one line of text; a wider gap starts another text.
constexpr int64_t groesste_luecke = 10;

void Utf8(char32_t c, std::string* ziel) {
    if (c < 0x80) {
        ziel->push_back(char(c));
    } else if (c < 0x800) {
        ziel->push_back(char(0xC0 | (c >> 6)));
        ziel->push_back(char(0x80 | (c & 0x3F)));
    } else {
        ziel->push_back(char(0xE0 | (c >> 12)));
        ziel->push_back(char(0x80 | ((c >> 6) & 0x3F)));
        ziel->push_back(char(0x80 | (c & 0x3F)));
    }
}

// A character of the screen as XML text; the control codes XML has no
// place for become blanks.
void Zeichen(char32_t c, std::string* ziel) {
    switch (c) {
        case '&': *ziel += "&amp;"; return;
        case '<': *ziel += "&lt;"; return;
        case '>': *ziel += "&gt;"; return;
        default: break;
    }
    if (c < 0x20 || (c >= 0xD800 && c < 0xE000) || c > 0xFFFD) c = ' ';
    Utf8(c, ziel);
}


// One <text> of n cells: its origin (the baseline's start) and, turned,
// reading upwards.
void Element(std::string* svg, double x, double y, double zelle, size_t n, bool gedreht,
             const std::string& inhalt) {
    char kopf[256];
    if (gedreht)
        std::snprintf(kopf, sizeof kopf,
                      "<text transform=\"translate(%g %g) rotate(-90)\" font-size=\"%.3f\" "
                      "textLength=\"%g\" lengthAdjust=\"spacingAndGlyphs\">",
                      x, y, zelle * schrift_je_zelle, zelle * double(n));
    else
        std::snprintf(kopf, sizeof kopf,
                      "<text x=\"%g\" y=\"%g\" font-size=\"%.3f\" textLength=\"%g\" "
                      "lengthAdjust=\"spacingAndGlyphs\">",
                      x, y, zelle * schrift_je_zelle, zelle * double(n));
    *svg += kopf;
    *svg += inhalt;
    *svg += "</text>\n";
}

// The text calls of the stroked font that still show: the text_nr of
// their strokes, in drawing order.
std::vector<uint32_t> Strichtexte(const std::vector<GrOp>& ops) {
    std::vector<uint32_t> nummern;
    for (const GrOp& op : ops)
        if (op.art == GrOp::strich && op.text_nr != 0 &&
            std::find(nummern.begin(), nummern.end(), op.text_nr) == nummern.end())
            nummern.push_back(op.text_nr);
    return nummern;
}

bool Strichtext(const std::vector<uint32_t>& texte, uint32_t nr) {
    return nr != 0 && std::find(texte.begin(), texte.end(), nr) != texte.end();
}

// The cells of the 8 x 8 font that show, joined into lines: along a line
// the glyphs of one size and direction stand 8 k apart.
void Zellentexte(const std::vector<GrOp>& ops, const std::vector<uint32_t>& strich,
                 std::string* svg) {
    std::vector<GrOp> zellen;
    for (const GrOp& op : ops)
        // Colour 0 is the paper: the blocks that wipe a readout, never text.
        if (op.art == GrOp::glyphe && op.farbe != 0 && !Strichtext(strich, op.text_nr))
            zellen.push_back(op);
    // Along a line in reading order; turned text reads upwards.
    const auto quer = [](const GrOp& op) { return op.vertikal ? op.x1 : op.y1; };
    const auto laengs = [](const GrOp& op) { return op.vertikal ? -op.y1 : op.x1; };
    std::stable_sort(zellen.begin(), zellen.end(), [&](const GrOp& a, const GrOp& b) {
        if (a.vertikal != b.vertikal) return a.vertikal < b.vertikal;
        if (a.k != b.k) return a.k < b.k;
        if (quer(a) != quer(b)) return quer(a) < quer(b);
        return laengs(a) < laengs(b);
    });
    for (size_t i = 0; i < zellen.size();) {
        const GrOp& erste = zellen[i];
        const int64_t schritt = 8 * int64_t(erste.k);
        std::string inhalt;
        size_t n = 0;
        int64_t naechste = laengs(erste);
        size_t j = i;
        for (; j < zellen.size(); ++j) {
            const GrOp& op = zellen[j];
            if (op.vertikal != erste.vertikal || op.k != erste.k || quer(op) != quer(erste)) break;
            const int64_t pos = laengs(op);
            if (pos < naechste) continue;  // the same cell again: drawn over, the first stays
            const int64_t luecke = pos - naechste;
            if (luecke % schritt != 0 || luecke / schritt > groesste_luecke) break;
            for (int64_t l = 0; l < luecke / schritt; ++l, ++n) inhalt += ' ';
            svg_cp437_xml(op.code, &inhalt);
            ++n;
            naechste = pos + schritt;
        }
        const double zelle = double(schritt);
        // The baseline lies under glyph row 6.
        if (erste.vertikal)
            Element(svg, double(erste.x1) + 7 * erste.k, double(erste.y1) + 1, zelle, n, true,
                    inhalt);
        else
            Element(svg, double(erste.x1), double(erste.y1) + 7 * erste.k, zelle, n, false,
                    inhalt);
        i = j;
    }
}

// A stroked text over the box of its strokes, its letters read back from
// them (and from the 8 x 8 glyphs that stand in for missing ones); a place
// without any was a blank.
void Strichtext(const std::vector<GrOp>& ops, uint32_t nr, std::string* svg) {
    int64_t links = INT64_MAX, oben = INT64_MAX, rechts = INT64_MIN, unten = INT64_MIN;
    std::vector<int> codes;  // by place, -1: nothing shows there
    bool vertikal = false;
    for (const GrOp& op : ops) {
        if (op.text_nr != nr || (op.art != GrOp::strich && op.art != GrOp::glyphe)) continue;
        if (codes.size() <= op.zeichen_nr) codes.resize(size_t(op.zeichen_nr) + 1, -1);
        codes[op.zeichen_nr] = op.code;
        if (op.art != GrOp::strich) continue;
        vertikal = op.vertikal;
        links = std::min({links, op.x1, op.x2}), rechts = std::max({rechts, op.x1, op.x2});
        oben = std::min({oben, op.y1, op.y2}), unten = std::max({unten, op.y1, op.y2});
    }
    const auto erstes = std::find_if(codes.begin(), codes.end(), [](int c) { return c >= 0; });
    if (links > rechts || erstes == codes.end()) return;
    std::string inhalt;
    for (auto c = erstes; c != codes.end(); ++c) svg_cp437_xml(*c < 0 ? ' ' : (unsigned char)*c, &inhalt);
    const double breite = double(rechts - links + 1), hoehe = double(unten - oben + 1);
    // Letters as high as the strokes, the text as long as they are.
    const double zelle = vertikal ? breite : hoehe;
    const double laenge = vertikal ? hoehe : breite;
    char kopf[256];
    if (vertikal)
        std::snprintf(kopf, sizeof kopf,
                      "<text transform=\"translate(%g %g) rotate(-90)\" font-size=\"%.3f\" "
                      "textLength=\"%g\" lengthAdjust=\"spacingAndGlyphs\">",
                      double(links) + 0.8 * zelle, double(unten) + 1, zelle, laenge);
    else
        std::snprintf(kopf, sizeof kopf,
                      "<text x=\"%g\" y=\"%g\" font-size=\"%.3f\" textLength=\"%g\" "
                      "lengthAdjust=\"spacingAndGlyphs\">",
                      double(links), double(oben) + 0.8 * zelle, zelle, laenge);
    *svg += kopf;
    *svg += inhalt;
    *svg += "</text>\n";
}

void Schicht(std::string* svg, const char* farbe, const std::string& texte) {
    if (texte.empty()) return;
    *svg += "<g id=\"texte\" fill=\"";
    *svg += farbe;
    *svg += "\" font-family=\"DejaVu Sans Mono, Liberation Mono, Courier New, monospace\" "
            "xml:space=\"preserve\">\n";
    *svg += texte;
    *svg += "</g>\n";
}

}  // namespace

void svg_cp437_xml(unsigned char code, std::string* ziel) {
    Zeichen(code == 0 ? U' ' : cp437_nach_unicode(code), ziel);
}

std::string svg_texte_grafik(const std::vector<GrOp>& ops, const char* farbe) {
    const std::vector<uint32_t> strich = Strichtexte(ops);
    std::string texte;
    for (uint32_t nr : strich) Strichtext(ops, nr, &texte);
    Zellentexte(ops, strich, &texte);
    std::string svg;
    Schicht(&svg, farbe, texte);
    return svg;
}

std::string svg_texte_textbildschirm(const unsigned char* zellen, const char* farbe) {
    const std::string text = zellen_text(zellen);
    std::string texte;
    int zeile = 0;
    for (size_t anfang = 0; anfang < text.size(); ++zeile) {
        size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        size_t n = 0;
        std::string inhalt;
        for (size_t i = anfang; i < ende; ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if ((c & 0xC0) != 0x80) ++n;
            if (c == '&') inhalt += "&amp;";
            else if (c == '<') inhalt += "&lt;";
            else if (c == '>') inhalt += "&gt;";
            else inhalt += char(c);
        }
        // The 8 x 16 cells: the baseline under row 12.
        if (n > 0) Element(&texte, 0, zeile * 16 + 12, 8, n, false, inhalt);
        anfang = ende + 1;
    }
    std::string svg;
    Schicht(&svg, farbe, texte);
    return svg;
}
