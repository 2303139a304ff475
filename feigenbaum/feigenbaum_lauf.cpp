// The diagram on the headless machine: its tables through the file writer,
// its picture on the screen for the machine's outputs.
#include "feigenbaum/feigenbaum_lauf.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <compare>
#include <cstdio>
#include <cstring>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <poll.h>
#include <unistd.h>

#include <thread>
#endif

#include "ausgaben/csv.h"
#include "ausgaben/datei.h"
#ifndef __EMSCRIPTEN__
#include "ausgaben/png.h"
#endif
#include "ausgaben/vektorbild.h"
#include "feigenbaum/bifurkation.h"
#include "feigenbaum/feigenbaum.h"
#include "feigenbaum/feigenbaum_bild.h"
#include "feigenbaum/feigenbaum_raster.h"
#include "feigenbaum/vorgabe.h"
#include "maschine/arbeiter.h"
#include "texte/texte.h"

namespace {

// A table of the diagram while it is written: whole or not at all.
struct Tabelle {
    const char* option = nullptr;
    std::string name;
    Entwurf* entwurf = nullptr;
    FILE* datei = nullptr;
    uint64_t bytes = 0;   // at most, as estimated before the run
    uint64_t zeilen = 0;  // written, the header included
    // errno of the first write that failed (the writer's own, or a pipe
    // whose reader is gone, seen by the watcher); zu_lang: the counted
    // table passed the rows a spreadsheet keeps.
    std::atomic<int> fehler{0};
};
constexpr int zu_lang = -1;

struct Tabellen {
    Tabelle werte, gezaehlt, lyapunov, bifurkationen;
    CsvArt art = CsvArt::standard;
    bool lange_tabelle = false;
    int32_t breite = 0;
    FeigenbaumSteuerung steuerung;
    std::vector<datentyp> sortiert;  // a column of the counted table
};

bool Englisch() {
    return Sprache() == sprache_englisch;
}

// The writes of the diagram's tables fail at once, or stop the columns.
void Versagt(Tabellen* t, Tabelle* tabelle, int grund) {
    int kein = 0;
    tabelle->fehler.compare_exchange_strong(kein, grund);
    t->steuerung.abbrechen = true;
}

void Schreiben(Tabellen* t, Tabelle* tabelle, const char* zeile) {
    if (tabelle->fehler) return;
    errno = 0;
    if (std::fputs(zeile, tabelle->datei) < 0 || std::ferror(tabelle->datei))
        Versagt(t, tabelle, errno ? errno : EIO);
    ++tabelle->zeilen;
}

// Two numbers as a line.
void Zeile(char* ziel, size_t platz, double a, double b, CsvArt art) {
    char x[csv_zahl_platz], y[csv_zahl_platz];
    csv_zahl(a, art, x);
    csv_zahl(b, art, y);
    std::snprintf(ziel, platz, "%s%c%s\n", x, csv_trenner(art), y);
}

// The counted table's rows said to be too many, as its columns pass them.
void ZuLangMelden(const Tabelle& tabelle, int32_t spalte, int32_t breite) {
    const unsigned long long grenze = csv_zeilen_hoechstens;
    if (Englisch())
        std::fprintf(stderr,
                     "zyklor: --values-counted %s passes the %llu rows a spreadsheet keeps at "
                     "column %d of %d: give fewer columns or a narrower range (width=, from=, "
                     "to=) or --long-table\n",
                     datei_anzeigename(tabelle.name).c_str(), grenze, spalte + 1, breite);
    else
        std::fprintf(stderr,
                     "zyklor: --values-counted %s überschreitet bei Spalte %d von %d die %llu "
                     "Zeilen, die eine Tabellenkalkulation behält: weniger Spalten oder ein "
                     "schmalerer Bereich (width=, from=, to=) oder --long-table\n",
                     datei_anzeigename(tabelle.name).c_str(), spalte + 1, breite, grenze);
}

// One row per distinct value of the column with its count, by value.
void Gezaehlt(Tabellen* t, int32_t spalte, datentyp parameter, const datentyp* werte,
              int32_t anzahl) {
    Tabelle& tabelle = t->gezaehlt;
    t->sortiert.assign(werte, werte + anzahl);
    // IEEE's total order: -0 before 0, a NaN in one place, never a broken sort.
    std::sort(t->sortiert.begin(), t->sortiert.end(),
              [](double a, double b) { return std::strong_order(a, b) < 0; });
    char zeile[3 * csv_zahl_platz];
    char x[csv_zahl_platz], p[csv_zahl_platz];
    csv_zahl(parameter, t->art, p);
    const char trenner = csv_trenner(t->art);
    for (size_t i = 0; i < t->sortiert.size() && !tabelle.fehler;) {
        size_t j = i + 1;
        while (j < t->sortiert.size() && std::strong_order(t->sortiert[j], t->sortiert[i]) == 0)
            ++j;
        if (!t->lange_tabelle && tabelle.zeilen >= csv_zeilen_hoechstens) {
            Versagt(t, &tabelle, zu_lang);
            ZuLangMelden(tabelle, spalte, t->breite);
            return;
        }
        csv_zahl(t->sortiert[i], t->art, x);
        std::snprintf(zeile, sizeof zeile, "%s%c%s%c%zu\n", p, trenner, x, trenner, j - i);
        Schreiben(t, &tabelle, zeile);
        i = j;
    }
}

void WerteSchreiben(void* kontext, int32_t spalte, datentyp parameter, const datentyp* werte,
                    int32_t anzahl) {
    Tabellen* t = static_cast<Tabellen*>(kontext);
    if (t->werte.datei) {
        char zeile[2 * csv_zahl_platz + 2];
        for (int32_t i = 0; i < anzahl && !t->werte.fehler; ++i) {
            Zeile(zeile, sizeof zeile, parameter, werte[i], t->art);
            Schreiben(t, &t->werte, zeile);
        }
    }
    if (t->gezaehlt.datei) Gezaehlt(t, spalte, parameter, werte, anzahl);
}

std::string Kopf(const char* a, const char* b, CsvArt art) {
    return std::string(a) + csv_trenner(art) + b + "\n";
}

void LyapunovSchreiben(Tabellen* t, const FeigenbaumVorgabe& v, const FeigenbaumDiagramm& d) {
    if (!FeigenbaumMoeglich(v.map_nr)) return;
    char zeile[2 * csv_zahl_platz + 2];
    for (int32_t c = 0; c < d.breite; ++c) {
        Zeile(zeile, sizeof zeile, SpaltenParameter(v, c), d.lyapunov[static_cast<size_t>(c)],
              t->art);
        Schreiben(t, &t->lyapunov, zeile);
    }
}

// n, R_n and delta_n (empty for the first two) per row.
void BifurkationenSchreiben(Tabellen* t, const FeigenbaumVorgabe& v) {
    const char trenner = csv_trenner(t->art);
    char zeile[8 + 2 * csv_zahl_platz + 2];
    char r[csv_zahl_platz], d[csv_zahl_platz];
    for (const Bifurkation& b : BifurkationenFinden(v)) {
        csv_zahl(b.parameter, t->art, r);
        d[0] = '\0';
        if (b.mit_delta) csv_zahl(b.delta, t->art, d);
        std::snprintf(zeile, sizeof zeile, "%d%c%s%c%s\n", static_cast<int>(b.n), trenner, r,
                      trenner, d);
        Schreiben(t, &t->bifurkationen, zeile);
    }
}

uint64_t Stellen(uint64_t zahl) {
    uint64_t stellen = 1;
    for (; zahl >= 10; zahl /= 10) ++stellen;
    return stellen;
}

// The most bytes each table can take: its header, and per row the
// column's parameter as written, the value at its longest (and the count
// at its most), the separators and the line end.
void BytesSchaetzen(Tabellen* t, const FeigenbaumVorgabe& v) {
    const uint64_t laengste = csv_zahl_hoechstens;
    const uint64_t zaehler = Stellen(static_cast<uint64_t>(v.punkte)) + 1;
    t->werte.bytes = std::strlen("param,x\n");
    t->gezaehlt.bytes = std::strlen("param,x,count\n");
    t->lyapunov.bytes = std::strlen("param,lyapunov\n");
    t->bifurkationen.bytes =
        std::strlen("n,parameter,delta\n") +
        (bifurkation_n_hoechstens + 1) * (Stellen(bifurkation_n_hoechstens) + 2 * laengste + 3);
    if (!FeigenbaumMoeglich(v.map_nr)) return;
    const uint64_t punkte = static_cast<uint64_t>(v.punkte);
    char p[csv_zahl_platz];
    for (int32_t c = 0; c < v.breite; ++c) {
        csv_zahl(SpaltenParameter(v, c), t->art, p);
        const uint64_t zeile = std::strlen(p) + 1 + laengste + 1;
        t->werte.bytes += punkte * zeile;
        t->gezaehlt.bytes += punkte * (zeile + zaehler);
        t->lyapunov.bytes += zeile;
    }
    // Rows beyond what a spreadsheet keeps are never written but asked for.
    if (!t->lange_tabelle) {
        const uint64_t zeile_hoechstens = csv_zahl_platz + 1 + laengste + zaehler + 1;
        t->gezaehlt.bytes =
            std::min(t->gezaehlt.bytes, csv_zeilen_hoechstens * zeile_hoechstens);
    }
}

// Before anything is computed: the plain table's rows follow from ITEMS.
bool ZeilenPruefen(const FeigenbaumTabellen& ausgaben, const FeigenbaumVorgabe& v) {
    if (ausgaben.werte.empty() || ausgaben.lange_tabelle || !FeigenbaumMoeglich(v.map_nr))
        return true;
    const unsigned long long zeilen =
        static_cast<unsigned long long>(v.breite) * static_cast<unsigned long long>(v.punkte) + 1;
    if (zeilen <= csv_zeilen_hoechstens) return true;
    const unsigned long long grenze = csv_zeilen_hoechstens;
    const std::string name = datei_anzeigename(ausgaben.werte);
    if (Englisch())
        std::fprintf(stderr,
                     "zyklor: --values %s would have %llu rows (%d columns of %d points and the "
                     "header), more than the %llu a spreadsheet keeps: give fewer points or "
                     "columns (points=, width=), count them with --values-counted, or "
                     "--long-table\n",
                     name.c_str(), zeilen, v.breite, v.punkte, grenze);
    else
        std::fprintf(stderr,
                     "zyklor: --values %s hätte %llu Zeilen (%d Spalten zu %d Punkten und die "
                     "Kopfzeile), mehr als die %llu, die eine Tabellenkalkulation behält: weniger "
                     "Punkte oder Spalten (points=, width=), gezählt mit --values-counted oder "
                     "--long-table\n",
                     name.c_str(), zeilen, v.breite, v.punkte, grenze);
    return false;
}

dev_t Geraet(const Tabelle& tabelle) {
    struct stat info;
    if (!tabelle.datei || fstat(fileno(tabelle.datei), &info) != 0) return 0;
    return info.st_dev;
}

// Every table against its file system's free space, together with the
// other tables on the same one (unless --no-space-check).
bool PlatzPruefen(Tabellen* t) {
    Tabelle* alle[] = {&t->werte, &t->gezaehlt, &t->lyapunov, &t->bifurkationen};
    for (Tabelle* tabelle : alle) {
        if (!tabelle->entwurf) continue;
        uint64_t bytes = 0;
        for (const Tabelle* andere : alle)
            if (andere->entwurf && Geraet(*andere) == Geraet(*tabelle)) bytes += andere->bytes;
        uint64_t frei = 0;
        if (entwurf_passt(tabelle->entwurf, bytes, &frei)) continue;
        std::fprintf(stderr,
                     "zyklor: %s %s needs up to %.1f MB for the diagram's tables, but its file "
                     "system has %.1f MB free: give fewer points or columns (points=, width=), or "
                     "--no-space-check runs it anyway\n",
                     tabelle->option, datei_anzeigename(tabelle->name).c_str(),
                     static_cast<double>(bytes) / 1e6, static_cast<double>(frei) / 1e6);
        return false;
    }
    return true;
}

bool Anlegen(Tabelle* tabelle, const char* option, const std::string& name) {
    tabelle->option = option;
    tabelle->name = name;
    if (name.empty()) return true;
    tabelle->entwurf = entwurf_anlegen(name);
    if (!tabelle->entwurf) return false;
    tabelle->datei = entwurf_datei(tabelle->entwurf);
    return true;
}

void Verwerfen(Tabellen* t) {
    for (Tabelle* tabelle : {&t->werte, &t->gezaehlt, &t->lyapunov, &t->bifurkationen}) {
        entwurf_verwerfen(tabelle->entwurf);
        tabelle->entwurf = nullptr;
        tabelle->datei = nullptr;
    }
}

// A table on a pipe finds its reader gone only at its next write, which
// may be a long computation away: a thread watches the pipe meanwhile and
// stops the columns once the reader has closed it. It is the machine's
// (signals from outside stay with the program's thread); where none is to
// be had, the next write finds the reader gone.
class PipeWache {
   public:
    explicit PipeWache(Tabellen* t) {
#ifndef __EMSCRIPTEN__
        for (Tabelle* tabelle : {&t->werte, &t->gezaehlt}) {
            struct stat info;
            if (!tabelle->datei || fstat(fileno(tabelle->datei), &info) != 0 ||
                !(S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)))
                continue;
            if (wecker_[0] < 0 && pipe(wecker_) != 0) return;
            tabellen_ = t;
            tabelle_ = tabelle;
            arbeiter_faden_starten(&faden_, Wachen, this);
            return;  // one pipe at most: two tables on one are refused
        }
#else
        (void)t;
#endif
    }
    ~PipeWache() {
#ifndef __EMSCRIPTEN__
        if (faden_.joinable()) {
            const char ende = 0;
            (void)!write(wecker_[1], &ende, 1);
            faden_.join();
        }
        for (int fd : wecker_)
            if (fd >= 0) close(fd);
#endif
    }
    PipeWache(const PipeWache&) = delete;
    PipeWache& operator=(const PipeWache&) = delete;

