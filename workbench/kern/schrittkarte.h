// What the map shows of one step: which edges are drawn in which role and in
// which order, and the role of each city. The window's step view and the
// animation draw it in the screen's palette, the worked page of tsp-batch as
// SVG in print colours; one rule, so both show the same picture.
#pragma once

#include <cstdint>
#include <vector>

#include "workbench/kern/model.h"
#include "workbench/kern/schritt.h"

namespace tsp {

enum class KARTENROLLE : std::uint8_t {
  BESTE,     // the best tour so far, underneath (grey on the screen)
  BAUM,      // the tree a walk follows (grey)
  WEG,       // the partial or current tour (brown)
  ENTFERNT,  // an edge the step removed that the tour no longer joins (light red)
  HINZU,     // an edge the step added, or the whole path it appended (light green)
};

// Later roles win: the step's city(ies) over the start over the candidates.
enum class STADTROLLE : std::uint8_t {
  STADT,     // any city (yellow)
  KANDIDAT,  // a city the path still has to visit (light magenta)
  START,     // where an appending path started (white)
  SCHRITT,   // the step's city, both cities of a swap (light cyan)
};

struct KARTENSTRICH {
  STADTNR von = 0;
  STADTNR nach = 0;
  KARTENROLLE rolle = KARTENROLLE::WEG;
};

struct SCHRITTKARTE {
  std::vector<KARTENSTRICH> striche;  // in drawing order; no separator, no loop of one city
  STADTROLLE stadt[MAXSTADT + 1] = {};  // 1..n
};

// The map of step `s` over the cities 1..n.
SCHRITTKARTE SCHRITT_KARTE(const SCHRITT& s, int n);

}  // namespace tsp
