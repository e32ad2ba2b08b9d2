// Shortest paths over the distance table and the round trips that walk along
// them.
#pragma once

#include <cstdint>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// The shortest paths of one search, indexed by destination city: the path
// (source first) and its length.
struct KUERZESTE_WEGE {
  std::int32_t LAENGE[tsp::MAXSTADT + 1] = {};
  tsp::WEG WEGE[tsp::MAXSTADT + 1];
};

// The paths from anfang to every city into K (nothing for a city outside
// 1..STADTANZAHL).
void DIJKSTRA(const tsp::INSTANZ& inst, tsp::STADTNR anfang, KUERZESTE_WEGE& K);

// Shortest paths from the last city of W through the cities not in the rest
// of W; the cities of the rest get LAENGE MAXENTFERNUNG and an empty path.
void DIJKSTRA_W(const tsp::INSTANZ& inst, tsp::WEG W, KUERZESTE_WEGE& K);

// W holds the start city as its last entry; on return the round trip from
// and back to it. They differ in the destination chosen for each walk:
// KWR1 the longest path in cities, KWR2 the smallest mean leg, KWR3 the city
// nearest to the start, KWR4 the farthest, KWR5 the farthest times the cities
// on the path, KWR6 the distance to the start over the mean leg.
void KWR1(const tsp::INSTANZ& inst, tsp::WEG& W);
void KWR2(const tsp::INSTANZ& inst, tsp::WEG& W);
void KWR3(const tsp::INSTANZ& inst, tsp::WEG& W);
void KWR4(const tsp::INSTANZ& inst, tsp::WEG& W);
void KWR5(const tsp::INSTANZ& inst, tsp::WEG& W);
void KWR6(const tsp::INSTANZ& inst, tsp::WEG& W);

tsp::STADTNR AUTO_KWR1(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_KWR2(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_KWR3(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_KWR4(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_KWR5(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_KWR6(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

}  // namespace tsp_alg
