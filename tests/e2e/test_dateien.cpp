// The files of the headless command line: no two options on one file, a
// frames folder that never mixes runs, a bounded key file, outputs to
// standard output.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gemeinsam/lauf.h"

namespace fs = std::filesystem;

namespace {

// Known content for files that exist before a run; comparing with it later shows whether the run
// wrote to them.
const std::string alt = "earlier content\n";

// "@x" stands for the file x in the test's folder.
std::vector<std::string> Einsetzen(const Ordner& ordner, std::vector<std::string> argumente) {
    // Only a leading @ with something behind it is replaced: "@fr/../b" becomes the test folder's
    // path followed by fr/../b, while "--png" and "-" stay as they are.
    for (std::string& a : argumente)
        if (a.size() > 1 && a[0] == '@') a = ordner / a.substr(1);
    return argumente;
}

size_t Eintraege(const std::string& ordner) {
    // Counts files and links at any depth, but not folders. is_regular_file follows a link and is
    // false for a dangling one, so is_symlink is needed to count that too; a link to a file still
    // adds just one.
    size_t n = 0;
    for (auto i = fs::recursive_directory_iterator(ordner); i != fs::recursive_directory_iterator();
         ++i)
        n += i->is_regular_file() || i->is_symlink();
    return n;
}

// A folder with the user's files: a, a link l to a, a hard link h of a, a
// dangling link d to n, a key script s, frames fr/0001.png and fr/0001.txt.
struct Bestand {
    Ordner ordner;
    Bestand() {
        std::ofstream(ordner / "a") << alt;
        std::ofstream(ordner / "s") << "E";
        // A relative target is looked up from the link's own folder, so l and d point into the
        // test folder whatever the working directory is.
        fs::create_symlink("a", ordner / "l");
        fs::create_hard_link(ordner / "a", ordner / "h");
        fs::create_symlink("n", ordner / "d");
        fs::create_directory(ordner / "fr");
        std::ofstream(ordner / "fr/0001.png") << alt;
        std::ofstream(ordner / "fr/0001.txt") << alt;
    }
    // Nothing written, nothing removed.
    void Unberuehrt() const {
        // This also covers l and h, which lead to the same content.
        EXPECT_EQ(DateiLesen(ordner / "a"), alt);
        EXPECT_EQ(DateiLesen(ordner / "s"), "E");
        EXPECT_EQ(DateiLesen(ordner / "fr/0001.png"), alt);
        // A write through the dangling link d would have created n.
        EXPECT_FALSE(DateiDa(ordner / "n"));
        EXPECT_FALSE(DateiDa(ordner / "b"));
        // The seven are a, s, l, h, d and the two frames. A stray temporary file would raise the
        // count, a removed file would lower it.
        EXPECT_EQ(Eintraege(ordner / ""), 7u);
    }
};

// One command line that must be refused because two of its options meet in one file.
struct Kollision {
    std::vector<std::string> argumente;
    const char* erste;  // the options the message names
    const char* zweite;
};

// The rows reach one file by equal names, by different spellings, through links, through a name
// that a frame could take, and through standard output. Where fr already holds frames,
// --overwrite-frames is given, since those frames alone would be refused with the same status 2.
const Kollision kollisionen[] = {
    {{"--png", "@a", "--text", "@a"}, "--png", "--text"},
    {{"--png", "@b", "--text", "@b"}, "--png", "--text"},  // neither exists
    {{"--png", "@a", "--text", "@./a"}, "--png", "--text"},
    {{"--png", "@b", "--wav", "@fr/../b"}, "--png", "--wav"},
    {{"--png", "@l", "--sound-log", "@a"}, "--png", "--sound-log"},  // symbolic link
    {{"--wav", "@h", "--text", "@a"}, "--wav", "--text"},            // hard link
    {{"--png", "@d", "--text", "@n"}, "--png", "--text"},            // dangling link
    {{"--keys-file", "@s", "--png", "@s"}, "--keys-file", "--png"},
    {{"--png", "@./s", "--keys-file", "@s"}, "--png", "--keys-file"},
    {{"--frames", "@fr", "--png", "@fr/0001.png", "--overwrite-frames"}, "--frames", "--png"},
    {{"--frames", "@neu", "--text", "@neu/0002.txt"}, "--frames", "--text"},
    {{"--frames", "@neu", "--text", "@neu/a10000.txt"}, "--frames", "--text"},
    {{"--keys-file", "@fr/0001.txt", "--frames", "@fr", "--overwrite-frames"},
     "--keys-file",
     "--frames"},
    {{"--frames", "@b", "--png", "@b"}, "--frames", "--png"},
    {{"--wav", "-", "--sound-log", "-"}, "--wav", "--sound-log"},
};

TEST(Dateien, ZweiOptionenAufEinerDateiSindEinBedienfehler) {
    for (const Kollision& k : kollisionen) {
        // Each row gets fresh files, so that damage done by one row cannot show up in the next.
        Bestand bestand;
        std::vector<std::string> argumente = {"--headless", "--keys", "E"};
        for (const std::string& a : Einsetzen(bestand.ordner, k.argumente)) argumente.push_back(a);
        // The trace keeps the short "@" names, which can be found in the table as they stand.
        std::string aufruf;
        for (const std::string& a : k.argumente) aufruf += " " + a;
        SCOPED_TRACE(aufruf);
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2);
        EXPECT_EQ(lauf.aus, "");
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        // The space after the name makes sure that the whole option is named and not just the
        // beginning of a longer one.
        EXPECT_NE(lauf.fehler.find(std::string(k.erste) + " "), std::string::npos) << lauf.fehler;
        EXPECT_NE(lauf.fehler.find(std::string(k.zweite) + " "), std::string::npos) << lauf.fehler;
        bestand.Unberuehrt();
    }
}

