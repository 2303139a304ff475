// The command line of the binary: help, version and operator errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace fs = std::filesystem;

namespace {

TEST(Kommandozeile, HilfeNenntJedeOption) {
    const Lauf lauf = Zyklor({"--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    for (const char* option :
         {"--headless", "--keys ", "--keys-file", "--png", "--text", "--sound-log", "--frames",
          "--no-graphics", "--wav", "--overwrite-frames", "--scale", "--fullscreen", "--mute",
          "--help", "--version", "--pace", "--gif", "--svg", "--values", "--light", "--lang",
          "\\w", "\\[MS]", "--gif-from-run", "--gif-loop", "--csv-de", "--until-end"})
        EXPECT_NE(lauf.aus.find(option), std::string::npos) << option;
    // The window's own keys are nowhere else to be found by a user.
    for (const char* taste : {"Ctrl+F5", "Alt+Enter"})
        EXPECT_NE(lauf.aus.find(taste), std::string::npos) << taste;
    EXPECT_EQ(Zyklor({"-h"}).aus, lauf.aus);
}

TEST(Kommandozeile, Version) {
    const Lauf lauf = Zyklor({"--version"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.aus.substr(0, lauf.aus.find('\n') + 1), "zyklor 0.1.0\n");
    // The licences, and the acknowledgements the Hershey fonts' licence asks for.
    for (const char* text : {"Expat", "public domain", "Dr. A. V. Hershey", "James Hurt"})
        EXPECT_NE(lauf.aus.find(text), std::string::npos) << text;
}

// Each ends with status 2, one line on stderr and nothing else done
// ("@" stands for a file in a fresh directory, which must not appear).
const std::vector<std::vector<std::string>> bedienfehler = {
    {"--bogus"},
    {"--headless", "stray"},
    {"--headless", "--text", "@", "--png"},  // missing argument
    {"--headless", "--text", ""},
    {"--headless", "--text", "@", "--keys", "E\\q"},  // bad escape
    {"--headless", "--text", "@", "--keys", "\\x4"},
    {"--headless", "--text", "@", "--keys-file", "/nonexistent/keys"},
    {"--text", "@", "--keys", "E"},  // headless only
    {"--no-graphics"},
    {"--headless", "--text", "@", "--mute"},  // window only
    {"--scale", "0"},
    {"--scale", "17"},
    {"--scale", "2x"},
    {"--version=2"},
    {"--headless", "--text", "@", "--lang", "fr"},
    {"--headless", "--text", "@", "--lang", "EN"},
    {"--headless", "--text", "@", "--lang", ""},
    {"--headless", "--text", "@", "--lang", "en", "--lang", "de"},
    {"--headless", "--text", "@", "--gif-from-run"},  // without --gif
    {"--headless", "--text", "@", "--gif-loop", "2"},
    {"--headless", "--gif", "@", "--gif-loop", "65537"},
    {"--headless", "--gif", "@", "--gif-loop", "-1"},
    {"--headless", "--gif", "@", "--gif-loop", "1", "--gif-loop", "2"},
    {"--headless", "--text", "@", "--csv-de"},  // without a table
    {"--headless", "--text", "@", "--light"},   // without a picture
    {"--gif", "@", "--gif-from-run"},            // headless only
    {"--until-end", "--keys", "lc"},
};

TEST(Kommandozeile, BedienfehlerEndenMitStatus2) {
    for (std::vector<std::string> argumente : bedienfehler) {
        Ordner ordner;
        std::string aufruf;
        for (std::string& a : argumente) {
            aufruf += " " + a;
            if (a == "@") a = ordner / "t.txt";
        }
        SCOPED_TRACE(aufruf);
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        ASSERT_FALSE(lauf.fehler.empty());
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.rfind("zyklor: ", 0), 0u) << lauf.fehler;
        EXPECT_FALSE(DateiDa(ordner / "t.txt"));
    }
}

// With "=" a value may begin with "-": a file of that name, keys that
// look like an option.
TEST(Kommandozeile, WertMitGleichheitszeichenDarfMitMinusBeginnen) {
    Ordner ordner;
    const fs::path vorher = fs::current_path();
    fs::current_path(ordner / "");
    const Lauf lauf = Zyklor({"--headless", "--keys=--png", "--text=-x", "--png=--text"});
    fs::current_path(vorher);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Zeilen(DateiLesen(ordner / "-x")).size(), 25u);
    EXPECT_EQ(PngLesen(ordner / "--text").breite, 640);
}

}  // namespace
