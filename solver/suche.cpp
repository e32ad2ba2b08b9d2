// The best of many random trips. Complete enumeration and branch and bound
// live in permutation.cpp and bab.cpp.
#include "solver/suche.h"

#include <cstdint>

namespace tsp_alg {

using tsp::WEG;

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

}  // namespace tsp_alg
