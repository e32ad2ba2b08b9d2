// Branch and bound over reduced distance matrices. The search includes the
// most promising zero-cost edge in one branch and excludes it in the other;
// a branch ends once its reduced cost reaches the best trip found.
//
// Each level of the search tree (the number of fixed edges) keeps its own
// submatrix, contiguous and padded to whole vectors with forbidden entries.
// An include branch copies the matrix one size smaller into the next level;
// the exclude branch forbids the edge in place and reduces again at the same
// level, since the node has nothing left to do after it. So nothing needs to
// be restored on the way back. A forbidden entry is held as exactly
// MAXSTRECKE: reductions never touch it, and only "at least MAXSTRECKE"
// matters about it anyway. Distances are never negative, so reduced entries
// stay at 0 or above and a row or column holding a zero has the minimum 0.
// The nodes, their order, the branching edges and every tie-break are those
// of the plain recursive form with its in-place restores.
//
// That plain form is referenz::BAB in referenz/suche.h: the tests compare
// this search against it node for node, the benchmarks measure both. The two
// are an intended pair; a change here that alters any result is a fault.
//
// This header holds the run's state and the node work every form of the
// search shares; the rest is in files of their own:
//   solver/bab_suche.cpp   the search on one thread (BAB_LAUF, BAB), one form
//                          per instruction set, the set-up (LOESE)
//   solver/bab_teil.cpp    a subtree for one of several workers
//                          (solver/bab_parallel.cpp runs them)
//   solver/bab_melden.cpp  what a watcher is shown of the nodes
//
// Sections:
//   the run: levels of matrices as vectors
//   one node: reduce, cut, record or choose the edge
//   the include branch: the next level
//   the descent, without recursion
//   the instruction set and the set-up
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

#include "solver/bab_intern.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/suche_intern.h"

