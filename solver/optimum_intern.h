// Shared state of one optimum search: the table from 0 (city 1) on, the best
// tour so far, the node count, the clock and the cancel check.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>

#include "solver/fortschritt.h"
#include "solver/optimum.h"
#include "workbench/kern/model.h"

namespace tsp_alg::optimum_intern {

inline constexpr int NMAX = tsp::MAXSTADT;

// Thrown at a check when the time limit has passed.
struct ZEITAUS {};

using TOUR = std::array<int, NMAX>;  // cities 0..n-1 in tour order

struct KONTEXT {
  int n = 0;
  std::int64_t c[NMAX][NMAX] = {};  // c[i][j]: city i+1 to city j+1; diagonal 0
  TOUR beste{};
  std::int64_t ub = 0;  // length of `beste`
  bool hatTour = false;
  bool verbessern = true;  // false: no local search, the bare search proves from a poor tour
  std::uint64_t knoten = 0;
  FORTSCHRITT* f = nullptr;
  bool grenze = false;
  std::chrono::steady_clock::time_point ende{};

  std::int64_t Laenge(const int* t) const {
    std::int64_t s = 0;
    for (int i = 0; i + 1 < n; ++i) s += c[t[i]][t[i + 1]];
    return s + c[t[n - 1]][t[0]];
  }

  // Keeps t when it is shorter than the best so far.
  void Angebot(const int* t) {
    const std::int64_t l = Laenge(t);
    if (hatTour && l >= ub) return;
    for (int i = 0; i < n; ++i) beste[i] = t[i];
    ub = l;
    hatTour = true;
    f->beste.store(l, std::memory_order_relaxed);
  }

  // Cancel request and time limit.
  void Pruefe() const {
    PRUEFE_ABBRUCH(*f);
    if (grenze && std::chrono::steady_clock::now() >= ende) throw ZEITAUS{};
  }

  // One search node: counted, published, checked.
  void Knoten() {
    ++knoten;
    f->schritte.store(knoten, std::memory_order_relaxed);
    Pruefe();
  }
};

// OPTIMUM with the local search switched on or off; off is for tests of the
// branch and bound on its own.
OPTIMUM_ERGEBNIS LOESE(const tsp::ENTFMATRIX& entf, int n, double zeitgrenze, bool verbessern);

// Improves the tour t in place by 2-opt, Or-opt and random double-bridge
// kicks (segment moves keep their direction on an asymmetric table); each
// shorter tour it reaches is offered to the context. The kicks follow a fixed
// seed, so the result depends on the table only.
void VERBESSERE(KONTEXT& k, int* t, bool symmetrisch, int kicks);

// Branch and bound over the Lagrangian one-tree bound (symmetric tables,
// n >= 4). Returns when the best tour of the context is proved optimal.
void SUCHE_SYMM(KONTEXT& k);

// Branch and bound over the assignment bound (any table, n >= 3), with a
// first tour by patching the cycles of the root assignment.
void SUCHE_ASYMM(KONTEXT& k);

}  // namespace tsp_alg::optimum_intern
