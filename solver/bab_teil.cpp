// Branch and bound's subtrees for one of several workers: a worker's copy of
// the root, the split of the top of the tree, the search of one subtree
// against the best trip of all (BAB_TEIL, solver/bab_intern.h). The threads
// that run them are solver/bab_parallel.cpp's; why the trip is the one of
// the search on one thread is said there.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "solver/bab_intern.h"
#include "solver/bab_lauf.h"

namespace tsp_alg {

using namespace bab_lauf;

namespace {

// Back at the root as the set-up left it: the matrix and zero counts of
// level 0, no edge fixed. The deeper levels are written anew by every
// include before they are read.
template <int S>
void ZurWurzel(BabLauf<S>& b, const BabLauf<S>& w) {
  std::memcpy(b.M[0], w.M[0], sizeof(typename BabLauf<S>::V) * static_cast<std::size_t>(b.n) * b.K);
  std::memcpy(b.zeilenNullen[0], w.zeilenNullen[0], sizeof b.zeilenNullen[0]);
  std::memcpy(b.spaltenNullen[0], w.spaltenNullen[0], sizeof b.spaltenNullen[0]);
  std::memcpy(b.FWDPTR, w.FWDPTR, sizeof b.FWDPTR);
  std::memcpy(b.BACKPTR, w.BACKPTR, sizeof b.BACKPTR);
  std::memcpy(b.pfadAnfang, w.pfadAnfang, sizeof b.pfadAnfang);
  std::memcpy(b.pfadEnde, w.pfadEnde, sizeof b.pfadEnde);
  b.kostenEin[0] = 0;
}

// A worker's own copy of the root (the padding of every level included).
template <int S>
std::unique_ptr<BabLauf<S>> KopieDerWurzel(const BabLauf<S>& w) {
  using V = typename BabLauf<S>::V;
  std::unique_ptr<BabLauf<S>> k(new BabLauf<S>);
  k->n = w.n;
  k->K = w.K;
  std::size_t groesse = 0;
  for (int d = 0; d + 2 <= w.n; ++d) groesse += static_cast<std::size_t>(w.n - d) * w.K;
  k->speicher.reset(new V[groesse]);
  std::memcpy(k->speicher.get(), w.speicher.get(), sizeof(V) * groesse);
  for (int d = 0; d + 2 <= w.n; ++d) k->M[d] = k->speicher.get() + (w.M[d] - w.speicher.get());
  std::memcpy(k->ROW[0], w.ROW[0], sizeof w.ROW[0]);
  std::memcpy(k->COL[0], w.COL[0], sizeof w.COL[0]);
  std::memcpy(k->zeileVon[0], w.zeileVon[0], sizeof w.zeileVon[0]);
  std::memcpy(k->spalteVon[0], w.spalteVon[0], sizeof w.spalteVon[0]);
  ZurWurzel(*k, w);
  return k;
}

// The search's own descent down to `tiefe` branches, without a trip to cut
// against: each node there, and each that ends above it, is one subtree.
template <int S>
[[gnu::always_inline]] inline void ZERLEGEN(BabLauf<S>& b, int tiefe, std::vector<BAB_PFAD>& pfade) {
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  BAB_PFAD pfad[MAXSTADT];
  int d = 0;
  for (;;) {
    for (;;) {
      b.TWEIGHT = kVerboten;
      // Uncut, the top of the tree on 75 cities takes a good part of a
      // second in a sanitizer build.
      if ((b.knoten & kBerichtMaske) == 0) PRUEFE_ABBRUCH(f);
      if (pfad[d].laenge == tiefe || !KNOTEN<S, false, false>(b, d, f)) break;
      NIMM_KANTE(b, d);
      pfad[d + 1] = BAB_PFAD{pfad[d].zweige | std::uint64_t{1} << pfad[d].laenge, pfad[d].laenge + 1, b.kosten[d]};
      ++d;
    }
    pfade.push_back(pfad[d]);
    for (;;) {
      if (d == 0) return;
      --d;
      GIB_KANTE_ZURUECK(b, d);
      if (b.untergrenze[d] < kVerboten) break;
    }
    VERBIETE_KANTE(b, d);
    ++pfad[d].laenge;
    pfad[d].schranke = b.untergrenze[d];
  }
}

// The branches of `p` from the root, each node reduced as before (it
// branches as it did in ZERLEGEN: the same matrix, nothing to cut against),
// then the search of the subtree there.
template <int S>
[[gnu::always_inline]] inline void DURCHSUCHEN(BabLauf<S>& b, const BAB_PFAD& p) {
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  int d = 0;
  for (int k = 0; k < p.laenge; ++k) {
    b.TWEIGHT = kVerboten;
    KNOTEN<S, false, false>(b, d, f);
    if ((p.zweige >> k) & 1) {
      NIMM_KANTE(b, d);
      ++d;
    } else {
      VERBIETE_KANTE(b, d);
    }
  }
  SUCHE<S, true, false, true>(b, d);
}

[[gnu::noinline]] void ZerlegenAuf(BabLauf<4>& b, int tiefe, std::vector<BAB_PFAD>& pfade) {
  ZERLEGEN<4>(b, tiefe, pfade);
}
[[gnu::noinline]] void DurchsuchenAuf(BabLauf<4>& b, const BAB_PFAD& p) { DURCHSUCHEN<4>(b, p); }

#if defined(__x86_64__) && defined(__GNUC__)
[[gnu::noinline]] __attribute__((target("avx2"))) void ZerlegenAuf(BabLauf<8>& b, int tiefe,
                                                                   std::vector<BAB_PFAD>& pfade) {
  ZERLEGEN<8>(b, tiefe, pfade);
}
[[gnu::noinline]] __attribute__((target("avx2"))) void DurchsuchenAuf(BabLauf<8>& b, const BAB_PFAD& p) {
  DURCHSUCHEN<8>(b, p);
}
#endif

template <int S>
class Teil final : public BAB_TEIL {
 public:
  // The root itself; it only hands out workers and takes the result.
  explicit Teil(BabLauf<S>& wurzel) : wurzel_(wurzel), b_(&wurzel) {}
  Teil(const BabLauf<S>& wurzel, std::unique_ptr<BabLauf<S>> eigen)
      : wurzel_(wurzel), b_(eigen.get()), eigen_(std::move(eigen)) {}

