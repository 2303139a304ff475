// The machine through its face: the backend in use, the two ends of the
// process and the status they give, the helpers beside the program and the
// view's hook.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "maschine/backend.h"
#include "maschine/arbeiter.h"
#include "maschine/sicht_haken.h"

namespace {

struct Angehalten {
    int status;
};

[[noreturn]] void AnhaltenWerfen(int status) {
    throw Angehalten{status};
}

// What the recording backend was asked, in order.
std::string protokoll;

const Backend aufzeichner = {
    "aufzeichner",
    [](bool) -> int { return 'k'; },
    [] { protokoll += "wartepunkt "; },
    [](unsigned hz) { protokoll += "ton " + std::to_string(hz) + " "; },
    [] { protokoll += "aus "; },
    [](unsigned ms) { protokoll += "warte " + std::to_string(ms) + " "; },
    [] { protokoll += "ende "; },
    false,
    [] { protokoll += "abschied "; },
    nullptr,
};

Backend OhneAbschied() {
    Backend b = aufzeichner;
    b.abschied = nullptr;
    return b;
}
const Backend ohne_abschied = OhneAbschied();

// Every test begins on the machine as the process starts it, and leaves it so.
class Maschine : public ::testing::Test {
   protected:
    void SetUp() override {
        protokoll.clear();
        plat_anhalte_rueck_setzen(AnhaltenWerfen);
    }
    void TearDown() override {
        backend_setzen(nullptr);
        plat_anhalte_rueck_setzen(nullptr);
        nebenrechner_setzen(nullptr);
        sicht_zwischendurch_setzen(nullptr);
    }
};

// The status that plat_anhalten hands on, -1 when it did not stop.
template <typename F>
int AnhalteStatus(F tun) {
    try {
        tun();
    } catch (const Angehalten& a) {
        return a.status;
    }
    return -1;
}

TEST_F(Maschine, VorgabeOhneTastenStummMitGrafik) {
    const Backend& b = backend();
    EXPECT_TRUE(b.grafik_vorhanden);
    EXPECT_EQ(b.taste(false), -1);
    EXPECT_EQ(b.taste(false), -1);
    // None of these stops the machine.
    b.wartepunkt();
    b.ton_an(440);
    b.ton_aus();
    b.warte_ms(1000);
    plat_ende();
    // Waiting for a key that never comes stops it as a used-up script does.
    EXPECT_EQ(AnhalteStatus([&] { b.taste(true); }), 0);
}

TEST_F(Maschine, GesetztesBackendBisZurVorgabeZurueck) {
    const Backend& vorgabe = backend();
    backend_setzen(&aufzeichner);
    EXPECT_EQ(&backend(), &aufzeichner);
    EXPECT_EQ(backend().taste(false), 'k');
    backend_setzen(nullptr);
    EXPECT_EQ(&backend(), &vorgabe);
    EXPECT_EQ(backend().taste(false), -1);
}

// plat_ende: the goodbye (where the backend has one), then its end; the
// process goes on unless an output failed. plat_anhalten: the end without a
// goodbye, always stopping, with its status unless an output failed.
struct EndeFall {
    const char* name;
    const Backend* backend;
    bool ausgabefehler;
    bool anhalten;  // else plat_ende
    int status;     // to plat_anhalten
    int erwartet;   // the status it stops with, -1: it goes on
    const char* protokoll;
};
const EndeFall ende_faelle[] = {
    {"ende", &aufzeichner, false, false, 0, -1, "abschied ende "},
    {"ende ohne abschied", &ohne_abschied, false, false, 0, -1, "ende "},
    {"ende nach ausgabefehler", &aufzeichner, true, false, 0, 1, "abschied ende "},
    {"anhalten", &aufzeichner, false, true, 0, 0, "ende "},
    {"anhalten mit status", &aufzeichner, false, true, 3, 3, "ende "},
    {"anhalten nach ausgabefehler", &aufzeichner, true, true, 0, 1, "ende "},
    {"anhalten mit status nach ausgabefehler", &aufzeichner, true, true, 2, 2, "ende "},
};

TEST_F(Maschine, EndenUndIhrStatus) {
    for (const EndeFall& f : ende_faelle) {
        SCOPED_TRACE(f.name);
        protokoll.clear();
        backend_setzen(f.backend);
        if (f.ausgabefehler) backend_ausgabefehler();
        const int status = AnhalteStatus([&] {
            if (f.anhalten)
                plat_anhalten(f.status);
            else
                plat_ende();
        });
        EXPECT_EQ(status, f.erwartet);
        EXPECT_EQ(protokoll, f.protokoll);
    }
}

TEST_F(Maschine, NeuesBackendVergisstDenAusgabefehler) {
    backend_setzen(&aufzeichner);
    backend_ausgabefehler();
    backend_setzen(&aufzeichner);
    EXPECT_EQ(AnhalteStatus([] { plat_anhalten(0); }), 0);
    backend_ausgabefehler();
    backend_setzen(nullptr);
    EXPECT_EQ(AnhalteStatus([] { plat_anhalten(0); }), 0);
}

// Without a return set the process itself ends, with the same status.
TEST(MaschineProzess, AnhaltenBeendetDenProzess) {
    EXPECT_EXIT(plat_anhalten(4), ::testing::ExitedWithCode(4), "");
    EXPECT_EXIT(
        {
            backend_setzen(&aufzeichner);
            backend_ausgabefehler();
            plat_anhalten(0);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EXIT(
        {
            backend_setzen(&aufzeichner);
            backend_ausgabefehler();
            plat_ende();
        },
        ::testing::ExitedWithCode(1), "");
}

// The helpers a backend set up, as the runs call them.
struct Auftrag {
    int16_t map_nr;
    double a, b;
    int32_t schritte;
    double* werte;
    int32_t anzahl;
};
std::vector<Auftrag> auftraege;
bool helfer_koennen = true;

const Nebenrechner helfer = {
    [] { return 3; },
    [](int16_t map_nr, double a, double b, int32_t schritte, double* werte, int32_t anzahl) {
        auftraege.push_back({map_nr, a, b, schritte, werte, anzahl});
        if (helfer_koennen)
            for (int32_t i = 0; i < anzahl; ++i) werte[i] += 1;
        return helfer_koennen;
    },
};

TEST_F(Maschine, NebenrechnerNurWoSieGesetztSind) {
    double werte[4] = {0.5, -0.25, 1, 2};
    EXPECT_FALSE(nebenher_rechnen(2, 3.5, 0.25, 100, werte, 4));
    EXPECT_EQ(werte[0], 0.5);

    auftraege.clear();
    helfer_koennen = true;
    nebenrechner_setzen(&helfer);
    EXPECT_TRUE(nebenher_rechnen(2, 3.5, 0.25, 100, werte, 4));
    ASSERT_EQ(auftraege.size(), 1u);
    const Auftrag& auftrag = auftraege[0];
    EXPECT_EQ(auftrag.map_nr, 2);
    EXPECT_EQ(auftrag.a, 3.5);
    EXPECT_EQ(auftrag.b, 0.25);
    EXPECT_EQ(auftrag.schritte, 100);
    EXPECT_EQ(auftrag.werte, werte);
    EXPECT_EQ(auftrag.anzahl, 4);
    EXPECT_EQ(werte[3], 3);
    helfer_koennen = false;
    EXPECT_FALSE(nebenher_rechnen(1, 0.5, 1.95, 7, werte, 4));

    nebenrechner_setzen(nullptr);
    EXPECT_FALSE(nebenher_rechnen(2, 3.5, 0.25, 100, werte, 4));
    EXPECT_EQ(auftraege.size(), 2u);
}

int gefragt = 0;
bool nachgeben = false;

TEST_F(Maschine, ZwischendurchFragtDenTreiberJedesMal) {
    EXPECT_FALSE(sicht_zwischendurch());
    gefragt = 0;
    sicht_zwischendurch_setzen([] {
        ++gefragt;
        return nachgeben;
    });
    nachgeben = false;
    EXPECT_FALSE(sicht_zwischendurch());
    nachgeben = true;
    EXPECT_TRUE(sicht_zwischendurch());
    EXPECT_EQ(gefragt, 2);
    sicht_zwischendurch_setzen(nullptr);
    EXPECT_FALSE(sicht_zwischendurch());
    EXPECT_EQ(gefragt, 2);
}

}  // namespace
