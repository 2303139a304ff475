"""The headless diagram's whole processes: a poster (--size 4096x4096 --png,
the default logistic diagram, a column for each of the area's pixels) and
the cascade's table (--bifurcations), each the median of ZYKLOR_BENCH_MAL
runs (default 7) with the fastest and the slowest.

    python3 bench/feigenbaum_gross.py BUILD_DIR"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ZYKLOR = os.path.join(sys.argv[1], "zyklor")
MAL = int(os.environ.get("ZYKLOR_BENCH_MAL", "7"))


def zeiten(argumente):
    werte = []
    for _ in range(MAL):
        beginn = time.perf_counter()
        subprocess.run([ZYKLOR, "--headless", "--feigenbaum", ""] + argumente, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        werte.append(time.perf_counter() - beginn)
    return "%.3f s (%.3f-%.3f)" % (statistics.median(werte), min(werte), max(werte))


with tempfile.TemporaryDirectory() as ordner:
    print("| what | time |")
    print("|---|---|")
    print("| `--size 4096x4096 --png` | %s |" % zeiten(["--size", "4096x4096", "--png", os.path.join(ordner, "p.png")]))
    print("| `--bifurcations` | %s |" % zeiten(["--bifurcations", os.path.join(ordner, "b.csv")]))
