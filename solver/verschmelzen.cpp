#include "solver/verschmelzen.h"

#include <cstdint>

namespace tsp_alg {

using tsp::ENTFTAB;
using tsp::STADTNR;
using tsp::WEG;

void NMERGE(WEG& W) {
  const int n = tsp::STADTANZAHL;
  W.clear();
  if (n == 0) return;
  WEG SUBWEG[tsp::MAXSTADT + 1];
  for (int i = 1; i <= n; ++i) SUBWEG[i] = {i, i};
  int N = n;
  int I1 = 1;
  while (N > 1) {
    // Nearest pair of cities in different sub-tours, read from I's city to
    // J's; the first one in the order I, J, k, l on ties.
    std::int32_t MIN = tsp::MAXENTFERNUNG;
    I1 = 0;
    int J1 = 0;
    int erstesI = 0;  // the first pair of sub-tours, for a table where nothing is below MIN
    int erstesJ = 0;
    for (int I = 1; I <= n; ++I) {
      const WEG& a = SUBWEG[I];
      if (a.empty()) continue;
      for (int J = 1; J <= n; ++J) {
        const WEG& b = SUBWEG[J];
        if (J == I || b.empty()) continue;
        if (erstesI == 0) {
          erstesI = I;
          erstesJ = J;
        }
        for (int k = 2; k <= a.size(); ++k) {
          for (int l = 2; l <= b.size(); ++l) {
            const std::int32_t M = ENTFTAB[a[k]][b[l]];
            if (M < MIN) {
              MIN = M;
              I1 = I;
              J1 = J;
            }
          }
        }
      }
    }
    if (I1 == 0) {
      I1 = erstesI;
      J1 = erstesJ;
    }

    // Cheapest join: edge p -> q of I1 and r -> t of J1 become p -> t and
    // r -> q. 64-bit, the same as 32-bit for admissible tables.
    WEG& a = SUBWEG[I1];
    WEG& b = SUBWEG[J1];
    std::int64_t best = tsp::MAXENTFERNUNG;
    int K = 2;
    int L = 2;
    for (int k = 2; k <= a.size(); ++k) {
      const STADTNR p = a[k - 1];
      const STADTNR q = a[k];
      for (int l = 2; l <= b.size(); ++l) {
        const STADTNR r = b[l - 1];
        const STADTNR t = b[l];
        const std::int64_t kosten =
            std::int64_t{ENTFTAB[p][t]} + ENTFTAB[r][q] - ENTFTAB[p][q] - ENTFTAB[r][t];
        if (kosten < best) {
          best = kosten;
          K = k;
          L = l;
        }
      }
    }

    // J1 opened at r -> t and read t ... r, without its closing byte.
    WEG S = b.sub(L, b.size() - L);
    S.append(b.sub(1, L - 1));
    WEG neu = a.sub(1, K - 1);
    neu.append(S);
    neu.append(a.sub(K, a.size() - K + 1));
    a = neu;
    b.clear();
    --N;
  }
  W = SUBWEG[I1];
}

}  // namespace tsp_alg
