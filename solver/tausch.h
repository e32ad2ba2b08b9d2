// Exchange improvement of a complete round trip (n cities, the first repeated
// at position n + 1): two-city swaps, two-edge exchanges, the three-edge
// exchange and their combination. Variant 1 applies the best move of a pass
// (steepest descent), variant 2 every improving move at once.
#pragma once

#include <cstdint>
#include <string_view>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

void STAUSCH1(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
void STAUSCH2(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

// W with the stretch of positions I+1..J (cyclic over 1..n) reversed;
// position n + 1 follows position 1. J = I or J = I + 1 change nothing.
tsp::WEG KTAUSCH(const tsp::INSTANZ& inst, int I, int J, tsp::WEG W);

void KTAUSCH1(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
void KTAUSCH2(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

// Candidate of the three-edge exchange: the removed edges X1->X2, Y1->Y2,
// Z1->Z2 in trip order, the gain and the reconnection (true: with reversal).
struct TAUSCHREC {
  tsp::STADTNR X1 = 0;
  tsp::STADTNR X2 = 0;
  tsp::STADTNR Y1 = 0;
  tsp::STADTNR Y2 = 0;
  tsp::STADTNR Z1 = 0;
  tsp::STADTNR Z2 = 0;
  std::int32_t VERBESSERUNG = 0;
  bool ART = false;
};

// Three-edge exchange; the result starts and ends with city 1. A chosen
// exchange is applied only when the trip really gets shorter, so the passes
// end on asymmetric tables too.
void DKTAUSCH(const tsp::INSTANZ& inst, tsp::WEG& W);

// Two-edge exchange (steepest descent / first step) alternating with the
// three-edge exchange while both keep shortening the trip.
void ZDKTAUSCH1(const tsp::INSTANZ& inst, tsp::WEG& W);
void ZDKTAUSCH2(const tsp::INSTANZ& inst, tsp::WEG& W);

// What a run of exchange method k (31-34, 37-39) that left the trip as
// long as it was says, in the chosen language (code page 437): no move of
// its kind shortens the trip. Every move it takes makes the trip shorter, so
// the same length means it took none. Empty for every other method.
std::string_view OHNE_VERBESSERUNG(int k);

}  // namespace tsp_alg
