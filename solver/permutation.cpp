// Complete enumeration: every order of the cities in lexicographic order, no
// pruning. Each order costs one addition per placed city plus the closing
// edge; the unused cities sit in a linked list that yields them ascending.
//
// The plain recursive form is referenz::PERMUTATION in referenz/suche.h: the
// tests compare this file against it trip for trip, the benchmarks measure
// both. The two are an intended pair.
#include <cstdint>
#include <limits>
#include <memory>

#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/suche.h"
#include "solver/suche_intern.h"

namespace tsp_alg {

using tsp::MAXSTADT;
using tsp::STADTNR;
using tsp::WEG;

namespace {

constexpr int kZeile = MAXSTADT + 1;
// Below this many unused cities a subtree holds 7! = 5040 orders: small
// enough for a prompt cancel, large enough that the check costs nothing.
constexpr int kBerichtStufe = 7;
constexpr std::uint64_t kBerichtOrdnungen = 5040;

struct PermLauf {
  int n = 0;
  std::int64_t D[kZeile * kZeile];  // D[i * kZeile + j] = inst.tab[i][j]
  // E[p * kZeile + c]: the edge p -> c and the closing edge c -> first city,
  // for the first city of the orders being tried.
  std::int64_t E[kZeile * kZeile];
  // drei[(x * d + y) * d + z] with d = n + 1: the edges x -> y -> z and the
  // closing edge z -> first city, for the last three cities of an order.
  std::unique_ptr<std::int64_t[]> drei;
  int d = 0;
  // Unused cities, a ring through 0 in ascending order.
  STADTNR nach[kZeile];
  STADTNR vor[kZeile];
  STADTNR T[kZeile];     // T[0..n-1]: the order being built
  STADTNR BEST[kZeile];  // the first strictly shortest order so far
  std::int64_t MIN = tsp::MAXENTFERNUNG;
  bool gefunden = false;
  std::uint64_t ordnungen = 0;
  FORTSCHRITT* f = nullptr;
};

inline void Nimm(PermLauf& z, STADTNR c) {
  z.nach[z.vor[c]] = z.nach[c];
  z.vor[z.nach[c]] = z.vor[c];
}

inline void GibZurueck(PermLauf& z, STADTNR c) {
  z.nach[z.vor[c]] = c;
  z.vor[z.nach[c]] = c;
}

// Rare (only a strictly shorter trip), so kept out of the loops. kMelden:
// hands the order to the run's watcher too. The searches are compiled once
// with and once without it: a call the compiler cannot see into, even on
// this rare path, costs the loops around it registers.
template <bool kMelden>
[[gnu::noinline, gnu::cold]] void Merke(PermLauf& z, std::int64_t L, int platz, STADTNR a, STADTNR b,
                                        STADTNR c) {
  z.MIN = L;
  z.gefunden = true;
  for (int k = 0; k < platz; ++k) z.BEST[k] = z.T[k];
  z.BEST[platz] = a;
  if (platz + 1 < z.n) z.BEST[platz + 1] = b;
  if (platz + 2 < z.n) z.BEST[platz + 2] = c;
  if constexpr (kMelden) {
    SCHRITT s;
    s.art = SCHRITTTYP::ORDNUNG;
    s.zeile = kZeilePermutationBeste;
    for (int k = 0; k < z.n; ++k) s.weg.push_back(z.BEST[k]);
    s.weg.push_back(z.BEST[0]);
    s.laenge = L;
    // The orders run in lexicographic order, so this one's rank is the
    // number checked so far (saturated, as the total, beyond 20 cities).
    constexpr std::uint64_t kVoll = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t fak[kZeile];
    fak[0] = 1;
    for (int m = 1; m <= z.n; ++m)
      fak[m] = fak[m - 1] > kVoll / static_cast<std::uint64_t>(m) ? kVoll
                                                                   : fak[m - 1] * static_cast<std::uint64_t>(m);
    std::uint64_t rang = 0;
    bool benutzt[kZeile] = {};
    for (int k = 0; k < z.n; ++k) {
      std::uint64_t kleiner = 0;
      for (int x = 1; x < z.BEST[k]; ++x)
        if (!benutzt[x]) ++kleiner;
      benutzt[z.BEST[k]] = true;
      const std::uint64_t f = fak[z.n - 1 - k];
      const std::uint64_t teil = kleiner != 0 && f > kVoll / kleiner ? kVoll : kleiner * f;
      rang = rang > kVoll - teil ? kVoll : rang + teil;
    }
    s.geprueft = rang == kVoll ? kVoll : rang + 1;
    s.gesamt = fak[z.n];
    MELDE(*z.f, s);
  }
}

// The last three unused cities a < b < c after city p, in lexicographic
// order of their six orders. The six lengths first, then the comparisons in
// order only when one of them is shorter.
template <bool kMelden>
[[gnu::always_inline]] inline void Drei(PermLauf& z, STADTNR p, std::int64_t teil, int platz, STADTNR a,
                                       STADTNR b, STADTNR c) {
  const std::int64_t* Dp = z.D + p * kZeile;
  const int d = z.d;
  const std::int64_t* Da = z.drei.get() + a * d * d;
  const std::int64_t* Db = z.drei.get() + b * d * d;
  const std::int64_t* Dc = z.drei.get() + c * d * d;
  const std::int64_t pa = teil + Dp[a];
  const std::int64_t pb = teil + Dp[b];
  const std::int64_t pc = teil + Dp[c];
  const std::int64_t L1 = pa + Da[b * d + c];
  const std::int64_t L2 = pa + Da[c * d + b];
  const std::int64_t L3 = pb + Db[a * d + c];
  const std::int64_t L4 = pb + Db[c * d + a];
  const std::int64_t L5 = pc + Dc[a * d + b];
  const std::int64_t L6 = pc + Dc[b * d + a];
  const std::int64_t k12 = L1 < L2 ? L1 : L2;
  const std::int64_t k34 = L3 < L4 ? L3 : L4;
  const std::int64_t k56 = L5 < L6 ? L5 : L6;
  const std::int64_t k14 = k12 < k34 ? k12 : k34;
  if ((k14 < k56 ? k14 : k56) >= z.MIN) return;
  if (L1 < z.MIN) Merke<kMelden>(z, L1, platz, a, b, c);
  if (L2 < z.MIN) Merke<kMelden>(z, L2, platz, a, c, b);
  if (L3 < z.MIN) Merke<kMelden>(z, L3, platz, b, a, c);
  if (L4 < z.MIN) Merke<kMelden>(z, L4, platz, b, c, a);
  if (L5 < z.MIN) Merke<kMelden>(z, L5, platz, c, a, b);
  if (L6 < z.MIN) Merke<kMelden>(z, L6, platz, c, b, a);
}

// Places the remaining `rest` cities after city p; `teil` is the length of
// the order so far (without its closing edge).
template <bool kBerichten, bool kMelden>
void Stufe(PermLauf& z, int rest, STADTNR p, std::int64_t teil) {
  const int platz = z.n - rest;
  if (rest == 3) {
    const STADTNR a = z.nach[0];
    const STADTNR b = z.nach[a];
    Drei<kMelden>(z, p, teil, platz, a, b, z.nach[b]);
  } else if (rest == 2) {
    const STADTNR a = z.nach[0];
    const STADTNR b = z.nach[a];
    std::int64_t L = teil + z.D[p * kZeile + a] + z.E[a * kZeile + b];
    if (L < z.MIN) Merke<kMelden>(z, L, platz, a, b, 0);
    L = teil + z.D[p * kZeile + b] + z.E[b * kZeile + a];
    if (L < z.MIN) Merke<kMelden>(z, L, platz, b, a, 0);
  } else if (rest == 1) {
    const STADTNR a = z.nach[0];
    const std::int64_t L = teil + z.E[p * kZeile + a];
    if (L < z.MIN) Merke<kMelden>(z, L, platz, a, 0, 0);
  } else if (rest == 4) {
    // The last four cities a < b < c < e without touching the ring: 24
    // orders per call.
    const STADTNR a = z.nach[0];
    const STADTNR b = z.nach[a];
    const STADTNR c = z.nach[b];
    const STADTNR e = z.nach[c];
    const std::int64_t* Dp = z.D + p * kZeile;
    z.T[platz] = a;
    Drei<kMelden>(z, a, teil + Dp[a], platz + 1, b, c, e);
    z.T[platz] = b;
    Drei<kMelden>(z, b, teil + Dp[b], platz + 1, a, c, e);
    z.T[platz] = c;
    Drei<kMelden>(z, c, teil + Dp[c], platz + 1, a, b, e);
    z.T[platz] = e;
    Drei<kMelden>(z, e, teil + Dp[e], platz + 1, a, b, c);
  } else {
    const std::int64_t* Dp = z.D + p * kZeile;
    for (STADTNR c = z.nach[0]; c != 0; c = z.nach[c]) {
      z.T[platz] = c;
      Nimm(z, c);
      Stufe<kBerichten, kMelden>(z, rest - 1, c, teil + Dp[c]);
      GibZurueck(z, c);
    }
  }
  if (kBerichten && rest == kBerichtStufe) {
    z.ordnungen += kBerichtOrdnungen;
    z.f->schritte.store(z.ordnungen, std::memory_order_relaxed);
    z.f->beste.store(z.gefunden ? z.MIN : -1, std::memory_order_relaxed);
    PRUEFE_ABBRUCH(*z.f);
  }
}

std::uint64_t Fakultaet(int n) {
  std::uint64_t p = 1;
  for (int k = 2; k <= n; ++k) {
    if (p > std::numeric_limits<std::uint64_t>::max() / static_cast<std::uint64_t>(k)) {
      return std::numeric_limits<std::uint64_t>::max();
    }
    p *= static_cast<std::uint64_t>(k);
  }
  return p;
}

}  // namespace

template <bool kBerichten>
void PERMUTATION_LAUF(const tsp::INSTANZ& inst, WEG& W) {
  const int n = inst.n;
  const tsp::ENTFMATRIX& tab = inst.tab;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  if (kBerichten) {
    f.art.store(SCHRITTART::ORDNUNGEN);
    f.gesamt.store(Fakultaet(n));
    f.schritte.store(0);
    f.beste.store(-1);
    PRUEFE_ABBRUCH(f);
  }
  if (n < 1) return;
  // About 90 KB: on the heap, once per run.
  const std::unique_ptr<PermLauf> lauf(new PermLauf);
  PermLauf& z = *lauf;
  z.n = n;
  z.MIN = tsp::MAXENTFERNUNG;
  z.gefunden = false;
  z.ordnungen = 0;
  z.f = &f;
  // The form without reports has no watcher either.
  const bool melden = kBerichten && f.beobachter != nullptr;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) z.D[i * kZeile + j] = tab[i][j];
  }
  if (n == 1) {
    if (z.D[kZeile + 1] < z.MIN) {
      if (melden) {
        Merke<true>(z, z.D[kZeile + 1], 0, 1, 0, 0);
      } else {
        Merke<false>(z, z.D[kZeile + 1], 0, 1, 0, 0);
      }
    }
  } else {
    for (int c = 0; c <= n; ++c) {
      z.nach[c] = static_cast<STADTNR>(c == n ? 0 : c + 1);
      z.vor[c] = static_cast<STADTNR>(c == 0 ? n : c - 1);
    }
    z.d = n + 1;
    z.drei.reset(new std::int64_t[static_cast<std::size_t>(z.d) * z.d * z.d]);
    for (STADTNR erste = z.nach[0]; erste != 0; erste = z.nach[erste]) {
      for (int p = 1; p <= n; ++p) {
        for (int c = 1; c <= n; ++c) {
          z.E[p * kZeile + c] = z.D[p * kZeile + c] + z.D[c * kZeile + erste];
        }
      }
      for (int x = 1; x <= n; ++x) {
        for (int y = 1; y <= n; ++y) {
          std::int64_t* w = z.drei.get() + (x * z.d + y) * z.d;
          for (int c = 1; c <= n; ++c) w[c] = z.D[x * kZeile + y] + z.E[y * kZeile + c];
        }
      }
      z.T[0] = erste;
      Nimm(z, erste);
      if (melden) {
        Stufe<kBerichten, true>(z, n - 1, erste, 0);
      } else {
        Stufe<kBerichten, false>(z, n - 1, erste, 0);
      }
      GibZurueck(z, erste);
    }
  }
  if (kBerichten) {
    f.schritte.store(Fakultaet(n));
    f.beste.store(z.gefunden ? z.MIN : -1);
  }
  if (!z.gefunden) return;
  W.clear();
  for (int k = 0; k < n; ++k) W.push_back(z.BEST[k]);
  W.push_back(z.BEST[0]);
}

template void PERMUTATION_LAUF<true>(const tsp::INSTANZ& inst, WEG& W);
template void PERMUTATION_LAUF<false>(const tsp::INSTANZ& inst, WEG& W);

void PERMUTATION(const tsp::INSTANZ& inst, WEG& W) { PERMUTATION_LAUF<true>(inst, W); }

}  // namespace tsp_alg
