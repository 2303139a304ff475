"""Measures Zyklor beside numpy and matplotlib and prints the table of
bench/run. Arguments: the build directory (Release, with ZYKLOR_BENCH) and
the Python that has numpy and matplotlib."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HIER = os.path.dirname(os.path.abspath(__file__))
BAU, PYTHON = sys.argv[1], sys.argv[2]
ZYKLOR = os.path.join(BAU, "zyklor")
BENCH = os.path.join(BAU, "bench", "zyklor_bench")
MAPS = {"1": "Lorenz", "2": "logistic", "3": "Van der Pol"}


def laufen(befehl, umgebung=None):
    """One run of a command: its wall time in seconds and its peak resident
    memory in KiB."""
    anfang = time.perf_counter()
    prozess = subprocess.Popen(befehl, stdout=subprocess.DEVNULL, env=umgebung)
    _, status, nutzung = os.wait4(prozess.pid, 0)
    dauer = time.perf_counter() - anfang
    prozess.returncode = os.waitstatus_to_exitcode(status)
    if prozess.returncode != 0:
        sys.exit(f"failed ({prozess.returncode}): {' '.join(befehl)}")
    return dauer, nutzung.ru_maxrss


def bester(befehl, mal):
    laeufe = [laufen(befehl) for _ in range(mal)]
    return min(d for d, _ in laeufe), max(r for _, r in laeufe)


def graph_benchmarks():
    """Real time of the whole f^k graph at k = 40000 per map, in seconds."""
    aus = subprocess.run([BENCH, "--benchmark_filter=^Graph/", "--benchmark_format=json",
                          "--benchmark_min_time=1", "--benchmark_repetitions=3"],
                         check=True, capture_output=True, text=True).stdout
    zeiten = {}
    for b in json.loads(aus)["benchmarks"]:
        if b.get("run_type") == "iteration":
            nr = b["name"].split("/")[1]
            zeiten[nr] = min(zeiten.get(nr, 1e9), b["real_time"] / 1000.0)
    return zeiten


def numpy_zeiten():
    aus = subprocess.run([PYTHON, os.path.join(HIER, "numpy_fk.py"), "40000", "3"],
                         check=True, capture_output=True, text=True).stdout
    return json.loads(aus)


def kerne_zeit(kerne, tasten):
    """The program on its first kerne cores (taskset), best of three."""
    if not shutil.which("taskset"):
        return None
    liste = "0" if kerne == 1 else f"0-{kerne - 1}"
    return bester(["taskset", "-c", liste, ZYKLOR, "--headless", "--keys", tasten], 3)[0]


class Fenster:
    """The window under Xvfb: keys by xdotool, the end of a piece of work
    seen when the process stops using the processor."""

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
        """Waits until the process has been (nearly) idle for 0.5 s - a
        window waiting for a key still wakes now and then - and returns when
        its last busy tenth of a second ended, in seconds after seit."""
        takt = os.sysconf("SC_CLK_TCK")
        vorher, beschaeftigt = self.cpu(), time.perf_counter()
        while time.perf_counter() - beschaeftigt < 0.5:
            anfang = time.perf_counter()
            time.sleep(0.1)
            jetzt = self.cpu()
            if (jetzt - vorher) / takt > 0.5 * (time.perf_counter() - anfang):
                beschaeftigt = time.perf_counter()
            vorher = jetzt
        return beschaeftigt - seit

    def starten(self):
        anfang = time.perf_counter()
        self.zyklor = subprocess.Popen([ZYKLOR, "--mute"], env=self.umgebung,
                                       stderr=subprocess.DEVNULL)
        # SDL makes helper windows too: the one shown is the program's.
        self.fenster = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                       str(self.zyklor.pid)], capture_output=True, text=True,
                                      env=self.umgebung, check=True).stdout.split()[0]
        return self.ruhig(anfang)

    def tippen(self, *tasten):
        subprocess.run(["xdotool", "windowfocus", "--sync", self.fenster, "key", "--delay", "20",
                        *tasten], check=True, env=self.umgebung)

    def spitze_kib(self):
        with open(f"/proc/{self.zyklor.pid}/status") as f:
            return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))


def fenster_messen():
    if not (shutil.which("Xvfb") and shutil.which("xdotool")):
        return None
    with Fenster() as f:
        bis_menue = f.starten()
        f.tippen("d", "3", "Return", "i", "2", "0", "0", "0", "0", "0", "Return", "l")
        f.ruhig(time.perf_counter())
        anfang = time.perf_counter()
        f.tippen("c")
        lauf = f.ruhig(anfang)
        return bis_menue, lauf, f.spitze_kib()


def zeile(was, wir, andere=None, ziel=None):
    text = f"{was:<48} {wir:>9.3f} s"
    if andere is not None:
        verhaeltnis = wir / andere
        text += f" {andere:>9.3f} s {verhaeltnis:>7.3f}"
        if ziel is not None:
            text += f"   goal <= {ziel}: {'met' if verhaeltnis <= ziel else 'NOT met'}"
    print(text)


def main():
    kerne = len(os.sched_getaffinity(0))
    print(f"Zyklor against numpy and matplotlib on {kerne} cores "
          f"({os.uname().machine}); best of several runs.\n")
    print(f"{'':<48} {'zyklor':>11} {'other':>11} {'ratio':>7}")
    graph, np_zeiten = graph_benchmarks(), numpy_zeiten()
    for nr, name in MAPS.items():
        ziel = 0.5 if nr == "1" else 0.2
        zeile(f"f^k graph, k = 40000, {name} (numpy)", graph[nr], np_zeiten[nr], ziel)
    for n in (1, 2):
        if n < kerne:
            t = kerne_zeit(n, "d2\\rk40000\\rl")
            if t:
                zeile(f"  Lorenz on {n} core{'s' if n > 1 else ''}, whole process (numpy)",
                      t, np_zeiten["1"])
    with tempfile.TemporaryDirectory() as ordner:
        png = os.path.join(ordner, "b.png")
        wir, rss_treppe = bester([ZYKLOR, "--headless", "--keys", "lc", "--png", png], 20)
        mpl, _ = bester([PYTHON, os.path.join(HIER, "matplotlib_treppe.py"), png], 5)
    zeile("default cobweb to 'Fertig!', PNG (matplotlib)", wir, mpl, 0.02)
    orbit, rss_orbit = bester([ZYKLOR, "--headless", "--keys", "d3\\ri200000\\rlc"], 3)
    zeile("orbit run, 200000 steps, fast, headless", orbit)
    menue, rss_menue = bester([ZYKLOR, "--headless"], 20)
    zeile("start to the menu, headless", menue)
    fenster = fenster_messen()
    if fenster:
        zeile("start to the menu, window (Xvfb, +-0.1 s)", fenster[0])
        zeile("orbit run, 200000 steps, fast, window (+-0.1 s)", fenster[1])
    else:
        print("window: Xvfb or xdotool missing, not measured")
    print("\npeak resident memory: headless menu %d KiB, default cobweb %d KiB, "
          "orbit of 200000 steps %d KiB%s" %
          (rss_menue, rss_treppe, rss_orbit,
           f", window {fenster[2]} KiB" if fenster else ""))


if __name__ == "__main__":
    main()
