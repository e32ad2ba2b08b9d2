// The automatic start-point sweep shared by every method that takes a start
// city: run the method from each city in ascending order and keep the first
// strictly shortest tour, so equal lengths go to the lowest start city.
#pragma once

#include <cstdint>

#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// verfahren(anfang, w) builds the tour for start city `anfang` of the
// instance `inst` into w.
// MWEG receives the best tour; it keeps its old contents when no tour is
// shorter than MAXENTFERNUNG (never the case on a table of admissible
// entries). Returns the start city of the best tour, 0 without cities.
// Publishes the start city being tried and checks for a cancel before each.
// A watcher sees each start city's finished tour, not the steps inside it,
// at the line `zeile` of the method's code (erklaerung.h).
template <class F>
tsp::STADTNR AUTO_STARTPUNKT(const tsp::INSTANZ& inst, F&& verfahren, tsp::WEG& MWEG, int zeile = 0) {
  std::int64_t m = tsp::MAXENTFERNUNG;
  tsp::STADTNR best = 0;
  tsp::WEG w;
  const int n = inst.n;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.staedte.store(n, std::memory_order_relaxed);
  for (int i = 1; i <= n; ++i) {
    const auto anfang = static_cast<tsp::STADTNR>(i);
    PRUEFE_ABBRUCH(f);
    f.stadt.store(i, std::memory_order_relaxed);
    // A method that counts its own steps (the external program) keeps its kind.
    if (f.art.load(std::memory_order_relaxed) == SCHRITTART::KEINE)
      f.art.store(SCHRITTART::STARTSTADT, std::memory_order_relaxed);
    if (f.beobachter) [[unlikely]] {
      BEOBACHTER_PAUSE pause(f);
      verfahren(anfang, w);
    } else {
      verfahren(anfang, w);
    }
    const std::int64_t l = tsp::WEGLAENGE(inst, w);
    if (l < m) {
      m = l;
      MWEG = w;
      best = anfang;
    }
    if (f.beobachter) [[unlikely]] MELDE_STARTSTADT(inst, f, zeile, anfang, w, MWEG, m);
  }
  return best;
}

// The sweep over a method of the form F(inst, anfang, w): the automatic
// variant of every "+" method that builds its tour from one start city;
// `zeile`: the line of its code that names the sweep.
template <void (*F)(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)>
tsp::STADTNR AUTO_STARTPUNKT_VON(const tsp::INSTANZ& inst, tsp::WEG& MWEG, int zeile) {
  return AUTO_STARTPUNKT(inst, [&inst](tsp::STADTNR anfang, tsp::WEG& w) { F(inst, anfang, w); }, MWEG, zeile);
}

}  // namespace tsp_alg
