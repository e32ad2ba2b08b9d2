// Instances and independent checks for the tests of the search, exchange,
// annealing and external-program methods.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/gemeinsam.h"
#include "workbench/kern/model.h"

namespace tsp_alg::suche_test {

using tsp_test::IstTyp113;
using tsp_test::Text;

// A method of a test's table that works on the tour alone.
struct Verfahren {
  const char* name;
  void (*lauf)(const tsp::INSTANZ&, tsp::WEG&);
};

// Installs an n x n table given row by row ([from][to]).
inline void SetzeTabelle(const std::vector<std::vector<std::int32_t>>& t) {
  tsp::NEUSTART();
  tsp::STADTANZAHL = static_cast<tsp::STADTNR>(t.size());
  for (size_t i = 0; i < t.size(); ++i) {
    for (size_t j = 0; j < t.size(); ++j) {
      tsp::ENTFTAB[i + 1][j + 1] = t[i][j];
    }
  }
  tsp::ENTFTABOK = true;
  tsp::ENTFTABTYP = tsp::SYMM;
}

// Cities on a line: ENTFTAB[i][j] = |i - j| * 1000.
inline void Linie(int n) {
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) t[i][j] = std::abs(i - j) * 1000;
  }
  SetzeTabelle(t);
}

// A random table with entries in [0, grenze]; symmetric when asked. Small
// limits give many equal entries.
inline void ZufallsTabelle(int n, bool symmetrisch, std::int32_t grenze, std::uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<std::int32_t> d(0, grenze);
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, 0));
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (i == j) continue;
      if (symmetrisch && j < i) {
        t[i][j] = t[j][i];
      } else {
        t[i][j] = d(rng);
      }
    }
  }
  SetzeTabelle(t);
}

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


// A random complete round trip drawn in the test (not by the system's
// generator).
inline tsp::WEG ZufallsRundreise(std::uint32_t seed) {
  std::vector<int> staedte(tsp::STADTANZAHL);
  for (int i = 0; i < tsp::STADTANZAHL; ++i) staedte[i] = i + 1;
  std::mt19937 rng(seed);
  std::shuffle(staedte.begin(), staedte.end(), rng);
  tsp::WEG w;
  for (const int c : staedte) w.push_back(static_cast<tsp::STADTNR>(c));
  w.push_back(w[1]);
  return w;
}

}  // namespace tsp_alg::suche_test
