// The text of --help, and how it and --version are written out.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "ausgaben/datei.h"
#include "sdl/fenster.h"
#include "start_intern.h"
#include "tasten/tastenfolge.h"

// The help names the limits as numbers: tied to their constants here.
static_assert(fenster_skalierung_hoechstens == 16, "--help says \"1 to 16\"");
static_assert(tasten_datei_grenze == size_t{4} << 20, "--help says \"at most 4 MiB\"");

const char plat_hilfe[] =
    "Usage: zyklor [OPTION]...\n"
    "Iterates one-dimensional real maps x(n+1) = f(x(n)): a text menu, then cobweb\n"
    "and orbit pictures with a tone.\n"
    "\n"
    "Window:\n"
    "  --scale N         magnify the screen N times (1 to 16, at most what fits the\n"
    "                    desktop; default: fit the desktop)\n"
    "  --fullscreen      start in full screen\n"
    "  --mute            no sound\n"
    "  In the window, Alt+Enter switches full screen on and off, Ctrl+F5 saves\n"
    "  the screen as zyklor-0001.png (then 0002, ...) in the current folder, and F12\n"
    "  switches between the program and its Feigenbaum diagram (the program waits\n"
    "  where it was). In the diagram: drag to zoom, Backspace back, Home the first\n"
    "  range, V/v and P/p twice or half the transient and the points, Enter or a\n"
    "  double click takes the parameter under the pointer into the menu.\n"
    "  --feigenbaum [ITEMS]  open on the diagram (ITEMS as below; without it, from\n"
    "                    the program's settings)\n"
    "\n"
    "Headless machine (runs on a virtual clock and ends when it waits for a key or\n"
    "a line and no scripted key is left, or when the program ends):\n"
    "  --headless        run without a window\n"
    "  --keys TEXT       type these keys (in the window too, before the user's own);\n"
    "                    escapes \\r \\n \\t \\e \\b \\\\ and \\xNN, a function key is \\x00\n"
    "                    and its scan code; \\w holds the keys after it until the program\n"
    "                    next waits for a key or a line, \\[MS] holds them MS virtual ms\n"
    "  --keys-file FILE  type the keys written in FILE (same notation; the file's\n"
    "                    line breaks are no keys; at most 4 MiB); --keys and\n"
    "                    --keys-file add up in order\n"
    "  --pace MS         each scripted key comes MS virtual ms after the one before\n"
    "  --png FILE        at the end, the screen as an indexed PNG (palette indices)\n"
    "  --text FILE       at the end, the 25 lines of the text screen in UTF-8\n"
    "  --sound-log FILE  at the end, every change of the speaker: \"<ms> <hz>\" or \"<ms> off\"\n"
    "  --frames DIR      at every wait for a key or a line, DIR/0001.png and DIR/0001.txt, ...\n"
    "                    (after 9999: a10000, ..., b100000, ...); DIR must hold no frames\n"
    "  --overwrite-frames  remove the frames that DIR holds from an earlier run first\n"
    "  --wav FILE        at the end, what the speaker played as a WAV file\n"
    "  --gif FILE        everything the screen showed as an animated GIF, on the virtual clock;\n"
    "                    the last picture stands 2 s unless the keys end with a hold\n"
    "  --gif-from-run    begin the GIF at the first run's first picture (no menu typing)\n"
    "  --gif-loop N      the GIF plays N times (0, the default: again and again)\n"
    "  --svg FILE        at the end, the screen as a vector picture (SVG)\n"
    "  --values FILE     the numbers of every run as CSV: run,mode,n,x_n,f(x_n),x2_n\n"
    "                    (with --feigenbaum: param,x, one line per plotted value)\n"
    "  --csv-de          the CSV for German spreadsheets: ';' between fields, ',' as\n"
    "                    decimal mark, a UTF-8 byte order mark\n"
    "  --until-end       stop when the first run ends, before \"Fertig!\": the outputs\n"
    "                    show the finished picture\n"
    "  --light           print colours (white paper, dark ink) in the PNGs, --gif and --svg\n"
    "  --no-graphics     a PC without a graphics adapter\n"
    "  --feigenbaum ITEMS  instead of the program, the Feigenbaum diagram and the\n"
    "                    Lyapunov exponent, for --png, --svg, --values, --lyapunov\n"
    "                    and --light; ITEMS are name=value,... of map (1, 2), param\n"
    "                    (a, b), from, to, ymin, ymax, start, transient, points,\n"
    "                    a, b, width, height, each optional (defaults: man zyklor)\n"
    "  --lyapunov FILE   with --feigenbaum: the exponent of every column as CSV:\n"
    "                    param,lyapunov\n"
    "  --no-space-check  run even when --wav does not fit its disk at the script's length,\n"
    "                    or --values at a run's number of steps\n"
    "Each output is written whole or not at all; FILE - is standard output, and so\n"
    "are /dev/stdout and /dev/fd/N (written as they stand, >> appends). A link is\n"
    "followed, never replaced; a write-protected file is refused. Every output is\n"
    "checked before the run, and one that cannot write (a full disk, a closed pipe)\n"
    "stops the run with status 1. A WAV holds at most 4 GiB (13.5 hours). Two\n"
    "options on one file or one terminal are refused. In the window, keys typed\n"
    "while the script runs wait until it has been typed.\n"
    "\n"
    "Both:\n"
    "  --lang LANG       the language of the screens: de (German, the default) or en\n"
    "                    (English); the keys are the same in both\n"
    "\n"
    "  -h, --help        show this help and exit\n"
    "  --version         show the version and the licences and exit\n";

// Standard output closed at the start is on /dev/null now: the text would
// vanish with status 0.
int TextAusgeben(const char* text) {
    errno = 0;
    if (datei_standard_geschlossen(STDOUT_FILENO)) {
        errno = EBADF;
    } else if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "zyklor: cannot write to standard output: %s\n",
                 datei_fehlertext(errno ? errno : EIO));
    return 1;
}
