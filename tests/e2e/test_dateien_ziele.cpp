// Odd targets and the files replaced, through the real binary: FIFOs,
// sockets, devices, immutable files, /dev/tty, hard links, long names,
// other owners, the file size limit, --help to nowhere, and every signal
// that ends the program. Each shell case runs in a fresh folder: Z is the
// binary; then the status, a piece of stderr, one that must not be there,
// and a shell condition on the folder afterwards.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gemeinsam/lauf.h"

namespace fs = std::filesystem;

namespace {

const std::string alt = "OLD\n";

struct Fall {
    const char* name;
    const char* vorher;  // shell, before the run
    const char* lauf;    // shell, the run: its status counts
    int status;
    const char* meldung;       // in stderr ("" for none expected)
    const char* nachher;       // shell condition that must hold afterwards
    const char* nicht = "";    // not in stderr
    const char* geht = "";     // shell: when it fails, the case cannot be tried here
    bool als_root = false;     // needs root (CI runs as root)
    double hoechstens_s = 30;  // the run ends within this
};

std::ostream& operator<<(std::ostream& aus, const Fall& fall) {
    return aus << fall.name;
}

int Bash(const std::string& befehl) {
    std::string s;
    for (char c : befehl) s += c == '\'' ? std::string("'\\''") : std::string(1, c);
    const int status = std::system(("bash -c '" + s + "'").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const std::string Z = "Z=" ZYKLOR_BINARY "; ";

#define LANG_NAME "$(printf 'x%.0s' $(seq 255))"
#define CHATTR "touch t && chattr +i t && chattr -i t && rm t"

// clang-format off
const Fall faelle[] = {
    // A FIFO: refused before the run when no one reads it.
    {"FifoOhneLeser", "mkfifo f; echo OLD > a",
     "$Z --headless --keys 'i3000000\\rlc' --text a --png f", 1,
     "cannot write f: it is a FIFO that no one reads", "test \"$(cat a)\" = OLD && test -p f", "",
     "", false, 2},
    // Devices that take no output are refused before the run; a terminal
    // that is not there too.
    {"BlockGeraet", "mknod b b 7 0; echo OLD > a",
     "$Z --headless --keys 'i3000000\\rlc' --text a --png b", 1,
     "cannot write b: it is a block device", "test \"$(cat a)\" = OLD && test -b b", "", "", true, 2},
    {"FremdesGeraet", "echo OLD > a", "$Z --headless --keys 'i3000000\\rlc' --text a --png /dev/random",
     1, "cannot write /dev/random: it is a device that takes no output", "test \"$(cat a)\" = OLD",
     "", "", false, 2},
    {"DevTtyOhneTerminal", "echo OLD > a",
     "setsid -w $Z --headless --keys 'i3000000\\rlc' --png a --text /dev/tty < /dev/null", 1,
     "cannot write /dev/tty: No such device or address", "test \"$(cat a)\" = OLD", "",
     "command -v setsid", false, 2},
    // /dev/tty is the terminal that standard output is on.
    {"DevTtyUndDieStandardausgabe", "",
     "script -qec \"$Z --headless --keys lc --text /dev/tty --svg -; echo status=\\$?\" /dev/null"
     " > aus; grep -q status=2 aus && grep -q 'are the same file' aus",
     0, "", "true", "", "command -v script"},
    // Immutable and append-only files are refused before the first output.
    {"Unveraenderlich", "echo OLD > i; echo OLD > a.png; chattr +i i",
     "$Z --headless --keys 'i3000000\\rlc' --png a.png --text i", 1,
     "cannot write i: it is immutable or append-only", "test \"$(cat a.png)$(cat i)\" = OLDOLD", "",
     CHATTR, false, 2},
    {"NurAnhaengen", "echo OLD > i; chattr +a i",
     "$Z --headless --keys 'i3000000\\rlc' --values i", 1,
     "cannot write i: it is immutable or append-only", "test \"$(cat i)\" = OLD", "", CHATTR, false,
     2},
    {"OrdnerNurAnhaengen", "mkdir o; echo OLD > o/a; chattr +a o",
     "$Z --headless --keys 'i3000000\\rlc' --text o/a", 1,
     "cannot write o/a: its folder is append-only", "test \"$(cat o/a)\" = OLD && test $(ls -A o | wc -l) = 1",
     "", CHATTR, false, 2},
    // Hard links: every name sees the new content; a run that fails leaves
    // the old one.
    {"HarterVerweis", "echo OLD > a; ln a h; chmod 640 a", "$Z --headless --keys lc --text h", 0, "",
     "test a -ef h && grep -q Zyklor a && test $(stat -c %h:%a a) = 2:640"},
    {"HarterVerweisNachEinemFehler", "echo OLD > a; ln a h",
     "$Z --headless --keys 'i2147483647\\rlc' --text h --long-table --values /dev/full", 1, "No space left",
     "test a -ef h && test \"$(cat a)\" = OLD", "", "", false, 5},
    // The longest name the folder takes: the temporary one is shortened.
    {"LangerName", "echo OLD > " LANG_NAME, "$Z --headless --keys lc --text " LANG_NAME, 0, "",
     "grep -q Zyklor " LANG_NAME},
    // The owner is kept, set-user-ID never carried over; a file whose owner
    // the writer cannot keep is refused.
    {"BesitzerBleibt", "echo OLD > p; chown 65534:65534 p; chmod 4755 p",
     "$Z --headless --keys lc --text p", 0, "",
     "test \"$(stat -c '%u %g %a' p)\" = '65534 65534 755' && grep -q Zyklor p", "", "", true},
    {"FremderBesitzerAbgelehnt", "chmod 755 .; mkdir o; chmod 777 o; echo OLD > o/p; chmod 666 o/p",
     "setpriv --reuid=65534 --regid=65534 --clear-groups $Z --headless --keys 'i3000000\\rlc' --text o/p",
     1, "cannot write o/p: it belongs to another owner",
     "test \"$(cat o/p)\" = OLD && test $(stat -c %u o/p) = 0 && test $(ls -A o | wc -l) = 1", "",
     "command -v setpriv", true, 2},
    // The file size limit: at the signal's default it ends the run as a
    // signal does; ignored, the write says so.
    {"DateiGroessenGrenzeSignal", "echo OLD > w.wav",
     "ulimit -c 0; ulimit -f 1024; $Z --headless --keys 'ti800000\\rlc' --wav w.wav; "
     "test $? = $((128 + $(kill -l XFSZ)))",
     0, "", "test \"$(cat w.wav)\" = OLD"},
    {"DateiGroessenGrenzeIgnoriert", "echo OLD > w.wav",
     "trap '' XFSZ; ulimit -f 1024; $Z --headless --keys 'ti800000\\rlc' --wav w.wav", 1,
     "cannot write w.wav: File too large (the file size limit", "test \"$(cat w.wav)\" = OLD",
     "4 GiB"},
    // --help and --version that no one receives fail.
    {"HilfeGeschlossen", "", "$Z --help >&-", 1, "cannot write to standard output: Bad file descriptor",
     "true"},
    {"VersionGeschlossen", "", "$Z --version >&-", 1,
     "cannot write to standard output: Bad file descriptor", "true"},
    {"HilfeVoll", "", "$Z --help > /dev/full", 1,
     "cannot write to standard output: No space left on device", "true"},
    {"VersionVoll", "", "$Z --version > /dev/full", 1,
     "cannot write to standard output: No space left on device", "true"},
};
// clang-format on

class Ziele : public testing::TestWithParam<Fall> {};

TEST_P(Ziele, WieVerlangt) {
    const Fall& fall = GetParam();
    Ordner ordner;
    const std::string hier = "cd " + ordner / "" + " && ";
    if (fall.als_root && geteuid() != 0) GTEST_SKIP() << "needs root";
    if (*fall.geht && Bash(hier + fall.geht + " > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "cannot be tried here: " << fall.geht;
    // An attribute left would keep the folder from being removed.
    struct Aufraeumen {
        std::string hier;
        ~Aufraeumen() { Bash(hier + "chattr -R -ia . > /dev/null 2>&1"); }
    } aufraeumen{hier};
    ASSERT_EQ(Bash(hier + (*fall.vorher ? fall.vorher : "true")), 0) << fall.vorher;
    const auto anfang = std::chrono::steady_clock::now();
    const int status = Bash(hier + Z + "{ " + fall.lauf + "; } 2> " + ordner / "fehler");
    const double dauer =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - anfang).count();
    const std::string fehler = DateiLesen(ordner / "fehler");
    EXPECT_EQ(status, fall.status) << fehler;
    EXPECT_NE(fehler.find(fall.meldung), std::string::npos) << fehler;
    if (*fall.nicht) {
        EXPECT_EQ(fehler.find(fall.nicht), std::string::npos) << fehler;
    }
    EXPECT_LT(dauer, fall.hoechstens_s);
    EXPECT_EQ(Bash(hier + fall.nachher), 0) << fall.nachher << "\n" << fehler;
    // No temporary file is left behind.
    EXPECT_EQ(Bash(hier + "! ls -AR | grep -q zyklor-"), 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Ziele, testing::ValuesIn(faelle),
                         [](const testing::TestParamInfo<Fall>& info) {
                             return std::string(info.param.name);
                         });

TEST(Ziele, SocketVorDemLaufAbgelehnt) {
    Ordner ordner;
    std::ofstream(ordner / "a") << alt;
    const int s = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string pfad = ordner / "s";
    ASSERT_LT(pfad.size(), sizeof adresse.sun_path);
    std::strcpy(adresse.sun_path, pfad.c_str());
    ASSERT_EQ(bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    const Lauf lauf =
        Zyklor({"--headless", "--keys", "i3000000\\rlc", "--text", ordner / "a", "--png", pfad});
    close(s);
    EXPECT_EQ(lauf.status, 1);
    EXPECT_NE(lauf.fehler.find("cannot write " + pfad + ": it is a socket"), std::string::npos)
        << lauf.fehler;
    EXPECT_EQ(DateiLesen(ordner / "a"), alt);
}

// A FIFO that someone reads is written as a pipe, in one piece: the check
// before the run does not end it early for the reader.
TEST(Ziele, FifoMitLeser) {
    Ordner ordner;
    const std::string fifo = ordner / "f";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int leser = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(leser, 0);
    // The 25 lines fit the pipe's buffer: read once zyklor has ended.
    const Lauf lauf = Zyklor({"--headless", "--keys", "lc", "--text", fifo});
    std::string gelesen;
    char puffer[4096];
    for (ssize_t n; (n = read(leser, puffer, sizeof puffer)) > 0;) gelesen.append(puffer, n);
    close(leser);
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(Zeilen(gelesen).size(), 25u) << gelesen;
    EXPECT_NE(gelesen.find("Zyklor"), std::string::npos);
}

// zyklor with every signal at its default, whatever this process inherited
// (a shell's background job ignores SIGINT and SIGQUIT).
pid_t MitStandardSignalenStarten(const std::vector<std::string>& argumente) {
    ZyklorArgv argv;
    ZyklorArgvBauen(argumente, &argv);
    posix_spawn_file_actions_t umleitung;
    posix_spawn_file_actions_init(&umleitung);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&umleitung, fd, "/dev/null", fd ? O_WRONLY : O_RDONLY, 0);
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    sigset_t alle, keine;
    sigfillset(&alle);
    sigemptyset(&keine);
    posix_spawnattr_setsigdefault(&attribute, &alle);
    posix_spawnattr_setsigmask(&attribute, &keine);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv.zeiger[0], &umleitung, &attribute, argv.zeiger.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&umleitung);
    posix_spawnattr_destroy(&attribute);
    return pid;
}

// Every signal whose default ends the program, while the WAV is being
// written: the earlier file stays, no temporary file is left, and the
// status is the signal's.
TEST(Ziele, JedesSignalRaeumtAuf) {
    // The signals that dump core would leave their core in the folder.
    const rlimit kein_kern{0, 0};
    ASSERT_EQ(setrlimit(RLIMIT_CORE, &kein_kern), 0);
    const int signale[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGABRT,  SIGUSR1,   SIGUSR2,
                           SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ,  SIGVTALRM, SIGPROF,
                           SIGIO,   SIGPWR,  SIGSYS,  SIGRTMIN, SIGRTMAX};
    for (const int signal : signale) {
        SCOPED_TRACE(strsignal(signal));
        Ordner ordner;
        std::ofstream(ordner / "ton.wav") << alt;
        const pid_t pid = MitStandardSignalenStarten(
            {"--headless", "--keys", "ti800000\\rlc", "--wav", ordner / "ton.wav"});
        ASSERT_GT(pid, 0);
        const bool schreibt = WartenAufDatei(ordner / "", ".ton.wav.zyklor-", 1 << 20);
        kill(pid, schreibt ? signal : SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(schreibt) << "the WAV was never written";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        EXPECT_EQ(DateiLesen(ordner / "ton.wav"), alt);
        EXPECT_EQ(Namen(ordner / ""), std::vector<std::string>{"ton.wav"});
    }
}

}  // namespace
