"""Measures Zyklor beside numpy and matplotlib and prints the table of
bench/run. Arguments: the build directory (Release, with ZYKLOR_BENCH) and
the Python that has numpy and matplotlib.

Every time is that of whole processes, Zyklor and its peer run alternately,
as the median of ZYKLOR_BENCH_MAL runs (default 7) with the fastest and the
slowest beside it. Core counts by taskset (the program takes as many threads
as it may use cores). Memory is the peak resident set of the process itself,
read from /usr/bin/time -v (or VmHWM in the window). The f^k graphs are
measured besides with AVX-512 off on both sides, as an AVX2 machine would
see them, in turn with the others; their table follows the main one."""
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
BAU, PYTHON = sys.argv[1], sys.argv[2]
ZYKLOR = os.path.join(BAU, "zyklor")
BENCH = os.path.join(BAU, "bench", "zyklor_bench")
GENAU = os.path.join(BAU, "bench", "zyklor_genauigkeit")
ZOOM = os.path.join(BAU, "bench", "zyklor_zoom")
FENSTERZOOM = os.path.join(BAU, "bench", "zyklor_fensterzoom")
MAL = int(os.environ.get("ZYKLOR_BENCH_MAL", "7"))
NUMPY = [PYTHON, os.path.join(HIER, "numpy_fk.py")]
GRAPH_TASTEN = {
    "1": "d2\\rk40000\\rl",
    "2": "m2\\ra3.7\\rx0\\rd2\\rk40000\\rl",
    "3": "m3\\rx0\\rd2\\rk40000\\rl",
}


# AVX-512 off on both sides, as on a processor with AVX2 only: ours by its
# own switch, numpy 1.24 by its list of dispatch targets (it refuses names
# that are none, such as AVX512VL).
OHNE_AVX512_WIR = {"ZYKLOR_OHNE_AVX512": "1"}
OHNE_AVX512_NUMPY = {
    "NPY_DISABLE_CPU_FEATURES": "AVX512F AVX512CD AVX512_SKX AVX512_CLX AVX512_CNL AVX512_ICL"}


def einmal(befehl):
    """befehl: a list, or (list, variables added to the environment)."""
    umgebung = None
    if isinstance(befehl, tuple):
        befehl, zusatz = befehl
        umgebung = dict(os.environ, **zusatz)
    anfang = time.perf_counter()
    r = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=umgebung)
    dauer = time.perf_counter() - anfang
    if r.returncode != 0:
        sys.exit(f"failed ({r.returncode}): {' '.join(befehl)}")
    return dauer


def abwechselnd(*befehle, mal=MAL):
    """Each command mal times, in turn; the lists of wall times."""
    zeiten = [[] for _ in befehle]
    for b in befehle:  # once to warm the caches, not counted
        einmal(b)
    for _ in range(mal):
        for liste, b in zip(zeiten, befehle):
            liste.append(einmal(b))
    return zeiten


def kurz(z):
    return f"{statistics.median(z):.3f} s ({min(z):.3f}-{max(z):.3f})"


def zeile(was, wir, andere=None, ziel=None, ziel_absolut=None, ausgeben=True):
    text = f"| {was} | {kurz(wir)} |"
    if andere is not None:
        verhaeltnis = statistics.median(wir) / statistics.median(andere)
        text += f" {kurz(andere)} | {verhaeltnis:.3f} |"
        urteil = "" if ziel is None else f"<= {ziel}: {'met' if verhaeltnis <= ziel else 'NOT met'}"
    else:
        text += " | |"
        m = statistics.median(wir)
        urteil = "" if ziel_absolut is None else \
            f"<= {ziel_absolut} s: {'met' if m <= ziel_absolut else 'NOT met'}"
    text += f" {urteil} |"
    if ausgeben:
        print(text, flush=True)
    return text


def auf_kernen(kerne, befehl):
    if kerne is None or not shutil.which("taskset"):
        return befehl
    liste = "0" if kerne == 1 else f"0-{kerne - 1}"
    return ["taskset", "-c", liste] + befehl


def spitze_kib(befehl):
    """Peak resident set of the process, by /usr/bin/time -v."""
    if not os.path.exists("/usr/bin/time"):
        return None
    r = subprocess.run(["/usr/bin/time", "-v"] + befehl, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, text=True)
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr)
    return int(m.group(1)) if m else None


