// The exact searches with their progress reports compiled in or out. The
// methods use the reporting form; the other exists so that a benchmark can
// show what the reports cost.
#pragma once

#include <cstdint>

#include "workbench/kern/model.h"

namespace tsp_alg {

template <bool kBerichten>
void PERMUTATION_LAUF(tsp::WEG& W);

template <bool kBerichten>
std::uint64_t BAB_LAUF(tsp::WEG& ROUTE);

// Branch and bound runs on 256-bit vectors where the processor has them. Set
// true, it keeps to the instructions of every x86-64 (so that tests cover
// both forms on any machine).
inline bool BAB_OHNE_AVX2 = false;

}  // namespace tsp_alg
