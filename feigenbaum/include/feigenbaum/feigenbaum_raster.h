#pragma once
#include <cstdint>
#include <vector>

#include "ausgaben/vektorbild.h"
#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"

// The diagram as a picture of any size: the same drawing as on the graphics
// screen (feigenbaum_bild.h), laid out for breite x hoehe pixels. At
// 640 x 480 without extras it is the screen's picture, pixel for pixel.

// A picture: palette indices, row after row.
struct FeigenbaumRaster {
    int32_t breite = 0, hoehe = 0;
    std::vector<uint8_t> pixel;
};

// Where everything goes in a picture of breite x hoehe pixels. The texts are
// the 8 x 8 font with each pixel mass x mass (the largest whole factor that
// 640 x 480 fits into the picture, at least 1); the margins and gaps grow
// with it, the diagram's area and its strip take the rest.
struct FeigenbaumLage {
    int32_t breite = 0, hoehe = 0;  // the picture
    int32_t mass = 1;               // the text's scale
    int32_t zeichen = 8;            // a character's cell: 8 * mass
    int32_t strich = 3;             // a tick's length outside the frame
    // The diagram's area (inside its frame) and the strip of the exponent
    // under it, as wide.
    int32_t bild_links = 0, bild_oben = 0, bild_breite = 0, bild_hoehe = 0;
    int32_t streifen_oben = 0, streifen_hoehe = 0;
    // The rows of the texts' tops.
    int32_t titel_y = 0, achse_y = 0, streifen_text_y = 0, legende_y = 0, unterschrift_y = 0;
    // The box of the marked parameter's cobweb and readout, and of the
    // cascade's table: each in the corner of the area that hides the
    // fewest hits.
    int32_t einsatz_breite = 0, einsatz_hoehe = 0;
};

// The smallest and largest picture.
constexpr int32_t feigenbaum_bild_kleinst = 320;
constexpr int32_t feigenbaum_bild_groesst = 8192;

// The layout for a picture of breite x hoehe (each at least
// feigenbaum_bild_kleinst; larger values as given).
FeigenbaumLage FeigenbaumLageFuer(int32_t breite, int32_t hoehe);

// What a picture may show besides the diagram.
struct FeigenbaumZusatz {
    // A marked parameter: its line through the area, the cobweb of f there
    // (graph, diagonal, the orbit's last steps after the transient) and the
    // readout (parameter, period, exponent).
    bool markiert = false;
    datentyp marke = 0;
    // A column of the diagram (0 .. breite - 1) lit under the hits; -1 none.
    int32_t spalte_hell = -1;
    // The cascade (feigenbaum/bifurkation.h): marks above the area at each
    // R_n in the range and the table n, R_n, delta_n in a box.
    std::vector<Bifurkation> bifurkationen;
};

// What the marked parameter shows: the orbit from v.start at the parameter
// (over v.parameter, the other fixed as in v), after v.vorlauf steps.
constexpr int32_t feigenbaum_periode_hoechstens = 64;
constexpr int32_t feigenbaum_periode_keine = 0;          // none up to 64
constexpr int32_t feigenbaum_periode_divergiert = -1;  // the orbit leaves the doubles
struct FeigenbaumPunkt {
    int32_t periode = feigenbaum_periode_keine;
    datentyp lyapunov = 0;      // as the column of that parameter has it
    std::vector<datentyp> bahn;  // the orbit's last values, oldest first
};
// The smallest period p <= 64 with |x_(n+p) - x_n| within 1e-9 of the
// largest |x_n| over the last 128 of max(points, 256) steps after the
// transient (every step the maps' own functions, as the columns go): 0 when
// none, -1 when the orbit is not finite there. The exponent over v.punkte
// steps as the column of that parameter computes it. bahn_laenge: how many
// of the last values to keep (at most 256).
FeigenbaumPunkt FeigenbaumPunktRechnen(const FeigenbaumVorgabe& v, datentyp parameter,
                                       int32_t bahn_laenge);
// The same, the period alone (and the exponent when lyapunov is not nullptr).
int32_t FeigenbaumPeriode(const FeigenbaumVorgabe& v, datentyp parameter, datentyp* lyapunov);

// The picture as the list of what it is drawn from (ausgaben/vektorbild.h):
// the hits and the bars as a block each, the rest lines and texts.
VektorBild FeigenbaumVektorbild(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d,
                                const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage);
// Its pixels.
void VektorbildMalen(const VektorBild& bild, FeigenbaumRaster* raster);
// Both at once: the picture of the diagram for lage into raster (made
// lage.breite x lage.hoehe). d may have any number of columns and cells:
// they are summed into the area's pixels or spread over them.
void FeigenbaumMalen(const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d,
                     const FeigenbaumZusatz& zusatz, const FeigenbaumLage& lage,
                     FeigenbaumRaster* raster);