class Fenster:
    """The window under Xvfb: keys by xdotool; the window looked for every
    10 ms; the end of a piece of work the moment the process stops using the
    processor, its CPU time read every 10 ms (the kernel counts in 10 ms, so
    the end is known to about 20 ms)."""

    def __init__(self):
        self.xvfb = self.zyklor = None

    def __enter__(self):
        lesen, schreiben = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0",
                                      "1400x1100x24", "-nolisten", "tcp"],
                                     pass_fds=[schreiben], stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as anzeige:
            self.umgebung = dict(os.environ, DISPLAY=":" + anzeige.readline().strip())
        self.umgebung.pop("WAYLAND_DISPLAY", None)
        return self

    def __exit__(self, *fehler):
        for p in (self.zyklor, self.xvfb):
            if p and p.poll() is None:
                p.kill()
                p.wait()

    def cpu(self):
        with open(f"/proc/{self.zyklor.pid}/stat") as f:
            felder = f.read().rsplit(")", 1)[1].split()
        return int(felder[11]) + int(felder[12])  # utime + stime, clock ticks

    def ruhig(self, seit):
        """Waits until the process has been idle for 0.3 s - a window waiting
        for a key still wakes now and then - and returns when its last busy
        stretch ended, in seconds after seit. Busy: more than half of the
        last 50 ms on the processor (CPU time read every 10 ms)."""
        takt = os.sysconf("SC_CLK_TCK")
        proben = [(time.perf_counter(), self.cpu())]
        beschaeftigt = proben[0][0]
        while time.perf_counter() - beschaeftigt < 0.3:
            time.sleep(0.01)
            proben.append((time.perf_counter(), self.cpu()))
            while proben[-1][0] - proben[0][0] > 0.05:
                proben.pop(0)
            dauer = proben[-1][0] - proben[0][0]
            if dauer > 0 and (proben[-1][1] - proben[0][1]) / takt > 0.5 * dauer:
                beschaeftigt = proben[-1][0]
        return beschaeftigt - seit

    def starten(self):
        anfang = time.perf_counter()
        self.zyklor = subprocess.Popen([ZYKLOR, "--mute"], env=self.umgebung,
                                       stderr=subprocess.DEVNULL)
        # SDL makes helper windows too: the one shown is the program's.
        while True:
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.zyklor.pid)], capture_output=True, text=True,
                               env=self.umgebung)
            if r.stdout.split():
                self.fenster = r.stdout.split()[0]
                return time.perf_counter() - anfang
            if time.perf_counter() - anfang > 20:
                sys.exit("the window did not appear")
            time.sleep(0.01)

    def tippen(self, *tasten):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.fenster, "key", "--delay", "20",
                        *tasten], check=True, env=self.umgebung)

    def spitze_kib(self):
        with open(f"/proc/{self.zyklor.pid}/status") as f:
            return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))


def fenster_messen(mal):
    if not (shutil.which("Xvfb") and shutil.which("xdotool")):
        return None
    starts, laeufe, spitzen = [], [], []
    for _ in range(mal):
        with Fenster() as f:
            starts.append(f.starten())
            f.ruhig(time.perf_counter())
            f.tippen("d", "3", "Return", "i", "2", "0", "0", "0", "0", "0", "Return", "l")
            f.ruhig(time.perf_counter())
            anfang = time.perf_counter()
            f.tippen("c")
            laeufe.append(f.ruhig(anfang))
            spitzen.append(f.spitze_kib())
    return starts, laeufe, max(spitzen)


def kurz_ms(z):
    return f"{statistics.median(z):.1f} ms ({min(z):.1f}-{max(z):.1f})"


