// One step of a method on the map, as the window's step view and the
// animation show it: the map cleared, the best tour so far in grey under the
// current or partial tour, the edges the step removed in red and those it
// added in light green, the step's city highlighted, its text in the message
// bar, and for the annealing methods a small chart of the current length
// over the levels in the map's lower right corner.
//
// Usage:
//   tsp::SCHRITTVERLAUF verlauf;            // one per run
//   verlauf.Merke(schritt);                 // every step, shown or not
//   tsp::ZEICHNE_SCHRITT(schritt, verlauf);
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/kern/schritt.h"

namespace tsp {

// What the chart needs from the steps before: the current length at each
// level of an annealing run.
struct SCHRITTVERLAUF {
  std::vector<std::int64_t> laengen;
  void Merke(const SCHRITT& s) {
    if (s.art == SCHRITTTYP::STUFE) laengen.push_back(s.laenge);
  }
};

void ZEICHNE_SCHRITT(const SCHRITT& s, const SCHRITTVERLAUF& verlauf);

}  // namespace tsp
