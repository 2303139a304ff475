// The command line of the binary: help, version and operator errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace fs = std::filesystem;

namespace {

// The help is searched for substrings, so its order and layout are free to change here. The list
// is kept by hand: an option added to the program is covered once its name stands in it.
TEST(Kommandozeile, HilfeNenntJedeOption) {
    const Lauf lauf = Zyklor({"--help"});
    EXPECT_EQ(lauf.status, 0);
    EXPECT_EQ(lauf.fehler, "");
    // "--keys " carries a trailing space because the bare name would also be found inside
    // "--keys-file" and so prove nothing about the shorter option.
    for (const char* option :
         {"--headless",  "--keys ",      "--keys-file",   "--png",          "--text",
          "--sound-log", "--frames",     "--no-graphics", "--wav",          "--overwrite-frames",
          "--scale",     "--fullscreen", "--mute",        "--help",         "--version",
          "--pace",      "--gif",        "--svg",         "--values",       "--light",
          "--lang",      "\\w",          "\\[MS]",        "--gif-from-run", "--gif-loop",
          "--csv-de",    "--until-end"})
        EXPECT_NE(lauf.aus.find(option), std::string::npos) << option;
    // The window's own keys are nowhere else to be found by a user.
    for (const char* taste : {"Ctrl+F5", "Alt+Enter"})
        EXPECT_NE(lauf.aus.find(taste), std::string::npos) << taste;
    // The short form must give the same text, byte for byte.
    EXPECT_EQ(Zyklor({"-h"}).aus, lauf.aus);
}

TEST(Kommandozeile, Version) {
    const Lauf lauf = Zyklor({"--version"});
    EXPECT_EQ(lauf.status, 0);
    // Compares the first line with its newline. If there is no newline, find gives npos, npos + 1
    // wraps to 0, and the empty piece fails the comparison without an exception.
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
    {"--gif", "@", "--gif-from-run"},           // headless only
    {"--until-end", "--keys", "lc"},
};

TEST(Kommandozeile, BedienfehlerEndenMitStatus2) {
    // The argument list is copied on purpose: "@" is replaced in the copy, so the shared table
    // keeps its placeholder.
    for (std::vector<std::string> argumente : bedienfehler) {
        Ordner ordner;
        std::string aufruf;
        for (std::string& a : argumente) {
            // The call is recorded before the replacement, so a failure shows "@" as in the table
            // and not the path of a passing folder.
            aufruf += " " + a;
            if (a == "@") a = ordner / "t.txt";
        }
        SCOPED_TRACE(aufruf);
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        // Must come before the newline check: for an empty text, find gives npos and size() - 1
        // wraps to the same value, so the two would compare equal.
        ASSERT_FALSE(lauf.fehler.empty());
        // The first newline is also the last character, which means exactly one line, properly
        // ended.
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.rfind("zyklor: ", 0), 0u) << lauf.fehler;
        // Holds trivially for the cases without "@"; for the others it shows that the error was
        // found before the output was put in place.
        EXPECT_FALSE(DateiDa(ordner / "t.txt"));
    }
}

// With "=" a value may begin with "-": a file of that name, keys that
// look like an option.
TEST(Kommandozeile, WertMitGleichheitszeichenDarfMitMinusBeginnen) {
    Ordner ordner;
    const fs::path vorher = fs::current_path();
    // The names must themselves begin with "-", so no folder can be put before them. The run
    // therefore works on relative names inside the fresh folder.
    fs::current_path(ordner / "");
    const Lauf lauf = Zyklor({"--headless", "--keys=--png", "--text=-x", "--png=--text"});
    // The working directory belongs to the whole test process, so it is put back before the checks
    // and the tests that follow.
    fs::current_path(vorher);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    // "--text=-x" writes the 25 rows of the text screen to "-x", and "--png=--text" the picture to
    // a file called "--text"; neither value is taken for an option.
    EXPECT_EQ(Zeilen(DateiLesen(ordner / "-x")).size(), 25u);
    EXPECT_EQ(PngLesen(ordner / "--text").breite, 640);
}

// The help and the usage errors speak the language --lang names, else that
// of the locale's first variable set, as POSIX orders them.
struct SprachFall {
    // NAME=value pairs that set the locale for the run.
    std::vector<std::string> umgebung;
    std::vector<std::string> argumente;
    // True if the output must equal the German help as a whole, false for the English one.
    bool deutsch;
};
// The order is LC_ALL, LC_MESSAGES, LANG, and an empty variable counts as unset. So "LC_ALL=" lets
// LC_MESSAGES=de_AT.UTF-8 decide and gives German, while LC_ALL=C is set and gives English despite
// a German LANG.
const SprachFall sprachfaelle[] = {
    {{"LANG=de_DE.UTF-8"}, {"--help"}, true},
    {{"LC_ALL=C", "LANG=de_DE.UTF-8"}, {"--help"}, false},
    {{"LANG=de_DE.UTF-8"}, {"--help", "--lang", "en"}, false},
    {{"LANG=de_DE.UTF-8"}, {"--lang=en", "-h"}, false},
    {{"LANG=en_US.UTF-8"}, {"--help", "--lang", "de"}, true},
    {{"LC_ALL=", "LC_MESSAGES=de_AT.UTF-8", "LANG=en_GB.UTF-8"}, {"--help"}, true},
    {{"LC_MESSAGES=C", "LANG=de_DE.UTF-8"}, {"--help"}, false},
    {{"LANG=deutsch"}, {"--help"}, true},
    {{}, {"--help"}, false},
};

