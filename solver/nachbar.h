// Neighbour and addition heuristics: nearest neighbour, the start-neighbour
// rules and nearest addition, each with its automatic start-point variant.
// Every result is a round trip from and back to the start city (empty when
// the start is no city).
#pragma once

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

void NNEIGHBOUR(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void SN(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void OSN(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void NADDITION(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);

tsp::STADTNR AUTO_NNEIGHBOUR(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_SN(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_OSN(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_NADDITION(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

// The start-neighbour ratio a / b of two distances. A zero divisor gives
// +infinity for a > 0 and NaN for 0 / 0: an infinite ratio is the worst
// value for a minimum and the best for a maximum; NaN never compares better,
// and a step whose candidates all compare worse than the start value takes
// the first candidate in scan order.
double QUOTIENT(tsp::ENTFERNUNG a, tsp::ENTFERNUNG b);

}  // namespace tsp_alg
