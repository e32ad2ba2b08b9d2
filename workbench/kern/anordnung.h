// Where the cities of an imported instance stand on the map: points scaled
// into the map area, and, for a table without coordinates, a layout that
// shows the structure of the distances (classical multidimensional scaling
// by an eigenvalue solver), else a circle. Window-free.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "workbench/kern/model.h"

namespace tsp::anordnung {

struct Punkt {
  double x = 0;
  double y = 0;
};

// Scales the points into the map area minus the margins, one factor for both
// axes, centred; TSPLIB's y points up, the map's down. p[1..n].
void Platzieren(const std::vector<Punkt>& p, int n, std::array<STADT, MAXSTADT + 1>& karte);

// A layout that shows the structure of the distances d[i * (MAXSTADT + 1) + j]
// (i, j in 1..n) in p[1..n]. False when the distances span no plane.
bool Skalierung(const std::vector<std::int64_t>& d, int n, std::vector<Punkt>& p);

// Cities on a circle in number order, city 1 at the top, clockwise.
void Kreis(int n, std::vector<Punkt>& p);

}  // namespace tsp::anordnung
