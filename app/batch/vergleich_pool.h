// tsp-batch compare, its pool: many computations side by side on a bounded
// number of threads.
#pragma once

#include <cstddef>
#include <functional>

#include "solver/fortschritt.h"

namespace tsp_batch {

// Calls arbeit(i, progress record, whether to draw the progress line) for
// i = 0..anzahl-1 on up to `hoechstens` threads, each taking the next i not yet
// taken, so that on one thread they run in order. Each thread has its own
// progress record; with several threads branch and bound searches on one
// thread, so that the runs do not compete for the cores on top of each
// other, and nobody draws the progress line (several would overwrite each
// other). At most `hoechstens` computations, each with its worker, are under way
// at any time, however many files and methods there are. A signal stops the
// taking.
void NEBENEINANDER(std::size_t anzahl, int hoechstens,
                   const std::function<void(std::size_t, tsp_alg::FORTSCHRITT&, bool)>& arbeit);

}  // namespace tsp_batch
