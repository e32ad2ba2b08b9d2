#include "solver/nachbar.h"

#include <limits>

#include "solver/auto_start.h"

namespace tsp_alg {

using tsp::ENTFTAB;
using tsp::STADTNR;
using tsp::WEG;

double QUOTIENT(tsp::ENTFERNUNG a, tsp::ENTFERNUNG b) {
  if (b == 0) {
    return a == 0 ? std::numeric_limits<double>::quiet_NaN()
                  : (a > 0 ? std::numeric_limits<double>::infinity()
                           : -std::numeric_limits<double>::infinity());
  }
  return static_cast<double>(a) / static_cast<double>(b);
}

namespace {

// The path grows from its end; `wert(n, i, erster)` rates candidate i from
// the current end n (erster: W holds only the start city). Smallest value
// wins, the lowest city on ties.
template <class WERT, class ZAHL>
void Pfad(STADTNR ANFANG, WEG& W, ZAHL start, WERT wert) {
  const int n = tsp::STADTANZAHL;
  W.clear();
  if (ANFANG < 1 || ANFANG > n) return;
  bool besucht[tsp::MAXSTADT + 1] = {};
  W.push_back(ANFANG);
  besucht[ANFANG] = true;
  STADTNR N = ANFANG;
  while (W.size() < n) {
    ZAHL min = start;
    STADTNR J = 0;
    STADTNR erste = 0;  // taken when no value beats the start value
    for (int I = 1; I <= n; ++I) {
      if (besucht[I]) continue;
      if (erste == 0) erste = static_cast<STADTNR>(I);
      const ZAHL l = wert(N, I, W.size() == 1);
      if (l < min) {
        J = static_cast<STADTNR>(I);
        min = l;
      }
    }
    if (J == 0) J = erste;
    N = J;
    W.push_back(N);
    besucht[N] = true;
  }
  W.push_back(ANFANG);
}

}  // namespace

void NNEIGHBOUR(STADTNR ANFANG, WEG& W) {
  Pfad(ANFANG, W, tsp::MAXENTFERNUNG,
       [](STADTNR N, int I, bool) { return ENTFTAB[N][I]; });
}

void SN(STADTNR ANFANG, WEG& W) {
  Pfad(ANFANG, W, 2147483647.0,
       [ANFANG](STADTNR N, int I, bool) { return QUOTIENT(ENTFTAB[N][I], ENTFTAB[I][ANFANG]); });
}

void OSN(STADTNR ANFANG, WEG& W) {
  // The first city after the start is its nearest neighbour.
  Pfad(ANFANG, W, 2147483647.0, [ANFANG](STADTNR N, int I, bool erster) {
    if (erster) return static_cast<double>(ENTFTAB[ANFANG][I]);
    return QUOTIENT(ENTFTAB[N][I], ENTFTAB[I][ANFANG]);
  });
}

void NADDITION(STADTNR ANFANG, WEG& W) {
  const int n = tsp::STADTANZAHL;
  W.clear();
  if (ANFANG < 1 || ANFANG > n) return;
  bool besucht[tsp::MAXSTADT + 1] = {};
  W.push_back(ANFANG);
  W.push_back(ANFANG);
  besucht[ANFANG] = true;
  while (W.size() <= n) {
    tsp::ENTFERNUNG MM = tsp::MAXENTFERNUNG;
    STADTNR stadt = 0;
    int pos = 0;
    STADTNR erste = 0;  // the first pair, taken when no distance beats MM
    int erste_pos = 0;
    for (int K = 1; K <= W.size() - 1; ++K) {
      const STADTNR t = W[K];
      for (int I = 1; I <= n; ++I) {
        if (besucht[I]) continue;
        if (erste == 0) {
          erste = static_cast<STADTNR>(I);
          erste_pos = K;
        }
        if (ENTFTAB[t][I] < MM) {
          MM = ENTFTAB[t][I];
          stadt = static_cast<STADTNR>(I);
          pos = K;
        }
      }
    }
    if (stadt == 0) {
      stadt = erste;
      pos = erste_pos;
    }
    W.insert(pos + 1, stadt);
    besucht[stadt] = true;
  }
}

STADTNR AUTO_NNEIGHBOUR(WEG& MWEG) { return AUTO_STARTPUNKT(NNEIGHBOUR, MWEG); }
STADTNR AUTO_SN(WEG& MWEG) { return AUTO_STARTPUNKT(SN, MWEG); }
STADTNR AUTO_OSN(WEG& MWEG) { return AUTO_STARTPUNKT(OSN, MWEG); }
STADTNR AUTO_NADDITION(WEG& MWEG) { return AUTO_STARTPUNKT(NADDITION, MWEG); }

}  // namespace tsp_alg
