// Searches that do not build a trip city by city: complete enumeration, the
// best of many random trips, and branch and bound over reduced matrices.
#pragma once

#include <cstdint>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// Every order of the cities 1..STADTANZAHL in lexicographic order; W receives
// the first strictly shortest round trip (so it starts at city 1). Both exact
// searches report their progress to AKTIVER_FORTSCHRITT() and stop with
// ABGEBROCHEN when asked to.
void PERMUTATION(const tsp::INSTANZ& inst, tsp::WEG& W);

// ANZAHL >= 1 random round trips; MINWEG receives the first shortest drawn.
void ZUFALL(const tsp::INSTANZ& inst, std::int32_t ANZAHL, tsp::WEG& MINWEG);

// Exact branch and bound over reduced copies of inst.tab (an entry of at least
// MAXSTRECKE is a forbidden edge; no city follows itself). ROUTE receives the
// optimal round trip from city 1. One city gives 1, 1. When no round trip is
// shorter than MAXSTRECKE nothing is recorded and ROUTE stays as it was.
// Returns the number of nodes of the search tree visited.
std::uint64_t BAB(const tsp::INSTANZ& inst, tsp::WEG& ROUTE);

}  // namespace tsp_alg
