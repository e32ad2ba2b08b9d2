#!/usr/bin/env python3
"""Writes the TSPLIB format fixtures of tests/data/tsplib/formate/.

Each group is one instance of tests/data/tsplib/ written in several ways: with
its own edge-weight type, and as EXPLICIT tables in every edge-weight format
(and as ATSP), the distances computed here by TSPLIB's rules. Every file of
a group must therefore import to the same table. Numbers wrap over lines in
changing, seeded ways; some files use CR LF, "KEY: value" without the space,
or leave out EOF.

Usage: scripts/tsplib_formate.py [REPO]   (REPO defaults to the parent of scripts/)
"""
import math
import os
import random
import sys

PI = 3.141592
RRR = 6378.388


def nint(x):
    return int(x + 0.5)


def geo_bogen(v):
    grad = int(v)
    minuten = v - grad
    return PI * (grad + 5.0 * minuten / 3.0) / 180.0


def distanz(art, a, b):
    xd = a[0] - b[0]
    yd = a[1] - b[1]
    if art == "EUC_2D":
        return nint(math.sqrt(xd * xd + yd * yd))
    if art == "CEIL_2D":
        return int(math.ceil(math.sqrt(xd * xd + yd * yd)))
    if art == "ATT":
        r = math.sqrt((xd * xd + yd * yd) / 10.0)
        t = nint(r)
        return t + 1 if t < r else t
    if art == "GEO":
        la, lo = geo_bogen(a[0]), geo_bogen(a[1])
        lb, lob = geo_bogen(b[0]), geo_bogen(b[1])
        q1 = math.cos(lo - lob)
        q2 = math.cos(la - lb)
        q3 = math.cos(la + lb)
        return int(RRR * math.acos(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3)) + 1.0)
    raise ValueError(art)


def lies(pfad):
    """Keywords, node coordinates, display coordinates and weights of a file."""
    kopf, knoten, anzeige, gewichte = {}, [], [], []
    abschnitt = None
    for zeile in open(pfad):
        t = zeile.strip()
        if not t or t == "EOF":
            continue
        if t.endswith("_SECTION"):
            abschnitt = t
            continue
        if ":" in t and t.split(":")[0].strip().isupper():
            k, v = t.split(":", 1)
            kopf[k.strip()] = v.strip()
            abschnitt = None
            continue
        zahlen = t.split()
        if abschnitt == "NODE_COORD_SECTION":
            knoten.append((float(zahlen[1]), float(zahlen[2])))
        elif abschnitt == "DISPLAY_DATA_SECTION":
            anzeige.append((float(zahlen[1]), float(zahlen[2])))
        elif abschnitt == "EDGE_WEIGHT_SECTION":
            gewichte.extend(int(z) for z in zahlen)
    return kopf, knoten, anzeige, gewichte


def matrix_aus_gewichten(n, fmt, w):
    d = [[0] * n for _ in range(n)]
    folge = reihenfolge(n, fmt)
    assert len(folge) == len(w), (fmt, len(folge), len(w))
    for (i, j), v in zip(folge, w):
        d[i][j] = v
        d[j][i] = v
    return d


def reihenfolge(n, fmt):
    r = range(n)
    return {
        "FULL_MATRIX": [(i, j) for i in r for j in r],
        "UPPER_ROW": [(i, j) for i in r for j in r if j > i],
        "LOWER_ROW": [(i, j) for i in r for j in r if j < i],
        "UPPER_DIAG_ROW": [(i, j) for i in r for j in r if j >= i],
        "LOWER_DIAG_ROW": [(i, j) for i in r for j in r if j <= i],
        "UPPER_COL": [(i, j) for j in r for i in r if i < j],
        "LOWER_COL": [(i, j) for j in r for i in r if i > j],
        "UPPER_DIAG_COL": [(i, j) for j in r for i in r if i <= j],
        "LOWER_DIAG_COL": [(i, j) for j in r for i in r if i >= j],
    }[fmt]


FORMATE = ["FULL_MATRIX", "UPPER_ROW", "LOWER_ROW", "UPPER_DIAG_ROW", "LOWER_DIAG_ROW",
           "UPPER_COL", "LOWER_COL", "UPPER_DIAG_COL", "LOWER_DIAG_COL"]


def umbrechen(zahlen, rng):
    """Numbers over lines of changing length (1 to 17 per line)."""
    zeilen, k = [], 0
    while k < len(zahlen):
        m = rng.randint(1, 17)
        zeilen.append(" ".join(zahlen[k:k + m]))
        k += m
    return zeilen


