/*
 * Pseudo-random draws all come from Next, which advances four 64-bit words in place; Random and
 * RandomReal only reshape its result. State picks those words on each call: the calling thread's
 * binding if one lives, else the shared array. Nothing locks that array, so threads that seed or
 * draw at the same time each need a RandomBinding.
 */
#include "platform/random.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

// xoshiro256** seeded through splitmix64: fast, small state, good quality.
std::uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                            0x2545F4914F6CDD1Dull};

// The state the calling thread draws from: its binding's, else the shared one.
thread_local std::uint64_t* t_bound = nullptr;

std::uint64_t* State() { return t_bound ? t_bound : g_state; }

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t Next() {
  std::uint64_t* const s = State();
  const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

}  // namespace

void Randomize(std::uint64_t seed) {
  std::uint64_t* const state = State();
  for (int i = 0; i < 4; ++i) {
    std::uint64_t& s = state[i];
    seed += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = seed;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    s = z ^ (z >> 31);
  }
}

void RandomizeFromClock() {
  Randomize(static_cast<std::uint64_t>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int Random(int k) {
  if (k < 1) return 0;
  // Rejection keeps the draw exactly uniform.
  const std::uint64_t range = static_cast<std::uint64_t>(k);
  // A multiple of k: for k = 6 it is 2^64 - 4, and the four values from there up are redrawn.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x;
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(x % range);
}

double RandomReal() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

RandomBinding::RandomBinding() : before_(t_bound) {
  // Copied before t_bound changes, so without a Randomize the thread repeats what the outer state
  // would give next. Nested bindings must end innermost first.
  std::copy(State(), State() + 4, state_);
  t_bound = state_;
}

RandomBinding::~RandomBinding() { t_bound = before_; }

}  // namespace platform