  std::unique_ptr<BAB_TEIL> Arbeiter() const override {
    return std::make_unique<Teil<S>>(wurzel_, KopieDerWurzel(wurzel_));
  }
  void Zerlegen(int tiefe, std::vector<BAB_PFAD>& pfade) override {
    ZurWurzel(*b_, wurzel_);
    ZerlegenAuf(*b_, tiefe, pfade);
  }
  void Durchsuchen(const BAB_PFAD& p, std::uint32_t teil, BAB_GETEILT& g) override {
    b_->geteilt = &g;
    b_->teil = teil;
    ZurWurzel(*b_, wurzel_);
    DurchsuchenAuf(*b_, p);
    AKTIVER_FORTSCHRITT().schritte.fetch_add(b_->knoten - b_->gemeldet, std::memory_order_relaxed);
    b_->gemeldet = b_->knoten;
  }
  std::uint64_t Knoten() const override { return b_->knoten; }
  std::uint64_t Beste() const override { return b_->eigene; }
  void Uebernehmen(const BAB_TEIL& sieger, std::uint64_t knoten) override {
    const BabLauf<S>& s = *static_cast<const Teil<S>&>(sieger).b_;
    b_->knoten = knoten;
    if (BAB_SCHLUESSEL_LAENGE(s.eigene) >= kVerboten) return;
    std::memcpy(b_->BEST, s.BEST, sizeof b_->BEST);
    b_->TWEIGHT = BAB_SCHLUESSEL_LAENGE(s.eigene);
    b_->gefunden = true;
  }

 private:
  const BabLauf<S>& wurzel_;
  BabLauf<S>* b_;
  std::unique_ptr<BabLauf<S>> eigen_;
};

// LOESE hands its search a plain function; the distributor of the run in
// progress on this thread is here.
thread_local BAB_VERTEILER* tVerteiler = nullptr;

template <int S>
void SucheVerteilt(BabLauf<S>& b) {
  Teil<S> wurzel(b);
  tVerteiler->Suchen(wurzel);
}

}  // namespace

std::uint64_t BAB_LAUF_VERTEILT(const tsp::INSTANZ& inst, WEG& ROUTE, BAB_BEFEHLE befehle, BAB_VERTEILER& v) {
  struct Binden {
    BAB_VERTEILER* vorher;
    ~Binden() { tVerteiler = vorher; }
  } binden{tVerteiler};
  tVerteiler = &v;
  return MIT_SPUREN(befehle, [&](auto spuren) {
    constexpr int S = decltype(spuren)::value;
    return LOESE<S, true>(inst, ROUTE, SucheVerteilt<S>);
  });
}

}  // namespace tsp_alg
