#include "solver/verschmelzen.h"

#include <cstdint>

#include "solver/auswahl.h"
#include "solver/erklaerung.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

namespace {

// The sub-tours after a join, 0 between them; p -> q and r -> t gave way to
// p -> t and r -> q.
[[gnu::cold, gnu::noinline]] void MeldeVerbunden(const tsp::INSTANZ& inst, const FORTSCHRITT& f, const WEG* SUBWEG,
                                                 STADTNR p, STADTNR q, STADTNR r, STADTNR t) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  SCHRITT s;
  s.art = SCHRITTTYP::VERSCHMOLZEN;
  s.zeile = kZeileVerschmelzen;
  for (int i = 1; i <= inst.n; ++i) {
    if (SUBWEG[i].empty()) continue;
    if (!s.weg.empty()) s.weg.push_back(0);
    s.weg.append(SUBWEG[i]);
  }
  s.laenge = tsp::WEGLAENGE(inst, s.weg);
  s.zuwachs = std::int64_t{tab[p][t]} + tab[r][q] - tab[p][q] - tab[r][t];
  // The joined sub-tour reads p, t ... r, q: the cities from t to r were the
  // second one, the others the first.
  for (int i = 1; i <= inst.n; ++i) {
    const WEG& w = SUBWEG[i];
    int k = 1;
    while (k < w.size() && !(w[k] == p && w[k + 1] == t)) ++k;
    if (k >= w.size()) continue;
    for (int j = 1; j <= k; ++j) s.teil1.push_back(w[j]);
    int j = k + 1;
    for (; j < w.size(); ++j) {
      s.teil2.push_back(w[j]);
      if (w[j] == r) break;
    }
    for (++j; j < w.size(); ++j) s.teil1.push_back(w[j]);
    break;
  }
  s.entfernt[s.anzahl_entfernt++] = {p, q};
  s.entfernt[s.anzahl_entfernt++] = {r, t};
  s.hinzu[s.anzahl_hinzu++] = {p, t};
  s.hinzu[s.anzahl_hinzu++] = {r, q};
  MELDE(f, s);
}

}  // namespace

void NMERGE(const tsp::INSTANZ& inst, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  const int n = inst.n;
  W.clear();
  if (n == 0) return;
  WEG SUBWEG[tsp::MAXSTADT + 1];
  for (int i = 1; i <= n; ++i) SUBWEG[i] = {i, i};
  int N = n;
  int I1 = 1;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (N > 1) {
    // Nearest pair of cities in different sub-tours, read from I's city to
    // J's; the first one in the order I, J, k, l on ties.
    struct PAAR {
      int I, J;
    };
    ERSTER_ODER_BESTER<std::int32_t, PAAR> paar(tsp::MAXENTFERNUNG);
    for (int I = 1; I <= n; ++I) {
      const WEG& a = SUBWEG[I];
      if (a.empty()) continue;
      for (int J = 1; J <= n; ++J) {
        const WEG& b = SUBWEG[J];
        if (J == I || b.empty()) continue;
        for (int k = 2; k <= a.size(); ++k)
          for (int l = 2; l <= b.size(); ++l) paar.Pruefe({I, J}, tab[a[k]][b[l]]);
      }
    }
    I1 = paar.Wahl().I;
    const int J1 = paar.Wahl().J;

    // Cheapest join: edge p -> q of I1 and r -> t of J1 become p -> t and
    // r -> q. 64-bit, the same as 32-bit for admissible tables.
    WEG& a = SUBWEG[I1];
    WEG& b = SUBWEG[J1];
    struct NAHT {
      int k, l;
    };
    ERSTER_ODER_BESTER<std::int64_t, NAHT> naht(tsp::MAXENTFERNUNG);
    for (int k = 2; k <= a.size(); ++k) {
      const STADTNR p = a[k - 1];
      const STADTNR q = a[k];
      for (int l = 2; l <= b.size(); ++l) {
        const STADTNR r = b[l - 1];
        const STADTNR t = b[l];
        naht.Pruefe({k, l}, std::int64_t{tab[p][t]} + tab[r][q] - tab[p][q] - tab[r][t]);
      }
    }
    const auto [K, L] = naht.Wahl();

    // J1 opened at r -> t and read t ... r, without its closing byte.
    WEG S = b.sub(L, b.size() - L);
    S.append(b.sub(1, L - 1));
    WEG neu = a.sub(1, K - 1);
    neu.append(S);
    neu.append(a.sub(K, a.size() - K + 1));
    const KANTE alt1{a[K - 1], a[K]};
    const KANTE alt2{b[L - 1], b[L]};
    a = neu;
    b.clear();
    --N;
    if (f.beobachter) [[unlikely]] MeldeVerbunden(inst, f, SUBWEG, alt1.von, alt1.nach, alt2.von, alt2.nach);
  }
  W = SUBWEG[I1];
}

}  // namespace tsp_alg
