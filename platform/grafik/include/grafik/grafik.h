#pragma once
#include <cstdint>

// The graphics library: a 640 x 480 screen of the 16-colour palette with
// the operations the plot service calls. Coordinates are screen pixels
// relative to the viewport; y grows downwards.

constexpr int gr_breite = 640;
constexpr int gr_hoehe = 480;

// Error codes of gr_graphresult.
constexpr int gr_ok = 0;
constexpr int gr_keine_grafik = -2;     // no graphics adapter detected
constexpr int gr_schrift_fehlt = -8;    // font file not found / unknown font

// Text settings.
constexpr int gr_horizontal = 0, gr_vertikal = 1;        // direction
constexpr int gr_links = 0, gr_mitte = 1, gr_rechts = 2;  // horizontal justification
constexpr int gr_unten = 0, gr_oben = 2;                  // vertical justification (1 = centre)

// Autodetects the adapter (*treiber 0), switches to graphics and resets every
// drawing setting: colour 15, solid thin line, font 0 horizontal size 1,
// justification left/top, viewport the whole screen. The path names where
// driver and font files would be; nothing is read from it.
void gr_initgraph(int* treiber, int* modus, const char* pfad);
// Error of the last failed operation, 0 if none; reading clears it.
int gr_graphresult();
const char* gr_grapherrormsg(int fehlercode);
// Clears the whole screen (not only the viewport).
void gr_cleardevice();
// Back to the text screen.
void gr_closegraph();
int gr_getmaxx();
int gr_getmaxy();

void gr_setlinestyle(int stil, unsigned muster, int dicke);
void gr_setcolor(int farbe);
void gr_rectangle(int links, int oben, int rechts, int unten);
void gr_line(int x1, int y1, int x2, int y2);
void gr_putpixel(int x, int y, int farbe);

// Font 0: 8 x 8 bitmap, scaled by groesse. Font 1: the stroked triplex font.
// Any other font number: font 0 at size 1 and gr_schrift_fehlt pending.
void gr_settextstyle(int font, int richtung, int groesse);
void gr_settextjustify(int horizontal, int vertikal);
int gr_textwidth(const char* text);
void gr_outtextxy(int x, int y, const char* text);
// As gr_outtextxy of as many full blocks in colour hintergrund and then of
// the text in the current colour; in one pass where it can.
void gr_outtextxy_zellen(int x, int y, const char* text, int hintergrund);
// Later drawing is relative to (links, oben); clip non-zero clips to the
// rectangle, edges included.
void gr_setviewport(int links, int oben, int rechts, int unten, int clip);

// Read access for the backends and the tests.
bool gr_grafikmodus();                 // graphics on (between initgraph and closegraph)
const uint8_t* gr_bildpuffer();        // gr_hoehe * gr_breite palette indices
int gr_getpixel_absolut(int x, int y); // screen coordinates, -1 outside
void gr_zuruecksetzen();               // state at program start: text mode, black screen, no watch
// Counts every change of the graphics screen or of the mode, so that a
// backend presents only when something changed; never goes back.
uint64_t gr_version();

// Watches for a cache of what parts of the screen show. Arming watch nr
// over a rectangle (screen pixels, edges included, at most gr_wache_zeilen
// rows, cut to the screen; anything else watches nothing) says: the cache
// knows what is there now. From then on the stand changes whenever a
// drawing operation may change a pixel there (an unchanged stand means
// every pixel is as it was), and what the rectangle showed when armed can
// still be compared with the screen, a cell of text at a time. A resting
// watch sees nothing until it is armed again (for drawing the cache itself
// does, which it need not be told of).
constexpr int gr_wachen_anzahl = 8;
constexpr int gr_wache_zeilen = 8;
void gr_wache_setzen(int nr, int links, int oben, int rechts, int unten);
// Arms watch nr over no pixel at all: it watches nothing.
void gr_wache_leeren(int nr);
void gr_wache_ruhen(int nr);
uint64_t gr_wache_stand(int nr);
// Whether the 8 x 8 pixels at screen (x, y) show what cell j of watch nr
// (its columns 8j to 8j + 7, its first 8 rows) showed when it was armed;
// false when the cell lies not wholly in the rectangle or on the screen.
bool gr_wache_zelle_gleich(int nr, int j, int x, int y);
