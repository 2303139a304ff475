// Every real setting with the values that break arithmetic, through every
// display mode in fast mode to "Fertig!", with the tone on: no crash, no
// hang, no undefined behaviour (the sanitizer build runs this too), and the
// readout and the sound log stay sane.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "im_prozess.h"

namespace {

struct Einstellung {
    char taste;
    datentyp Einstellungen::*feld;
};

const Einstellung einstellungen_real[] = {
    {'a', &Einstellungen::a},      {'b', &Einstellungen::b},       {'x', &Einstellungen::xmin},
    {'X', &Einstellungen::xmax},   {'y', &Einstellungen::ymin},    {'Y', &Einstellungen::ymax},
    {'s', &Einstellungen::xstart}, {'S', &Einstellungen::xstart2},
};

// The values as typed and the double the setting must hold. 1 and 3 make
// the window empty or inverted where they go to x_min or y_min, -1 and -3
// where they go to x_max or y_max.
struct Wert {
    const char* getippt;
    double erwartet;
};
const Wert werte[] = {
    {"0", 0.0},
    {"-0", -0.0},
    {"4.9e-324", 4.9e-324},
    {"-4.9e-324", -4.9e-324},
    {"1e308", 1e308},
    {"-1e308", -1e308},
    {"inf", HUGE_VAL},
    {"-inf", -HUGE_VAL},
    {"nan", NAN},
    {"1", 1.0},
    {"3", 3.0},
    {"-1", -1.0},
    {"-3", -3.0},
};

struct Fall {
    Einstellung einstellung;
    Wert wert;
};

void PrintTo(const Fall& fall, std::ostream* aus) {
    *aus << fall.einstellung.taste << " = " << fall.wert.getippt;
}

std::string Name(const testing::TestParamInfo<Fall>& info) {
    std::string name = std::string(1, info.param.einstellung.taste) + "_";
    for (const char* p = info.param.wert.getippt; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : *p == '-' ? 'm' : '_';
    // gtest names are case-blind in filters: x and X must differ.
    if (std::isupper(static_cast<unsigned char>(info.param.einstellung.taste)))
        name = "gross" + name;
    return name;
}

// The readout line that a run draws last: a label, a number text as %g
// writes it (inf and nan included), in modes 5 and 6 the distance of orbit
// 2, and the five blanks.
const std::regex letzte_anzeige(
    R"(^(f\(x_n\)|f\^1\(x_n\)|x_n)=(-?(inf|nan|[0-9.]+(e[-+][0-9]+)?))(-(-?(inf|nan|[0-9.]+(e[-+][0-9]+)?)))? {5}$)");

class EinstellungsMatrix : public testing::TestWithParam<Fall> {};

TEST_P(EinstellungsMatrix, JederModusLaeuftSchnellBisFertig) {
    const Fall& fall = GetParam();
    const Einstellungen& e = einstellungen;
    for (int modus = 1; modus <= 6; ++modus) {
        const std::string tasten = "td" + std::to_string(modus) + "\r" + fall.einstellung.taste +
                                   fall.wert.getippt + "\rlc";
        SCOPED_TRACE("keys: " + tasten);
        // No limits: the run must come to its end by itself.
        ASSERT_EQ(ZyklorImProzess(tasten, {}), 0);
        // The orbit run keeps the user's y_min aside while it lowers y_min.
        const datentyp wert = fall.einstellung.feld == &Einstellungen::ymin && modus >= 3
                                  ? e.ymin_speicher
                                  : e.*fall.einstellung.feld;
        if (std::isnan(fall.wert.erwartet))
            EXPECT_TRUE(std::isnan(wert));
        else
            EXPECT_EQ(std::memcmp(&wert, &fall.wert.erwartet, sizeof wert), 0) << wert;
        EXPECT_STREQ(e.meldung, "Fertig!");
        EXPECT_EQ(e.n, e.iter);
        EXPECT_TRUE(TextSauber(e.titel, sizeof e.titel)) << e.titel;
        EXPECT_TRUE(TextSauber(e.yachsentext, sizeof e.yachsentext));
        // An empty window leaves the orbit run's plot closed; its end picture
        // is then opened with an empty readout text.
        const bool leer_geoeffnet = modus >= 3 && !(e.ymax > e.ymin) && e.xytext[0] == '\0';
        EXPECT_TRUE(leer_geoeffnet || std::regex_match(e.xytext, letzte_anzeige))
            << "[" << e.xytext << "]";
        std::string fehler;
        EXPECT_TRUE(TonlogSauber(&fehler)) << fehler;
    }
}

std::vector<Fall> AlleFaelle() {
    std::vector<Fall> faelle;
    for (const Einstellung& einstellung : einstellungen_real)
        for (const Wert& wert : werte) faelle.push_back({einstellung, wert});
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Werte, EinstellungsMatrix, testing::ValuesIn(AlleFaelle()), Name);

}  // namespace
