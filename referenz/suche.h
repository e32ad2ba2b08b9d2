// The straightforward forms of complete enumeration and branch and bound, as
// the product had them before they were made fast. The tests compare the
// product against them (tests/solver/suche_differenz_test.cpp); the
// benchmarks measure both in one run (bench/exakt_bench.cpp). The only
// additions are the node counter of the branch and bound and, when asked,
// its nodes as on paper (the fast form reports the same while watched).
//
// Intended pairs: each routine here has a fast form in the product that
// repeats its steps and tie-breaks on purpose, so a search for copied code
// lists them. They stay two: this side is the definition the fast side is
// checked against.
//   referenz::PERMUTATION, detail::PERM        ~ solver/permutation.cpp
//   referenz::BAB, detail::EXPLORE, REDUCE,
//   BESTEDGE                                   ~ solver/bab_lauf.h
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "workbench/kern/babknoten.h"
#include "workbench/kern/model.h"

namespace tsp_alg::referenz {

namespace detail {

using tsp::ENTFMATRIX;
using tsp::ENTFTAB;
using tsp::MAXSTADT;
using tsp::MAXSTRECKE;
using tsp::STADTNR;
using tsp::WEG;

struct PermLauf {
  int n = 0;
  STADTNR T[MAXSTADT + 1] = {};
  int t = 0;
  bool belegt[MAXSTADT + 1] = {};
  std::int64_t teil[MAXSTADT + 1] = {};
  std::int64_t MIN = tsp::MAXENTFERNUNG;
  WEG* W = nullptr;
};

inline void PERM(PermLauf& z, int I) {
  if (I != 0) {
    ++z.t;
    z.T[z.t] = static_cast<STADTNR>(I);
    z.belegt[I] = true;
    z.teil[z.t] = z.t == 1 ? 0 : z.teil[z.t - 1] + ENTFTAB[z.T[z.t - 1]][I];
  }
  if (z.t < z.n) {
    for (int J = 1; J <= z.n; ++J) {
      if (!z.belegt[J]) PERM(z, J);
    }
  } else {
    const std::int64_t L = z.teil[z.t] + ENTFTAB[z.T[z.t]][z.T[1]];
    if (L < z.MIN) {
      z.W->clear();
      for (int k = 1; k <= z.t; ++k) z.W->push_back(z.T[k]);
      z.W->push_back(z.T[1]);
      z.MIN = L;
    }
  }
  if (z.t > 0) {
    z.belegt[z.T[z.t]] = false;
    --z.t;
  }
}

using Liste = STADTNR[MAXSTADT + 1];

struct BabLauf {
  ENTFMATRIX* W = nullptr;
  int n = 0;
  STADTNR FWDPTR[MAXSTADT + 1] = {};
  STADTNR BACKPTR[MAXSTADT + 1] = {};
  STADTNR BEST[MAXSTADT + 1] = {};
  std::int64_t TWEIGHT = MAXSTRECKE;
  bool gefunden = false;
  std::uint64_t knoten = 0;
  std::vector<tsp::BAB_KNOTEN>* papier = nullptr;  // the nodes, when asked

