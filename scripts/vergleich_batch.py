#!/usr/bin/env python3
"""Runs `tsp-batch solve` of two builds on the same random instances and
compares exit status, stderr and the JSON line byte for byte ("seconds"
aside). Usage: vergleich_batch.py OLD NEW [--helper ANTWORT] [--seed S]
[--runden R]. ANTWORT is the helper program of the external-method tests
(tests/solver/helpers/antwort.cpp); without it method 40 is skipped."""
import argparse
import math
import os
import random
import re
import subprocess
import sys
import tempfile

MAXDATEI = 28633114  # the largest table entry a file may hold, in thousandths
PLUS = {6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29, 40}
NUR113 = set(range(31, 40))


def tabelle(rng, n, art):
    """art: karte, symm, asymm, gleich (few distinct values), riesig."""
    xy = [(rng.randrange(0, 1241), rng.randrange(0, 1000)) for _ in range(n)]
    if art == "karte":
        t = [[round(1000 * math.hypot(a[0] - b[0], a[1] - b[1])) for b in xy] for a in xy]
        return 0, t, xy
    t = [[0] * n for _ in range(n)]
    for i in range(n):
        for j in range(n):
            if i == j:
                continue
            if art == "gleich":
                v = 1000 * rng.randrange(1, 4)
            elif art == "riesig":
                v = rng.choice([MAXDATEI, MAXDATEI - rng.randrange(0, 1000), rng.randrange(0, MAXDATEI)])
            else:
                v = rng.randrange(0, 2000000)
            t[i][j] = v
    typ = 2
    if art == "symm" or (art in ("gleich", "riesig") and rng.random() < 0.5):
        for i in range(n):
            for j in range(i):
                t[i][j] = t[j][i]
        typ = 1
    if art in ("gleich", "riesig") and rng.random() < 0.2:
        # zero entries off the diagonal as well
        for _ in range(n):
            i, j = rng.randrange(n), rng.randrange(n)
            t[i][j] = 0
    return typ, t, xy


def weg_text(w):
    out = ""
    for k, c in enumerate(w, 1):
        out += "%4d" % c
        if k % 19 == 0:
            out += "\r\n"
    return out + "%4d\r\n" % -1


def datei(pfad, typ, t, xy, vorher, aktuell):
    n = len(t)
    s = "#TSP V4.01, letzte Rechenzeit: 0.00 s\r\n\r\n#Staedteanzahl\r\n%d\r\n\r\n" % n
    s += "#Art der Entfernungsberechnung(0: aus Karte, 1: symmetrisch, 2: asymmetrisch)\r\n%d\r\n\r\n" % typ
    s += "#Entfernungstabelle\r\n"
    for i in range(n):
        s += "#%d\r\n" % (i + 1)
        s += "".join("%10d.%03d" % (v // 1000, v % 1000) for v in t[i]) + "\r\n"
    s += "\r\n#vorheriger Weg(-1: Ende), Laenge: 0.000\r\n" + weg_text(vorher)
    s += "#aktueller Weg(-1: Ende), Laenge: 0.000\r\n" + weg_text(aktuell)
    s += "\r\n#Staedtekoordinaten(Maxx: 1240, Maxy: 999)\r\n"
    s += "".join("%4d %3d\r\n" % p for p in xy)
    with open(pfad, "w", newline="") as f:
        f.write(s)


def aktueller_weg(rng, n):
    r = rng.random()
    w = list(range(1, n + 1))
    rng.shuffle(w)
    if r < 0.7:
        return w + [w[0]]  # complete round trip (113)
    if r < 0.8:
        return w  # open path
    if r < 0.9:
        return []
    return w[: max(1, n // 2)] + [0] + w[: 2]


def grenze(m):
    if m == 4:
        return 9
    if m == 30:
        return 15
    if m in (31, 32, 37, 38, 39, 35, 36, 33, 34):
        return 40
    return 75


def laeufe(rng, n, m, pfad, helfer):
    """The argument lists for method m on an instance of n cities."""
    basis = ["solve", pfad, "--method", str(m)]
    k = lambda: str(rng.randrange(1, n + 1))
    if m == 1:
        return [basis + ["--start", k(), "--end", k()]]
    if m == 3:
        return [basis + ["--add", k()]]
    if m == 5:
        return [basis + ["--tries", str(rng.choice([0, 1, 7, 200])), "--seed", str(rng.randrange(1000))]]
    extra = []
    if m in (35, 36):
        extra = ["--seed", str(rng.randrange(1000))]
    if m == 40:
        if not helfer:
            return []
        extra = ["--command", "%s %d" % (helfer, n)]
    out = [basis + extra]
    if m in PLUS:
        out.append(basis + extra + ["--start", k()])
    return out


def starte(prog, args):
    p = subprocess.run([prog] + args, capture_output=True)
    aus = re.sub(rb'"seconds":[-0-9.eE+]+', b'"seconds":_', p.stdout)
    return p.returncode, aus, p.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("alt")
    ap.add_argument("neu")
    ap.add_argument("--helper")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--runden", type=int, default=6)
    o = ap.parse_args()
    rng = random.Random(o.seed)
    arten = ["karte", "symm", "asymm", "gleich", "riesig"]
    groessen = list(range(1, 13)) + [20, 33, 50, 75]
    gesamt = fehler = 0
    with tempfile.TemporaryDirectory() as tmp:
        # Usage errors and edge cases go first: same status and messages.
        datei(os.path.join(tmp, "u.tsp"), 1, [[0, 5], [5, 0]], [(1, 1), (2, 2)], [], [1, 2, 1])
        u = os.path.join(tmp, "u.tsp")
        for args in (["--help"], ["solve", u, "--method", "41"], ["solve", u, "--method", "0"],
                     ["solve", u], [], ["solve", u, "--method", "6", "--help"],
                     ["solve", u, "--method", "6", "--start", "3"], ["solve", u, "--method=1", "--start=1"],
                     ["solve", u, "--method", "10", "--start", "1"], ["solve", u, "--method", "6", "--x"],
                     ["solve", u, "--method", "5", "--tries", "99999999999"]):
            gesamt += 1
            if starte(o.alt, args) != starte(o.neu, args):
                fehler += 1
                print("MISMATCH", args)
        for runde in range(o.runden):
            for art in arten:
                for n in groessen:
                    typ, t, xy = tabelle(rng, n, art)
                    pfad = os.path.join(tmp, "i.tsp")
                    akt = aktueller_weg(rng, n)
                    vor = aktueller_weg(rng, n)
                    datei(pfad, typ, t, xy, vor, akt)
                    for m in range(1, 41):
                        if n > grenze(m):
                            continue
                        for args in laeufe(rng, n, m, pfad, o.helper):
                            gesamt += 1
                            a = starte(o.alt, args)
                            b = starte(o.neu, args)
                            if a != b:
                                fehler += 1
                                kopie = os.path.join(tempfile.gettempdir(), "vergleich_%d.tsp" % fehler)
                                with open(pfad) as f, open(kopie, "w") as g:
                                    g.write(f.read())
                                print("MISMATCH", art, n, args, "->", kopie)
                                print("  old:", a)
                                print("  new:", b)
    print("runs compared: %d, mismatches: %d" % (gesamt, fehler))
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
