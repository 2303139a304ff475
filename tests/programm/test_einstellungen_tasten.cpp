// The menu's settings written as keys: typed into a fresh program they give
// the same settings to the last bit, and the same menu screen.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "app/einstellungen_tasten.h"
#include "einstellungen/einstellungen.h"
#include "gemeinsam/lauf.h"
#include "programmlauf.h"
#include "tasten/tasten_bytes.h"

namespace {

std::string Aufloesen(const std::string& notation) {
    std::string tasten, fehler;
    EXPECT_TRUE(tasten_aufloesen(notation, false, &tasten, &fehler)) << notation << ": " << fehler;
    return tasten;
}

// The program after these keys (in the notation of --keys), in this process.
Einstellungen Nach(const std::string& notation) {
    EXPECT_EQ(ZyklorImProzess(Aufloesen(notation), {}), 0) << notation;
    return einstellungen;
}

std::string Geschrieben(const std::string& notation) {
    Nach(notation);
    std::string skript;
    EXPECT_TRUE(EinstellungenAlsTasten(&skript)) << notation;
    return skript;
}

void Gleich(datentyp a, datentyp b, const char* name) {
    if (std::isnan(a)) {
        EXPECT_TRUE(std::isnan(b)) << name;
        EXPECT_EQ(std::signbit(a), std::signbit(b)) << name;
    } else {
        EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << name << ": " << a << " " << b;
    }
}

void MenueGleich(const Einstellungen& a, const Einstellungen& b) {
    EXPECT_EQ(a.map_nr, b.map_nr);
    EXPECT_EQ(a.darst_nr, b.darst_nr);
    EXPECT_STREQ(a.map_name, b.map_name);
    EXPECT_STREQ(a.darst_text2, b.darst_text2);
    Gleich(a.a, b.a, "a");
    Gleich(a.b, b.b, "b");
    Gleich(a.xstart, b.xstart, "xstart");
    Gleich(a.xstart2, b.xstart2, "xstart2");
    Gleich(a.xmin, b.xmin, "xmin");
    Gleich(a.xmax, b.xmax, "xmax");
    Gleich(a.ymin, b.ymin, "ymin");
    Gleich(a.ymax, b.ymax, "ymax");
    EXPECT_EQ(a.k, b.k);
    EXPECT_EQ(a.iter, b.iter);
    EXPECT_EQ(a.tonausgabe_standard, b.tonausgabe_standard);
}

std::string TextBildschirm(const std::string& notation) {
    Ordner ordner;
    const Lauf lauf = Zyklor({"--headless", "--keys", notation, "--text", ordner / "text.txt"});
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    return DateiLesen(ordner / "text.txt");
}

// Sessions as a user types them, runs and odd values among them.
const char* const sitzungen[] = {
    "m2\\ra3.83\\rd2\\rk3\\r",
    "m3\\rd5\\rs0.3\\rS-0.2\\ri1000\\rx-2\\rX2.5\\ry-1e-300\\rY1e300\\rt",
    "a3.999999999999999\\rb0.1\\rs0.1000000000000001\\r",
    "a0x1.8p1\\rbx\\r",
    "a1e400\\rb-1e400\\rsnan\\rS-nan\\r",
    "s4.9e-324\\ry-0\\rY-0.0\\r",
    "k2147483647\\ri-5\\rk99999999999\\r",
    "tt",
    "m1\\rd1\\ra0.5138205128\\r",
    "d6\\ry0.25\\rY0.75\\rle\\r",
    "m2\\ra3.9\\rd6\\ri30\\rtl\\re\\r",
};

TEST(EinstellungenTasten, GebenDieselbenEinstellungenUndDasselbeMenue) {
    for (const char* sitzung : sitzungen) {
        SCOPED_TRACE(sitzung);
        const Einstellungen vorher = Nach(sitzung);
        const std::string skript = Geschrieben(sitzung);
        MenueGleich(Nach(skript), vorher);
        EXPECT_EQ(TextBildschirm(skript), TextBildschirm(sitzung)) << skript;
    }
}

TEST(EinstellungenTasten, NurWasVomAnfangAbweicht) {
    EXPECT_EQ(Geschrieben(""), "");
    EXPECT_EQ(Geschrieben("tt"), "");
    EXPECT_EQ(Geschrieben("m1\\ra0.5138205128\\r"), "");
    EXPECT_EQ(Geschrieben("d2\\rm2\\ra3.83\\r"), "m2\\rd2\\ra3.83\\r");
    // The shortest number that reads back as the same double.
    EXPECT_EQ(Geschrieben("a0.30000000000000004\\rb1e400\\r"), "a0.30000000000000004\\rbinf\\r");
    EXPECT_EQ(Geschrieben("x-0\\rt"), "x-0\\rt");
}

TEST(EinstellungenTasten, KeineWaehrendEineAuswahlAusserhalbSteht) {
    // The machine stops where the selection asks again, the 7 still in darst_nr.
    for (const char* sitzung : {"d7\\r", "m0\\r", "m4\\r"}) {
        Nach(sitzung);
        std::string skript = "vorher";
        EXPECT_FALSE(EinstellungenAlsTasten(&skript)) << sitzung;
        EXPECT_EQ(skript, "vorher");
    }
}

}  // namespace
