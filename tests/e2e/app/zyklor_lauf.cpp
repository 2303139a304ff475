/*
 * Runs the program once, headless, with its outputs directed into one Ordner, and reads them back
 * into a ZyklorErgebnis.
 */
#include "zyklor_lauf.h"

#include <cstdio>

#include "gemeinsam/lauf.h"

ZyklorErgebnis ZyklorLaufen(const std::string& tasten, const std::vector<std::string>& weitere) {
    Ordner ordner;
    const std::string text = ordner / "t.txt", ton = ordner / "ton.txt", png = ordner / "b.png";
    const std::string bilder = ordner / "bilder";
    std::vector<std::string> argumente = {"--headless", "--keys",      tasten, "--text",
                                          text,         "--sound-log", ton,    "--png",
                                          png,          "--frames",    bilder};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    ZyklorErgebnis ergebnis;
    // Has to precede the reads, which need the files this run writes. The status is passed on
    // unchecked.
    ergebnis.status = Zyklor(argumente).status;
    ergebnis.zeilen = Zeilen(DateiLesen(text));
    ergebnis.tonlog = DateiLesen(ton);
    ergebnis.png = DateiLesen(png);
    // Frames count from 0001; the first missing number ends the loop, so a gap would hide later
    // frames.
    for (int nr = 1;; ++nr) {
        char name[32];
        std::snprintf(name, sizeof name, "/%04d.txt", nr);
        if (!DateiDa(bilder + name)) break;
        ergebnis.bilder.push_back(Zeilen(DateiLesen(bilder + name)));
    }
    return ergebnis;
}
