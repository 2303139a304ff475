"""The graph of f^k done with numpy, the stronger peer: the program's own
samples (bench/stellen.py), each map applied k times to all of them at once,
in place (np.multiply(..., out=...)), in double precision. Run as a whole
process beside `zyklor --headless --keys 'd2\\rk40000\\rl'`; it prints the
seconds of its computation alone on stderr.

    numpy_fk.py MAP [K]     MAP 1 Lorenz, 2 logistic (mu 3.7), 3 Van der Pol
"""
import sys
import time

import numpy as np

from stellen import stellen

A_LORENZ, B_LORENZ, MU = 0.5138205128, 1.95, 3.7


def lorenz(k, y):
    # f(x) = sign(x) (b |x|^a - 1): 0 at 0, as the program's map.
    t = np.empty_like(y)
    s = np.empty_like(y)
    for _ in range(k):
        np.abs(y, out=t)
        np.power(t, A_LORENZ, out=t)
        np.multiply(t, B_LORENZ, out=t)
        np.subtract(t, 1.0, out=t)
        np.sign(y, out=s)
        np.multiply(t, s, out=y)
    return y


def logistisch(k, y):
    t = np.empty_like(y)
    for _ in range(k):
        np.subtract(1.0, y, out=t)
        np.multiply(y, t, out=y)
        np.multiply(y, MU, out=y)
    return y


def van_der_pol(k, y):
    links, mitte = np.empty_like(y), np.empty_like(y)
    c1, c2, c3, c4 = (np.empty(y.shape, dtype=bool) for _ in range(4))
    for _ in range(k):
        np.multiply(y, -0.25, out=links)
        np.add(links, 0.5, out=links)            # (2 - x)/4
        np.multiply(y, 10.0, out=mitte)
        np.subtract(mitte, 4.0, out=mitte)       # 10x - 4
        np.less_equal(y, 18 / 41, out=c1)
        np.less(y, 0.5, out=c2)
        np.equal(y, 0.5, out=c3)
        np.less_equal(y, 23 / 41, out=c4)
        np.add(links, 0.25, out=y)               # (3 - x)/4
        np.subtract(mitte, 1.0, out=y, where=c4)  # 10x - 5
        np.copyto(y, 0.0, where=c3)
        np.copyto(y, mitte, where=c2)
        np.copyto(y, links, where=c1)
    return y


def main():
    karte = int(sys.argv[1])
    k = int(sys.argv[2]) if len(sys.argv) > 2 else 40000
    f = {1: lorenz, 2: logistisch, 3: van_der_pol}[karte]
    y = np.array(stellen(karte), dtype=np.float64)
    anfang = time.perf_counter()
    with np.errstate(all="ignore"):
        f(k, y)
    print(f"{time.perf_counter() - anfang:.4f}", file=sys.stderr)


if __name__ == "__main__":
    main()