// Each a usage error before anything runs.
const std::vector<std::vector<std::string>> falsche_aufrufe = {
    {"--png", "@a", "--png", "@b"},
    {"--frames", "@x", "--frames", "@y"},
    {"--wav", "@b", "--text", "@c", "--wav", "@d"},
    {"--png", "--text", "@b"},  // the file name forgotten
    {"--keys-file", "--png", "@b"},
    {"--text", "-x"},
    {"--keys", "--png", "@b"},
    {"--overwrite-frames", "--png", "@b"},  // without --frames
    {"--frames", "@a"},                     // a file, no folder
    {"--frames", "@fr"},                    // earlier frames
};

TEST(Dateien, WiederholteUndVerwechselteOptionen) {
    for (const std::vector<std::string>& aufruf : falsche_aufrufe) {
        Bestand bestand;
        std::vector<std::string> argumente = {"--headless", "--keys", "E"};
        for (const std::string& a : Einsetzen(bestand.ordner, aufruf)) argumente.push_back(a);
        // Entries 0 to 2 are the same for every row, so 3 and 4 are the row's own first two; a new
        // row needs at least two entries.
        SCOPED_TRACE(argumente[3] + " " + argumente[4]);
        const Lauf lauf = Zyklor(argumente);
        EXPECT_EQ(lauf.status, 2);
        // rfind from position 0 can match only at the very start, so this tests the prefix.
        EXPECT_EQ(lauf.fehler.rfind("zyklor: ", 0), 0u) << lauf.fehler;
        EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
        bestand.Unberuehrt();
        EXPECT_FALSE(DateiDa(bestand.ordner / "c"));
        EXPECT_FALSE(DateiDa(bestand.ordner / "-x"));
    }
}

TEST(Dateien, ErlaubtBleibtWasKeineDateiTeilt) {
    Bestand bestand;
    const Ordner& o = bestand.ordner;
    // Another name in the frames folder, the null device twice, one script
    // twice, a value given with "=".
    const Lauf gut = Zyklor({"--headless", "--keys-file", o / "s", "--keys-file", o / "s",
                             "--frames", o / "neu", "--png", o / "neu/bild.png", "--text",
                             "/dev/null", "--sound-log", "/dev/null", "--wav=" + o / "w.wav"});
    EXPECT_EQ(gut.status, 0) << gut.fehler;
    EXPECT_EQ(PngLesen(o / "neu/bild.png").breite, 640);
    EXPECT_TRUE(DateiDa(o / "neu/0001.png"));
    EXPECT_TRUE(DateiDa(o / "w.wav"));
}

// All calls write to the same folder fr, so a second call on one ordner meets the frames of the
// first.
int Bilder(const Ordner& ordner, const std::string& tasten, std::vector<std::string> weitere = {}) {
    std::vector<std::string> argumente = {"--headless", "--keys", tasten, "--frames",
                                          ordner / "fr"};
    argumente.insert(argumente.end(), weitere.begin(), weitere.end());
    return Zyklor(argumente).status;
}

TEST(Dateien, BilderMischenKeineLaeufe) {
    Ordner ordner;
    // One wait before each of the six keys and one more when the script is used up make frames
    // 0001 to 0007.
    ASSERT_EQ(Bilder(ordner, "tttttt"), 0);  // seven waits for a key
    ASSERT_TRUE(DateiDa(ordner / "fr/0007.png"));
    std::ofstream(ordner / "fr/notiz.txt") << alt;
    const std::string vorher = DateiLesen(ordner / "fr/0005.txt");

    // Refused with status 2 before anything is written: the 0005.txt of the first run stays as it
    // was.
    const Lauf abgelehnt = Zyklor({"--headless", "--keys", "tt", "--frames", ordner / "fr"});
    EXPECT_EQ(abgelehnt.status, 2);
    EXPECT_NE(abgelehnt.fehler.find("--overwrite-frames"), std::string::npos) << abgelehnt.fehler;
    EXPECT_EQ(DateiLesen(ordner / "fr/0005.txt"), vorher);

    // Two keys make three frames. 0004 to 0007 of the longer first run have to go, or the folder
    // would show two runs as one.
    ASSERT_EQ(Bilder(ordner, "tt", {"--overwrite-frames"}), 0);
    EXPECT_TRUE(DateiDa(ordner / "fr/0003.png"));
    for (const char* alt_bild : {"0004.png", "0004.txt", "0007.png", "0007.txt"})
        EXPECT_FALSE(DateiDa(ordner / ("fr/" + std::string(alt_bild)))) << alt_bild;
    EXPECT_EQ(DateiLesen(ordner / "fr/notiz.txt"), alt);  // not a frame: the user's
}

