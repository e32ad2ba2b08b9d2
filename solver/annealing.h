// Randomised improvement with the two-edge exchange as move: simulated
// annealing and threshold accepting. Both may accept longer trips under a
// parameter that falls by 0.9 per stage, and both leave the trip current at
// the end (not the shortest one met). The draws come from platform::Random.
#pragma once

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// With fewer than five cities no move exists; the trip stays as it is.
void SIMANN(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
void THRESACC(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

}  // namespace tsp_alg
