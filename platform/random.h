// The program's one uniform pseudo-random generator. Seeded from the clock at
// start-up; tests and the batch command seed it explicitly to repeat a run.
#pragma once

#include <cstdint>

namespace platform {

void Randomize(std::uint64_t seed);
// Seeds from the clock.
void RandomizeFromClock();
// Uniform whole number 0..k-1; 0 when k < 1.
int Random(int k);
// Uniform real in [0, 1).
double RandomReal();

}  // namespace platform
