// The diagram on however many threads there are: the same bits on the pool,
// on fewer threads and on the caller's alone, with and without values; the
// hook between the steps asked on the caller's thread only, and its stop.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/vorgabe.h"
#include "maschine/arbeiter.h"

namespace {

// The values of all columns lie back to back in werte, so a whole run compares with one
// GleicheBits; spalten keeps the order in which the columns were handed over.
struct Gesammelt {
    std::vector<int32_t> spalten;
    std::vector<datentyp> parameter, werte;
};

// kontext is the Gesammelt given to FeigenbaumRechnen. Nothing is locked or checked here: the
// tests compare the recorded columns afterwards.
void Sammeln(void* kontext, int32_t spalte, datentyp parameter, const datentyp* werte,
             int32_t anzahl) {
    auto* g = static_cast<Gesammelt*>(kontext);
    g->spalten.push_back(spalte);
    g->parameter.push_back(parameter);
    g->werte.insert(g->werte.end(), werte, werte + anzahl);
}

// Compares the bytes, not with ==: 0.0 and -0.0 count as different, a NaN equals one with the same
// bits. The sizes are compared first, so memcmp never reads past the shorter vector.
template <typename T>
bool GleicheBits(const std::vector<T>& p, const std::vector<T>& q) {
    return p.size() == q.size() && std::memcmp(p.data(), q.data(), p.size() * sizeof(T)) == 0;
}

// More values than one block holds: the values come in two blocks.
FeigenbaumVorgabe ZweiBloecke() {
    FeigenbaumVorgabe v = FeigenbaumVorgabeStandard(map_logistisch, 'a');
    v.vorlauf = 300;
    v.punkte = 3000;
    return v;
}

// Set in SetUp before anything is computed and only read by the hook.
std::thread::id rufer;
std::atomic<int> fremde_aufrufe{0};
std::atomic<int> aufrufe{0};
int halt_nach = 0;  // 0: never

// True at exactly one call, the one numbered halt_nach. The count is raised first, so it starts at
// 1 and a halt_nach of 0 never matches. Any call after the stop would still be counted, and the
// test's exact 5 would show it.
bool Zwischendurch() {
    if (std::this_thread::get_id() != rufer) ++fremde_aufrufe;
    return ++aufrufe == halt_nach;
}

class Steuerung : public ::testing::Test {
   protected:
    void SetUp() override {
        rufer = std::this_thread::get_id();
        fremde_aufrufe = 0;
        aufrufe = 0;
        halt_nach = 0;
    }
    // The limit outlasts a test, so it is set back to -1, the value the pool's rows use; otherwise
    // the next test would run with this one's threads.
    void TearDown() override { arbeiter_faeden_begrenzen(-1); }
};

TEST_F(Steuerung, GleicheBitsAufJedemWeg) {
    for (int16_t map_nr : {map_lorenz, map_logistisch}) {
        FeigenbaumVorgabe v = ZweiBloecke();
        // This replaces the whole of v, the two lengths from ZweiBloecke too, hence they are set
        // again below.
        if (map_nr == map_lorenz) v = FeigenbaumVorgabeStandard(map_lorenz, 'b');
        v.vorlauf = 300;
        v.punkte = 3000;
        FeigenbaumDiagramm vorbild;
        Gesammelt vorbild_werte;
        // The model is computed with no pool threads; each way below must reproduce its bits.
        arbeiter_faeden_begrenzen(0);
        FeigenbaumRechnen(v, &vorbild, Sammeln, &vorbild_werte);
        ASSERT_EQ(vorbild_werte.spalten.size(), size_t(v.breite));
        for (int32_t c = 0; c < v.breite; ++c) ASSERT_EQ(vorbild_werte.spalten[c], c);
        struct Weg {
            const char* name;
            int faeden;  // the test hook
            bool werte, steuerung, zwischendurch;
        };
        const Weg wege[] = {
            {"pool", -1, false, false, false},
            {"pool with values", -1, true, false, false},
            {"two threads with values", 2, true, false, false},
            {"pool watched", -1, false, true, false},
            {"with the hook between steps", -1, true, true, true},
        };
        for (const Weg& w : wege) {
            SCOPED_TRACE(::testing::Message() << "map " << map_nr << ", " << w.name);
            arbeiter_faeden_begrenzen(w.faeden);
            FeigenbaumSteuerung steuerung;
            if (w.zwischendurch) steuerung.zwischendurch = Zwischendurch;
            FeigenbaumDiagramm d;
            Gesammelt g;
            FeigenbaumRechnen(v, &d, w.werte ? Sammeln : nullptr, &g,
                              w.steuerung ? &steuerung : nullptr);
            EXPECT_TRUE(GleicheBits(d.treffer, vorbild.treffer));
            EXPECT_TRUE(GleicheBits(d.lyapunov, vorbild.lyapunov));
            if (w.steuerung) {
                EXPECT_EQ(steuerung.fertig.load(), v.breite);
            }
            // Without Sammeln g stays empty and there is nothing to compare.
            if (!w.werte) continue;
            EXPECT_EQ(g.spalten, vorbild_werte.spalten);
            EXPECT_TRUE(GleicheBits(g.parameter, vorbild_werte.parameter));
            EXPECT_TRUE(GleicheBits(g.werte, vorbild_werte.werte));
        }
    }
    EXPECT_EQ(fremde_aufrufe.load(), 0);
}

// The hook is asked on the caller's thread, before each column at least,
// until it answers true; then nothing more is computed.
TEST_F(Steuerung, ZwischendurchNurAufDemRufendenFadenBisZumHalt) {
    FeigenbaumVorgabe v = ZweiBloecke();
    FeigenbaumSteuerung steuerung;
    steuerung.zwischendurch = Zwischendurch;
    FeigenbaumDiagramm d;
    FeigenbaumRechnen(v, &d, nullptr, nullptr, &steuerung);
    // At least, not exactly: the hook may be asked more than once per column.
    EXPECT_GE(aufrufe.load(), v.breite);
    EXPECT_FALSE(steuerung.abbrechen.load());

    // The count must start anew, since the hook compares it with halt_nach for equality.
    aufrufe = 0;
    halt_nach = 5;
    FeigenbaumSteuerung halt;
    halt.zwischendurch = Zwischendurch;
    Gesammelt g;
    FeigenbaumRechnen(v, &d, Sammeln, &g, &halt);
    EXPECT_TRUE(halt.abbrechen.load());
    EXPECT_EQ(aufrufe.load(), 5);
    // With one question before each column, at most four columns can be finished at the fifth.
    EXPECT_LT(halt.fertig.load(), 5);
    // Columns finished before the stop are not handed on either.
    EXPECT_TRUE(g.spalten.empty());
    EXPECT_EQ(fremde_aufrufe.load(), 0);
}

}  // namespace
