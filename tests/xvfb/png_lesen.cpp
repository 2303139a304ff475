// The window test reads the headless machine's PNGs with the shared reader.
#include "tests/xvfb/png_lesen.h"

#include <utility>

#include "gemeinsam/lauf.h"

bool png_lesen(const std::string& pfad, IndexBild* bild, std::string* fehler) {
    Bild gelesen = PngLesen(pfad);
    if (gelesen.breite == 0) {
        *fehler = pfad + ": no 8-bit indexed PNG";
        return false;
    }
    *bild = IndexBild{gelesen.breite, gelesen.hoehe, std::move(gelesen.punkte)};
    return true;
}