class Schreiber:
    def __init__(self, ziel, rng):
        self.ziel = ziel
        self.rng = rng
        self.nr = 0

    def datei(self, name, kopf, abschnitte):
        """kopf: (key, value) pairs; abschnitte: (keyword, lines)."""
        self.nr += 1
        knapp = self.nr % 3 == 0      # "KEY: value"
        crlf = self.nr % 4 == 1       # CR LF line ends
        ohne_eof = self.nr % 5 == 2   # no EOF line
        zeilen = []
        for k, v in kopf:
            zeilen.append(f"{k}: {v}" if knapp else f"{k} : {v}")
        for k, inhalt in abschnitte:
            zeilen.append(k)
            zeilen.extend(inhalt)
        if not ohne_eof:
            zeilen.append("EOF")
        ende = "\r\n" if crlf else "\n"
        with open(os.path.join(self.ziel, name), "w", newline="") as f:
            f.write(ende.join(zeilen) + ende)


def koordinatenzeilen(punkte, fmt="{:g}"):
    return [f"{i + 1} {fmt.format(x)} {fmt.format(y)}" for i, (x, y) in enumerate(punkte)]


def gruppe(s, name, kommentar, n, d, eigene=None, anzeige=None):
    """Writes the EXPLICIT rewritings (every format, and ATSP) of one table.

    eigene: (edge weight type, node coordinates) for the file in its own type.
    anzeige: display coordinates given to every other file (None: none)."""
    if eigene:
        art, punkte = eigene
        s.datei(f"{name}-{art.lower()}.tsp",
                [("NAME", name), ("TYPE", "TSP"), ("COMMENT", kommentar), ("DIMENSION", n),
                 ("EDGE_WEIGHT_TYPE", art)],
                [("NODE_COORD_SECTION", koordinatenzeilen(punkte))])
    for k, fmt in enumerate(FORMATE):
        werte = [str(d[i][j]) for i, j in reihenfolge(n, fmt)]
        kopf = [("NAME", name), ("TYPE", "TSP"), ("COMMENT", kommentar), ("DIMENSION", n),
                ("EDGE_WEIGHT_TYPE", "EXPLICIT"), ("EDGE_WEIGHT_FORMAT", fmt)]
        abschnitte = [("EDGE_WEIGHT_SECTION", umbrechen(werte, s.rng))]
        # Every other file carries display data; the rest get a layout from
        # the distances.
        if anzeige and k % 2 == 0:
            kopf.append(("DISPLAY_DATA_TYPE", "TWOD_DISPLAY"))
            abschnitte.append(("DISPLAY_DATA_SECTION", koordinatenzeilen(anzeige)))
        s.datei(f"{name}-{fmt.lower()}.tsp", kopf, abschnitte)
    # As ATSP: the full matrix with a large diagonal, as TSPLIB's ATSP files have.
    werte = [str(9999 if i == j else d[i][j]) for i in range(n) for j in range(n)]
    s.datei(f"{name}-atsp.tsp",
            [("NAME", name), ("TYPE", "ATSP"), ("COMMENT", kommentar), ("DIMENSION", n),
             ("EDGE_WEIGHT_TYPE", "EXPLICIT"), ("EDGE_WEIGHT_FORMAT", "FULL_MATRIX")],
            [("EDGE_WEIGHT_SECTION", umbrechen(werte, s.rng))])


def main():
    repo = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    quelle = os.path.join(repo, "tests", "data", "tsplib")
    ziel = os.path.join(quelle, "formate")
    os.makedirs(ziel, exist_ok=True)
    for f in os.listdir(ziel):
        if f.endswith(".tsp"):
            os.remove(os.path.join(ziel, f))
    s = Schreiber(ziel, random.Random(20261215))

    # GEO: burma14 whole.
    _, p, _, _ = lies(os.path.join(quelle, "burma14.tsp"))
    n = len(p)
    d = [[0 if i == j else distanz("GEO", p[i], p[j]) for j in range(n)] for i in range(n)]
    gruppe(s, "burma14", "burma14 umgeschrieben", n, d, ("GEO", p), [(lo, la) for la, lo in p])

    # EXPLICIT LOWER_DIAG_ROW: gr17 whole, in every other format.
    kopf, _, _, w = lies(os.path.join(quelle, "gr17.tsp"))
    n = int(kopf["DIMENSION"])
    d = matrix_aus_gewichten(n, kopf["EDGE_WEIGHT_FORMAT"], w)
    gruppe(s, "gr17", "gr17 umgeschrieben", n, d)

    # EUC_2D and CEIL_2D: the first 12 cities of eil51; ATT: of att48.
    for quelle_name, art, name in [("eil51.tsp", "EUC_2D", "eil51_12"),
                                   ("eil51.tsp", "CEIL_2D", "eil51_12ceil"),
                                   ("att48.tsp", "ATT", "att48_12")]:
        _, p, _, _ = lies(os.path.join(quelle, quelle_name))
        p = p[:12]
        n = len(p)
        d = [[0 if i == j else distanz(art, p[i], p[j]) for j in range(n)] for i in range(n)]
        gruppe(s, name, f"die ersten 12 Staedte von {quelle_name}", n, d, (art, p), p)


if __name__ == "__main__":
    main()
