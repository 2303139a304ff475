"""The graph of f^k done with numpy in double precision: the 602 samples of
the program's graph, each map applied k times to all of them at once.
Prints the seconds of the best of a few repetitions, as JSON, per map."""
import json
import sys
import time

import numpy as np

A_LORENZ, B_LORENZ, MU = 0.5138205128, 1.95, 3.7
PUNKTE = 602


def lorenz(y):
    p = np.abs(y) ** A_LORENZ * B_LORENZ
    return np.where(y < 0, 1 - p, np.where(y > 0, p - 1, 0.0))


def logistisch(y):
    # In place: the fastest way numpy offers for this product.
    s = np.subtract(1.0, y)
    np.multiply(y, s, out=s)
    s *= MU
    return s


def van_der_pol(y):
    return np.where(y <= 18 / 41, (2 - y) / 4,
                    np.where(y < 0.5, 10 * y - 4,
                             np.where(y == 0.5, 0.0,
                                      np.where(y <= 23 / 41, 10 * y - 5, (3 - y) / 4))))


def messen(f, links, k, wiederholungen):
    beste = float("inf")
    for _ in range(wiederholungen):
        y = np.linspace(links, 1.0, PUNKTE)
        anfang = time.perf_counter()
        for _ in range(k):
            y = f(y)
        beste = min(beste, time.perf_counter() - anfang)
    return beste


def main():
    k = int(sys.argv[1]) if len(sys.argv) > 1 else 40000
    wiederholungen = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    ergebnis = {
        "1": messen(lorenz, -1.0, k, wiederholungen),
        "2": messen(logistisch, 0.0, k, wiederholungen),
        "3": messen(van_der_pol, 0.0, k, wiederholungen),
    }
    print(json.dumps(ergebnis))


if __name__ == "__main__":
    main()
