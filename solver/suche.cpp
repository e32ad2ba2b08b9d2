#include "solver/suche.h"

#include <algorithm>
#include <cstdint>

namespace tsp_alg {

using tsp::ENTFMATRIX;
using tsp::ENTFTAB;
using tsp::MAXSTADT;
using tsp::MAXSTRECKE;
using tsp::STADTNR;
using tsp::WEG;

namespace {

// --- complete enumeration ---

struct PermLauf {
  int n = 0;
  STADTNR T[MAXSTADT + 1] = {};  // the partial sequence, T[1..t]
  int t = 0;
  bool belegt[MAXSTADT + 1] = {};
  // teil[k]: length of T[1..k]; kept per level so a leaf costs one lookup
  // instead of a whole sum (same integer as the full sum).
  std::int64_t teil[MAXSTADT + 1] = {};
  std::int64_t MIN = tsp::MAXENTFERNUNG;
  WEG* W = nullptr;
};

void PERM(PermLauf& z, int I) {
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

// --- branch and bound ---

using Liste = STADTNR[MAXSTADT + 1];  // city numbers at positions 1..SIZE

struct BabLauf {
  ENTFMATRIX* W = nullptr;
  int n = 0;
  STADTNR FWDPTR[MAXSTADT + 1] = {};
  STADTNR BACKPTR[MAXSTADT + 1] = {};
  STADTNR BEST[MAXSTADT + 1] = {};
  std::int64_t TWEIGHT = MAXSTRECKE;
  bool gefunden = false;

  std::int32_t& w(int r, int c) { return (*W)[r][c]; }
};

bool Verboten(std::int64_t v) { return v >= MAXSTRECKE; }

// Row then column reduction of the submatrix; the total in 64 bits, since
// rows and columns without an allowed entry each add MAXSTRECKE.
std::int64_t REDUCE(BabLauf& b, int SIZE, const Liste& ROW, const Liste& COL,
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

// The zero entry whose exclusion costs most; the first in row-major order
// among equal penalties.
void BESTEDGE(BabLauf& b, int SIZE, const Liste& ROW, const Liste& COL, int& R, int& C,
              std::int32_t& MOST) {
  // Penalty of each row and column: 0 with more than one zero, otherwise the
  // smallest non-zero entry capped at MAXSTRECKE.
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
      if (summe > MOST) {
        R = I;
        C = J;
        MOST = summe;
      }
    }
  }
}

void EXPLORE(BabLauf& b, int EDGES, std::int64_t COST, const Liste& ROW, const Liste& COL) {
  const int SIZE = b.n - EDGES;
  std::int32_t ROWRED[MAXSTADT + 1];
  std::int32_t COLRED[MAXSTADT + 1];

  COST += REDUCE(b, SIZE, ROW, COL, ROWRED, COLRED);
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
      b.TWEIGHT = COST;
      b.gefunden = true;
    } else {
      int R = 1;
      int C = 1;
      std::int32_t MOST = 0;
      BESTEDGE(b, SIZE, ROW, COL, R, C, MOST);
      const std::int64_t LOWERBOUND = COST + MOST;

      // Include ROW[R] -> COL[C]; closing its path would make a subtour.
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
      EXPLORE(b, EDGES + 1, COST, NEWROW, NEWCOL);
      b.w(LAST, FIRST) = gemerkt;
      b.BACKPTR[nach] = 0;
      b.FWDPTR[von] = 0;

      // Exclude it, against the bound the include branch left.
      if (LOWERBOUND < b.TWEIGHT) {
        b.w(von, nach) = MAXSTRECKE;
        EXPLORE(b, EDGES, COST, ROW, COL);
        b.w(von, nach) = 0;
      }
    }
  }

  // Undo the reduction. Forbidden entries get the amounts too and so can
  // climb above MAXSTRECKE; they are held at the 32-bit maximum, which keeps
  // them forbidden however often a deep search passes over them.
  for (int I = 1; I <= SIZE; ++I) {
    for (int J = 1; J <= SIZE; ++J) {
      std::int32_t& e = b.w(ROW[I], COL[J]);
      const std::int64_t v = static_cast<std::int64_t>(e) + ROWRED[I] + COLRED[J];
      e = static_cast<std::int32_t>(std::min<std::int64_t>(v, tsp::MAXENTFERNUNG));
    }
  }
}

}  // namespace

void PERMUTATION(WEG& W) {
  PermLauf z;
  z.n = tsp::STADTANZAHL;
  if (z.n < 1) return;
  z.W = &W;
  PERM(z, 0);
}

void ZUFALL(std::int32_t ANZAHL, WEG& MINWEG) {
  tsp::ZUFALLSWEG(MINWEG);
  std::int64_t MINLAENGE = tsp::WEGLAENGE(MINWEG);
  WEG W;
  for (std::int32_t I = 2; I <= ANZAHL; ++I) {
    tsp::ZUFALLSWEG(W);
    const std::int64_t LAENGE = tsp::WEGLAENGE(W);
    if (LAENGE < MINLAENGE) {
      MINWEG = W;
      MINLAENGE = LAENGE;
    }
  }
}

void BAB(ENTFMATRIX& W, WEG& ROUTE) {
  const int n = tsp::STADTANZAHL;
  if (n < 1) return;
  if (n == 1) {
    // The route of one city does not depend on a recorded successor.
    ROUTE = WEG{1, 1};
    return;
  }
  BabLauf b;
  b.W = &W;
  b.n = n;
  Liste ROW;
  Liste COL;
  for (int i = 1; i <= n; ++i) {
    ROW[i] = static_cast<STADTNR>(i);
    COL[i] = static_cast<STADTNR>(i);
  }
  b.TWEIGHT = MAXSTRECKE;
  EXPLORE(b, 0, 0, ROW, COL);
  if (!b.gefunden) return;

  ROUTE.clear();
  STADTNR stadt = 1;
  for (int k = 1; k <= n; ++k) {
    ROUTE.push_back(stadt);
    stadt = b.BEST[stadt];
  }
  ROUTE.push_back(1);
}

}  // namespace tsp_alg
