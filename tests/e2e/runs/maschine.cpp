// Runs the zyklor binary on the headless machine and reads what it wrote.
#include "maschine.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Raw key bytes in the notation of --keys.
std::string Escapen(const std::string& tasten) {
    std::string aus;
    for (unsigned char c : tasten) {
        if (c == '\\') {
            aus += "\\\\";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            snprintf(hex, sizeof hex, "\\x%02X", c);
            aus += hex;
        } else {
            aus += static_cast<char>(c);
        }
    }
    return aus;
}

}  // namespace

Ausgabe Starten(const Aufruf& aufruf) {
    Ordner ordner;
    std::vector<std::string> argumente = {"--headless",  "--keys", Escapen(aufruf.tasten),
                                          "--png",       ordner / "bild.png",
                                          "--text",      ordner / "text.txt",
                                          "--sound-log", ordner / "ton.log"};
    if (aufruf.ohne_grafik) argumente.push_back("--no-graphics");
    Ausgabe aus;
    aus.status = Zyklor(argumente).status;
    // Every script ends where the program waits with no key left: status 0.
    // Anything else is a crash, a sanitizer report or a bad output.
    EXPECT_EQ(aus.status, 0) << "keys: " << aufruf.tasten;
    aus.text = DateiLesen(ordner / "text.txt");
    aus.bild = PngLesen(ordner / "bild.png");
    aus.ton = Zeilen(DateiLesen(ordner / "ton.log"));
    return aus;
}
