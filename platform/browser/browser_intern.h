#pragma once
#include <cstdint>
#include <string>

// Inside the browser backend.

// What the page provides (bibliothek.js over seite.js).
extern "C" {
// The two palettes of the picture, 16 RGB triples each: the screen's and
// the light one for paper.
void web_paletten(const uint8_t* dunkel, const uint8_t* hell);
// Puts breite x hoehe palette indices on the canvas.
void web_bild_zeigen(const uint8_t* indizes, int breite, int hoehe);
// Whether the reader asked for reduced motion (prefers-reduced-motion).
bool web_ruhig();
// The next entry of the key queue (tasten.js), -1 when it is empty.
int web_taste_holen();
// Suspends until a key arrives or ms have passed.
void web_taste_warten(int ms);
// Suspends for one turn of the browser's event loop.
void web_nachgeben();
void web_wartepunkt();
// Called only on a change of the speaker.
void web_ton_an(unsigned hz);
void web_ton_aus();
void web_ende();
// Copies the address fragment (with its '#') into puffer; its length, or -1
// when it does not fit into platz bytes.
int web_fragment_holen(char* puffer, int platz);
// Copies the page's language ("de" or "en") into puffer; its length.
int web_sprache_holen(char* puffer, int platz);
// The fragment is no good link; the page says so.
void web_fragment_fehler(const char* grund);
// What the screen says as UTF-8 lines joined by '\n': the text screen's
// lines, or in graphics (grafik) the texts on the picture.
void web_text(const char* zeilen, bool grafik);
// The menu's settings as a key script, for a link to them.
void web_einstellungen(const char* tasten);
// The page typed a comma into a real number: the number entry took it as
// the decimal point.
void web_komma_als_punkt();
// The page's workers for the graph of f^k (rechner.js): how many are ready,
// and a round shared among them while the program is suspended (1 when
// they computed it, 0 when not and werte are untouched).
int web_rechner_zahl();
int web_rechner_rechnen(int map_nr, double a, double b, int schritte, double* werte, int anzahl);
// A getch code into the key queue, as if typed.
void web_taste_ablegen(int code);
// Whether the page asked for the view since the last call.
bool web_sicht_gewuenscht();
// The next view event (its kinds in maschine/sicht_namen.h) with its
// numbers in feld[4]; 0 when there is none.
int web_sicht_ereignis(int* feld);
// Whether a view event other than a move of the pointer waits.
bool web_sicht_dringend();
// The graphics' fonts (schriften.bin) fetched into malloc'd memory, waiting
// (Asyncify): its address and *laenge, or nullptr when it could not be had.
uint8_t* web_schriften_laden(size_t* laenge);
// The view open or closed, what its readout says (UTF-8), and what it shows
// as the items of a link to it.
void web_sicht_melden(int offen, const char* anzeige, const char* vorgabe);
// The picture's size on the page in device pixels (its CSS size times
// devicePixelRatio), for the view's own picture.
void web_sicht_groesse(int* breite, int* hoehe);
}

// --- link.cpp: links to the page ---
// Reads the keys of the address fragment, once at the start, as the
// console's key script.
void link_tasten_laden();
// Hands the page what a link needs at a wait in text mode: the menu's
// settings (a run's keys since then the page asks for when it needs them).
void link_einstellungen_melden();
// From now on every key the program reads is kept for the link of a run.
void link_tasten_verfolgen();

// --- sicht_seite.cpp: the view beside the program ---
// Shows the view when the page or a link asked for it, the program held
// where it stands; called where the backend hands the browser a turn.
void sicht_bei_wunsch();
// Takes a link's view ("feigenbaum=ITEMS", at the start or after an '&')
// out of the fragment (mit_sicht: there was one); false with the reason
// when the view cannot take its ITEMS. Without one the fragment stays as it
// is. sicht_link_wuenschen then opens it at the first turn.
bool sicht_link_abtrennen(std::string* fragment, bool* mit_sicht, std::string* fehler);
void sicht_link_wuenschen();

// --- anzeige.cpp: the picture on the canvas ---
void anzeige_oeffnen();
// Presents when the screen changed or the cursor blinked.
void anzeige_zeigen();
// The canvas showed something else (a view's own picture): the screen is
// presented again at the next anzeige_zeigen.
void anzeige_erneuern();
// Milliseconds to the next blink of the cursor; for the timeout of a wait.
int anzeige_frist_ms();
// A key was typed: the cursor shows at once and blinks from there.
void anzeige_cursor_zeigen();
// Hands the page the screen's text when it changed: sofort where the
// program waits for a key, else not more often than a reader can follow.
void anzeige_text_melden(bool sofort);

// bild.cpp: the program keeps the list of what it draws, for a saved SVG.
void bild_oeffnen();