TEST(Dateien, BilderOrdnerDerNichtEntstehenKann) {
    Ordner ordner;
    // A plain file stands where the path needs a folder, so creating datei/fr fails for root as
    // well. This is a failure at run time with status 1, not a usage error with status 2.
    std::ofstream(ordner / "datei") << alt;
    const Lauf lauf = Zyklor({"--headless", "--keys", "E", "--frames", ordner / "datei/fr"});
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(
        lauf.fehler.find("cannot create the folder " + ordner / "datei/fr" + ": Not a directory"),
        std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(lauf.fehler.find('\n'), lauf.fehler.size() - 1) << lauf.fehler;
}

TEST(Dateien, TastenDateiHatEineGrenze) {
    // /dev/zero never ends, so the reader has to stop at its limit by itself; without one this
    // call would not come back.
    const Lauf null = Zyklor({"--headless", "--keys-file", "/dev/zero"});
    EXPECT_EQ(null.status, 2);
    EXPECT_NE(null.fehler.find("4 MiB"), std::string::npos) << null.fehler;

    Ordner ordner;
    // 4 << 20 is 4194304 bytes, exactly the limit and still accepted; one more E below makes the
    // file too long. The first E already ends the program, so the rest only fills the file.
    const std::string voll(size_t{4} << 20, 'E');
    std::ofstream(ordner / "voll") << voll;
    EXPECT_EQ(Zyklor({"--headless", "--keys-file", ordner / "voll"}).status, 0);
    std::ofstream(ordner / "zuviel") << voll << "E";
    EXPECT_EQ(Zyklor({"--headless", "--keys-file", ordner / "zuviel"}).status, 2);
}

// Through the shell: stdout on a full device or a pipe.
int Shell(const std::string& befehl) {
    // std::system returns a wait status, not the exit code. -1 stands for an end by a signal and
    // cannot be mistaken for an exit code, which lies between 0 and 255.
    const int status = std::system(befehl.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Dateien, HilfeAufVollerPlatteIstEinFehler) {
    // Each write to /dev/full fails with "no space left". Output is usually buffered, so the error
    // may show only when the buffer is flushed; the program has to notice it before it chooses its
    // exit status.
    EXPECT_EQ(Shell(std::string(ZYKLOR_BINARY) + " --help >/dev/full 2>/dev/null"), 1);
    EXPECT_EQ(Shell(std::string(ZYKLOR_BINARY) + " --version >/dev/full 2>/dev/null"), 1);
    EXPECT_EQ(
        Shell(std::string(ZYKLOR_BINARY) + " --headless --keys E --text - >/dev/full 2>/dev/null"),
        1);
}

TEST(Dateien, WavInEinerPipeMitStromkopf) {
    Ordner ordner;
    // The same keys in all three runs give the same sound, so the files can be compared byte by
    // byte.
    const std::string z = std::string(ZYKLOR_BINARY) + " --headless --keys tlxxe ";
    ASSERT_EQ(Shell(z + "--wav " + ordner / "datei.wav"), 0);
    // The shell reports the status of cat, the last command in the pipe, so it is the comparisons
    // below that check what zyklor wrote.
    ASSERT_EQ(Shell(z + "--wav - | cat > " + ordner / "pipe.wav"), 0);
    ASSERT_EQ(Shell(z + "--wav - > " + ordner / "umgeleitet.wav"), 0);
    const std::string datei = DateiLesen(ordner / "datei.wav");
    const std::string pipe = DateiLesen(ordner / "pipe.wav");
    // The header takes 44 bytes; anything beyond them is sound, so the comparison at the end is
    // not one of two empty strings.
    ASSERT_GT(datei.size(), 44u);
    EXPECT_EQ(DateiLesen(ordner / "umgeleitet.wav"), datei);  // a file: the true lengths
    // A pipe cannot go back: lengths "unknown", the same sound behind them.
    ASSERT_EQ(pipe.size(), datei.size());
    // Bytes 4 to 7 hold the RIFF length and 40 to 43 the length of the data. These are the only
    // places where the two files may differ: 8 to 39 and everything from 44 on must be equal.
    EXPECT_EQ(pipe.substr(4, 4), "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(pipe.substr(40, 4), "\xFF\xFF\xFF\xFF");
    EXPECT_EQ(pipe.substr(8, 32), datei.substr(8, 32));
    EXPECT_EQ(pipe.substr(44), datei.substr(44));
}

TEST(Dateien, TextAufDieStandardausgabe) {
    Ordner ordner;
    const Lauf lauf =
        Zyklor({"--headless", "--keys", "E", "--text", "-", "--png", ordner / "b.png"});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler;
    // Exactly the 25 screen rows: any further line printed to standard output would break the
    // count.
    EXPECT_EQ(Zeilen(lauf.aus).size(), 25u);
    EXPECT_NE(lauf.aus.find("Thank you for using Zyklor."), std::string::npos);
}

}  // namespace
