"""Two builds of zyklor side by side: bench/vergleichen.py OLD NEW, each a
zyklor binary (Release). Whole processes: each command once to warm up, then
the two binaries alternately, ZYKLOR_BENCH_MAL runs each (default 11); prints
the median with the fastest and the slowest and the ratio NEW/OLD, as
docs/performance.md shows them. Core counts by taskset."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ALT, NEU = sys.argv[1], sys.argv[2]
MAL = int(os.environ.get("ZYKLOR_BENCH_MAL", "11"))
ORDNER = tempfile.TemporaryDirectory()
PNG = os.path.join(ORDNER.name, "bild.png")
# What, on which core (None: all), with which arguments.
FAELLE = [
    ("f^k Lorenz k=40000, all cores", None, ["--headless", "--keys", "d2\\rk40000\\rl"]),
    ("f^k Lorenz k=40000, 1 core", "0", ["--headless", "--keys", "d2\\rk40000\\rl"]),
    ("f^k logistic k=40000, 1 core", "0",
     ["--headless", "--keys", "m2\\ra3.7\\rx0\\rd2\\rk40000\\rl"]),
    ("f^k Van der Pol k=40000, 1 core", "0", ["--headless", "--keys", "m3\\rx0\\rd2\\rk40000\\rl"]),
    ("d2 k40000 to Fertig!", None, ["--headless", "--keys", "d2\\rk40000\\rlc"]),
    ("orbit run 200000 steps", None, ["--headless", "--keys", "d3\\ri200000\\rlc"]),
    ("cobweb run default, PNG", None, ["--headless", "--keys", "lc", "--png", PNG]),
    ("start to the menu", None, ["--headless"]),
    ("Feigenbaum logistic 1280x(1000+1000), all cores", None,
     ["--headless", "--feigenbaum", "map=2,width=1280,transient=1000,points=1000", "--png", PNG]),
    ("Feigenbaum Lorenz 1280x(1000+1000), 1 core", "0",
     ["--headless", "--feigenbaum", "map=1,width=1280,transient=1000,points=1000", "--png", PNG]),
]


def einmal(binaer, kerne, argumente):
    befehl = (["taskset", "-c", kerne] if kerne else []) + [binaer] + argumente
    anfang = time.perf_counter()
    lauf = subprocess.run(befehl, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    dauer = time.perf_counter() - anfang
    if lauf.returncode != 0:
        sys.exit(f"failed ({lauf.returncode}): {' '.join(befehl)}")
    return dauer


def kurz(zeiten):
    return (f"{statistics.median(zeiten) * 1000:.1f} ms "
            f"({min(zeiten) * 1000:.1f}-{max(zeiten) * 1000:.1f})")


print("| what | before | after | ratio |\n|---|---|---|---|")
for was, kerne, argumente in FAELLE:
    einmal(ALT, kerne, argumente)
    einmal(NEU, kerne, argumente)
    alt, neu = [], []
    for _ in range(MAL):
        alt.append(einmal(ALT, kerne, argumente))
        neu.append(einmal(NEU, kerne, argumente))
    verhaeltnis = statistics.median(neu) / statistics.median(alt)
    print(f"| {was} | {kurz(alt)} | {kurz(neu)} | {verhaeltnis:.3f} |", flush=True)
