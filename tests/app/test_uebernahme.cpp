// The diagram's parameter taken into the program from wherever it waits: the
// menu, a run's first wait, a run under way (step by step or fast), "Fertig!";
// refused at a prompt and for a parameter out of range. In process, with a
// backend that opens the view where the script says, as the window would.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/einstellungen_tasten.h"
#include "app/feigenbaum_fenster.h"
#include "app/menue.h"
#include "einstellungen/einstellungen.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_sicht.h"
#include "feigenbaum/vorgabe.h"
#include "grafik/grafik.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"
#include "maschine/sicht_haken.h"
#include "tasten/tasten_bytes.h"
#include "texte/texte.h"

namespace {

// In the script, the user opens the view here and takes over.
constexpr char hier_uebernehmen = '\x01';
constexpr int zeiger_x = feigenbaum_bild_links + 200;
constexpr int zeiger_y = feigenbaum_bild_oben + 20;

std::string skript;
size_t naechste = 0;
const char* vorgabe = nullptr;
std::string uebernommen;  // the view's keys, or its reason
bool angenommen = false;
datentyp parameter = 0;  // the column's, as the view computed it

void Uebernehmen() {
    feigenbaum_fenster.oeffnen(vorgabe);
    FeigenbaumSichtAbwarten();
    feigenbaum_fenster.pflegen();
    int32_t spalte = 0;
    datentyp lyapunov = 0;
    if (FeigenbaumSichtSpalte(zeiger_x, zeiger_y, &spalte, &lyapunov)) {
        datentyp b = 0;
        SpaltenAb(FeigenbaumSichtVorgabe(), spalte, &parameter, &b);
    }
    angenommen = feigenbaum_fenster.uebernehmen(zeiger_x, zeiger_y, &uebernommen);
    feigenbaum_fenster.schliessen();
    std::string bytes, fehler;
    if (angenommen && tasten_aufloesen(uebernommen, false, &bytes, &fehler))
        skript.insert(naechste, bytes);
}

int Taste(bool) {
    while (naechste < skript.size() && skript[naechste] == hier_uebernehmen) {
        ++naechste;
        Uebernehmen();
    }
    // Every script ends in the menu; past it "E" ends the program.
    return naechste < skript.size() ? static_cast<unsigned char>(skript[naechste++]) : 'E';
}
void Nichts() {}
void NichtsHz(unsigned) {}

const Backend mit_grafik = {"uebernahme", Taste, Nichts, NichtsHz, Nichts, NichtsHz, Nichts, true};

class Uebernahme : public testing::Test {
   protected:
    void SetUp() override {
        backend_setzen(&mit_grafik);
        FeigenbaumSichtSchliessen();
        gr_zuruecksetzen();
        kon_zuruecksetzen();
        EinstellungenVorgeben();
        uebernommen.clear();
        angenommen = false;
        parameter = 0;
        vorgabe = "map=2,transient=200,points=50";
    }
    void TearDown() override {
        FeigenbaumSichtSchliessen();
        backend_setzen(nullptr);
    }
    void Programm(const std::string& tasten) {
        skript = tasten;
        naechste = 0;
        Hauptmenue();
    }
};

// The program starts on another map: the view's map comes first.
std::string Parametertasten(datentyp a) {
    std::string tasten = "m2\\r";
    RealAlsTasten(&tasten, 'a', a);
    return tasten;
}

struct Wartestelle {
    const char* name;
    const char* skript;  // up to the take-over
    const char* vorweg;  // the keys that bring the program back to its menu
};

TEST_F(Uebernahme, VonJederWartestelleZumMenueUndDerParameterBitGenau) {
    const Wartestelle faelle[] = {
        {"main menu", "", ""},
        {"cobweb's first wait", "l", "e"},
        {"cobweb, step by step", "l11", "ee"},
        {"cobweb, fast", "lc", "ee"},
        {"cobweb at Fertig!", "i2\\rl111", "e"},
        {"cobweb without steps, at Fertig!", "i0\\rl1", "e"},
        {"orbits, step by step", "d3\\rl1", "ee"},
        {"orbits, fast", "d3\\rlc", "ee"},
        {"orbits at Fertig!", "d3\\ri1\\rl11", "e"},
        {"orbits without steps, at Fertig!", "d3\\ri-1\\rl", "e"},
    };
    for (const Wartestelle& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        std::string bytes, fehler;
        ASSERT_TRUE(tasten_aufloesen(f.skript, false, &bytes, &fehler)) << fehler;
        // After the take-over the run must be over: "a" then reads the value
        // that the view typed, not another one.
        Programm(bytes + hier_uebernehmen);
        ASSERT_TRUE(angenommen) << uebernommen;
        EXPECT_EQ(uebernommen, f.vorweg + Parametertasten(parameter));
        uint64_t soll = 0, ist = 0;
        std::memcpy(&soll, &parameter, sizeof soll);
        std::memcpy(&ist, &einstellungen.a, sizeof ist);
        EXPECT_EQ(ist, soll);
        EXPECT_EQ(einstellungen.map_nr, map_logistisch);
        EXPECT_EQ(naechste, skript.size());
    }
}

TEST_F(Uebernahme, BeimEintippenEinesWertsAbgelehnt) {
    const datentyp vorher = einstellungen.a;
    Programm(std::string("a3.7") + hier_uebernehmen + "\r");
    EXPECT_FALSE(angenommen);
    EXPECT_EQ(uebernommen, Texte().fb_bei_eingabe);
    EXPECT_NE(einstellungen.a, vorher);
    EXPECT_EQ(einstellungen.a, AufDatentyp(3.7L));
}

TEST_F(Uebernahme, ParameterJenseitsDesBereichsAbgelehnt) {
    for (const char* weit : {"from=-1e300,to=1e300", "from=2e15,to=3e15", "from=-3e15,to=-2e15"}) {
        SCOPED_TRACE(weit);
        SetUp();
        vorgabe = weit;
        const datentyp vorher = einstellungen.a;
        Programm(std::string(1, hier_uebernehmen));
        EXPECT_FALSE(angenommen);
        EXPECT_EQ(uebernommen, Texte().fb_ausser_bereich);
        EXPECT_EQ(einstellungen.a, vorher);
    }
}

// The menu reads a real as strtold into a long double and rounds that to
// a double: the shortest digits of a double must survive that second
// rounding too, and stay short.
bool MenueLiest(const std::string& tasten, datentyp wert) {
    const std::string text = tasten.substr(1, tasten.size() - 3);
    const datentyp gelesen = AufDatentyp(std::strtold(text.c_str(), nullptr));
    return std::memcmp(&gelesen, &wert, sizeof wert) == 0;
}

TEST(KuerzesteZiffern, DieMenuesLesungGibtDasselbeDouble) {
    struct Fall {
        datentyp wert;
        const char* tasten;
    };
    const Fall faelle[] = {
        {3.2, "a3.2\\r"},
        {0.1, "a0.1\\r"},
        {3.5699456718709449, "a3.569945671870945\\r"},
        {1.0 / 3.0, "a0.3333333333333333\\r"},
        {-2.5e-7, "a-2.5e-07\\r"},
        {1e15, "a1e+15\\r"},
        {4.0, "a4\\r"},
        {5e-324, "a5e-324\\r"},
        {1.7976931348623157e308, "a1.7976931348623157e+308\\r"},
    };
    for (const Fall& f : faelle) {
        std::string tasten;
        RealAlsTasten(&tasten, 'a', f.wert);
        EXPECT_EQ(tasten, f.tasten);
        EXPECT_TRUE(MenueLiest(tasten, f.wert)) << tasten;
    }
    // Doubles from every binade, among them those whose shortest digits lie
    // closest to a rounding boundary of the long double.
    uint64_t zustand = 0x9E3779B97F4A7C15u;
    for (int i = 0; i < 200000; ++i) {
        zustand ^= zustand << 13;
        zustand ^= zustand >> 7;
        zustand ^= zustand << 17;
        datentyp wert = 0;
        std::memcpy(&wert, &zustand, sizeof wert);
        if (!std::isfinite(wert)) continue;
        std::string tasten;
        RealAlsTasten(&tasten, 'a', wert);
        ASSERT_TRUE(MenueLiest(tasten, wert)) << tasten;
        ASSERT_LE(tasten.size(), 1 + 24 + 2u) << tasten;
    }
}

}  // namespace
