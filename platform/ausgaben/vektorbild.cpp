// A picture drawn from blocks, lines and texts, as SVG: the blocks as
// embedded PNGs, the rest as vector elements.
#include "ausgaben/vektorbild.h"

#include <nettle/base64.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ausgaben/datei.h"
#include "ausgaben/png.h"
#include "bildschirm/bildschirm.h"
#include "svg_texte.h"

namespace {

// A monospace font's capitals stand about 0.7 of its size: at this size
// per pixel of the cell they fill the 8 x 8 glyph's seven rows above the
// baseline; textLength gives each character its cell's width.
constexpr double schrift_je_mass = 10.0;
constexpr int grundlinie = 7;  // the baseline's row in a glyph

// The attribute lets the compiler check the arguments against the format, counting from 1: the
// format is the second parameter, the values start at the third.
void Anhaengen(std::string* svg, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Anhaengen(std::string* svg, const char* format, ...) {
    // One call adds at most 511 characters. Content of open length, such as image data, texts and
    // point lists, is therefore appended directly or piece by piece.
    char puffer[512];
    va_list argumente;
    va_start(argumente, format);
    const int n = std::vsnprintf(puffer, sizeof puffer, format, argumente);
    va_end(argumente);
    // vsnprintf returns the length the whole text would have had, not what fitted, so the count is
    // capped to what the buffer really holds. A negative result, a format error, adds nothing.
    if (n > 0)
        svg->append(puffer, static_cast<size_t>(n) < sizeof puffer ? size_t(n) : sizeof puffer - 1);
}

struct Farbtext {
    // Room for "#", six hex digits and the closing zero. Returned by value, the text needs no
    // shared buffer, and a temporary's text lasts until the end of the call it is passed to.
    char text[8];
};
Farbtext Farbcode(const Farbe* palette, int farbe) {
    Farbtext f;
    // The mask keeps the index within 16 palette entries: 17 picks entry 1.
    const Farbe& p = palette[farbe & 15];
    std::snprintf(f.text, sizeof f.text, "#%02x%02x%02x", p.r, p.g, p.b);
    return f;
}

// A text of code page 437 as XML text.
std::string XmlText(const std::string& text) {
    std::string ziel;
    for (unsigned char code : text) svg_cp437_xml(code, &ziel);
    return ziel;
}

bool Gleich(const VektorKante& a, const VektorKante& b) {
    return a.links == b.links && a.oben == b.oben && a.rechts == b.rechts && a.unten == b.unten;
}

// The clip of an element as an attribute (defined where it is first used).
std::string Clip(std::string* svg, std::vector<VektorKante>* clips, const VektorKante& k) {
    // An edge pair in reverse order means no clipping: the element gets no attribute and is drawn
    // whole.
    if (k.rechts < k.links || k.unten < k.oben) return std::string();
    // The place in the list is also the number in the id, so equal rectangles share one
    // definition: the third distinct one becomes k2. Entries must therefore never be removed or
    // reordered while the picture is being built.
    size_t i = 0;
    while (i < clips->size() && !Gleich((*clips)[i], k)) ++i;
    if (i == clips->size()) {
        clips->push_back(k);
        // The edges are inclusive, hence the + 1: from 10 to 19 is a width of 10. The definition
        // goes straight into the picture, so this must run before the element's own tag is begun.
        Anhaengen(svg,
                  "<clipPath id=\"k%zu\"><rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>"
                  "</clipPath>\n",
                  i, k.links, k.oben, k.rechts - k.links + 1, k.unten - k.oben + 1);
    }
    char text[40];
    std::snprintf(text, sizeof text, " clip-path=\"url(#k%zu)\"", i);
    return text;
}

// A block as an image of its own pixels, index 0 showing what lies beneath.
bool Block(std::string* svg, const VektorElement& e, const Farbe* palette) {
    // A block without area, or whose pixel count does not match its size, is left out and counts
    // as success, so the rest of the picture is still drawn. This also keeps the encoder from
    // reading past the pixels.
    if (e.breite <= 0 || e.hoehe <= 0 ||
        e.punkte_idx.size() != static_cast<size_t>(e.breite) * e.hoehe)
        return true;
    const std::vector<uint8_t> png =
        png_kodieren_durchsichtig(e.punkte_idx.data(), e.breite, e.hoehe, palette);
    // An empty result is the encoder's failure; false makes the caller give up the whole picture.
    if (png.empty()) {
        std::fputs("zyklor: the picture's PNG could not be made (out of memory)\n", stderr);
        return false;
    }
    Anhaengen(svg,
              "<image x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\" "
              "style=\"image-rendering:pixelated\" href=\"data:image/png;base64,",
              e.x1, e.y1, e.breite, e.hoehe);
    const size_t anfang = svg->size();
    // The string is first grown by the exact encoded length, four characters for each three bytes
    // begun (10 bytes give 16), and then filled in place. The start is kept as an offset because
    // growing may move the string's memory.
    svg->resize(anfang + BASE64_ENCODE_RAW_LENGTH(png.size()));
    base64_encode_raw(svg->data() + anfang, png.size(), png.data());
    *svg += "\"/>\n";
    return true;
}

}  // namespace

// Builds the whole picture in memory and hands it over once at the end, so a block that fails
// leaves the target untouched. Elements appear in list order, later ones covering earlier ones.
bool vektorbild_svg_schreiben(const std::string& pfad, const VektorBild& bild,
                              const Farbe* palette) {
    std::string svg;
    Anhaengen(&svg,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
              "viewBox=\"0 0 %d %d\" shape-rendering=\"crispEdges\" font-family=\"monospace\">\n",
              bild.breite, bild.hoehe, bild.breite, bild.hoehe);
    // Palette entry 0 is the background, laid down first so that everything else lies on top of
    // it.
    Anhaengen(&svg, "<rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n", bild.breite, bild.hoehe,
              Farbcode(palette, 0).text);
    std::vector<VektorKante> clips;
    for (const VektorElement& e : bild.elemente) {
        // Fetched before the switch, since it may write a definition into the picture, which must
        // not land inside an element's tag.
        const std::string clip = Clip(&svg, &clips, e.clip);
        const Farbtext farbe = Farbcode(palette, e.farbe);
        switch (e.art) {
            case VektorElement::block:
                if (!Block(&svg, e, palette)) return false;
                break;
            case VektorElement::flaeche:
                // The corners may come in either order and both belong to the area: x1 = 12 and x2
                // = 5 give x = 5 and a width of 8.
                Anhaengen(&svg, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"%s\"%s/>\n",
                          std::min(e.x1, e.x2), std::min(e.y1, e.y2),
                          std::abs(e.x2 - e.x1) + 1, std::abs(e.y2 - e.y1) + 1, farbe.text,
                          clip.c_str());
                break;
            case VektorElement::linie:
                // On the pixels' centres, the square caps covering the end pixels.
                Anhaengen(&svg,
                          "<line x1=\"%d.5\" y1=\"%d.5\" x2=\"%d.5\" y2=\"%d.5\" stroke=\"%s\" "
                          "stroke-linecap=\"square\"%s/>\n",
                          e.x1, e.y1, e.x2, e.y2, farbe.text, clip.c_str());
                break;
            case VektorElement::polylinie:
                // The points attribute stays open here; the pairs follow one by one, and the
                // closing quote comes after the loop.
                Anhaengen(&svg, "<polyline fill=\"none\" stroke=\"%s\" stroke-linecap=\"square\" "
                                "stroke-linejoin=\"round\"%s points=\"",
                          farbe.text, clip.c_str());
                // The list holds x and y in turn. Testing i + 1 drops a last x without its y and
                // also copes with an empty list, where size() - 1 would wrap around.
                for (size_t i = 0; i + 1 < e.punkte.size(); i += 2)
                    Anhaengen(&svg, "%s%d.5,%d.5", i ? " " : "", e.punkte[i], e.punkte[i + 1]);
                svg += "\"/>\n";
                break;
            case VektorElement::text: {
                // A scale below 1 counts as 1, so the font size and the text length never become
                // zero or negative through it.
                const int mass = e.mass < 1 ? 1 : e.mass;
                // With scale 2 and five characters the baseline is y1 + 14, the font size 20 and
                // the length 80. The length counts the bytes of the code page text, one per cell;
                // after conversion to UTF-8 a character can take several.
                Anhaengen(&svg,
                          "<text x=\"%d\" y=\"%d\" font-size=\"%g\" textLength=\"%zu\" "
                          "lengthAdjust=\"spacingAndGlyphs\" xml:space=\"preserve\" "
                          "fill=\"%s\"%s>",
                          e.x1, e.y1 + grundlinie * mass, schrift_je_mass * mass,
                          e.inhalt.size() * 8 * static_cast<size_t>(mass), farbe.text,
                          clip.c_str());
                // Appended directly, so neither the buffer's size nor a percent sign in the text
                // matters.
                svg += XmlText(e.inhalt);
                svg += "</text>\n";
                break;
            }
        }
    }
    svg += "</svg>\n";
    return datei_schreiben(pfad, svg);
}