def zoom_messen():
    """A zoom in the window's Feigenbaum view (logistic, the default diagram
    544 x 304, 1000 + 1000 steps a column): in the process from the zoom
    until the new picture is drawn into the screen, its computation and its
    drawing apart, and the whole round trip in the window under Xvfb, from
    the mouse button's release until the X server shows the new picture.
    Medians (fastest-slowest) of 21 zooms, each after a warm-up one."""
    if not os.path.exists(ZOOM):
        return
    d = json.loads(subprocess.run([ZOOM, "21"], check=True, capture_output=True,
                                  text=True).stdout)
    namen = {"verdopplung": "\u00b5 3.0-3.6, whole height", "chaos": "\u00b5 3.88-3.94, x 0.4-0.6"}
    print(f"| Feigenbaum view, logistic, opened, in the process | {kurz_ms(d['oeffnen'])} | | | |")
    for z, name in namen.items():
        m = statistics.median(d[z + "_gesamt"])
        print(f"| zoom {name}, in the process, to the new picture drawn | "
              f"{kurz_ms(d[z + '_gesamt'])} | | | <= 50 ms: {'met' if m <= 50 else 'NOT met'} |")
        print(f"| - of it computing / drawing | {kurz_ms(d[z + '_rechnen'])} / "
              f"{kurz_ms(d[z + '_zeichnen'])} | | | |")
    if not (os.path.exists(FENSTERZOOM) and shutil.which("Xvfb")):
        print("| zoom in the window: Xvfb or zyklor_fensterzoom (libxtst-dev) missing | | | | |")
        return
    with Fenster() as f, tempfile.TemporaryDirectory() as ordner:
        aus = subprocess.run([os.path.abspath(FENSTERZOOM), os.path.abspath(ZYKLOR), "21"],
                             env=f.umgebung, cwd=ordner, check=True,
                             capture_output=True, text=True).stdout
    d = json.loads(aus)
    for z, name in namen.items():
        m = statistics.median(d[z])
        print(f"| zoom {name}, window (Xvfb), button released to the new picture shown | "
              f"{kurz_ms(d[z])} | | | <= 50 ms: {'met' if m <= 50 else 'NOT met'} |")


def genauigkeit():
    if not os.path.exists(GENAU):
        print("\nMPFR check: zyklor_genauigkeit not built (libmpfr-dev missing)")
        return
    aus = subprocess.run([GENAU, "500000"], check=True, capture_output=True, text=True).stdout
    zeilen = aus.strip().splitlines()
    for z in zeilen[:-1][:20]:
        print("  " + z)
    d = json.loads(zeilen[-1])
    anteil = 100.0 * d["korrekt"] / d["punkte"]
    print(f"\nLorenz map against MPFR: {d['korrekt']} of {d['punkte']} values correctly rounded "
          f"({anteil:.4f} %), at most {d['hoechstens_ulp']} ulp off; goal >= 99.999 % and "
          f"<= 1 ulp: {'met' if anteil >= 99.999 and d['hoechstens_ulp'] <= 1 else 'NOT met'}")
    teile = [f"{k[3:]} {v:.1f} ns" for k, v in d.items() if k.startswith("ns_")]
    print("time per value at the defaults, one thread: " + ", ".join(teile))


def feigenbaum_messen(kerne):
    """The Feigenbaum diagram, 1280 columns x (1000 transient + 1000 points),
    to a PNG, beside numpy iterating every column at once and matplotlib."""
    namen = {"1": "Lorenz over a", "2": "logistic"}
    with tempfile.TemporaryDirectory() as ordner:
        png = os.path.join(ordner, "f.png")
        for nr, n in (("2", None), ("1", None), ("2", 1), ("1", 1)):
            if n is not None and n > kerne:
                continue
            wir = auf_kernen(n, [ZYKLOR, "--headless", "--feigenbaum",
                                 f"map={nr},width=1280,transient=1000,points=1000", "--png", png])
            andere = auf_kernen(n, [PYTHON, os.path.join(HIER, "numpy_feigenbaum.py"), nr, "1280",
                                    "1000", "1000", png])
            z_wir, z_np = abwechselnd(wir, andere)
            wo = f"{n} core" if n else f"all {kerne} cores"
            zeile(f"Feigenbaum diagram, {namen[nr]}, 1280 x (1000 + 1000), PNG, {wo}, "
                  "vs numpy + matplotlib", z_wir, z_np, 0.05 if n is None else None)