TEST(Kommandozeile, HilfeFolgtDerSprache) {
    const std::string englisch = Zyklor({"--help"}).aus;
    const std::string deutsch = ZyklorImOrt({"--help"}, {"LANG=de_DE.UTF-8"}).aus;
    // The two reference texts are pinned to their languages first. If both came out the same, the
    // comparisons below could not tell a right choice from a wrong one.
    ASSERT_EQ(englisch.rfind("Usage: zyklor [OPTION]...\n", 0), 0u);
    ASSERT_EQ(deutsch.rfind("Aufruf: zyklor [OPTION]...\n", 0), 0u);
    for (const SprachFall& fall : sprachfaelle) {
        std::string aufruf;
        for (const std::string& teil : fall.umgebung) aufruf += teil + " ";
        for (const std::string& teil : fall.argumente) aufruf += teil + " ";
        SCOPED_TRACE(aufruf);
        const Lauf lauf = ZyklorImOrt(fall.argumente, fall.umgebung);
        EXPECT_EQ(lauf.status, 0);
        EXPECT_EQ(lauf.aus, fall.deutsch ? deutsch : englisch);
    }
}

// The German help names every option of the English one, in the same order.
TEST(Kommandozeile, DeutscheHilfeNenntJedeOption) {
    // Takes the lines that begin with two spaces and a dash and cuts them at the first space from
    // index 4 on, past the indent and dashes. "  --png FILE" becomes "  --png", so translated
    // argument names and descriptions play no part.
    const auto optionen = [](const std::string& hilfe) {
        std::vector<std::string> namen;
        for (const std::string& zeile : Zeilen(hilfe))
            if (zeile.rfind("  -", 0) == 0) namen.push_back(zeile.substr(0, zeile.find(' ', 4)));
        return namen;
    };
    const std::vector<std::string> englisch = optionen(Zyklor({"--help"}).aus);
    // Guards the comparison below: if the layout changed and no line matched, two empty lists
    // would be equal.
    EXPECT_GT(englisch.size(), 20u);
    EXPECT_EQ(optionen(ZyklorImOrt({"--help"}, {"LANG=de_DE.UTF-8"}).aus), englisch);
}

// Both texts are the complete stderr, with the program's prefix and the final newline, so a
// changed wording must be changed here too.
struct FehlerFall {
    std::vector<std::string> argumente;
    const char* englisch;
    const char* deutsch;
};
// In the "--lang fr" case the refused value cannot choose the language of its own message, so the
// locale does. 17 is the first scale above the upper limit of 16.
const FehlerFall fehlerfaelle[] = {
    {{"--bogus"},
     "zyklor: unknown option '--bogus' (see --help)\n",
     "zyklor: unbekannte Option '--bogus' (siehe --help)\n"},
    {{"--headless", "--lang", "fr"},
     "zyklor: --lang needs de or en, not 'fr'\n",
     "zyklor: --lang braucht de oder en, nicht 'fr'\n"},
    {{"--scale", "17"},
     "zyklor: --scale needs a whole number from 1 to 16, not '17'\n",
     "zyklor: --scale braucht eine ganze Zahl von 1 bis 16, nicht '17'\n"},
    {{"--headless", "--feigenbaum", "", "--text", "-"},
     "zyklor: --text does not go with --feigenbaum (it takes --png, --svg, --size, --values, "
     "--lyapunov, --values-counted, --bifurcations, --light, --csv-de, --long-table, "
     "--no-space-check and --lang)\n",
     "zyklor: --text geht nicht mit --feigenbaum (es nimmt --png, --svg, --size, --values, "
     "--lyapunov, --values-counted, --bifurcations, --light, --csv-de, --long-table, "
     "--no-space-check und --lang)\n"},
};

// Runs the same wrong call under both locales; the status stays 2 and the wording alone changes.
TEST(Kommandozeile, BedienfehlerInDerSprache) {
    for (const FehlerFall& fall : fehlerfaelle) {
        SCOPED_TRACE(fall.englisch);
        const Lauf englisch = ZyklorImOrt(fall.argumente, {"LANG=en_US.UTF-8"});
        EXPECT_EQ(englisch.status, 2);
        EXPECT_EQ(englisch.fehler, fall.englisch);
        const Lauf deutsch = ZyklorImOrt(fall.argumente, {"LANG=de_DE.UTF-8"});
        EXPECT_EQ(deutsch.status, 2);
        EXPECT_EQ(deutsch.fehler, fall.deutsch);
        // --lang en, wherever it stands, wins over the locale.
        std::vector<std::string> mit_lang = fall.argumente;
        // A case that already has --lang is left out, because giving it twice is a usage error of
        // its own and would replace the message expected here.
        if (std::find(mit_lang.begin(), mit_lang.end(), "--lang") == mit_lang.end()) {
            mit_lang.insert(mit_lang.begin(), {"--lang", "en"});
            // LC_ALL outranks the other locale variables, so English here can come from --lang
            // alone.
            EXPECT_EQ(ZyklorImOrt(mit_lang, {"LC_ALL=de_DE.UTF-8"}).fehler, fall.englisch);
        }
    }
}

}  // namespace
