"""The default cobweb picture drawn by matplotlib into a 640 x 480 PNG: the
Lorenz map with a = 0.5138205128, b = 1.95 on the window -1..1, the
diagonal, the graph from 601 samples with the gap at the jump, and the
staircase of 200 steps from 0.1 - what "zyklor --headless --keys lc --png"
writes. The whole process is timed, start and imports included."""
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

A, B = 0.5138205128, 1.95
N, SCHRITTE = 600, 200


def f(x):
    if x < 0:
        return 1 - B * abs(x) ** A
    if x == 0:
        return 0.0
    return B * abs(x) ** A - 1


def main():
    ziel = sys.argv[1]
    fig, ax = plt.subplots(figsize=(6.4, 4.8), dpi=100)
    ax.set_xlim(-1, 1)
    ax.set_ylim(-1, 1)
    ax.plot([-1, 1], [-1, 1], color="#5555ff", linewidth=1)
    dx = 2 / N
    links = [-1 + i * dx for i in range(N // 2)] + [-1 + (N // 2 - 1e-6) * dx]
    rechts = [-1 + (N // 2 + 1e-6) * dx] + [-1 + i * dx for i in range(N // 2 + 1, N + 1)]
    for teil in (links, rechts):
        ax.plot(teil, [f(x) for x in teil], color="#ff5555", linewidth=1)
    x = 0.1
    xs, ys = [x, x], [-1, f(x)]
    for _ in range(SCHRITTE):
        y = f(x)
        xs += [y, y]
        ys += [y, f(y)]
        x = y
    ax.plot(xs, ys, color="#ffff55", linewidth=1)
    ax.set_title(f"Lorenz-Abbildung (a={A}, b={B})")
    ax.set_xlabel("x_n")
    ax.set_ylabel("x_n+1 = f(x_n)")
    ax.text(-0.97, 0.93, f"n     ={SCHRITTE}")
    fig.savefig(ziel)


if __name__ == "__main__":
    main()