   private:
#ifndef __EMSCRIPTEN__
    static void Wachen(void* kontext) {
        PipeWache& w = *static_cast<PipeWache*>(kontext);
        pollfd fds[2] = {{fileno(w.tabelle_->datei), 0, 0}, {w.wecker_[0], POLLIN, 0}};
        for (;;) {
            if (poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents) return;
            if (fds[0].revents & (POLLERR | POLLHUP)) {
                Versagt(w.tabellen_, w.tabelle_, EPIPE);
                return;
            }
        }
    }
    std::thread faden_;
    int wecker_[2] = {-1, -1};
    Tabellen* tabellen_ = nullptr;
    Tabelle* tabelle_ = nullptr;
#endif
};

// The picture at its size: --png from its pixels, --svg from what it is
// drawn of; each whole or not at all.
bool BildSchreiben(const FeigenbaumTabellen& ausgaben, const FeigenbaumVorgabe& v,
                   const FeigenbaumDiagramm& d, const FeigenbaumLage& lage) {
#ifndef __EMSCRIPTEN__
    if (ausgaben.png.empty() && ausgaben.svg.empty()) return true;
    FeigenbaumZusatz zusatz;
    zusatz.markiert = v.markiert;
    zusatz.marke = v.marke;
    const VektorBild bild = FeigenbaumVektorbild(v, d, zusatz, lage);
    const Farbe* palette = ausgaben.hell ? bild_palette_hell : bild_palette;
    if (!ausgaben.png.empty()) {
        FeigenbaumRaster raster;
        VektorbildMalen(bild, &raster);
        if (!png_schreiben(ausgaben.png.c_str(), raster.pixel.data(), raster.breite,
                           raster.hoehe, palette))
            return false;
    }
    return ausgaben.svg.empty() || vektorbild_svg_schreiben(ausgaben.svg, bild, palette);
#else
    (void)ausgaben, (void)v, (void)d, (void)lage;
    return true;
#endif
}

}  // namespace

