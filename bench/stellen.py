"""The samples of the program's graph of f or f^k (runs/funktionsgraph.cpp):
x_0 = xmin, then x_i = (i + o) dx + xmin for i = 1 .. N, dx = (xmax - xmin)/N,
the middle one 1e-6 of a step short of the middle (o = -1e-6); for maps 1
and 3, which jump there, one more sample 1e-6 beyond it. The window of
bench/run: -1 .. 1 for the Lorenz map, 0 .. 1 for the others; N = 600."""


def stellen(karte, n=600):
    xmin, xmax = (-1.0, 1.0) if karte == 1 else (0.0, 1.0)
    dx = (xmax - xmin) / float(n)
    mitte = n // 2
    luecke = karte in (1, 3) and mitte >= 1
    x = [xmin]
    for i in range(1, n + 1):
        if i == mitte:
            x.append((float(i) - 1e-6) * dx + xmin)
            if luecke:
                x.append((float(i) + 1e-6) * dx + xmin)
        else:
            x.append(float(i) * dx + xmin)
    return x
