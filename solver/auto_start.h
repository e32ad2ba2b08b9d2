// The automatic start-point sweep shared by every method that takes a start
// city: run the method from each city in ascending order and keep the first
// strictly shortest tour, so equal lengths go to the lowest start city.
#pragma once

#include <cstdint>

#include "solver/fortschritt.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// verfahren(anfang, w) builds the tour for start city `anfang` into w.
// MWEG receives the best tour; it keeps its old contents when no tour is
// shorter than MAXENTFERNUNG (never the case on a table of admissible
// entries). Returns the start city of the best tour, 0 without cities.
// Publishes the start city being tried and checks for a cancel before each.
template <class VERFAHREN>
tsp::STADTNR AUTO_STARTPUNKT(VERFAHREN&& verfahren, tsp::WEG& MWEG) {
  std::int64_t m = tsp::MAXENTFERNUNG;
  tsp::STADTNR best = 0;
  tsp::WEG w;
  const int n = tsp::STADTANZAHL;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.staedte.store(n, std::memory_order_relaxed);
  for (int i = 1; i <= n; ++i) {
    const auto anfang = static_cast<tsp::STADTNR>(i);
    PRUEFE_ABBRUCH(f);
    f.stadt.store(i, std::memory_order_relaxed);
    // A method that counts its own steps (the external program) keeps its kind.
    if (f.art.load(std::memory_order_relaxed) == SCHRITTART::KEINE)
      f.art.store(SCHRITTART::STARTSTADT, std::memory_order_relaxed);
    verfahren(anfang, w);
    const std::int64_t l = tsp::WEGLAENGE(w);
    if (l < m) {
      m = l;
      MWEG = w;
      best = anfang;
    }
  }
  return best;
}

}  // namespace tsp_alg
