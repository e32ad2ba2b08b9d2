// The proved optimal round trip of a whole table: branch and bound with the
// Lagrangian one-tree bound for symmetric tables and the assignment bound for
// asymmetric ones, started from a tour of a local search of its own. Every
// decision that proves something is taken in integers.
#pragma once

#include <cstdint>

#include "workbench/kern/model.h"

namespace tsp_alg {

struct OPTIMUM_ERGEBNIS {
  tsp::WEG tour;            // round trip from city 1 back to 1 (n == 1: 1,1; n == 0: empty)
  std::int64_t laenge = 0;  // exact integer sum of the table entries of the tour
  bool bewiesen = false;    // proved optimal
  double sekunden = 0;
  std::uint64_t knoten = 0;  // search nodes
};

// The shortest round trip over the cities 1..n of `entf` ([from][to]; the
// diagonal is not read). zeitgrenze in seconds, <= 0 for none; when it ends
// the search first, the best tour found so far comes back with bewiesen =
// false. Publishes nodes and the best length in AKTIVER_FORTSCHRITT() and
// throws ABGEBROCHEN when that record is asked to stop.
// A symmetric table gives the direction whose second city has the lower
// number. The result depends only on the table (not on the clock) whenever
// the search ends by itself.
OPTIMUM_ERGEBNIS OPTIMUM(const tsp::ENTFMATRIX& entf, int n, double zeitgrenze);

}  // namespace tsp_alg
