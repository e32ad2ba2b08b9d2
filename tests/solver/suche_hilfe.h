// Independent checks for the tests of the search, exchange, annealing and
// external-program methods (their instances: tests/testinstanzen.h).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/gemeinsam.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace tsp_alg::suche_test {

using tsp_test::IstTyp113;
using tsp_test::Text;

// A method of a test's table that works on the tour alone.
struct Verfahren {
  const char* name;
  void (*lauf)(const tsp::INSTANZ&, tsp::WEG&);
};

// Exact optimum by dynamic programming over subsets (Held and Karp); the trip
// starts at city 1.
inline std::int64_t HeldKarp() {
  const int n = tsp::STADTANZAHL;
  if (n == 1) return tsp::ENTFTAB[1][1];
  const int m = n - 1;  // cities 2..n as bits 0..m-1
  const std::int64_t inf = INT64_MAX / 4;
  std::vector<std::int64_t> dp((size_t{1} << m) * m, inf);
  auto at = [&](size_t set, int last) -> std::int64_t& { return dp[set * m + last]; };
  for (int k = 0; k < m; ++k) at(size_t{1} << k, k) = tsp::ENTFTAB[1][k + 2];
  for (size_t set = 1; set < (size_t{1} << m); ++set) {
    for (int last = 0; last < m; ++last) {
      if (!(set & (size_t{1} << last)) || at(set, last) >= inf) continue;
      for (int next = 0; next < m; ++next) {
        if (set & (size_t{1} << next)) continue;
        std::int64_t& z = at(set | (size_t{1} << next), next);
        z = std::min(z, at(set, last) + tsp::ENTFTAB[last + 2][next + 2]);
      }
    }
  }
  std::int64_t best = inf;
  const size_t alle = (size_t{1} << m) - 1;
  for (int last = 0; last < m; ++last) best = std::min(best, at(alle, last) + tsp::ENTFTAB[last + 2][1]);
  return best;
}

}  // namespace tsp_alg::suche_test