namespace tsp_alg::bab_lauf {

using tsp::MAXSTADT;
using tsp::STADTNR;
using tsp::WEG;

using Wert = std::int32_t;
inline constexpr Wert kVerboten = tsp::MAXSTRECKE;
// Report and check for a cancel every this many nodes (well under a
// millisecond on any size).
inline constexpr std::uint64_t kBerichtMaske = 63;

// --- the run: levels of matrices as vectors --------------------------------

// The matrices are held in vectors of S lanes: 8 with AVX2, 4 with the
// 128-bit vectors of plain x86-64 and of WebAssembly. Wider vectors than the
// machine has would be split into halves, and badly so by some compilers.
template <int S>
struct Vektor;
template <>
struct Vektor<4> {
  typedef Wert V __attribute__((vector_size(16)));
  typedef std::uint32_t U __attribute__((vector_size(16)));
};
template <>
struct Vektor<8> {
  typedef Wert V __attribute__((vector_size(32)));
  typedef std::uint32_t U __attribute__((vector_size(32)));
};

// The smallest non-zero entry by one signed minimum: adding kHub with
// wrap-around maps 1, 2, ..., MAXSTRECKE to the lowest values in order and 0
// to the highest. A mask that makes zeros forbidden instead would become a
// select, which WebAssembly has no single instruction for.
inline constexpr std::uint32_t kHub = 0x7FFFFFFFu;
constexpr Wert Gehoben(Wert x) { return static_cast<Wert>(static_cast<std::uint32_t>(x) + kHub); }
constexpr Wert Gesenkt(Wert x) { return static_cast<Wert>(static_cast<std::uint32_t>(x) - kHub); }

template <int S>
struct BabLauf {
  static constexpr int kSpuren = S;
  using V = typename Vektor<S>::V;
  using U = typename Vektor<S>::U;
  int n = 0;
  const tsp::INSTANZ* instanz = nullptr;  // what the steps measure their trips on
  int K = 0;  // vectors per matrix row
  std::unique_ptr<V[]> speicher;
  V* M[MAXSTADT] = {};  // M[d]: the (n - d) x K matrix of level d
  STADTNR ROW[MAXSTADT][MAXSTADT];  // the cities of the rows of level d
  STADTNR COL[MAXSTADT][MAXSTADT];
  // The number of zero entries in each row and column of M[d], kept exact:
  // a row or column with a zero needs no search for its minimum.
  std::int32_t zeilenNullen[MAXSTADT][MAXSTADT];
  std::int32_t spaltenNullen[MAXSTADT][(MAXSTADT / kSpuren + 1) * kSpuren];
  // The node in progress at each level.
  std::int64_t kostenEin[MAXSTADT];    // cost handed down before reducing
  std::int64_t kosten[MAXSTADT];       // cost after reducing
  std::int64_t untergrenze[MAXSTADT];  // bound of the exclude branch
  int R[MAXSTADT];
  int C[MAXSTADT];
  STADTNR FWDPTR[MAXSTADT + 1] = {};
  STADTNR BACKPTR[MAXSTADT + 1] = {};
  // The fixed edges form paths (a city on none is a path of its own). For
  // the last city of a path its first, for the first its last; the entries
  // of cities inside a path are stale. Each level keeps the ends of the path
  // its include branch made, to split it again on the way back.
  STADTNR pfadAnfang[MAXSTADT + 1];
  STADTNR pfadEnde[MAXSTADT + 1];
  STADTNR FIRST[MAXSTADT];
  STADTNR LAST[MAXSTADT];
  // Where a city's row and column are in the matrix of level d.
  std::uint8_t zeileVon[MAXSTADT][MAXSTADT + 1];
  std::uint8_t spalteVon[MAXSTADT][MAXSTADT + 1];
  STADTNR BEST[MAXSTADT + 1] = {};
  std::int64_t TWEIGHT = kVerboten;
  bool gefunden = false;
  std::uint64_t knoten = 0;
  // Only while watched: the node in progress at each level, its parent, the
  // branch that made it, and its reductions.
  std::uint64_t knotenNr[MAXSTADT];
  std::uint64_t elternNr[MAXSTADT];
  tsp::BAB_ZWEIG zweig[MAXSTADT];
  KANTE zweigKante[MAXSTADT];
  Wert zeilenRed[MAXSTADT];
  Wert spaltenRed[MAXSTADT];
  // Only on one of several workers: what they share, the number of the
  // subtree in progress, the word of this worker's best trip and the nodes
  // already added to the progress record.
  BAB_GETEILT* geteilt = nullptr;
  std::uint32_t teil = 0;
  std::uint64_t eigene = BAB_SCHLUESSEL(kVerboten, 0);
  std::uint64_t gemeldet = 0;
};

// What a watcher is shown (solver/bab_melden.cpp): a branch or a trip as a
// step, the node as on paper right after its reduction (then the cut step
// where it ends so; `ausgang` VERZWEIGT, SCHRANKE or RUNDREISE, `bisher` the
// best length before it), and an exclude branch that is not visited.
template <int S>
[[gnu::cold, gnu::noinline]] void MeldeKnoten(const FORTSCHRITT& f, const BabLauf<S>& b, SCHRITTTYP art, int d,
                                              std::int64_t schranke);
template <int S>
[[gnu::cold, gnu::noinline]] void MeldePapier(const FORTSCHRITT& f, BabLauf<S>& b, int d, tsp::BAB_AUSGANG ausgang,
                                              std::int64_t COST, std::int64_t bisher);
template <int S>
[[gnu::cold, gnu::noinline]] void MeldeNichtBesucht(const FORTSCHRITT& f, const BabLauf<S>& b, int d);

// Vectors are never passed by value: without AVX that would change the
// calling convention of the default clone.
template <typename V>
[[gnu::always_inline]] inline void Kleiner(V& a, const V& b) {
  a = b < a ? b : a;
}

template <typename V>
[[gnu::always_inline]] inline void Groesser(V& a, const V& b) {
  a = b > a ? b : a;
}

// Each lane of a vector meets the lane half, a quarter, ... of the vector
// away; after log2(S) rounds every lane holds the minimum or the sum.
template <typename V>
[[gnu::always_inline]] inline Wert KleinsteSpur(const V& v) {
  V a = v;
  if constexpr (sizeof(V) == 8 * sizeof(Wert)) {
    Kleiner(a, __builtin_shufflevector(a, a, 4, 5, 6, 7, 0, 1, 2, 3));
    Kleiner(a, __builtin_shufflevector(a, a, 2, 3, 0, 1, 6, 7, 4, 5));
    Kleiner(a, __builtin_shufflevector(a, a, 1, 0, 3, 2, 5, 4, 7, 6));
  } else {
    static_assert(sizeof(V) == 4 * sizeof(Wert));
    Kleiner(a, __builtin_shufflevector(a, a, 2, 3, 0, 1));
    Kleiner(a, __builtin_shufflevector(a, a, 1, 0, 3, 2));
  }
  return a[0];
}

template <typename V>
[[gnu::always_inline]] inline Wert SpurSumme(const V& v) {
  V a = v;
  if constexpr (sizeof(V) == 8 * sizeof(Wert)) {
    a += __builtin_shufflevector(a, a, 4, 5, 6, 7, 0, 1, 2, 3);
    a += __builtin_shufflevector(a, a, 2, 3, 0, 1, 6, 7, 4, 5);
    a += __builtin_shufflevector(a, a, 1, 0, 3, 2, 5, 4, 7, 6);
  } else {
    // The last step from two lanes: a second shuffle here comes out of
    // WebAssembly as a byte shuffle with a mask built each time.
    static_assert(sizeof(V) == 4 * sizeof(Wert));
    a += __builtin_shufflevector(a, a, 2, 3, 0, 1);
    return a[0] + a[1];
  }
  return a[0];
}

// The lane numbers 0, 1, ..., S - 1.
template <typename V>
[[gnu::always_inline]] inline void SpurNummern(V& v) {
  if constexpr (sizeof(V) == 8 * sizeof(Wert)) {
    v = V{0, 1, 2, 3, 4, 5, 6, 7};
  } else {
    v = V{0, 1, 2, 3};
  }
}

// --- one node: reduce, cut, record or choose the edge ----------------------

// A node's work is one call in WebAssembly: browsers compile a function
// better only for its next call, never while it runs, so a search that lives
// in one long call would run the whole time in the quick first translation.
// Natively the node is inlined into the descent.
#if defined(__EMSCRIPTEN__)
#define TSP_KNOTENARBEIT [[gnu::noinline]]
#else
#define TSP_KNOTENARBEIT [[gnu::always_inline]] inline
#endif

// A worker adds its nodes to the record the workers share, and stops when
// the run is cancelled or another worker has stopped.
template <int S>
[[gnu::noinline]] void VerteiltMelden(BabLauf<S>& b, FORTSCHRITT& f) {
  f.schritte.fetch_add(b.knoten - b.gemeldet, std::memory_order_relaxed);
  b.gemeldet = b.knoten;
  const std::int64_t beste = BAB_SCHLUESSEL_LAENGE(b.geteilt->beste.load(std::memory_order_relaxed));
  f.beste.store(beste < kVerboten ? beste : -1, std::memory_order_relaxed);
  PRUEFE_ABBRUCH(f);
  if (b.geteilt->halt.load(std::memory_order_relaxed)) throw ABGEBROCHEN{};
}

// A worker's new best trip, in b.BEST: its word goes to the others unless
// one of theirs is better by now.
template <int S>
[[gnu::noinline]] void VerteiltGefunden(BabLauf<S>& b, std::int64_t laenge) {
  b.eigene = BAB_SCHLUESSEL(laenge, b.teil);
  std::uint64_t bisher = b.geteilt->beste.load(std::memory_order_relaxed);
  while (b.eigene < bisher && !b.geteilt->beste.compare_exchange_weak(bisher, b.eigene, std::memory_order_relaxed)) {
  }
}

// One node: reduce the matrix of level d, then either cut, record a trip (a
// 2 x 2 matrix is left) or choose the edge to branch on. Returns true when
// the node branches; its edge is then in R[d], C[d]. kVerteilt: on one of
// several workers, where the bound to cut at comes from the shared best trip.
template <int S, bool kBerichten, bool kZeigen, bool kVerteilt = false>
TSP_KNOTENARBEIT bool KNOTEN(BabLauf<S>& b, int d, FORTSCHRITT& f) {
  using V = typename BabLauf<S>::V;
  using U = typename BabLauf<S>::U;
  constexpr int kSpuren = S;
  ++b.knoten;
  if constexpr (kVerteilt) {
    if ((b.knoten & kBerichtMaske) == 0) VerteiltMelden(b, f);
    b.TWEIGHT = BAB_SCHWELLE(b.geteilt->beste.load(std::memory_order_relaxed), b.teil);
  } else if (kBerichten && (b.knoten & kBerichtMaske) == 0) {
    f.schritte.store(b.knoten, std::memory_order_relaxed);
    f.beste.store(b.gefunden ? b.TWEIGHT : -1, std::memory_order_relaxed);
    PRUEFE_ABBRUCH(f);
  }
  const int m = b.n - d;
  const int Kd = (m + kSpuren - 1) / kSpuren;
  const int K = b.K;
  V* const M = b.M[d];
  const V verboten = (V{} + kVerboten);

  std::int32_t* const zeilenNullen = b.zeilenNullen[d];
  std::int32_t* const spaltenNullen = b.spaltenNullen[d];

  // Row minima, capped by the padding at MAXSTRECKE; 0 for a row with a
  // zero, as all entries are at least 0. Column reductions are never
  // negative, so the rows alone can already end the node.
  Wert zeilenMin[MAXSTADT];
  std::int64_t summe = 0;
  bool zeilenReduzieren = false;
  for (int i = 0; i < m; ++i) {
    if (zeilenNullen[i] > 0) {
      zeilenMin[i] = 0;
      continue;
    }
    const V* z = M + i * K;
    V a = z[0];
    for (int k = 1; k < Kd; ++k) Kleiner(a, z[k]);
    zeilenMin[i] = KleinsteSpur(a);
    summe += zeilenMin[i];
    zeilenReduzieren = true;
  }
  std::int64_t COST = b.kostenEin[d] + summe;
  // A watched node is reduced in full, to be shown so.
  if constexpr (kZeigen) {
    std::memcpy(b.zeilenRed, zeilenMin, sizeof(Wert) * m);
  } else {
    if (COST >= b.TWEIGHT) return false;
  }

  // The reductions are written at once, only in the few rows and columns
  // that have them, so the pass below only reads the matrix. A node that
  // ends after this leaves a matrix nobody reads again: the next include
  // into this level writes it anew. Forbidden entries keep their mark.
  if (zeilenReduzieren) {
    for (int i = 0; i < m; ++i) {
      if (zeilenMin[i] == 0) continue;
      V* z = M + i * K;
      const V r = (V{} + zeilenMin[i]);
      for (int k = 0; k < Kd; ++k) z[k] = z[k] != verboten ? z[k] - r : z[k];
    }
  }
  // Column minima of the row-reduced entries. A zero of a column lies in a
  // row without reduction and stays, so only columns without one are read.
  Wert* const m0 = reinterpret_cast<Wert*>(M);
  const int L = K * kSpuren;  // entries per matrix row
  for (int j = 0; j < m; ++j) {
    if constexpr (kZeigen) b.spaltenRed[j] = 0;
    if (spaltenNullen[j] > 0) continue;
    Wert* e = m0 + j;
    Wert klein = kVerboten;
    for (int i = 0; i < m; ++i) klein = e[i * L] < klein ? e[i * L] : klein;
    if (klein == 0) continue;
    COST += klein;
    for (int i = 0; i < m; ++i) e[i * L] -= e[i * L] != kVerboten ? klein : 0;
    if constexpr (kZeigen) b.spaltenRed[j] = klein;
  }
  const std::int64_t bisher = b.gefunden ? b.TWEIGHT : -1;
  if (COST >= b.TWEIGHT) {
    if constexpr (kZeigen) MeldePapier(f, b, d, tsp::BAB_AUSGANG::SCHRANKE, COST, bisher);
    return false;
  }

  const STADTNR* ROW = b.ROW[d];
  const STADTNR* COL = b.COL[d];
  if (m == 2) {
    // Reductions keep the forbidden mark, so the reduced entry tells.
    std::memcpy(b.BEST, b.FWDPTR, sizeof b.BEST);
    if (M[0][0] >= kVerboten) {
      b.BEST[ROW[0]] = COL[1];
      b.BEST[ROW[1]] = COL[0];
    } else {
      b.BEST[ROW[0]] = COL[0];
      b.BEST[ROW[1]] = COL[1];
    }
    b.TWEIGHT = COST;
    b.gefunden = true;
    if constexpr (kVerteilt) VerteiltGefunden(b, COST);
    if constexpr (kZeigen) {
      MeldePapier(f, b, d, tsp::BAB_AUSGANG::RUNDREISE, COST, bisher);
      MeldeKnoten(f, b, SCHRITTTYP::RUNDREISE, d, COST);
    }
    return false;
  }

  // One pass over the reduced matrix: the zero count and the smallest
  // non-zero entry of every row and column, and for every column its first
  // row with a zero. A row with one zero has a positive penalty, one with
  // more has 0, so for each column the row of largest penalty among its
  // zeros (the first on ties) is the first row with one zero there of
  // largest penalty, else the column's first row with a zero.
  V spaltenNullenV[MAXSTADT / kSpuren + 1];
  V spaltenKlein[MAXSTADT / kSpuren + 1];  // raised by kHub
  V spaltenErste[MAXSTADT / kSpuren + 1];  // m - first row with a zero; 0: none
  // No array here is filled by a loop of its own: compilers make such a
  // loop a call of memset, and in WebAssembly that call leaves the module.
  // So row 0 starts the column sums, and the sentinel below is no byte
  // pattern.
  // The largest penalty of a row with one zero in the column, or -m for
  // none (below 0, like every sentinel here).
  V einzelStrafe[MAXSTADT / kSpuren + 1];
  V einzelZeile[MAXSTADT / kSpuren + 1];
  // Per zero of a row, kZaehler plus its column plus one: the row's sum
  // holds the number of zeros above kZaehler and, when that is one, the
  // zero's column below it (the sum of all columns plus one of a row is
  // below kZaehler).
  constexpr Wert kZaehler = 1 << 13;
  static_assert(MAXSTADT * (MAXSTADT + 1) < kZaehler);
  V nullStelle[MAXSTADT / kSpuren + 1];
  V spur;
  SpurNummern(spur);
  const V keinEinzelner = V{} - m;
  for (int k = 0; k < Kd; ++k) {
    einzelStrafe[k] = keinEinzelner;
    nullStelle[k] = spur + (k * kSpuren + 1 + kZaehler);
  }
  Wert* const einzelStrafeW = reinterpret_cast<Wert*>(einzelStrafe);
  Wert* const einzelZeileW = reinterpret_cast<Wert*>(einzelZeile);
  // Two rows at a time, so that the column sums are loaded and stored once
  // for both; rows 0 and 1 start them, the others add to them.
  const auto zeilenAuswerten = [&](int i0, auto anzahlZeilen, auto ersteZeilen) {
    constexpr int kZ = decltype(anzahlZeilen)::value;
    constexpr bool kErste = decltype(ersteZeilen)::value;
    const V* z[kZ];
    V rest[kZ];
    V nullen[kZ];  // zeros and where, see nullStelle
    V klein[kZ];  // raised by kHub
    for (int t = 0; t < kZ; ++t) {
      z[t] = M + (i0 + t) * K;
      rest[t] = V{};
      rest[t] += m - i0 - t;
      nullen[t] = V{};
      klein[t] = V{} + Gehoben(kVerboten);
    }
    for (int k = 0; k < Kd; ++k) {
      V sn;
      V sk;
      V se;
      for (int t = 0; t < kZ; ++t) {
        const V v = z[t][k];
        const V null = v == 0;  // -1 where zero
        const V nichtNull = (V)((U)v + kHub);
        nullen[t] += null & nullStelle[k];
        Kleiner(klein[t], nichtNull);
        const V erste = null & rest[t];  // the largest rest is the first row
        if (t == 0) {
          if constexpr (kErste) {
            sn = null;
            sk = nichtNull;
            se = erste;
            continue;
          } else {
            sn = spaltenNullenV[k];
            sk = spaltenKlein[k];
            se = spaltenErste[k];
          }
        }
        sn += null;
        Kleiner(sk, nichtNull);
        Groesser(se, erste);
      }
      spaltenNullenV[k] = sn;
      spaltenKlein[k] = sk;
      spaltenErste[k] = se;
    }
    // In ascending row order: of equal penalties the first row stays.
    for (int t = 0; t < kZ; ++t) {
      const int i = i0 + t;
      const Wert nullenSumme = SpurSumme(nullen[t]);
      const Wert anzahl = nullenSumme / kZaehler;
      zeilenNullen[i] = anzahl;
      if (anzahl != 1) continue;
      const Wert strafe = Gesenkt(KleinsteSpur(klein[t]));
      const int j = nullenSumme % kZaehler - 1;
      if (strafe > einzelStrafeW[j]) {
        einzelStrafeW[j] = strafe;
        einzelZeileW[j] = i;
      }
    }
  };
  // m is at least 3 here.
  zeilenAuswerten(0, std::integral_constant<int, 2>{}, std::true_type{});
  int i = 2;
  for (; i + 2 <= m; i += 2) zeilenAuswerten(i, std::integral_constant<int, 2>{}, std::false_type{});
  if (i < m) zeilenAuswerten(i, std::integral_constant<int, 1>{}, std::false_type{});

  // The zero of largest row plus column penalty, the first in row-major
  // order among equals: per column the first row with the largest row
  // penalty is known, so ties go to the smaller row, then the smaller column.
  // Columns without a zero (padding included) get a sum below any real one.
  const V keine = V{} - 2 * kVerboten;
  V besteZeile[MAXSTADT / kSpuren + 1];
  V summeStrafe[MAXSTADT / kSpuren + 1];
  V groesste = keine;
  for (int k = 0; k < Kd; ++k) {
    const V einzeln = einzelStrafe[k] > 0;
    const V ohneNull = ~(spaltenErste[k] > 0);
    V zeilenStrafe = einzelStrafe[k];
    Groesser(zeilenStrafe, ohneNull);  // -1 without any zero, else at least 0
    besteZeile[k] = einzeln ? einzelZeile[k] : (V{} + m) - spaltenErste[k];
    const V n0 = -spaltenNullenV[k];
    std::memcpy(spaltenNullen + k * kSpuren, &n0, sizeof n0);
    const V ss = n0 > 1 ? V{} : (V)((U)spaltenKlein[k] - kHub);
    summeStrafe[k] = zeilenStrafe >= 0 ? zeilenStrafe + ss : keine;
    groesste = summeStrafe[k] > groesste ? summeStrafe[k] : groesste;
  }
  Wert MOST = -kVerboten;
  int Rb = 0;
  int Cb = 0;
  const Wert hoechste = -KleinsteSpur(-groesste);
  if (hoechste > MOST) {
    MOST = hoechste;
    const V weit = V{} + MAXSTADT;
    V zeile = weit;
    for (int k = 0; k < Kd; ++k) Kleiner(zeile, summeStrafe[k] == hoechste ? besteZeile[k] : weit);
    Rb = KleinsteSpur(zeile);
    V spalte = weit;
    for (int k = 0; k < Kd; ++k) {
      Kleiner(spalte, summeStrafe[k] == hoechste && besteZeile[k] == Rb ? spur + k * kSpuren : weit);
    }
    Cb = KleinsteSpur(spalte);
  }
  b.kosten[d] = COST;
  b.untergrenze[d] = COST + MOST;
  b.R[d] = Rb;
  b.C[d] = Cb;
  if constexpr (kZeigen) MeldePapier(f, b, d, tsp::BAB_AUSGANG::VERZWEIGT, COST, bisher);
  return true;
}

// --- the include branch: the next level ------------------------------------

// Includes the edge of the node at level d: fixes it, and builds level d + 1
// without its row and column and with the edge that would close its path
// forbidden.
template <int S>
TSP_KNOTENARBEIT void NIMM_KANTE(BabLauf<S>& b, int d) {
  using V = typename BabLauf<S>::V;
  constexpr int kSpuren = S;
  const int m = b.n - d;
  const int R = b.R[d];
  const int C = b.C[d];
  const STADTNR* ROW = b.ROW[d];
  const STADTNR* COL = b.COL[d];
  const STADTNR von = ROW[R];
  const STADTNR nach = COL[C];
  b.FWDPTR[von] = nach;
  b.BACKPTR[nach] = von;
  // von ends a path, nach starts one: the two become one.
  const STADTNR FIRST = b.pfadAnfang[von];
  const STADTNR LAST = b.pfadEnde[nach];
  b.pfadEnde[FIRST] = LAST;
  b.pfadAnfang[LAST] = FIRST;
  b.FIRST[d] = FIRST;
  b.LAST[d] = LAST;

  // The zero counts one level down follow from these: less the zeros of
  // the removed row and column and a zero at the newly forbidden entry.
  const int K = b.K;
  const V* Q = b.M[d];
  const Wert* q0 = reinterpret_cast<const Wert*>(Q);
  const int L = K * kSpuren;  // entries per matrix row
  const int last = b.zeileVon[d][LAST];
  const int first = b.spalteVon[d][FIRST];
  const bool nullWeg = q0[last * L + first] == 0;
  const int zeileLast = last - (last > R);
  const int spalteFirst = first - (first > C);

  // The columns: those left of C in place, those right of it one down, in
  // two loops without a test for C.
  STADTNR* NEWCOL = b.COL[d + 1];
  std::uint8_t* spalteVonNeu = b.spalteVon[d + 1];
  std::int32_t* sn = b.spaltenNullen[d + 1];
  const std::int32_t* snAlt = b.spaltenNullen[d];
  const Wert* zeileR = q0 + R * L;
  for (int k = 0; k < C; ++k) {
    NEWCOL[k] = COL[k];
    spalteVonNeu[COL[k]] = static_cast<std::uint8_t>(k);
    sn[k] = snAlt[k] - (zeileR[k] == 0);
  }
  for (int k = C + 1; k < m; ++k) {
    NEWCOL[k - 1] = COL[k];
    spalteVonNeu[COL[k]] = static_cast<std::uint8_t>(k - 1);
    sn[k - 1] = snAlt[k] - (zeileR[k] == 0);
  }
  if (nullWeg) --sn[spalteFirst];

  // Row by row: the entries left of column C in place, those right of it
  // one lane to the left, so the vectors wholly left of C are copied, those
  // wholly right of it are loaded one lane further on, and only the vector
  // holding C mixes the two. Lanes past the row come from the padding.
  const int Kneu = (m - 1 + kSpuren - 1) / kSpuren;
  const int kC = C / kSpuren < Kneu ? C / kSpuren : Kneu;
  V* Z = b.M[d + 1];
  V spur;
  SpurNummern(spur);
  const V links = spur + kC * kSpuren < (V{} + C);  // -1 in the lanes left of C
  STADTNR* NEWROW = b.ROW[d + 1];
  std::uint8_t* zeileVonNeu = b.zeileVon[d + 1];
  std::int32_t* zn = b.zeilenNullen[d + 1];
  const std::int32_t* znAlt = b.zeilenNullen[d];
  const auto zeile = [&](int i, int zi) {
    const V* q = Q + i * K;
    const Wert* qw = reinterpret_cast<const Wert*>(q);
    NEWROW[zi] = ROW[i];
    zeileVonNeu[ROW[i]] = static_cast<std::uint8_t>(zi);
    zn[zi] = znAlt[i] - (qw[C] == 0);
    V* z = Z + zi * K;
    int k = 0;
    for (; k < kC; ++k) z[k] = q[k];
    if (k < Kneu) {
      V rechts;
      std::memcpy(&rechts, qw + k * kSpuren + 1, sizeof rechts);
      z[k] = links ? q[k] : rechts;
      ++k;
    }
    for (; k < Kneu; ++k) std::memcpy(&z[k], qw + k * kSpuren + 1, sizeof(V));
  };
  for (int i = 0; i < R; ++i) zeile(i, i);
  for (int i = R + 1; i < m; ++i) zeile(i, i - 1);
  if (nullWeg) --zn[zeileLast];
  Z[zeileLast * K + spalteFirst / kSpuren][spalteFirst % kSpuren] = kVerboten;
  b.kostenEin[d + 1] = b.kosten[d];
}

// --- the descent, without recursion ----------------------------------------

// Takes back the edge the include branch at level d fixed.
template <int S>
[[gnu::always_inline]] inline void GIB_KANTE_ZURUECK(BabLauf<S>& b, int d) {
  const STADTNR von = b.ROW[d][b.R[d]];
  const STADTNR nach = b.COL[d][b.C[d]];
  b.BACKPTR[nach] = 0;
  b.FWDPTR[von] = 0;
  b.pfadEnde[b.FIRST[d]] = von;
  b.pfadAnfang[b.LAST[d]] = nach;
}

// The exclude branch of the node at level d: forbid its edge; the same
// matrix is reduced again.
template <int S>
[[gnu::always_inline]] inline void VERBIETE_KANTE(BabLauf<S>& b, int d) {
  Wert* e = reinterpret_cast<Wert*>(b.M[d]) + b.R[d] * b.K * S + b.C[d];
  if (*e == 0) {
    --b.zeilenNullen[d][b.R[d]];
    --b.spaltenNullen[d][b.C[d]];
  }
  *e = kVerboten;
  b.kostenEin[d] = b.kosten[d];
}

// kZeigen: someone watches, and sees every node (chosen once per run, so a
// normal run carries nothing of it). kVerteilt: the subtree of the node at
// level d0 that a worker has reached from the root.
template <int S, bool kBerichten, bool kZeigen, bool kVerteilt = false>
[[gnu::always_inline]] inline void SUCHE(BabLauf<S>& b, int d0 = 0) {
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  int d = d0;
  if constexpr (!kVerteilt) b.kostenEin[0] = 0;
  if constexpr (kZeigen) {
    b.elternNr[0] = 0;
    b.zweig[0] = tsp::BAB_ZWEIG::WURZEL;
    b.zweigKante[0] = KANTE{};
  }
  for (;;) {
    // Descend through include branches while nodes branch.
    while (KNOTEN<S, kBerichten, kZeigen, kVerteilt>(b, d, f)) {
      NIMM_KANTE(b, d);
      if constexpr (kZeigen) {
        b.elternNr[d + 1] = b.knotenNr[d];
        b.zweig[d + 1] = tsp::BAB_ZWEIG::EIN;
        b.zweigKante[d + 1] = KANTE{b.ROW[d][b.R[d]], b.COL[d][b.C[d]]};
        MeldeKnoten(f, b, SCHRITTTYP::AUFGENOMMEN, d, b.kosten[d]);
      }
      ++d;
    }
    // Back up to the nearest level whose exclude branch is still open.
    for (;;) {
      if (d == d0) return;
      --d;
      GIB_KANTE_ZURUECK(b, d);
      if constexpr (kVerteilt) b.TWEIGHT = BAB_SCHWELLE(b.geteilt->beste.load(std::memory_order_relaxed), b.teil);
      if (b.untergrenze[d] < b.TWEIGHT) break;
      if constexpr (kZeigen) MeldeNichtBesucht(f, b, d);
    }
    // Exclude the edge: forbid it and reduce the same matrix again.
    VERBIETE_KANTE(b, d);
    if constexpr (kZeigen) {
      b.elternNr[d] = b.knotenNr[d];
      b.zweig[d] = tsp::BAB_ZWEIG::AUS;
      b.zweigKante[d] = KANTE{b.ROW[d][b.R[d]], b.COL[d][b.C[d]]};
      MeldeKnoten(f, b, SCHRITTTYP::AUSGESCHLOSSEN, d, b.untergrenze[d]);
    }
  }
}

// --- the instruction set and the set-up ------------------------------------

// How many lanes the search runs in: 8 with AVX2 where the processor has it
// and the caller asks for the processor's instructions, else 4. The
// processor is asked once per program (solver/bab_suche.cpp).
int SPUREN(BAB_BEFEHLE befehle);

// f(std::integral_constant<int, S>{}) for the lanes S that SPUREN chooses:
// every form of the search is chosen here.
template <class F>
std::uint64_t MIT_SPUREN(BAB_BEFEHLE befehle, F&& f) {
#if defined(__x86_64__) && defined(__GNUC__)
  if (SPUREN(befehle) == 8) return f(std::integral_constant<int, 8>{});
#else
  (void)befehle;
#endif
  return f(std::integral_constant<int, 4>{});
}

// Level 0 is the table with its diagonal forbidden, every row padded with
// forbidden entries; then the search, and the best trip into ROUTE.
// Made for 4 and 8 lanes, with and without reports, in solver/bab_suche.cpp.
template <int S, bool kBerichten>
std::uint64_t LOESE(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<S>&));

}  // namespace tsp_alg::bab_lauf
