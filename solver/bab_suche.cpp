// Branch and bound on one thread: its entry points, its forms for each
// instruction set, and the set-up of a run that every form shares (the node
// work is in solver/bab_lauf.h).
#include <cstdint>
#include <cstring>
#include <memory>

#include "solver/bab_lauf.h"
#include "solver/suche.h"

namespace tsp_alg {

namespace bab_lauf {

int SPUREN(BAB_BEFEHLE befehle) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool breit = __builtin_cpu_supports("avx2");
  return breit && befehle == BAB_BEFEHLE::PROZESSOR ? 8 : 4;
#else
  (void)befehle;
  return 4;
#endif
}

// Level 0 is the table with its diagonal forbidden, every row padded with
// forbidden entries; then the search, and the best trip into ROUTE.
template <int S, bool kBerichten>
std::uint64_t LOESE(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<S>&)) {
  constexpr int kSpuren = S;
  using V = typename BabLauf<S>::V;
  const int n = inst.n;
  const tsp::ENTFMATRIX& tab = inst.tab;
  const std::unique_ptr<BabLauf<S>> lauf(new BabLauf<S>);
  BabLauf<S>& b = *lauf;
  b.n = n;
  b.instanz = &inst;
  // One spare vector per row: the shifted loads of an include copy read a
  // lane past the row.
  b.K = (n + kSpuren - 1) / kSpuren + 1;
  std::size_t groesse = 0;
  for (int d = 0; d + 2 <= n; ++d) groesse += static_cast<std::size_t>(n - d) * b.K;
  b.speicher.reset(new V[groesse]);
  for (std::size_t k = 0; k < groesse; ++k) b.speicher[k] = (V{} + kVerboten);
  for (int d = 0, p = 0; d + 2 <= n; ++d) {
    b.M[d] = b.speicher.get() + p;
    p += (n - d) * b.K;
  }
  for (int i = 0; i < n; ++i) {
    b.ROW[0][i] = static_cast<STADTNR>(i + 1);
    b.COL[0][i] = static_cast<STADTNR>(i + 1);
    b.zeileVon[0][i + 1] = static_cast<std::uint8_t>(i);
    b.spalteVon[0][i + 1] = static_cast<std::uint8_t>(i);
    b.pfadAnfang[i + 1] = static_cast<STADTNR>(i + 1);
    b.pfadEnde[i + 1] = static_cast<STADTNR>(i + 1);
    for (int j = 0; j < n; ++j) {
      const Wert e = tab[i + 1][j + 1];
      b.M[0][i * b.K + j / kSpuren][j % kSpuren] = i == j || e >= kVerboten ? kVerboten : e;
    }
  }
  for (int i = 0; i < n; ++i) {
    b.zeilenNullen[0][i] = 0;
    b.spaltenNullen[0][i] = 0;
  }
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      if (b.M[0][i * b.K + j / kSpuren][j % kSpuren] != 0) continue;
      ++b.zeilenNullen[0][i];
      ++b.spaltenNullen[0][j];
    }
  }
  suche(b);
  if (kBerichten) {
    FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
    f.schritte.store(b.knoten);
    f.beste.store(b.gefunden ? b.TWEIGHT : -1);
  }
  if (!b.gefunden) return b.knoten;

  ROUTE.clear();
  STADTNR stadt = 1;
  for (int k = 1; k <= n; ++k) {
    ROUTE.push_back(stadt);
    stadt = b.BEST[stadt];
  }
  ROUTE.push_back(1);
  return b.knoten;
}


template std::uint64_t LOESE<4, true>(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<4>&));
template std::uint64_t LOESE<4, false>(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<4>&));
template std::uint64_t LOESE<8, true>(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<8>&));
template std::uint64_t LOESE<8, false>(const tsp::INSTANZ& inst, WEG& ROUTE, void (*suche)(BabLauf<8>&));

}  // namespace bab_lauf

using namespace bab_lauf;

namespace {

// --- one form per instruction set ------------------------------------------

// The search once for plain x86-64 (and WebAssembly) in lanes of 4 and once
// with AVX2 in lanes of 8, chosen by what the processor runs, so that one
// program runs on every x86-64 and each form keeps whole machine vectors.
// Never inlined into its caller, which frees the run: in WebAssembly a call
// that may throw from a function with something to clean up goes out
// through JavaScript and back, and here that would be every node.
template <bool kBerichten, bool kZeigen>
[[gnu::noinline]] void SucheAuf(BabLauf<4>& b) {
  SUCHE<4, kBerichten, kZeigen>(b);
}

#if defined(__x86_64__) && defined(__GNUC__)
template <bool kBerichten, bool kZeigen>
[[gnu::noinline]] __attribute__((target("avx2"))) void SucheAuf(BabLauf<8>& b) {
  SUCHE<8, kBerichten, kZeigen>(b);
}
#endif

}  // namespace

// --- entry points (BAB_LAUF, BAB) ------------------------------------------

template <bool kBerichten>
std::uint64_t BAB_LAUF(const tsp::INSTANZ& inst, WEG& ROUTE, BAB_BEFEHLE befehle) {
  const int n = inst.n;
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  if (kBerichten) {
    f.art.store(SCHRITTART::KNOTEN);
    f.gesamt.store(0);
    f.schritte.store(0);
    f.beste.store(-1);
    PRUEFE_ABBRUCH(f);
  }
  if (n < 1) return 0;
  if (n == 1) {
    // The route of one city does not depend on a recorded successor.
    ROUTE = WEG{1, 1};
    return 0;
  }
  const bool zeigen = kBerichten && f.beobachter != nullptr;
  return MIT_SPUREN(befehle, [&](auto spuren) {
    constexpr int S = decltype(spuren)::value;
    void (*suche)(BabLauf<S>&) = SucheAuf<kBerichten, false>;
    if (zeigen) suche = SucheAuf<kBerichten, kBerichten>;
    return LOESE<S, kBerichten>(inst, ROUTE, suche);
  });
}

template std::uint64_t BAB_LAUF<true>(const tsp::INSTANZ& inst, WEG& ROUTE, BAB_BEFEHLE befehle);
template std::uint64_t BAB_LAUF<false>(const tsp::INSTANZ& inst, WEG& ROUTE, BAB_BEFEHLE befehle);

std::uint64_t BAB(const tsp::INSTANZ& inst, WEG& ROUTE) { return BAB_LAUF<true>(inst, ROUTE); }

}  // namespace tsp_alg
