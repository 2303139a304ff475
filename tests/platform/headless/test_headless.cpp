// The headless machine: the key file, the script's end, the speaker record,
// the screen text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ausgaben/bildschirm_dateien.h"
#include "gemeinsam/test_konsole_maschine.h"
#include "grund/cp437.h"
#include "headless/headless.h"
#include "headless_intern.h"
#include "konsole/konsole.h"
#include "lautsprecher/lautsprecher.h"
#include "maschine/backend.h"
#include "tasten/tasten_bytes.h"
#include "tasten/tastenskript.h"

namespace {

using namespace std::string_literals;

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// comparison with the expected text.
std::string DateiLesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

// Each test gets its own temporary directory and a stop hook that throws Angehalten, so a stopping
// machine unwinds into the test instead of ending the process.
class Headless : public ::testing::Test {
   protected:
    void SetUp() override {
        // mkdtemp overwrites the X's in place, so this must be a writable array.
        char muster[] = "/tmp/zyklor_headless_XXXXXX";
        ordner = mkdtemp(muster);
        plat_anhalte_rueck_setzen([](int status) { throw Angehalten{status}; });
    }
    void TearDown() override {
        plat_anhalte_rueck_setzen(nullptr);
        backend_setzen(nullptr);
        // rmdir removes only an empty directory: a test that writes under another name must delete
        // that file as well. Removing a file that was never made does no harm.
        std::remove((ordner + "/ton.log").c_str());
        std::remove((ordner + "/tasten").c_str());
        rmdir(ordner.c_str());
    }
    const Backend& Oeffnen(const HeadlessOptionen& optionen) {
        backend_setzen(headless_backend_oeffnen(optionen));
        return backend();
    }
    std::string ordner;
};

TEST_F(Headless, TastenDateiMitZeilen) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. Real line ends are dropped, while the escapes spelled out with a backslash become
    // bytes.
    std::ofstream(ordner + "/tasten") << "m\r\n2\\r\n\\x00\\x3b\n";
    std::string tasten, fehler;
    ASSERT_TRUE(tasten_datei_lesen((ordner + "/tasten").c_str(), &tasten, &fehler)) << fehler;
    // The s suffix keeps the NUL: five characters, where a plain C string would end after three.
    EXPECT_EQ(tasten, "m2\r\0;"s);
    EXPECT_FALSE(tasten_datei_lesen((ordner + "/fehlt").c_str(), &tasten, &fehler));
    EXPECT_NE(fehler.find("No such file"), std::string::npos) << fehler;
}

TEST_F(Headless, TastenBisZumEndeDesSkripts) {
    Oeffnen(HeadlessOptionen{});
    skript_setzen({{TastenSchritt::taste, 'a'}, {TastenSchritt::taste, 'b'}}, 0);
    EXPECT_EQ(skript_taste(false), 'a');
    EXPECT_EQ(skript_taste(true), 'b');
    // Without waiting, a used-up script just reports -1; only the waiting call below stops the
    // machine.
    EXPECT_EQ(skript_taste(false), -1);
    try {
        skript_taste(true);
        ADD_FAILURE() << "a used-up script must stop the machine";
    } catch (const Angehalten& a) {
        EXPECT_EQ(a.status, 0);
    }
}

TEST_F(Headless, TonlogVerzeichnetNurAenderungen) {
    HeadlessOptionen o;
    o.sound_log = ordner + "/ton.log";
    Oeffnen(o);
    ls_nosound();  // off while off: no change
    ls_sound(440);
    ls_sound(440);  // the same tone again: no change
    ls_delay(5);
    ls_sound(880);  // retuning is a change
    ls_sound(18);   // below the timer's range: the speaker stays as it was
    ls_delay(10);
    ls_nosound();
    ls_nosound();
    ls_delay(1);
    ls_sound(880);
    // The clock moves by the delays alone: 5 + 10 + 1.
    EXPECT_EQ(headless_uhr_ms(), 16u);
    plat_ende();
    EXPECT_EQ(DateiLesen(o.sound_log), "0 440\n5 880\n15 off\n16 880\n");
    // A second end (the machine stopped on its way out) writes nothing again.
    std::remove(o.sound_log.c_str());
    backend().ende();
    EXPECT_EQ(access(o.sound_log.c_str(), F_OK), -1);
}

TEST_F(Headless, BildschirmtextInUtf8OhneSchlussleerzeichen) {
    Oeffnen(HeadlessOptionen{});
    kon_zuruecksetzen();
    kon_printf("a " CP437_MY " " CP437_DOPPELSTRICH
               "   \n\n\x01\x7F\xFF"
               "x  ");
    std::string erwartet = "a \u00B5 \u2550\n\n\u263A\u2302\u00A0x\n";
    // The text above covers rows 0 to 2; each remaining row is blank and adds a bare line end.
    for (int i = 3; i < kon_zeilen; ++i) erwartet += "\n";
    EXPECT_EQ(bildschirm_text(), erwartet);
}

TEST_F(Headless, OhneGrafikKarte) {
    HeadlessOptionen o;
    EXPECT_TRUE(Oeffnen(o).grafik_vorhanden);
    o.keine_grafik = true;
    EXPECT_FALSE(Oeffnen(o).grafik_vorhanden);
}

}  // namespace
