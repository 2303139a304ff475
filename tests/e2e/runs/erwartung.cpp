// Expected pictures of the runs, rendered in-process through the graphics
// library the program uses.
#include "erwartung.h"

#include <cstdio>

#include "grafik/grafik.h"
#include "grund/cp437.h"
#include "maschine/backend.h"

namespace {

// Its callbacks do nothing, so drawing needs no window, keyboard or speaker; the finished pixels
// are fetched from gr_bildpuffer().
const Backend stumm = {
    "erwartung", [](bool) { return -1; }, [] {}, [](unsigned) {},
    [] {},       [](unsigned) {},         [] {}, true,
};

}  // namespace

Bild AnzeigeBild(const Skala& skala, const std::vector<Zeile>& zeilen) {
    backend_setzen(&stumm);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_cleardevice();
    // From here on coordinates count from the plot area's corner, which is what the Skala
    // conversions return.
    gr_setviewport(flaeche_x, flaeche_y, flaeche_x + flaeche_maxpx, flaeche_y + flaeche_maxpy, 1);
    gr_settextjustify(gr_links, gr_unten);
    gr_settextstyle(0, gr_horizontal, 1);
    for (const Zeile& z : zeilen) {
        int px = skala.px_gerundet(z.x), py = skala.py_gerundet(z.y);
        std::string bloecke;
        // One block per character, at most 70, laid under the text. Where no glyph pixel covers it
        // the mark stays, so GleichIm() can tell an erased cell from untouched background.
        for (size_t i = 0; i < z.text.size() && i < 70; ++i) bloecke += CP437_BLOCK;
        gr_setcolor(erase_marke);
        gr_outtextxy(px, py, bloecke.c_str());
        gr_setcolor(15);
        gr_outtextxy(px, py, z.text.c_str());
    }
    // The picture takes its own copy of the pixels while the graphics are still open.
    Bild bild{gr_breite, gr_hoehe,
              std::vector<uint8_t>(gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe)};
    gr_closegraph();
    return bild;
}

// No viewport is set here, so the positions are screen pixels, unlike in AnzeigeBild().
Bild RahmenBild(const std::string& titel, const std::string& xachse, const std::string& yachse) {
    backend_setzen(&stumm);
    int treiber = 0, modus = 0;
    gr_initgraph(&treiber, &modus, "");
    gr_cleardevice();
    gr_setcolor(2);
    gr_settextjustify(gr_mitte, gr_unten);
    gr_settextstyle(1, gr_horizontal, 2);
    gr_outtextxy(325, 15, titel.c_str());
    gr_settextstyle(0, gr_horizontal, 1);
    gr_outtextxy(325, 479, xachse.c_str());
    gr_settextjustify(gr_links, gr_mitte);
    gr_settextstyle(0, gr_vertikal, 1);
    gr_outtextxy(8, 245, yachse.c_str());
    Bild bild{gr_breite, gr_hoehe,
              std::vector<uint8_t>(gr_bildpuffer(), gr_bildpuffer() + gr_breite * gr_hoehe)};
    gr_closegraph();
    return bild;
}

::testing::AssertionResult GanzGleich(const Bild& ist, const Bild& soll, int x0, int y0, int x1,
                                      int y1) {
    // A picture of another size fails before any of its pixels is read.
    if (ist.breite != gr_breite || ist.hoehe != gr_hoehe)
        return ::testing::AssertionFailure()
               << "no graphics screen: " << ist.breite << " x " << ist.hoehe;
    int abweichend = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) abweichend += ist.an(x, y) != soll.an(x, y);
    if (abweichend == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << abweichend << " pixels differ";
}

::testing::AssertionResult GleichIm(const Bild& ist, const Bild& soll, int x0, int y0, int x1,
                                    int y1) {
    if (ist.breite != gr_breite || ist.hoehe != gr_hoehe)
        return ::testing::AssertionFailure()
               << "no graphics screen: " << ist.breite << " x " << ist.hoehe;
    int abweichend = 0;
    std::string erste;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            int a = FlaechenPunkt(ist, x, y), b = FlaechenPunkt(soll, x, y);
            // Index 0 in soll lies outside the readout cells and says nothing about ist. The mark
            // demands black: soll 1 with ist 0 passes, soll 1 with ist 14 counts as a difference,
            // soll 0 with ist 14 is skipped.
            if (b == 0) continue;
            if (b == erase_marke) b = 0;
            if (a == b) continue;
            // Only the first difference is described, in plot-area coordinates and with the mark
            // already turned into 0.
            if (abweichend++ == 0)
                erste = "(" + std::to_string(x) + ", " + std::to_string(y) +
                        "): " + std::to_string(a) + " instead of " + std::to_string(b);
        }
    if (abweichend == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << abweichend << " pixels differ, first at " << erste;
}

::testing::AssertionResult AnzeigeIst(const Bild& bild, const Skala& skala,
                                      const std::vector<Zeile>& zeilen) {
    // The upper bounds are exclusive, so the + 1 takes in the last column 627 and the last row
    // 441.
    return GleichIm(bild, AnzeigeBild(skala, zeilen), 0, 0, flaeche_maxpx + 1, flaeche_maxpy + 1);
}

// Coordinates may be negative, as FlaechenPunkt() adds the plot area's offset: row -4 is screen
// row 21.
int Zaehlen(const Bild& bild, int farbe, int x0, int y0, int x1, int y1) {
    int anzahl = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) anzahl += FlaechenPunkt(bild, x, y) == farbe;
    return anzahl;
}

// Both lines start at plot-area x 485; their bottoms are rows 5 and 15.
bool FertigSichtbar(const Bild& bild) {
    // The width is tested first, so a picture without the graphics screen's width is not scanned.
    // The rectangle begins four rows above the plot area, and more than 40 white pixels in it
    // count as the message.
    return bild.breite == gr_breite && Zaehlen(bild, 15, 485, -4, flaeche_maxpx + 1, 16) > 40;
}

bool MenueFrisch(const std::string& text) {
    // Searching backwards from position 0 can match only at the very start. The second text ends
    // in a line break right after the arrow, so a key echoed there makes the result false.
    return text.rfind("Zyklor: Iteration eindimensionaler reeller diskreter Abbildungen:", 0) ==
               0 &&
           text.find("Eingabe:     \u2500\u2500\u2500>\n") != std::string::npos;
}

std::string Zahl(double wert, int stellen) {
    char text[64];
    // The precision counts significant digits, not decimals: 0.5138205128 with 5 becomes 0.51382.
    snprintf(text, sizeof text, "%.*g", stellen, wert);
    return text;
}
