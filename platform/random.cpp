#include "platform/random.h"

#include <chrono>

namespace platform {
namespace {

// xoshiro256** seeded through splitmix64: fast, small state, good quality.
std::uint64_t g_state[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                            0x2545F4914F6CDD1Dull};

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

std::uint64_t Next() {
  const std::uint64_t result = Rotl(g_state[1] * 5, 7) * 9;
  const std::uint64_t t = g_state[1] << 17;
  g_state[2] ^= g_state[0];
  g_state[3] ^= g_state[1];
  g_state[1] ^= g_state[2];
  g_state[0] ^= g_state[3];
  g_state[2] ^= t;
  g_state[3] = Rotl(g_state[3], 45);
  return result;
}

}  // namespace

void Randomize(std::uint64_t seed) {
  for (auto& s : g_state) {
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
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x;
  do {
    x = Next();
  } while (x >= limit);
  return static_cast<int>(x % range);
}

double RandomReal() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

}  // namespace platform
