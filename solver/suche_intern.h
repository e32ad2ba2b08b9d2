// The exact searches with their progress reports compiled in or out. The
// methods use the reporting form; the other exists so that a benchmark can
// show what the reports cost.
#pragma once

#include <cstdint>

#include "workbench/model.h"

namespace tsp_alg {

template <bool kBerichten>
void PERMUTATION_LAUF(tsp::WEG& W);

template <bool kBerichten>
std::uint64_t BAB_LAUF(tsp::WEG& ROUTE);

}  // namespace tsp_alg
