// The proven optimum through the mixed-integer solver GLPK with subtour cuts
// added as they are violated. A candidate measured against the hand-written
// branch and bound, answering in the same record; only the benchmarks and
// their check link it.
#pragma once

#include "solver/optimum.h"
#include "workbench/kern/model.h"

namespace tsp_glpk {

// Shortest round trip over the cities 1..n of ENTF ([from][to]; the diagonal
// is not read for n >= 2). TOUR runs from city 1 back to 1; LAENGE is the
// 64-bit sum of its table entries, never the solver's floating-point value.
// BEWIESEN only when the solver closed the search and its tour passed the
// integer check; after ZEITGRENZE seconds the best tour found is returned
// unproved. KNOTEN counts the search tree's subproblems.
tsp_alg::OPTIMUM_ERGEBNIS OPTIMUM_GLPK(const tsp::ENTFMATRIX& entf, int n, double zeitgrenze);

}  // namespace tsp_glpk
