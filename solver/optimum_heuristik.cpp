// The first tour of the optimum search: local search with 2-opt and Or-opt,
// restarted from double-bridge kicks. Only a good upper bound is wanted here;
// the proof comes from the branch and bound.
#include <cstdint>
#include <random>
#include <utility>

#include "solver/optimum_intern.h"

namespace tsp_alg::optimum_intern {

namespace {

// Reverses t[i..j] (i <= j, no wrap).
void Umkehren(int* t, int i, int j) {
  while (i < j) {
    const int h = t[i];
    t[i++] = t[j];
    t[j--] = h;
  }
}

// One improving 2-opt exchange (first found); false when none exists.
bool ZweiOpt(const KONTEXT& k, int* t) {
  const int n = k.n;
  for (int i = 0; i + 2 < n; ++i) {
    const int a = t[i];
    const int b = t[i + 1];
    const std::int64_t ab = k.c[a][b];
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;
      const int cc = t[j];
      const int d = t[j + 1 == n ? 0 : j + 1];
      if (k.c[a][cc] + k.c[b][d] < ab + k.c[cc][d]) {
        Umkehren(t, i + 1, j);
        return true;
      }
    }
  }
  return false;
}

// One improving Or-opt move: a segment of 1..3 cities taken out and put in
// between two other neighbours, reversed as well when the table allows.
bool OrOpt(const KONTEXT& k, int* t, bool symmetrisch) {
  const int n = k.n;
  int neu[NMAX];
  for (int len = 1; len <= 3 && len + 2 <= n; ++len) {
    for (int i = 0; i < n; ++i) {
      // Segment t[i..i+len-1] (cyclic); p before it, s after it.
      const int s0 = t[i];
      const int s1 = t[(i + len - 1) % n];
      const int p = t[(i + n - 1) % n];
      const int s = t[(i + len) % n];
      const std::int64_t raus = k.c[p][s0] + k.c[s1][s] - k.c[p][s];
      // Candidate gaps (x, y): the positions after the segment up to p.
      for (int m = 0; m + len + 1 < n; ++m) {
        const int x = t[(i + len + m) % n];
        const int y = t[(i + len + m + 1) % n];
        const std::int64_t basis = k.c[x][y];
        const bool vorwaerts = k.c[x][s0] + k.c[s1][y] - basis < raus;
        const bool rueckwaerts = symmetrisch && !vorwaerts && k.c[x][s1] + k.c[s0][y] - basis < raus;
        if (!vorwaerts && !rueckwaerts) continue;
        // New order: the cities from s to x, the segment, then y to p.
        int z = 0;
        for (int q = 0; q <= m; ++q) neu[z++] = t[(i + len + q) % n];
        for (int q = 0; q < len; ++q) neu[z++] = t[(i + (vorwaerts ? q : len - 1 - q)) % n];
        for (int q = m + 1; q + len < n; ++q) neu[z++] = t[(i + len + q) % n];
        for (int q = 0; q < n; ++q) t[q] = neu[q];
        return true;
      }
    }
  }
  return false;
}

void LokaleSuche(const KONTEXT& k, int* t, bool symmetrisch) {
  for (;;) {
    if (symmetrisch && ZweiOpt(k, t)) continue;
    if (OrOpt(k, t, symmetrisch)) continue;
    return;
  }
}

}  // namespace

void VERBESSERE(KONTEXT& k, int* t, bool symmetrisch, int kicks) {
  const int n = k.n;
  if (n < 5 || !k.verbessern) {
    k.Angebot(t);
    return;
  }
  LokaleSuche(k, t, symmetrisch);
  k.Angebot(t);
  std::int64_t laenge = k.Laenge(t);
  std::mt19937 rng(12345u + static_cast<unsigned>(n));
  int neu[NMAX];
  for (int r = 0; r < kicks; ++r) {
    if ((r & 15) == 0) k.Pruefe();
    // Double bridge: A C B D from A B C D, cut at 1 <= p1 < p2 < p3 < n.
    int p[3];
    for (;;) {
      for (int& q : p) q = 1 + static_cast<int>(rng() % static_cast<unsigned>(n - 1));
      if (p[0] > p[1]) std::swap(p[0], p[1]);
      if (p[1] > p[2]) std::swap(p[1], p[2]);
      if (p[0] > p[1]) std::swap(p[0], p[1]);
      if (p[0] < p[1] && p[1] < p[2]) break;
    }
    int z = 0;
    for (int q = 0; q < p[0]; ++q) neu[z++] = t[q];
    for (int q = p[1]; q < p[2]; ++q) neu[z++] = t[q];
    for (int q = p[0]; q < p[1]; ++q) neu[z++] = t[q];
    for (int q = p[2]; q < n; ++q) neu[z++] = t[q];
    LokaleSuche(k, neu, symmetrisch);
    const std::int64_t l = k.Laenge(neu);
    if (l > laenge) continue;
    // Equal lengths are taken too: they let the search drift off a plateau.
    for (int q = 0; q < n; ++q) t[q] = neu[q];
    if (l < laenge) k.Angebot(t);
    laenge = l;
  }
}

}  // namespace tsp_alg::optimum_intern