  std::int32_t& w(int r, int c) { return (*W)[r][c]; }
};

// Where a node comes from: its parent's number, the branch, the edge.
struct Herkunft {
  std::uint64_t eltern = 0;
  tsp::BAB_ZWEIG zweig = tsp::BAB_ZWEIG::WURZEL;
  tsp::KANTE kante;
};

inline bool Verboten(std::int64_t v) { return v >= MAXSTRECKE; }

inline std::int64_t REDUCE(BabLauf& b, int SIZE, const Liste& ROW, const Liste& COL,
                           std::int32_t* ROWRED, std::int32_t* COLRED) {
  std::int64_t total = 0;
  for (int I = 1; I <= SIZE; ++I) {
    std::int32_t TEMP = MAXSTRECKE;
    for (int J = 1; J <= SIZE; ++J) TEMP = std::min(TEMP, b.w(ROW[I], COL[J]));
    if (TEMP > 0) {
      for (int J = 1; J <= SIZE; ++J) {
        std::int32_t& e = b.w(ROW[I], COL[J]);
        if (e < MAXSTRECKE) e -= TEMP;
      }
      total += TEMP;
    }
    ROWRED[I] = TEMP;
  }
  for (int J = 1; J <= SIZE; ++J) {
    std::int32_t TEMP = MAXSTRECKE;
    for (int I = 1; I <= SIZE; ++I) TEMP = std::min(TEMP, b.w(ROW[I], COL[J]));
    if (TEMP > 0) {
      for (int I = 1; I <= SIZE; ++I) {
        std::int32_t& e = b.w(ROW[I], COL[J]);
        if (e < MAXSTRECKE) e -= TEMP;
      }
      total += TEMP;
    }
    COLRED[J] = TEMP;
  }
  return total;
}

inline void BESTEDGE(BabLauf& b, int SIZE, const Liste& ROW, const Liste& COL, int& R, int& C,
                     std::int32_t& MOST, std::vector<tsp::BAB_NULL>* papierNullen = nullptr) {
  std::int32_t zeilenstrafe[MAXSTADT + 1];
  std::int32_t spaltenstrafe[MAXSTADT + 1];
  for (int I = 1; I <= SIZE; ++I) {
    int nullen = 0;
    std::int32_t klein = MAXSTRECKE;
    for (int J = 1; J <= SIZE; ++J) {
      const std::int32_t e = b.w(ROW[I], COL[J]);
      if (e == 0) {
        ++nullen;
      } else {
        klein = std::min(klein, e);
      }
    }
    zeilenstrafe[I] = nullen > 1 ? 0 : klein;
  }
  for (int J = 1; J <= SIZE; ++J) {
    int nullen = 0;
    std::int32_t klein = MAXSTRECKE;
    for (int I = 1; I <= SIZE; ++I) {
      const std::int32_t e = b.w(ROW[I], COL[J]);
      if (e == 0) {
        ++nullen;
      } else {
        klein = std::min(klein, e);
      }
    }
    spaltenstrafe[J] = nullen > 1 ? 0 : klein;
  }
  MOST = -MAXSTRECKE;
  R = 1;
  C = 1;
  for (int I = 1; I <= SIZE; ++I) {
    for (int J = 1; J <= SIZE; ++J) {
      if (b.w(ROW[I], COL[J]) != 0) continue;
      const std::int32_t summe = zeilenstrafe[I] + spaltenstrafe[J];
      if (papierNullen) papierNullen->push_back({static_cast<std::uint8_t>(I - 1), static_cast<std::uint8_t>(J - 1), summe});
      if (summe > MOST) {
        R = I;
        C = J;
        MOST = summe;
      }
    }
  }
}

// The node as on paper after its reduction; the caller adds how it ends.
inline tsp::BAB_KNOTEN PAPIER(BabLauf& b, const Herkunft& h, int EDGES, std::int64_t vorher, std::int64_t COST,
                              const Liste& ROW, const Liste& COL, const std::int32_t* ROWRED,
                              const std::int32_t* COLRED) {
  const int SIZE = b.n - EDGES;
  tsp::BAB_KNOTEN k;
  k.nummer = b.knoten;
  k.eltern = h.eltern;
  k.zweig = h.zweig;
  k.kante = h.kante;
  k.tiefe = EDGES;
  for (int I = 1; I <= SIZE; ++I) {
    k.zeilen.push_back(ROW[I]);
    k.spalten.push_back(COL[I]);
    k.zeilen_reduktion.push_back(ROWRED[I]);
    k.spalten_reduktion.push_back(COLRED[I]);
    for (int J = 1; J <= SIZE; ++J) k.matrix.push_back(std::min(b.w(ROW[I], COL[J]), MAXSTRECKE));
  }
  k.kosten_vorher = vorher;
  k.reduktion = COST - vorher;
  k.schranke = COST;
  k.bestlaenge = b.gefunden ? b.TWEIGHT : -1;
  k.ausgang = tsp::BAB_AUSGANG::SCHRANKE;
  for (int I = 1; I <= SIZE; ++I) {
    if (Verboten(ROWRED[I]) || Verboten(COLRED[I])) k.ausgang = tsp::BAB_AUSGANG::LEER;
  }
  return k;
}

inline void EXPLORE(BabLauf& b, int EDGES, std::int64_t COST, const Liste& ROW, const Liste& COL,
                    const Herkunft& h = {}) {
  ++b.knoten;
  const std::uint64_t nummer = b.knoten;
  const int SIZE = b.n - EDGES;
  std::int32_t ROWRED[MAXSTADT + 1];
  std::int32_t COLRED[MAXSTADT + 1];

  const std::int64_t vorher = COST;
  COST += REDUCE(b, SIZE, ROW, COL, ROWRED, COLRED);
  if (b.papier && COST >= b.TWEIGHT) b.papier->push_back(PAPIER(b, h, EDGES, vorher, COST, ROW, COL, ROWRED, COLRED));
  if (COST < b.TWEIGHT) {
    if (EDGES == b.n - 2) {
      std::copy(b.FWDPTR, b.FWDPTR + MAXSTADT + 1, b.BEST);
      if (Verboten(b.w(ROW[1], COL[1]))) {
        b.BEST[ROW[1]] = COL[2];
        b.BEST[ROW[2]] = COL[1];
      } else {
        b.BEST[ROW[1]] = COL[1];
        b.BEST[ROW[2]] = COL[2];
      }
      if (b.papier) {
        tsp::BAB_KNOTEN k = PAPIER(b, h, EDGES, vorher, COST, ROW, COL, ROWRED, COLRED);
        k.ausgang = tsp::BAB_AUSGANG::RUNDREISE;
        tsp::STADTNR stadt = 1;
        for (int c = 1; c <= b.n; ++c) {
          k.rundreise.push_back(stadt);
          stadt = b.BEST[stadt];
        }
        k.rundreise.push_back(1);
        b.papier->push_back(k);
      }
      b.TWEIGHT = COST;
      b.gefunden = true;
    } else {
      int R = 1;
      int C = 1;
      std::int32_t MOST = 0;
      tsp::BAB_KNOTEN knoten;
      if (b.papier) knoten = PAPIER(b, h, EDGES, vorher, COST, ROW, COL, ROWRED, COLRED);
      BESTEDGE(b, SIZE, ROW, COL, R, C, MOST, b.papier ? &knoten.nullen : nullptr);
      const std::int64_t LOWERBOUND = COST + MOST;
      if (b.papier) {
        knoten.ausgang = tsp::BAB_AUSGANG::VERZWEIGT;
        knoten.zeile = R - 1;
        knoten.spalte = C - 1;
        knoten.strafe = MOST;
        knoten.ausschluss_schranke = LOWERBOUND;
        b.papier->push_back(knoten);
      }

      const STADTNR von = ROW[R];
      const STADTNR nach = COL[C];
      b.FWDPTR[von] = nach;
      b.BACKPTR[nach] = von;
      STADTNR LAST = nach;
      while (b.FWDPTR[LAST] != 0) LAST = b.FWDPTR[LAST];
      STADTNR FIRST = von;
      while (b.BACKPTR[FIRST] != 0) FIRST = b.BACKPTR[FIRST];
      const std::int32_t gemerkt = b.w(LAST, FIRST);
      b.w(LAST, FIRST) = MAXSTRECKE;
      Liste NEWROW;
      Liste NEWCOL;
      for (int k = 1, z = 1; k <= SIZE; ++k) {
        if (k != R) NEWROW[z++] = ROW[k];
      }
      for (int k = 1, z = 1; k <= SIZE; ++k) {
        if (k != C) NEWCOL[z++] = COL[k];
      }
      EXPLORE(b, EDGES + 1, COST, NEWROW, NEWCOL, Herkunft{nummer, tsp::BAB_ZWEIG::EIN, {von, nach}});
      b.w(LAST, FIRST) = gemerkt;
      b.BACKPTR[nach] = 0;
      b.FWDPTR[von] = 0;

      if (LOWERBOUND < b.TWEIGHT) {
        b.w(von, nach) = MAXSTRECKE;
        EXPLORE(b, EDGES, COST, ROW, COL, Herkunft{nummer, tsp::BAB_ZWEIG::AUS, {von, nach}});
        b.w(von, nach) = 0;
      } else if (b.papier) {
        tsp::BAB_KNOTEN n;
        n.eltern = nummer;
        n.zweig = tsp::BAB_ZWEIG::AUS;
        n.kante = {von, nach};
        n.tiefe = EDGES;
        n.kosten_vorher = COST;
        n.schranke = LOWERBOUND;
        n.reduktion = MOST;
        n.bestlaenge = b.gefunden ? b.TWEIGHT : -1;
        n.ausgang = tsp::BAB_AUSGANG::NICHT_BESUCHT;
        b.papier->push_back(n);
      }
    }
  }

  for (int I = 1; I <= SIZE; ++I) {
    for (int J = 1; J <= SIZE; ++J) {
      std::int32_t& e = b.w(ROW[I], COL[J]);
      const std::int64_t v = static_cast<std::int64_t>(e) + ROWRED[I] + COLRED[J];
      e = static_cast<std::int32_t>(std::min<std::int64_t>(v, tsp::MAXENTFERNUNG));
    }
  }
}

}  // namespace detail

// Every order of the cities in lexicographic order; W receives the first
// strictly shortest round trip.
inline void PERMUTATION(tsp::WEG& W) {
  detail::PermLauf z;
  z.n = tsp::STADTANZAHL;
  if (z.n < 1) return;
  z.W = &W;
  detail::PERM(z, 0);
}

// Branch and bound on the prepared matrix W (ENTFTAB with MAXSTRECKE on the
// diagonal), changed and restored in place. Returns the number of EXPLORE
// calls; `papier`, when given, receives every node as on paper.
inline std::uint64_t BAB(tsp::ENTFMATRIX& W, tsp::WEG& ROUTE, std::vector<tsp::BAB_KNOTEN>* papier = nullptr) {
  const int n = tsp::STADTANZAHL;
  if (n < 1) return 0;
  if (n == 1) {
    ROUTE = tsp::WEG{1, 1};
    return 0;
  }
  detail::BabLauf b;
  b.W = &W;
  b.n = n;
  b.papier = papier;
  detail::Liste ROW;
  detail::Liste COL;
  for (int i = 1; i <= n; ++i) {
    ROW[i] = static_cast<tsp::STADTNR>(i);
    COL[i] = static_cast<tsp::STADTNR>(i);
  }
  b.TWEIGHT = tsp::MAXSTRECKE;
  detail::EXPLORE(b, 0, 0, ROW, COL);
  if (!b.gefunden) return b.knoten;

  ROUTE.clear();
  tsp::STADTNR stadt = 1;
  for (int k = 1; k <= n; ++k) {
    ROUTE.push_back(stadt);
    stadt = b.BEST[stadt];
  }
  ROUTE.push_back(1);
  return b.knoten;
}

// The matrix the dispatch used to prepare for BAB above.
inline tsp::ENTFMATRIX BAB_MATRIX() {
  tsp::ENTFMATRIX w = tsp::ENTFTAB;
  for (int i = 1; i <= tsp::STADTANZAHL; ++i) w[i][i] = tsp::MAXSTRECKE;
  return w;
}

}  // namespace tsp_alg::referenz