def main():
    kerne = len(os.sched_getaffinity(0))
    print(f"Zyklor against numpy and matplotlib on {kerne} cores ({os.uname().machine}); whole "
          f"processes run alternately, median (fastest-slowest) of {MAL}.\n")
    print("| what | zyklor | peer | ratio | goal |\n|---|---|---|---|---|")
    namen = {"1": "Lorenz", "2": "logistic", "3": "Van der Pol"}
    ziele = {("1", 1): 0.25, ("1", 2): 0.15, ("1", None): 0.04, ("2", 1): 0.1, ("3", 1): 0.03}
    # Each graph also with AVX-512 off on both sides, the four processes in
    # turn; that table follows the main one.
    ohne_avx512 = []
    for (nr, n), ziel in ziele.items():
        if n is not None and n > kerne:
            continue
        wir = auf_kernen(n, [ZYKLOR, "--headless", "--keys", GRAPH_TASTEN[nr]])
        andere = auf_kernen(n, NUMPY + [nr, "40000"])
        z_wir, z_np, z_wir_ohne, z_np_ohne = abwechselnd(
            wir, andere, (wir, OHNE_AVX512_WIR), (andere, OHNE_AVX512_NUMPY))
        wo = f"{n} core{'s' if n > 1 else ''}" if n else f"all {kerne} cores"
        was = f"f^k graph, k = 40000, {namen[nr]}, {wo}, vs numpy in place"
        zeile(was, z_wir, z_np, ziel)
        ohne_avx512.append(zeile(was, z_wir_ohne, z_np_ohne, ziel, ausgeben=False))
    feigenbaum_messen(kerne)
    zoom_messen()
    (z,) = abwechselnd([ZYKLOR, "--headless", "--keys", "d2\\rk40000\\rlc"])
    zeile("`d2\\rk40000\\rlc` to \"Fertig!\", headless", z, ziel_absolut=0.35)
    (z,) = abwechselnd([ZYKLOR, "--headless", "--keys", "d3\\ri200000\\rlc"])
    zeile("orbit run, 200000 steps, fast, headless", z, ziel_absolut=0.12)
    with tempfile.TemporaryDirectory() as ordner:
        png = os.path.join(ordner, "b.png")
        wir, mpl = abwechselnd([ZYKLOR, "--headless", "--keys", "lc", "--png", png],
                               [PYTHON, os.path.join(HIER, "matplotlib_treppe.py"), png])
        zeile("default cobweb run to \"Fertig!\", PNG, vs matplotlib", wir, mpl, 0.012)
        rss_treppe = spitze_kib([ZYKLOR, "--headless", "--keys", "lc", "--png", png])
    (z,) = abwechselnd([ZYKLOR, "--headless"], mal=max(MAL, 15))
    zeile("start to the menu, headless", z)
    fenster = fenster_messen(max(3, MAL // 2))
    if fenster:
        zeile("start to the window, Xvfb (polled every 10 ms)", fenster[0])
        zeile("orbit run, 200000 steps, fast, window (Xvfb, +-10 ms)", fenster[1])
    else:
        print("| window: Xvfb or xdotool missing, not measured | | | | |")
    print("\nThe same graphs with AVX-512 off on both sides (zyklor: ZYKLOR_OHNE_AVX512=1, "
          f"the AVX2 path; numpy: NPY_DISABLE_CPU_FEATURES=\"{OHNE_AVX512_NUMPY['NPY_DISABLE_CPU_FEATURES']}\"), "
          "measured in turn with the rows above:\n")
    print("| what | zyklor | peer | ratio | goal |\n|---|---|---|---|---|")
    for text in ohne_avx512:
        print(text)
    rss_menue = spitze_kib([ZYKLOR, "--headless"])
    rss_orbit = spitze_kib([ZYKLOR, "--headless", "--keys", "d3\\ri200000\\rlc"])
    print(f"\npeak resident memory (/usr/bin/time -v): headless menu {rss_menue} KiB, default "
          f"cobweb {rss_treppe} KiB, orbit of 200000 steps {rss_orbit} KiB"
          + (f"; window (VmHWM, Xvfb) {fenster[2]} KiB" if fenster else ""))
    genauigkeit()
    if os.path.exists(BENCH):
        aus = subprocess.run([BENCH, "--benchmark_filter=LorenzKette|Verschraenkt",
                              "--benchmark_format=json"], check=True, capture_output=True,
                             text=True).stdout
        teile = []
        for b in json.loads(aus)["benchmarks"]:
            ns = 1e9 / b["items_per_second"] if b.get("items_per_second") else b["real_time"]
            teile.append(f"{b['name']} {ns:.1f} ns")
        print("per evaluation on one thread (Google Benchmark): " + ", ".join(teile))


if __name__ == "__main__":
    main()
