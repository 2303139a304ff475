// The text of --help, in English and German side by side: one row per
// option or paragraph, so that an option's lines in both languages stand
// together and a new option is one new row; and how it and --version are
// written out.
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <string>

#include "ausgaben/datei.h"
#include "headless/headless.h"
#include "sdl/fenster.h"
#include "start_intern.h"
#include "tasten/tastenfolge.h"

// The help names the limits as numbers (in both languages): tied to their
// constants here.
static_assert(fenster_skalierung_hoechstens == 16, "--help says \"1 to 16\", \"1 bis 16\"");
static_assert(headless_skalierung_hoechstens == 8, "--help says \"1 to 8\", \"1 bis 8\"");
static_assert(tasten_datei_grenze == size_t{4} << 20,
              "--help says \"at most 4 MiB of them all\", \"h\u00f6chstens 4 MiB\"");

namespace {

struct HilfeZeile {
    const char* englisch;
    const char* deutsch;
};

// clang-format off
const HilfeZeile hilfe[] = {
    {"Usage: zyklor [OPTION]...\n"
     "Iterates one-dimensional real maps x(n+1) = f(x(n)): a text menu, then cobweb\n"
     "and orbit pictures with a tone.\n"
     "\n",
     "Aufruf: zyklor [OPTION]...\n"
     "Iteriert eindimensionale reelle Abbildungen x(n+1) = f(x(n)): ein Textmen\u00fc,\n"
     "dann Treppendiagramme und Orbits als Bilder, mit einem Ton.\n"
     "\n"},

    {"Window:\n",
     "Fenster:\n"},
    {"  --scale N         magnify the screen N times (1 to 16, at most what fits the\n"
     "                    desktop; default: fit the desktop)\n",
     "  --scale N         den Bildschirm N-mal vergr\u00f6\u00dfern (1 bis 16, h\u00f6chstens\n"
     "                    so weit, wie der Desktop reicht; sonst: passend zum Desktop)\n"},
    {"  --fullscreen      start in full screen\n",
     "  --fullscreen      im Vollbild starten\n"},
    {"  --mute            no sound\n",
     "  --mute            ohne Ton\n"},
    {"  In the window, Alt+Enter switches full screen on and off, Ctrl+F5 saves\n"
     "  the screen as zyklor-0001.png (then 0002, ...) in the current folder, and F12\n"
     "  switches between the program and its Feigenbaum diagram (the program waits\n"
     "  where it was). In the diagram: drag to zoom, Backspace back, Home the first\n"
     "  range, V/v and P/p twice or half the transient and the points, G the grid,\n"
     "  Left/Right (Shift: a tenth) a parameter cursor, +/- zoom around it, Enter\n"
     "  takes its parameter (or the one under the pointer), as a double click does;\n"
     "  the pointer over the diagram (or the cursor) shows the cobweb there and its\n"
     "  period, B marks the cascade's superstable parameters with their table. The\n"
     "  diagram is computed for every pixel of the window.\n",
     "  Im Fenster schaltet Alt+Enter das Vollbild ein und aus, Strg+F5 (Ctrl+F5)\n"
     "  speichert den Bildschirm als zyklor-0001.png (dann 0002, ...) im aktuellen\n"
     "  Ordner, und F12 wechselt zwischen dem Programm und seinem Feigenbaum-Diagramm\n"
     "  (das Programm wartet, wo es war). Im Diagramm: Ziehen vergr\u00f6\u00dfert, R\u00fccktaste\n"
     "  geht zur\u00fcck, Pos1 zum ersten Bereich, V/v und P/p verdoppeln oder halbieren\n"
     "  Vorlauf und Punkte, G schaltet das Gitter, Pfeil links/rechts (Umschalt: ein\n"
     "  Zehntel) eine Marke f\u00fcr den Parameter, +/- vergr\u00f6\u00dfern um sie, Enter\n"
     "  \u00fcbernimmt ihren Parameter (sonst den unter dem Zeiger) wie ein Doppelklick;\n"
     "  der Zeiger \u00fcber dem Diagramm (oder die Marke) zeigt dort die Treppe und ihre\n"
     "  Periode, B markiert die superstabilen Parameter der Kaskade mit ihrer Tabelle.\n"
     "  Das Diagramm wird f\u00fcr jedes Pixel des Fensters berechnet.\n"},
    {"  --feigenbaum [ITEMS]  open on the diagram (ITEMS as below; without it, from\n"
     "                    the program's settings)\n"
     "\n",
     "  --feigenbaum [ITEMS]  mit dem Diagramm beginnen (ITEMS wie unten; ohne sie\n"
     "                    nach den Einstellungen des Programms)\n"
     "\n"},

    {"Headless machine (runs on a virtual clock and ends when it waits for a key or\n"
     "a line and no scripted key is left, or when the program ends):\n",
     "Ohne Fenster (l\u00e4uft auf einer virtuellen Uhr und endet, wenn es auf eine Taste\n"
     "oder Zeile wartet und keine Taste des Skripts \u00fcbrig ist, oder mit dem Programm):\n"},
    {"  --headless        run without a window\n",
     "  --headless        ohne Fenster laufen\n"},
    {"  --keys TEXT       type these keys (in the window too, before the user's own);\n"
     "                    escapes \\r \\n \\t \\e \\b \\\\ and \\xNN, a function key is \\x00\n"
     "                    and its scan code; \\{N} the key before it N times; \\w holds\n"
     "                    the keys after it until the program next waits for a key or\n"
     "                    a line, \\[MS] holds them MS virtual ms\n",
     "  --keys TEXT       diese Tasten tippen (auch im Fenster, vor denen des\n"
     "                    Benutzers); Escapes \\r \\n \\t \\e \\b \\\\ und \\xNN, eine\n"
     "                    Funktionstaste ist \\x00 und ihr Scancode; \\{N} die Taste davor\n"
     "                    N-mal; \\w h\u00e4lt die Tasten danach zur\u00fcck, bis das\n"
     "                    Programm wieder auf eine Taste oder Zeile wartet, \\[MS] h\u00e4lt\n"
     "                    sie MS virtuelle ms\n"},
    {"  --keys-file FILE  type the keys written in FILE (same notation; the file's\n"
     "                    line breaks are no keys); --keys and --keys-file add up\n"
     "                    in order, at most 4 MiB of them all together\n",
     "  --keys-file FILE  die Tasten aus FILE tippen (gleiche Schreibweise; die\n"
     "                    Zeilenumbr\u00fcche der Datei sind keine Tasten); --keys und\n"
     "                    --keys-file folgen in ihrer Reihenfolge aufeinander, alle\n"
     "                    zusammen h\u00f6chstens 4 MiB\n"},
    {"  --pace MS         each scripted key comes MS virtual ms after the one before\n",
     "  --pace MS         jede Taste des Skripts kommt MS virtuelle ms nach der\n"
     "                    vorigen\n"},
    {"  --png FILE        at the end, the screen as an indexed PNG (palette indices)\n",
     "  --png FILE        am Ende der Bildschirm als indiziertes PNG (Palettenindizes)\n"},
    {"  --text FILE       at the end, the 25 lines of the text screen in UTF-8\n",
     "  --text FILE       am Ende die 25 Zeilen des Textbildschirms in UTF-8\n"},
    {"  --sound-log FILE  at the end, every change of the speaker: \"<ms> <hz>\" or \"<ms> off\"\n",
     "  --sound-log FILE  am Ende jede \u00c4nderung des Lautsprechers: \"<ms> <hz>\" oder\n"
     "                    \"<ms> off\"\n"},
    {"  --frames DIR      at every wait for a key or a line, DIR/0001.png and DIR/0001.txt, ...\n"
     "                    (after 9999: a10000, ..., b100000, ...); DIR must hold no frames\n",
     "  --frames DIR      bei jedem Warten auf eine Taste oder Zeile DIR/0001.png und\n"
     "                    DIR/0001.txt, ... (nach 9999: a10000, ..., b100000, ...);\n"
     "                    DIR darf noch keine solchen Bilder enthalten\n"},
    {"  --overwrite-frames  remove the frames that DIR holds from an earlier run first\n",
     "  --overwrite-frames  zuerst die Bilder eines fr\u00fcheren Laufs aus DIR entfernen\n"},
    {"  --wav FILE        at the end, what the speaker played as a WAV file\n",
     "  --wav FILE        am Ende, was der Lautsprecher gespielt hat, als WAV-Datei\n"},
    {"  --gif FILE        everything the screen showed as an animated GIF, on the virtual clock;\n"
     "                    the last picture stands 2 s unless the keys end with a hold\n",
     "  --gif FILE        alles, was der Bildschirm zeigte, als animiertes GIF auf der\n"
     "                    virtuellen Uhr; das letzte Bild steht 2 s, au\u00dfer die Tasten\n"
     "                    enden mit einem Halt\n"},
    {"  --from-run        begin --gif, --wav, --sound-log and --frames at the first\n"
     "                    run's first picture, without the menu typing: their times\n"
     "                    count from there, the frames from 0001 (--png and --text\n"
     "                    as ever)\n",
     "  --from-run        --gif, --wav, --sound-log und --frames beginnen mit dem\n"
     "                    ersten Bild des ersten Laufs, ohne das Tippen im Men\u00fc:\n"
     "                    ihre Zeiten z\u00e4hlen ab dort, die Einzelbilder ab 0001\n"
     "                    (--png und --text wie immer)\n"},
    {"  --gif-from-run    the same as --from-run\n",
     "  --gif-from-run    dasselbe wie --from-run\n"},
    {"  --gif-loop N      the GIF plays N times (0, the default: again and again)\n",
     "  --gif-loop N      das GIF l\u00e4uft N-mal (0, die Vorgabe: immer wieder)\n"},
    {"  --svg FILE        at the end, the screen as a vector picture (SVG)\n",
     "  --svg FILE        am Ende der Bildschirm als Vektorgrafik (SVG)\n"},
    {"  --scale N         with --headless: the pictures of --png, --gif and --frames\n"
     "                    N times larger (1 to 8), each pixel an N x N block (not with\n"
     "                    --feigenbaum, which takes --size)\n",
     "  --scale N         mit --headless: die Bilder von --png, --gif und --frames\n"
     "                    N-mal so gro\u00df (1 bis 8), jedes Pixel ein N x N-Block (nicht\n"
     "                    mit --feigenbaum, das --size nimmt)\n"},
    {"  --values FILE     the numbers of every run as CSV: run,mode,n,x_n,f(x_n),x2_n\n"
     "                    (with --feigenbaum: param,x, one line per plotted value)\n",
     "  --values FILE     die Zahlen jedes Laufs als CSV: run,mode,n,x_n,f(x_n),x2_n\n"
     "                    (mit --feigenbaum: param,x, eine Zeile je eingetragenen\n"
     "                    Wert)\n"},
    {"  --csv-de          the CSV for German spreadsheets: ';' between fields, ',' as\n"
     "                    decimal mark, the values in double quotes\n",
     "  --csv-de          die CSV f\u00fcr deutsche Tabellenkalkulationen: ';' zwischen den\n"
     "                    Feldern, ',' als Dezimalkomma, die Werte in Anf\u00fchrungszeichen\n"},
    {"  --long-table      write a table past the 1048576 rows a spreadsheet keeps;\n"
     "                    without it --values is refused before the diagram, or as a\n"
     "                    run begins whose iterations would take the table past them\n",
     "  --long-table      eine Tabelle \u00fcber die 1048576 Zeilen hinaus schreiben, die\n"
     "                    eine Tabellenkalkulation beh\u00e4lt; ohne sie wird --values vor\n"
     "                    dem Diagramm abgelehnt, oder wenn ein Lauf beginnt, dessen\n"
     "                    Iterationen die Tabelle dar\u00fcber hinausf\u00fchren w\u00fcrden\n"},
    {"  --until-end       stop when the first run ends, before \"Fertig!\": the outputs\n"
     "                    show the finished picture\n",
     "  --until-end       aufh\u00f6ren, wenn der erste Lauf endet, vor \"Fertig!\": die\n"
     "                    Ausgaben zeigen das fertige Bild\n"},
    {"  --light           print colours (white paper, dark ink) in the PNGs, --gif and --svg\n",
     "  --light           Druckfarben (wei\u00dfes Papier, dunkle Tinte) in den PNGs, --gif\n"
     "                    und --svg\n"},
    {"  --no-graphics     a PC without a graphics adapter\n",
     "  --no-graphics     ein PC ohne Grafikkarte\n"},
    {"  --feigenbaum ITEMS  instead of the program, the Feigenbaum diagram and the\n"
     "                    Lyapunov exponent, for --png, --svg, --size, --values,\n"
     "                    --values-counted, --lyapunov, --bifurcations, --light,\n"
     "                    --csv-de, --long-table, --no-space-check and --lang;\n"
     "                    ITEMS are name=value,... of map (1, 2), param (a, b), from,\n"
     "                    to, ymin, ymax, start, transient, points, a, b, width,\n"
     "                    height, grid, mark (a parameter: its cobweb and period),\n"
     "                    each optional (defaults: man zyklor)\n",
     "  --feigenbaum ITEMS  statt des Programms das Feigenbaum-Diagramm und den\n"
     "                    Lyapunov-Exponenten, f\u00fcr --png, --svg, --size, --values,\n"
     "                    --values-counted, --lyapunov, --bifurcations, --light,\n"
     "                    --csv-de, --long-table, --no-space-check und --lang;\n"
     "                    ITEMS sind name=wert,... aus map (1, 2), param (a, b), from,\n"
     "                    to, ymin, ymax, start, transient, points, a, b, width,\n"
     "                    height, grid, mark (ein Parameter: sein Spinnweb und seine\n"
     "                    Periode), jedes nach Wahl (Vorgaben: man zyklor)\n"},
    {"  --size WxH        with --feigenbaum: the picture of --png and --svg W x H\n"
     "                    pixels (320 to 8192 each; 640x480, the screen's, by default)\n",
     "  --size BxH        mit --feigenbaum: das Bild von --png und --svg B x H Pixel\n"
     "                    (je 320 bis 8192; 640x480, das des Bildschirms, ohne Angabe)\n"},
    {"  --lyapunov FILE   with --feigenbaum: the exponent of every column as CSV:\n"
     "                    param,lyapunov\n",
     "  --lyapunov FILE   mit --feigenbaum: der Exponent jeder Spalte als CSV:\n"
     "                    param,lyapunov\n"},
    {"  --values-counted FILE  with --feigenbaum: each column's distinct values with\n"
     "                    their counts as CSV: param,x,count, by column, then value\n",
     "  --values-counted FILE  mit --feigenbaum: die verschiedenen Werte jeder Spalte\n"
     "                    mit ihrer Anzahl als CSV: param,x,count, nach Spalte, dann\n"
     "                    Wert\n"},
    {"  --bifurcations FILE  with --feigenbaum: the superstable parameters R_n of the\n"
     "                    logistic map in from..to, where its 2^n-cycle runs through\n"
     "                    x = 1/2, and the estimates delta_n of Feigenbaum's delta as\n"
     "                    CSV: n,parameter,delta (not for the Lorenz map)\n",
     "  --bifurcations FILE  mit --feigenbaum: die superstabilen Parameter R_n der\n"
     "                    logistischen Abbildung in from..to, bei denen ihr\n"
     "                    2^n-Zyklus durch x = 1/2 l\u00e4uft, und die Sch\u00e4tzungen\n"
     "                    delta_n der Feigenbaum-Konstante als CSV: n,parameter,delta\n"
     "                    (nicht f\u00fcr die Lorenz-Abbildung)\n"},
    {"  --no-space-check  run even when --wav or --gif does not fit its disk at the script's\n"
     "                    length or a run's steps, --values at a run's number of steps,\n"
     "                    or the diagram's tables\n",
     "  --no-space-check  auch laufen, wenn --wav oder --gif bei der L\u00e4nge des\n"
     "                    Skripts oder den Schritten eines Laufs nicht auf seinen\n"
     "                    Datentr\u00e4ger passt, --values bei der Schrittzahl eines\n"
     "                    Laufs, oder die Tabellen des Diagramms\n"},
    {"Each output is written whole or not at all; FILE - is standard output, and so\n"
     "are /dev/stdout and /dev/fd/N (written as they stand, >> appends). A link is\n"
     "followed, never replaced; a write-protected file is refused. A file replaced\n"
     "keeps its owner, group and mode (never set-user-ID or set-group-ID); one with\n"
     "other hard links is written into, as cp does. Sockets, block devices, devices\n"
     "other than /dev/null, /dev/zero, /dev/full and terminals, and a FIFO no one\n"
     "reads are refused before the run. Every output is checked before the run, and\n"
     "one that cannot write (a full disk, a closed pipe) stops the run with status 1.\n"
     "A WAV holds at most 4 GiB (13.5 hours): a script or a run that surely takes\n"
     "longer is refused before it is written. Two options on one file or one terminal\n"
     "are refused. In the window, keys typed while the script runs wait until it has\n"
     "been typed. Work that takes longer than about 2 s (a diagram, a graph of f^k, a\n"
     "fast run) shows its percent and the time left in one line on stderr when that is\n"
     "a terminal, gone at the end.\n"
     "\n",
     "Jede Ausgabe wird ganz oder gar nicht geschrieben; FILE - ist die\n"
     "Standardausgabe, ebenso /dev/stdout und /dev/fd/N (so beschrieben, wie sie\n"
     "stehen, >> h\u00e4ngt an). Einem Link wird gefolgt, er wird nie ersetzt; eine\n"
     "schreibgesch\u00fctzte Datei wird abgelehnt. Eine ersetzte Datei beh\u00e4lt Besitzer,\n"
     "Gruppe und Rechte (nie Set-User-ID oder Set-Group-ID); eine mit weiteren harten\n"
     "Links wird hineingeschrieben, wie cp es tut. Sockets, Blockger\u00e4te, andere Ger\u00e4te\n"
     "als /dev/null, /dev/zero, /dev/full und Terminals und eine FIFO, die niemand\n"
     "liest, werden vor dem Lauf abgelehnt. Jede Ausgabe wird vor dem Lauf gepr\u00fcft,\n"
     "und eine, die nicht schreiben kann (volle Platte, geschlossene Pipe), beendet\n"
     "den Lauf mit Status 1. Eine WAV-Datei fasst h\u00f6chstens 4 GiB (13,5 Stunden): ein\n"
     "Skript oder ein Lauf, der sicher l\u00e4nger dauert, wird abgelehnt, bevor etwas\n"
     "geschrieben ist. Zwei Optionen auf einer Datei oder einem Terminal werden\n"
     "abgelehnt. Im Fenster warten Tasten, die w\u00e4hrend des Skripts getippt werden, bis\n"
     "es getippt ist. Arbeit, die l\u00e4nger als etwa 2 s dauert (ein Diagramm, ein Graph\n"
     "von f^k, ein schneller Lauf), zeigt Prozent und Restzeit in einer Zeile auf\n"
     "stderr, wenn das ein Terminal ist; am Ende verschwindet sie.\n"
     "\n"},

    {"Both:\n",
     "Beides:\n"},
    {"  --lang LANG       the language of the screens: de (German, the default) or en\n"
     "                    (English); the keys are the same in both\n"
     "\n",
     "  --lang LANG       die Sprache der Bildschirme: de (Deutsch, die Vorgabe) oder\n"
     "                    en (Englisch); die Tasten sind in beiden dieselben. Diese\n"
     "                    Hilfe und die Fehlermeldungen folgen --lang, sonst LC_ALL,\n"
     "                    LC_MESSAGES oder LANG\n"
     "\n"},
    {"  -h, --help        show this help and exit\n",
     "  -h, --help        diese Hilfe zeigen und beenden\n"},
    {"  --version         show the version and the licences and exit\n",
     "  --version         die Version und die Lizenzen zeigen und beenden\n"},
};
// clang-format on

}  // namespace

std::string plat_hilfe(bool deutsch) {
    std::string text;
    for (const HilfeZeile& zeile : hilfe) text += deutsch ? zeile.deutsch : zeile.englisch;
    return text;
}

// Standard output closed at the start is on /dev/null now: the text would
// vanish with status 0.
int TextAusgeben(const char* text) {
    errno = 0;
    if (datei_standard_geschlossen(STDOUT_FILENO)) {
        errno = EBADF;
    } else if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr,
                 Sprachlich("zyklor: cannot write to standard output: %s\n",
                            "zyklor: kann nicht auf die Standardausgabe schreiben: %s\n"),
                 datei_fehlertext(errno ? errno : EIO));
    return 1;
}