bool FeigenbaumPruefen(const std::string& vorgabe, std::string* fehler) {
    FeigenbaumVorgabe v;
    return FeigenbaumVorgabeLesen(vorgabe, &v, fehler);
}

int FeigenbaumHeadless(const std::string& vorgabe, const FeigenbaumTabellen& ausgaben) {
    const FeigenbaumLage lage = FeigenbaumLageFuer(ausgaben.bild_breite, ausgaben.bild_hoehe);
    FeigenbaumVorgabe v;
    std::string fehler;
    if (!FeigenbaumVorgabeLesen(vorgabe, lage.bild_breite, lage.bild_hoehe, &v, &fehler)) {
        std::fprintf(stderr, "zyklor: bad --feigenbaum: %s\n", fehler.c_str());
        return 2;
    }
    Tabellen t;
    t.art = ausgaben.csv_de ? CsvArt::deutsch : CsvArt::standard;
    t.lange_tabelle = ausgaben.lange_tabelle;
    t.breite = v.breite;
    if (!ausgaben.bifurkationen.empty() && !BifurkationenMoeglich(v.map_nr)) {
        std::fputs(Englisch()
                       ? "zyklor: --bifurcations measures the logistic map (map=2): the Lorenz "
                         "map's one candidate, its jump at x = 0, is a fixed point (f(0) = 0), "
                         "so no cycle runs through it\n"
                       : "zyklor: --bifurcations misst die logistische Abbildung (map=2): der "
                         "einzige Kandidat der Lorenz-Abbildung, ihr Sprung bei x = 0, ist ein "
                         "Fixpunkt (f(0) = 0), kein Zyklus l\u00e4uft durch ihn\n",
                   stderr);
        return 2;
    }
    if (!ZeilenPruefen(ausgaben, v)) return 1;
    if (!Anlegen(&t.werte, "--values", ausgaben.werte) ||
        !Anlegen(&t.gezaehlt, "--values-counted", ausgaben.gezaehlt) ||
        !Anlegen(&t.lyapunov, "--lyapunov", ausgaben.lyapunov) ||
        !Anlegen(&t.bifurkationen, "--bifurcations", ausgaben.bifurkationen)) {
        Verwerfen(&t);
        return 1;
    }
    BytesSchaetzen(&t, v);
    if (!PlatzPruefen(&t)) {
        Verwerfen(&t);
        return 1;
    }
    const char trenner = csv_trenner(t.art);
    if (t.werte.datei) Schreiben(&t, &t.werte, Kopf("param", "x", t.art).c_str());
    if (t.gezaehlt.datei)
        Schreiben(&t, &t.gezaehlt,
                  (std::string("param") + trenner + "x" + trenner + "count\n").c_str());
    if (t.lyapunov.datei) Schreiben(&t, &t.lyapunov, Kopf("param", "lyapunov", t.art).c_str());
    if (t.bifurkationen.datei)
        Schreiben(&t, &t.bifurkationen,
                  (std::string("n") + trenner + "parameter" + trenner + "delta\n").c_str());
    // The headers out at once: a full disk or a pipe without a reader says
    // so before the columns, which may take long until their first write.
    for (Tabelle* tabelle : {&t.werte, &t.gezaehlt})
        if (tabelle->datei && !tabelle->fehler && std::fflush(tabelle->datei) != 0)
            Versagt(&t, tabelle, errno ? errno : EIO);
    FeigenbaumDiagramm d;
    const bool mit_werten = t.werte.datei || t.gezaehlt.datei;
    {
        PipeWache wache(&t);
        FeigenbaumRechnen(v, &d, mit_werten ? WerteSchreiben : nullptr, &t, &t.steuerung);
    }
    if (t.lyapunov.datei && !t.steuerung.abbrechen) LyapunovSchreiben(&t, v, d);
    if (t.bifurkationen.datei && !t.steuerung.abbrechen) BifurkationenSchreiben(&t, v);
    for (const Tabelle* tabelle : {&t.werte, &t.gezaehlt, &t.lyapunov, &t.bifurkationen}) {
        const int grund = tabelle->fehler;
        if (!grund) continue;
        if (grund != zu_lang)
            std::fprintf(stderr, "zyklor: cannot write %s: %s; the diagram is stopped\n",
                         datei_anzeigename(tabelle->name).c_str(), std::strerror(grund));
        Verwerfen(&t);
        return 1;
    }
    // The small tables first: when one fails, the values are not left
    // behind alone.
    for (Tabelle* tabelle : {&t.bifurkationen, &t.lyapunov, &t.werte, &t.gezaehlt}) {
        if (!tabelle->entwurf) continue;
        Entwurf* entwurf = tabelle->entwurf;
        tabelle->entwurf = nullptr;
        tabelle->datei = nullptr;
        if (!entwurf_abschliessen(entwurf)) {
            Verwerfen(&t);
            return 1;
        }
    }
    if (!FeigenbaumZeichnen(v, d)) {
        std::fputs("zyklor: the diagram needs graphics\n", stderr);
        return 1;
    }
    return BildSchreiben(ausgaben, v, d, lage) ? 0 : 1;
}
