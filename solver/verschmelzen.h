// Nearest merger: every city starts as a closed sub-tour of its own; the two
// sub-tours holding the nearest pair of cities are joined at the cheapest
// pair of edges until one tour is left.
#pragma once

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// W: the round trip over all cities, from and back to the city whose sub-tour
// absorbed the last other one; 1 1 with one city, empty without cities.
void NMERGE(const tsp::INSTANZ& inst, tsp::WEG& W);

}  // namespace tsp_alg
