"""The Feigenbaum diagram done with numpy, the peer of `zyklor --headless
--feigenbaum`: every column at once, in place, in double precision; the hits
counted into the grid with np.histogram2d, the Lyapunov exponent summed
alongside, the picture drawn with matplotlib into a PNG.

    numpy_feigenbaum.py MAP COLUMNS TRANSIENT POINTS PNG
        MAP 1 Lorenz over a (b 1.95, a 0.25..1), 2 logistic (mu 2.8..4)
"""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt
import numpy as np

B_LORENZ = 1.95
HOEHE = 304


def main():
    karte, spalten, vorlauf, punkte, png = sys.argv[1:6]
    spalten, vorlauf, punkte = int(spalten), int(vorlauf), int(punkte)
    lorenz = karte == "1"
    p = np.linspace(0.25, 1.0, spalten) if lorenz else np.linspace(2.8, 4.0, spalten)
    x = np.full(spalten, 0.1)
    t = np.empty_like(x)
    s = np.empty_like(x)

    def schritt():
        if lorenz:  # sign(x) (b |x|^a - 1)
            np.abs(x, out=t)
            np.power(t, p, out=t)
            np.multiply(t, B_LORENZ, out=t)
            np.subtract(t, 1.0, out=t)
            np.sign(x, out=s)
            np.multiply(t, s, out=x)
        else:  # mu x (1 - x)
            np.subtract(1.0, x, out=t)
            np.multiply(x, p, out=x)
            np.multiply(x, t, out=x)

    for _ in range(vorlauf):
        schritt()
    werte = np.empty((punkte, spalten))
    lyapunov = np.zeros(spalten)
    for i in range(punkte):
        if lorenz:  # ln|a b| + (a - 1) ln|x|
            np.abs(x, out=t)
            np.log(t, out=t)
            lyapunov += t
        else:  # ln|mu (1 - 2x)|
            np.multiply(x, -2.0, out=t)
            np.add(t, 1.0, out=t)
            np.multiply(t, p, out=t)
            np.abs(t, out=t)
            np.log(t, out=t)
            lyapunov += t
        schritt()
        werte[i] = x
    lyapunov /= punkte
    if lorenz:
        lyapunov = np.log(np.abs(p * B_LORENZ)) + (p - 1.0) * lyapunov
    ymin, ymax = (-1.0, 1.0) if lorenz else (0.0, 1.0)
    gitter, _, _ = np.histogram2d(np.broadcast_to(p, werte.shape).ravel(), werte.ravel(),
                                  bins=(spalten, HOEHE), range=((p[0], p[-1]), (ymin, ymax)))
    fig, (oben, unten) = plt.subplots(2, 1, figsize=(6.4, 4.8), dpi=100,
                                      gridspec_kw={"height_ratios": [4, 1]})
    oben.imshow(np.log1p(gitter.T), origin="lower", aspect="auto", cmap="gray",
                extent=(p[0], p[-1], ymin, ymax))
    unten.plot(p, lyapunov, linewidth=0.5)
    unten.axhline(0.0, color="gray", linewidth=0.5)
    fig.savefig(png)


main()
