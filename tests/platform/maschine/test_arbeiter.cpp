// The pool through its face: every piece once, also when the system gives
// fewer threads than asked; a second job while one runs, from another
// thread or from a piece, done at once and not lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "maschine/arbeiter.h"

namespace {

// What the pieces of one job saw.
struct Protokoll {
    std::vector<std::atomic<int>> mal;  // per piece: how often it ran
    std::mutex sperre;
    std::set<std::thread::id> faeden;  // the threads that ran pieces
    std::set<int> nummern;             // their numbers (faden)
    explicit Protokoll(int32_t stuecke) : mal(static_cast<size_t>(stuecke)) {}
};

void Notieren(void* kontext, int32_t nr, int faden) {
    Protokoll& p = *static_cast<Protokoll*>(kontext);
    p.mal[static_cast<size_t>(nr)].fetch_add(1);
    std::lock_guard<std::mutex> l(p.sperre);
    p.faeden.insert(std::this_thread::get_id());
    p.nummern.insert(faden);
}

void JedesStueckEinmal(const Protokoll& p) {
    for (size_t i = 0; i < p.mal.size(); ++i) EXPECT_EQ(p.mal[i].load(), 1) << "piece " << i;
}

class Arbeiter : public ::testing::Test {
   protected:
    void TearDown() override { arbeiter_faeden_begrenzen(-1); }
};

TEST_F(Arbeiter, JedesStueckGenauEinmalAufHoechstensSovielenFaeden) {
    const int kerne = arbeiter_zahl();
    ASSERT_GE(kerne, 1);
    ASSERT_LE(kerne, arbeiter_hoechstens);
    struct Fall {
        int32_t stuecke;
        int faeden;  // asked for
        int grenze;  // the test hook: threads the system gives the pool
    };
    // The limited first: in a fresh process the pool then has only the
    // threads the system gave.
    const Fall faelle[] = {
        {1000, 8, 2},  {1000, 64, 1}, {1000, 8, 0},   {0, 8, -1},  {1, 8, -1},
        {1000, 1, -1}, {1000, 8, -1}, {1000, 64, -1}, {3, 64, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(::testing::Message() << f.stuecke << " pieces, " << f.faeden
                                          << " threads asked, limit " << f.grenze);
        arbeiter_faeden_begrenzen(f.grenze);
        Protokoll p(f.stuecke);
        arbeiter_verteilen(f.stuecke, f.faeden, Notieren, &p);
        JedesStueckEinmal(p);
        int hoechstens = std::min({f.faeden, kerne, std::max(f.stuecke, 1)});
        if (f.grenze >= 0) hoechstens = std::min(hoechstens, f.grenze + 1);
        EXPECT_LE(static_cast<int>(p.faeden.size()), hoechstens);
        EXPECT_EQ(p.faeden.size(), p.nummern.size());
        for (int nr : p.nummern) EXPECT_LT(nr, hoechstens);
        // One thread: the caller's.
        if (hoechstens == 1 && f.stuecke > 0) {
            EXPECT_EQ(p.faeden, std::set<std::thread::id>{std::this_thread::get_id()});
        }
    }
}

TEST_F(Arbeiter, OhneFadenKeinEigenerFaden) {
    arbeiter_faeden_begrenzen(0);
    std::thread faden;
    bool gelaufen = false;
    EXPECT_FALSE(arbeiter_faden_starten(
        &faden, [](void* k) { *static_cast<bool*>(k) = true; }, &gelaufen));
    EXPECT_FALSE(faden.joinable());
    arbeiter_faeden_begrenzen(-1);
    ASSERT_TRUE(arbeiter_faden_starten(
        &faden, [](void* k) { *static_cast<bool*>(k) = true; }, &gelaufen));
    faden.join();
    EXPECT_TRUE(gelaufen);
}

// A job whose first piece holds it open until the second job is done: a
// second caller that waited for the pool would never come back.
struct Offen {
    std::mutex sperre;
    std::condition_variable wechsel;
    bool laeuft = false;  // the first job holds the pool
    bool zweiter_fertig = false;
};

struct ErsterAuftrag {
    Offen* offen;
    Protokoll* protokoll;
};

void ErstesStueck(void* kontext, int32_t nr, int faden) {
    ErsterAuftrag& a = *static_cast<ErsterAuftrag*>(kontext);
    if (nr == 0) {
        std::unique_lock<std::mutex> l(a.offen->sperre);
        a.offen->laeuft = true;
        a.offen->wechsel.notify_all();
        a.offen->wechsel.wait(l, [&] { return a.offen->zweiter_fertig; });
    }
    Notieren(a.protokoll, nr, faden);
}

TEST_F(Arbeiter, EinZweiterAuftragWaehrendEinesLaufendenWirdAllein) {
    Offen offen;
    Protokoll erster(64), zweiter(200);
    ErsterAuftrag a{&offen, &erster};
    std::thread rufer([&] { arbeiter_verteilen(64, arbeiter_hoechstens, ErstesStueck, &a); });
    std::thread::id zweiter_faden;
    std::thread neben([&] {
        {
            std::unique_lock<std::mutex> l(offen.sperre);
            offen.wechsel.wait(l, [&] { return offen.laeuft; });
        }
        zweiter_faden = std::this_thread::get_id();
        arbeiter_verteilen(200, arbeiter_hoechstens, Notieren, &zweiter);
        std::lock_guard<std::mutex> l(offen.sperre);
        offen.zweiter_fertig = true;
        offen.wechsel.notify_all();
    });
    neben.join();
    rufer.join();
    JedesStueckEinmal(erster);
    JedesStueckEinmal(zweiter);
    EXPECT_EQ(zweiter.faeden, std::set<std::thread::id>{zweiter_faden});
    EXPECT_EQ(zweiter.nummern, std::set<int>{0});
}

// A piece that hands out a job of its own.
struct Verschachtelt {
    Protokoll* aussen;
    std::deque<Protokoll>* innen;
};

void AeusseresStueck(void* kontext, int32_t nr, int faden) {
    Verschachtelt& v = *static_cast<Verschachtelt*>(kontext);
    arbeiter_verteilen(10, arbeiter_hoechstens, Notieren, &(*v.innen)[static_cast<size_t>(nr)]);
    Notieren(v.aussen, nr, faden);
}

TEST_F(Arbeiter, EinStueckMitEigenemAuftrag) {
    Protokoll aussen(20);
    std::deque<Protokoll> innen;
    for (int i = 0; i < 20; ++i) innen.emplace_back(10);
    Verschachtelt v{&aussen, &innen};
    arbeiter_verteilen(20, arbeiter_hoechstens, AeusseresStueck, &v);
    JedesStueckEinmal(aussen);
    for (const Protokoll& p : innen) JedesStueckEinmal(p);
}

}  // namespace
