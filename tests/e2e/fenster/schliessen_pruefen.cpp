// The window ends at once however it is asked to, also while a long f^k
// graph is computed and a key typed meanwhile waits for the program, and
// while a command-line hold of eleven days (--keys '\[999999999]') holds the
// keys back, the user's typed ones too: the close button, SIGTERM and SIGINT.
//
// schliessen_pruefen ZYKLOR: run in an empty directory with DISPLAY set.
#include <X11/Xlib.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "fenster_suchen.h"
#include "prozess.h"

namespace {

using Uhr = std::chrono::steady_clock;
using std::chrono::milliseconds;

Display* anzeige;
int fehler_zahl = 0;

void fehler(const std::string& text) {
    std::printf("FAIL: %s\n", text.c_str());
    ++fehler_zahl;
}

bool tippen(Window fenster, const std::string& was) {
    const std::string befehl =
        "xdotool windowfocus --sync " + std::to_string(fenster) + " type --delay 30 '" + was + "'";
    return std::system(befehl.c_str()) == 0;
}

// Waits for the end; the milliseconds it took, -1 past the patience. The
// raw wait status in *status.
long enden_messen(pid_t pid, milliseconds geduld, int* status) {
    const auto anfang = Uhr::now();
    if (!warten_bis([&] { return waitpid(pid, status, WNOHANG) != 0; }, geduld)) {
        kill(pid, SIGKILL);
        waitpid(pid, status, 0);
        return -1;
    }
    return std::chrono::duration_cast<milliseconds>(Uhr::now() - anfang).count();
}

// Waits until zyklor computes: from now on at least 100 ms of processor
// time for each core it may use, at more than half a core on average. Idle in
// the menu it takes a few per cent of one; and as a round of the graph lasts
// up to 40 ms on every core, a key typed before has been taken from the
// window meanwhile.
bool rechnen_sehen(const Prozess& p) {
    cpu_set_t kerne;
    const long soll =
        100L * (sched_getaffinity(0, sizeof kerne, &kerne) == 0 ? CPU_COUNT(&kerne) : 1);
    const auto anfang = Uhr::now();
    const long vorher = prozess_rechenzeit_ms(p);
    bool zu_ende = false;
    const bool rechnet = warten_bis(
        [&] {
            const long jetzt = prozess_rechenzeit_ms(p);
            zu_ende = vorher < 0 || jetzt < 0;
            const auto vergangen =
                std::chrono::duration_cast<milliseconds>(Uhr::now() - anfang).count();
            return zu_ende || (jetzt - vorher >= soll && 2 * (jetzt - vorher) > vergangen);
        },
        milliseconds(30000), milliseconds(10));
    return rechnet && !zu_ende;
}

enum class Weg { knopf, term, intr };

// Asks the running zyklor to end and checks how it did; it has ended
// when this returns, whatever failed. halten: the program holds the keys
// from its start, so an "e" typed into the hold is all there is to do first.
void beenden_pruefen(const Prozess& p, Window fenster, Weg weg, const std::string& name,
                     bool halten) {
    int status = 0;
    if (halten) {
        if (!tippen(fenster, "e")) fehler("xdotool failed");
        if (waitpid(p.pid, &status, WNOHANG) != 0)
            return fehler(name + ": zyklor ended before it was asked to");
    }
    // The graph under way, and still after the "e", which then waits for it.
    const struct {
        const char *tasten, *was;
    } schritte[] = {{"d2\rk2147483647\rl", "the graph's keys"}, {"e", "the e"}};
    for (const auto& schritt : schritte) {
        if (halten) break;
        if (!tippen(fenster, schritt.tasten)) fehler("xdotool failed");
        const bool rechnet = rechnen_sehen(p);
        if (waitpid(p.pid, &status, WNOHANG) != 0)
            return fehler(name + ": zyklor ended before it was asked to");
        if (!rechnet) {
            prozess_beenden(p);
            return fehler(name + ": zyklor does not compute after " + schritt.was);
        }
    }
    if (weg == Weg::knopf) schliessen(anzeige, fenster);
    if (weg == Weg::term) kill(p.pid, SIGTERM);
    if (weg == Weg::intr) kill(p.pid, SIGINT);
    // Half a second is what it takes; the margin is for a loaded machine
    // and a sanitizer build. Unfixed, this waited for hours.
    const long ms = enden_messen(p.pid, milliseconds(5000), &status);
    std::printf("%s: ended after %ld ms\n", name.c_str(), ms);
    if (ms < 0) return fehler(name + ": still running 5 s later");
    const int erwartet = weg == Weg::knopf ? 0 : weg == Weg::term ? SIGTERM : SIGINT;
    if (weg == Weg::knopf ? !(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                          : !(WIFSIGNALED(status) && WTERMSIG(status) == erwartet))
        fehler(name + ": wrong way to end, wait status " + std::to_string(status));
}

// d2, k = 2^31 - 1: the graph would take hours; "e" is typed while it runs.
// halten: instead a scripted hold of eleven days, and "e" typed in it.
void pruefen(const char* zyklor, Weg weg, const std::string& name, bool halten = false) {
    std::vector<std::string> argumente = {zyklor, "--scale", "1", "--mute"};
    if (halten) argumente.insert(argumente.end(), {"--keys", "\\[999999999]"});
    const Prozess p = prozess_starten(argumente, {}, "schliessen.err");
    const Window fenster = fenster_suchen(anzeige, p.pid, milliseconds(30000));
    if (!fenster) {
        prozess_beenden(p);
        return fehler(name + ": no window 'Zyklor' appeared");
    }
    beenden_pruefen(p, fenster, weg, name, halten);
    // The next run starts on a display without this one's window.
    if (!fenster_weg_warten(anzeige, fenster, milliseconds(30000)))
        fehler(name + ": the window is still there 30 s after zyklor ended");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: schliessen_pruefen ZYKLOR\n", stderr);
        return 2;
    }
    anzeige = XOpenDisplay(nullptr);
    if (!anzeige) {
        std::puts("FAIL: cannot open the X display");
        return 1;
    }
    pruefen(argv[1], Weg::knopf, "close button");
    pruefen(argv[1], Weg::term, "SIGTERM");
    pruefen(argv[1], Weg::intr, "SIGINT");
    pruefen(argv[1], Weg::knopf, "close button in a long hold", true);
    pruefen(argv[1], Weg::term, "SIGTERM in a long hold", true);
    pruefen(argv[1], Weg::intr, "SIGINT in a long hold", true);
    XCloseDisplay(anzeige);
    if (fehler_zahl) {
        std::fflush(stdout);
        if (std::system("cat schliessen.err") != 0) std::puts("(no stderr file)");
        return 1;
    }
    std::puts("closing test passed");
    return 0;
}
