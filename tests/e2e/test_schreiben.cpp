// The writer under hostile conditions, through the real binary: links it
// must not replace, descriptors it must write as they stand, closed standard
// descriptors, write-protected files, missing folders, full disks, closed
// pipes, endless runs. Each case is a line of shell run in a fresh folder:
// Z is the binary; then the status, a piece of stderr and a shell condition
// on the folder afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>

#include "gemeinsam/lauf.h"

namespace {

struct Fall {
    const char* name;
    const char* vorher;  // shell, before the run
    const char* lauf;    // shell, the run: its status counts
    int status;
    const char* meldung;            // in stderr ("" for none expected)
    const char* nachher;            // shell condition that must hold afterwards
    double hoechstens_s = 30;       // the run ends within this
    bool tmpfs = false;             // a file system of 1 MiB mounted on m first (root only)
    const char* braucht = nullptr;  // a program the case needs (else skipped)
};

std::ostream& operator<<(std::ostream& aus, const Fall& fall) {
    return aus << fall.name;
}

int Bash(const std::string& befehl) {
    const std::string zeile = "bash -c '" + [&] {
        std::string s;
        for (char c : befehl) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return s;
    }() + "'";
    const int status = std::system(zeile.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string Z = "Z=" ZYKLOR_BINARY "; ";

// The script of a run that never ends by itself: 2^31 - 1 iterations.
#define ENDLOS "--keys 'i2147483647\\rlc'"

// clang-format off
const Fall faelle[] = {
    // 1. Nothing the user did not name is replaced.
    {"VerweisAufDieStandardausgabe", "ln -s /proc/self/fd/1 mystdout",
     "$Z --headless --keys lc --text mystdout > aus", 0, "",
     "test -L mystdout && grep -q Zyklor aus"},
    {"VerweisSchleife", "ln -s b a; ln -s a b", "$Z --headless --keys lc --text a", 1,
     "cannot write a: Too many levels of symbolic links", "test -L a && test -L b"},
    {"DevStdoutAngehaengt", "echo OLD > log", "$Z --headless --keys lc --text /dev/stdout >> log",
     0, "", "head -1 log | grep -qx OLD && grep -q Zyklor log"},
    {"DevFdAngehaengt", "echo OLD > log", "$Z --headless --keys lc --png /dev/fd/1 >> log", 0, "",
     "head -1 log | grep -qx OLD && grep -q PNG log"},
    {"ProcSelfFdAngehaengt", "echo OLD > log",
     "$Z --headless --keys lc --values /proc/self/fd/1 >> log", 0, "",
     "head -1 log | grep -qx OLD && grep -q ^run, log"},
    {"WavAngehaengtOhneZurueck", "echo OLD > log", "$Z --headless --keys tlxxe --wav - >> log", 0,
     "", "head -1 log | grep -qx OLD && test $(head -c 8 log | tail -c 4) = RIFF"},
    {"GeloeschteDateiHinterDemDeskriptor", "echo OLD > log",
     "(exec >> log; rm log; $Z --headless --keys lc --text /dev/stdout)", 0, "",
     "test -L /dev/stdout && ! test -e log"},
    {"DeskriptorNichtOffen", "", "$Z --headless --keys lc --text /dev/fd/7", 1,
     "cannot write /dev/fd/7: Bad file descriptor", "true"},
    {"Schreibgeschuetzt", "echo OLD > p; chmod 444 p", "$Z --headless --keys lc --text p", 1,
     "cannot write p: it is write-protected", "test \"$(cat p)\" = OLD && test ! -w p -o $(id -u) = 0 && test $(stat -c %a p) = 444"},
    {"BehaeltDieRechte", "echo OLD > p; chmod 600 p", "$Z --headless --keys lc --text p", 0, "",
     "test $(stat -c %a p) = 600 && grep -q Zyklor p"},
    {"VerweisInEinenFehlendenOrdner", "ln -s fehlt/x v", "$Z --headless --keys lc --text v", 1,
     "cannot write v: No such file or directory", "test -L v && ! test -e fehlt"},
    // 2. Closed standard descriptors: no file takes their place.
    {"StandardausgabeGeschlossen", "echo OLD > v.csv",
     "$Z --headless --keys lc --values v.csv --text - >&-", 1,
     "cannot write standard output: Bad file descriptor", "test \"$(cat v.csv)\" = OLD"},
    {"StandardfehlerGeschlossen", "",
     "$Z --headless --keys lc --values v.csv --text /nonexistent/x 2>&-", 1, "",
     "! test -e v.csv || ! grep -q cannot v.csv"},
    // 3. Every output checked before the first key: at once, whatever the run.
#define FEHLT(option)                                                                     \
    {"FehlenderOrdner_" #option, "", "$Z --headless --keys 'i3000000\\rlc' --" #option   \
                                     " fehlt/x",                                         \
     1, "cannot write fehlt/x: No such file or directory", "! test -e fehlt", 2}
    FEHLT(png), FEHLT(text), FEHLT(wav), FEHLT(svg), FEHLT(values),
    {"FehlenderOrdner_sound_log", "", "$Z --headless --keys 'i3000000\\rlc' --sound-log fehlt/x",
     1, "cannot write fehlt/x: No such file or directory", "! test -e fehlt", 2},
    {"FehlenderOrdner_gif", "", "$Z --headless --keys 'i3000000\\rlc' --gif fehlt/x", 1,
     "cannot write fehlt/x: No such file or directory", "! test -e fehlt", 2},
    {"BilderUnterEinerDatei", "echo OLD > d",
     "$Z --headless --keys 'i3000000\\rlc' --frames d/fr", 1,
     "cannot create the folder d/fr: Not a directory", "test \"$(cat d)\" = OLD", 2},
    {"EinFehlerLaesstDieAnderenStehen", "echo OLD > a.png; echo OLD > v.csv",
     "$Z --headless --keys 'i3000000\\rlc' --png a.png --values v.csv --wav fehlt/w.wav", 1,
     "cannot write fehlt/w.wav", "test \"$(cat a.png)$(cat v.csv)\" = OLDOLD", 2},
    // 4. A streamed output that cannot write ends the run at once, status 1,
    // the earlier file kept: a full disk (a full file system, /dev/full), a
    // pipe closed with SIGPIPE ignored.
    {"VollesGeraet_values", "", "$Z --headless " ENDLOS " --values /dev/full --long-table", 1,
     "cannot write /dev/full: No space left on device", "true", 5},
    {"VollesGeraet_gif", "", "$Z --headless --keys 'ti2147483647\\rlc' --gif /dev/full", 1,
     "cannot write /dev/full: No space left on device", "true", 5},
    {"VollesGeraet_sound_log", "", "$Z --headless --keys 'ti2147483647\\rlc' --sound-log /dev/full",
     1, "cannot write /dev/full: No space left on device", "true", 5},
    // 800,000 steps with sound: 11 hours, within what a WAV holds.
    {"VollesGeraet_wav", "", "$Z --headless --keys 'ti800000\\rlc' --wav /dev/full", 1,
     "cannot write /dev/full: No space left on device", "true", 5},
    {"VollePlatte_wav", "echo OLD > m/x",
     "$Z --headless --keys 'ti800000\\rlc' --wav m/x --no-space-check", 1,
     "cannot write m/x: No space left", "test \"$(cat m/x)\" = OLD && test $(ls -A m | wc -l) = 1",
     5, true},
    // A run's values are known by its steps: refused as it begins, the
    // check off: written until the disk is full.
    {"WerteDesLaufsPassenNicht", "echo OLD > m/x",
     "$Z --headless --keys 'i2147483647\\rlc' --values m/x --long-table", 1,
     "--values m/x needs about 81604.4 MB for the run's 2147483647 steps, but its file system has",
     "test \"$(cat m/x)\" = OLD && test $(ls -A m | wc -l) = 1", 2, true},
    {"WerteDesLaufsPassen", "", "$Z --headless --keys 'i20000\\rlc' --values m/x", 0, "",
     "test $(wc -l < m/x) = 20002", 10, true},
    {"VollePlatte_values", "echo OLD > m/x",
     "$Z --headless --keys 'i2147483647\\rlc' --values m/x --no-space-check --long-table", 1,
     "cannot write m/x: No space left", "test \"$(cat m/x)\" = OLD && test $(ls -A m | wc -l) = 1",
     5, true},
    {"VollePlatte_gif", "echo OLD > m/x",
     "$Z --headless --keys 'ti2147483647\\rlc' --gif m/x --no-space-check", 1,
     "cannot write m/x: No space left", "test \"$(cat m/x)\" = OLD && test $(ls -A m | wc -l) = 1",
     5, true},
    {"VollePlatte_sound_log", "echo OLD > m/x",
     "$Z --headless --keys 'ti2147483647\\rlc' --sound-log m/x", 1,
     "cannot write m/x: No space left", "test \"$(cat m/x)\" = OLD && test $(ls -A m | wc -l) = 1",
     5, true},
    {"VollePlatte_frames", "", "$Z --headless --keys \"l$(printf '%.0s ' $(seq 3000))\" --frames m/fr",
     1, "No space left on device", "! ls -A m/fr | grep -q zyklor-", 5, true},
#define PIPE(name, option, keys)                                                           \
    {"PipeZuBeiIgnoriertemSigpipe_" name, "",                                               \
     "trap \"\" PIPE; $Z --headless --keys '" keys "' " option                               \
     " - | head -c 100 > /dev/null; exit ${PIPESTATUS[0]}",                                  \
     1, "cannot write standard output: Broken pipe", "true", 5}
    PIPE("values", "--long-table --values", "i2147483647\\rlc"), PIPE("wav", "--wav", "ti800000\\rlc"),
    PIPE("gif", "--gif", "ti2147483647\\rlc"),
    PIPE("sound_log", "--sound-log", "ti2147483647\\rlc"),
    // 7. Messages with reasons; a repeated --pace, two outputs on one terminal.
    {"SvgVollNenntDieStandardausgabe", "", "$Z --headless --keys lc --svg - > /dev/full", 1,
     "cannot write standard output: No space left on device", "true"},
    {"GifVollNenntDenGrund", "", "$Z --headless --keys lc --gif /dev/full", 1,
     "cannot write /dev/full: No space left on device", "true"},
    {"TaktZweimal", "", "$Z --headless --pace 5 --pace 6 --keys E", 2, "--pace is given twice",
     "true"},
    {"ZweiAusgabenAufEinemTerminal", "",
     "script -qec \"$Z --headless --keys lc --gif /dev/stdout --png -; echo status=\\$?\" /dev/null"
     " | grep -q status=2 && script -qec \"$Z --headless --keys lc --text \\$(tty) --png -;"
     " echo status=\\$?\" /dev/null | grep -q status=2",
     0, "", "true", 10, false, "script"},
    {"NullGeraetNimmtMehrere", "", "$Z --headless --keys lc --text /dev/null --png /dev/null", 0,
     "", "true"},
    // 5. Bounded and said before the run: a WAV beyond 4 GiB, a WAV that
    // does not fit its file system at the script's length.
    {"WavUeberVierGiB", "echo OLD > big.wav", "$Z --headless --keys 'l\\[999999999]' --wav big.wav",
     1, "a WAV file holds at most 4 GiB", "test \"$(cat big.wav)\" = OLD", 2},
    {"WavUeberVierGiBDurchDenTakt", "",
     "$Z --headless --pace 60000 --keys \"$(printf 'x%.0s' $(seq 1000))\" --wav - > /dev/null", 1,
     "a WAV file holds at most 4 GiB", "true", 2},
    {"WavPasstNichtAufDiePlatte", "echo OLD > m/w.wav",
     "$Z --headless --keys 'tl\\[60000]' --wav m/w.wav", 1,
     "needs at least 5.3 MB for the script's 60 s of sound", "test \"$(cat m/w.wav)\" = OLD", 2,
     true},
    {"OhnePlatzpruefungBisDiePlatteVollIst", "echo OLD > m/w.wav",
     "$Z --headless --keys 'tl\\[60000]' --wav m/w.wav --no-space-check", 1,
     "cannot write m/w.wav: No space left on device",
     "test \"$(cat m/w.wav)\" = OLD && test $(ls -A m | wc -l) = 1", 10, true},
    {"PlatzpruefungNurHeadless", "", "$Z --no-space-check", 2,
     "--no-space-check works only with --headless", "true"},
};
// clang-format on

class Schreiben : public testing::TestWithParam<Fall> {};

TEST_P(Schreiben, WieVerlangt) {
    const Fall& fall = GetParam();
    Ordner ordner;
    const std::string hier = "cd " + ordner / "" + " && ";
    struct Aushaengen {
        std::string m;
        ~Aushaengen() {
            if (!m.empty()) Bash("umount " + m);
        }
    } aushaengen;
    if (fall.braucht && Bash(std::string("command -v ") + fall.braucht + " > /dev/null") != 0)
        GTEST_SKIP() << fall.braucht << " is missing";
    if (fall.tmpfs) {
        if (geteuid() != 0) GTEST_SKIP() << "mounting a small file system needs root";
        Bash("mkdir " + ordner / "m");
        if (Bash("mount -t tmpfs -o size=1m zyklor " + ordner / "m" + " 2> /dev/null") != 0)
            GTEST_SKIP() << "no tmpfs can be mounted here";
        aushaengen.m = ordner / "m";
    }
    ASSERT_EQ(Bash(hier + (*fall.vorher ? fall.vorher : "true")), 0) << fall.vorher;
    const auto anfang = std::chrono::steady_clock::now();
    const int status = Bash(hier + Z + "{ " + fall.lauf + "; } 2> " + ordner / "fehler");
    const double dauer =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    const std::string fehler = DateiLesen(ordner / "fehler");
    EXPECT_EQ(status, fall.status) << fehler;
    EXPECT_NE(fehler.find(fall.meldung), std::string::npos) << fehler;
    EXPECT_LT(dauer, fall.hoechstens_s);
    EXPECT_EQ(Bash(hier + fall.nachher), 0) << fall.nachher << "\n" << fehler;
    // No temporary file is left behind.
    EXPECT_EQ(Bash(hier + "! ls -A | grep -q zyklor-"), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Schreiben, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
