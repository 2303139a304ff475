// The headless machine: the key notation, the speaker record, the screen text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "ausgaben/bildschirm_dateien.h"
#include "headless/headless.h"
#include "headless_intern.h"
#include "konsole/cp437.h"
#include "konsole/konsole.h"
#include "lautsprecher/lautsprecher.h"
#include "maschine/backend.h"
#include "maschine/backend.h"
#include "tasten/tasten_bytes.h"
#include "tasten/tastenfolge.h"
#include "tasten/tastenskript.h"
#include "test_konsole_maschine.h"

namespace {

using namespace std::string_literals;

struct Notation {
    const char* text;
    bool datei;          // the line breaks of a script file are no keys
    std::string tasten;  // empty with ok false: a bad escape
    bool ok;
};

const Notation notationen[] = {
    {"l c x", false, "l c x", true},
    {"\\r\\n\\t\\e\\b\\\\", false, "\r\n\t\x1b\b\\", true},
    {"\\x00\\x3B\\xff\\xAb", false, "\0;\xff\xab"s, true},
    {"a\nb", false, "a\nb", true},  // typed as it stands on the command line
    {"m\r\n2\\r\nE\n", true, "m2\rE", true},
    {"\\q", false, "", false},
    {"\\x4", false, "", false},
    {"\\xg0", false, "", false},
    {"abc\\", false, "", false},
    {"\\\n", true, "", false},  // an escape does not span lines
    {"a\\wb\\[250]c\\[0]", false, "abc", true},  // the timing escapes type nothing
    {"\\[]", false, "", false},
    {"\\[12", false, "", false},
    {"\\[1x]", false, "", false},
    {"\\[1234567890]", false, "", false},  // more than 9 digits
    {"\\W", false, "", false},
};

TEST(Tastennotation, ZeitescapesAlsSchritte) {
    Tastenfolge folge;
    std::string fehler;
    ASSERT_TRUE(tastenfolge_aufloesen("l\\w\\[1500]\\x00;", false, &folge, &fehler)) << fehler;
    ASSERT_EQ(folge.size(), 5u);
    EXPECT_EQ(folge[0].art, TastenSchritt::taste);
    EXPECT_EQ(folge[0].wert, unsigned('l'));
    EXPECT_EQ(folge[1].art, TastenSchritt::bis_wartepunkt);
    EXPECT_EQ(folge[2].art, TastenSchritt::halten_ms);
    EXPECT_EQ(folge[2].wert, 1500u);
    EXPECT_EQ(folge[3].wert, 0u);
    EXPECT_EQ(folge[4].wert, unsigned(';'));
}

TEST(Tastennotation, Tabelle) {
    for (const Notation& n : notationen) {
        SCOPED_TRACE(n.text);
        std::string tasten = "vorher", fehler;
        EXPECT_EQ(tasten_aufloesen(n.text, n.datei, &tasten, &fehler), n.ok);
        if (n.ok) {
            EXPECT_EQ(tasten, "vorher" + n.tasten);
        } else {
            EXPECT_FALSE(fehler.empty());
        }
    }
}

std::string DateiLesen(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    std::ostringstream inhalt;
    inhalt << datei.rdbuf();
    return inhalt.str();
}

class Headless : public ::testing::Test {
   protected:
    void SetUp() override {
        char muster[] = "/tmp/zyklor_headless_XXXXXX";
        ordner = mkdtemp(muster);
        plat_anhalte_rueck_setzen([](int status) { throw Angehalten{status}; });
    }
    void TearDown() override {
        plat_anhalte_rueck_setzen(nullptr);
        backend_setzen(nullptr);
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
    std::ofstream(ordner + "/tasten") << "m\r\n2\\r\n\\x00\\x3b\n";
    std::string tasten, fehler;
    ASSERT_TRUE(tasten_datei_lesen((ordner + "/tasten").c_str(), &tasten, &fehler)) << fehler;
    EXPECT_EQ(tasten, "m2\r\0;"s);
    EXPECT_FALSE(tasten_datei_lesen((ordner + "/fehlt").c_str(), &tasten, &fehler));
    EXPECT_NE(fehler.find("No such file"), std::string::npos) << fehler;
}

TEST_F(Headless, TastenBisZumEndeDesSkripts) {
    Oeffnen(HeadlessOptionen{});
    skript_setzen({{TastenSchritt::taste, 'a'}, {TastenSchritt::taste, 'b'}}, 0);
    EXPECT_EQ(skript_taste(false), 'a');
    EXPECT_EQ(skript_taste(true), 'b');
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
