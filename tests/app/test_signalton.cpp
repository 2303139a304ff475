// The warning beep, in process: ton is a fixed setting that no key changes.
#include <gtest/gtest.h>

#include <string>

#include "app/menue.h"
#include "einstellungen/einstellungen.h"
#include "konsole/konsole.h"
#include "maschine/backend.h"

namespace {

// A backend that types a script and writes down what reaches the speaker.
std::string tasten;
size_t naechste = 0;
std::string protokoll;

int Taste(bool) {
    // Every script ends with "E"; past it the menu would not read on.
    return naechste < tasten.size() ? static_cast<unsigned char>(tasten[naechste++]) : 'E';
}
void Wartepunkt() {}
void TonAn(unsigned hz) {
    protokoll += "an " + std::to_string(hz) + ";";
}
void TonAus() {
    protokoll += "aus;";
}
void WarteMs(unsigned ms) {
    protokoll += "warte " + std::to_string(ms) + ";";
}
void Ende() {}

const Backend aufzeichner = {"aufzeichner", Taste, Wartepunkt, TonAn, TonAus, WarteMs, Ende, true};

class SignaltonTest : public testing::Test {
   protected:
    void SetUp() override {
        backend_setzen(&aufzeichner);
        kon_zuruecksetzen();
        EinstellungenVorgeben();
        protokoll.clear();
    }
    void MenueMit(const std::string& skript) {
        tasten = skript;
        naechste = 0;
        Hauptmenue();
    }
};

TEST_F(SignaltonTest, MitTonEinTonVon1760HzFuer20ms) {
    einstellungen.ton = 1;
    Signalton();
    EXPECT_EQ(protokoll, "an 1760;warte 20;aus;");
}

TEST_F(SignaltonTest, OhneTonStillUndOhneWarten) {
    Signalton();
    EXPECT_EQ(protokoll, "");
}

TEST_F(SignaltonTest, DasMenuePieptFuerJedeTasteOhneBefehl) {
    einstellungen.ton = 1;
    // "e", Escape and the two codes of F1; "t" is a command and stays silent.
    MenueMit("e\x1bt" + std::string("\0;", 2) + "E");
    EXPECT_EQ(protokoll,
              "an 1760;warte 20;aus;an 1760;warte 20;aus;"
              "an 1760;warte 20;aus;an 1760;warte 20;aus;");
    EXPECT_EQ(einstellungen.tonausgabe_standard, 1);
}

TEST_F(SignaltonTest, DasMenueMitVorgabenBleibtStill) {
    MenueMit("e\x1b\rZE");
    EXPECT_EQ(protokoll, "");
}

}  // namespace
