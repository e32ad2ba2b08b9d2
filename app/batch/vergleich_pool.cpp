/*
 * Deals out indices from one shared atomic counter, either on the calling thread or to a pool
 * whose workers have all ended before the search thread count is put back.
 */
#include "app/batch/vergleich_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "app/lauf/kommando.h"
#include "solver/bab_parallel.h"

namespace tsp_batch {

void NEBENEINANDER(std::size_t anzahl, int hoechstens,
                   const std::function<void(std::size_t, tsp_alg::FORTSCHRITT&, bool)>& arbeit) {
  const int faeden = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(hoechstens), anzahl));
  std::atomic<std::size_t> naechste{0};
  const auto arbeiter = [&](bool zeile) {
    tsp_alg::FORTSCHRITT f;
    // Taking and advancing are one atomic step, so no index is dealt twice. The counter may pass
    // anzahl: 3 items and 2 workers leave it at 5.
    for (std::size_t i = naechste++; i < anzahl; i = naechste++) {
      if (lauf::UNTERBROCHEN()) return;
      arbeit(i, f, zeile);
    }
  };
  if (faeden <= 1) {
    arbeiter(true);
    return;
  }
  const int vorher = tsp_alg::RECHENFAEDEN();
  tsp_alg::RECHENFAEDEN_SETZEN(1);
  {
    // Leaving this block joins the jthreads, so none is still computing when the setting is
    // restored.
    std::vector<std::jthread> pool;
    for (int t = 0; t < faeden; ++t) pool.emplace_back(arbeiter, false);
  }
  tsp_alg::RECHENFAEDEN_SETZEN(vorher);
}

}  // namespace tsp_batch
