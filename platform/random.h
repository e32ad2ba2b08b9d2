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

// A generator of its own for the calling thread while the binding lives:
// Randomize and the draws of this thread use it, every other thread keeps the
// program's one generator. Runs side by side thus draw what each would draw
// alone after the same seed.
class RandomBinding {
 public:
  RandomBinding();
  ~RandomBinding();
  RandomBinding(const RandomBinding&) = delete;
  RandomBinding& operator=(const RandomBinding&) = delete;

 private:
  std::uint64_t state_[4] = {};
  std::uint64_t* before_;
};

}  // namespace platform
