// The exact searches with their progress reports compiled in or out. The
// methods use the reporting form; the other exists so that a benchmark can
// show what the reports cost.
#pragma once

#include <cstdint>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

template <bool kBerichten>
void PERMUTATION_LAUF(const tsp::INSTANZ& inst, tsp::WEG& W);

// The instructions branch and bound runs on: 256-bit vectors where the
// processor has them, or those of every x86-64. The product always asks for
// the processor's; the tests ask for both, so that both forms are covered on
// any machine.
enum class BAB_BEFEHLE { PROZESSOR, GRUND };

template <bool kBerichten>
std::uint64_t BAB_LAUF(const tsp::INSTANZ& inst, tsp::WEG& ROUTE, BAB_BEFEHLE befehle = BAB_BEFEHLE::PROZESSOR);

}  // namespace tsp_alg
