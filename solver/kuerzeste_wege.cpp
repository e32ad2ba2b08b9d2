#include "solver/kuerzeste_wege.h"

#include <cstdint>

#include "solver/auswahl.h"
#include "solver/auto_start.h"
#include "solver/erklaerung.h"
#include "solver/nachbar.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

namespace {

[[gnu::cold, gnu::noinline]] void MeldeFestgelegt(const FORTSCHRITT& f, const KUERZESTE_WEGE& K, STADTNR c) {
  SCHRITT s;
  s.art = SCHRITTTYP::FESTGELEGT;
  s.zeile = kZeileDijkstraFestlegen;
  s.stadt = c;
  s.weg = K.WEGE[c];
  s.laenge = K.LAENGE[c];
  if (s.weg.size() >= 2) s.hinzu[s.anzahl_hinzu++] = {s.weg[s.weg.size() - 1], c};
  s.anhang = s.weg;
  MELDE(f, s);
}

// The walk W has just grown by the shortest path `stueck` to its last city,
// chosen by the value `wert` of the rule `grund` (KEINER: the way back).
[[gnu::cold, gnu::noinline]] void MeldeWegstueck(const tsp::INSTANZ& inst, const FORTSCHRITT& f, const WEG& W,
                                                 const WEG& stueck, GRUND grund = GRUND::KEINER, double wert = 0.0) {
  SCHRITT s;
  s.art = SCHRITTTYP::WEGSTUECK;
  s.zeile = grund == GRUND::KEINER ? kZeileWegZurueck : kZeileWegAnhaengen;
  s.stadt = W.last();
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(inst, W);
  s.anhang = stueck;
  if (grund == GRUND::KEINER) {
    s.entfernung = tsp::WEGLAENGE(inst, stueck);
  } else {
    s.grund = grund;
    s.wert = wert;
  }
  MELDE(f, s);
}

// The search over the cities INDEX[1..N] from the one at position quelle. The
// tentative list is unsorted; equal labels settle in slot order. `f`, when
// given, watches each city settle.
void Suche(const tsp::ENTFMATRIX& tab, const STADTNR* INDEX, int N, int quelle, KUERZESTE_WEGE& K,
           const FORTSCHRITT* f = nullptr) {
  auto& LAENGE = K.LAENGE;
  auto& WEGE = K.WEGE;
  const STADTNR a = INDEX[quelle];
  int VORLAEUFIG[tsp::MAXSTADT + 1];
  for (int p = 1; p <= N; ++p) {
    const STADTNR j = INDEX[p];
    LAENGE[j] = tab[a][j];
    WEGE[j] = {a, j};
    VORLAEUFIG[p] = p;
  }
  VORLAEUFIG[quelle] = N;
  int ANZAHL_VORLAEUFIG = N - 1;
  int c = quelle;
  for (int pass = 1; pass <= N - 1; ++pass) {
    const STADTNR cs = INDEX[c];
    ERSTER_ODER_BESTER<std::int32_t, int> naechster(tsp::MAXENTFERNUNG);
    for (int k = 1; k <= ANZAHL_VORLAEUFIG; ++k) {
      const STADTNR j = INDEX[VORLAEUFIG[k]];
      // 64-bit, so an out-of-range loaded entry cannot overflow.
      const std::int64_t PFADLAENGE = std::int64_t{tab[cs][j]} + LAENGE[cs];
      if (LAENGE[j] > PFADLAENGE) {
        LAENGE[j] = static_cast<std::int32_t>(PFADLAENGE);
        WEGE[j] = WEGE[cs];
        WEGE[j].push_back(j);
      }
      naechster.Pruefe(k, LAENGE[j]);
    }
    const int K0 = naechster.Wahl();
    c = VORLAEUFIG[K0];
    VORLAEUFIG[K0] = VORLAEUFIG[ANZAHL_VORLAEUFIG];
    --ANZAHL_VORLAEUFIG;
    if (f != nullptr && f->beobachter) [[unlikely]] MeldeFestgelegt(*f, K, INDEX[c]);
  }
}

// One round trip: `wert(K, I, start)` rates destination I by the paths K,
// BESSER is the member's strict comparison, `start_wert` its initial value,
// `grund` its name for a watcher.
template <class BESSER, class ZAHL, class WERT>
void Rundreise(const tsp::INSTANZ& inst, WEG& W, ZAHL start_wert, GRUND grund, WERT wert) {
  const int n = inst.n;
  if (W.empty()) return;
  const STADTNR anfang = W.last();
  if (anfang < 1 || anfang > n) return;
  KUERZESTE_WEGE K;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (W.size() < n) {
    DIJKSTRA_W(inst, W, K);
    const STADTNR s = W.last();
    ERSTER_ODER_BESTER<ZAHL, int, BESSER> ziel(start_wert);
    for (int I = 1; I <= n; ++I) {
      if (K.WEGE[I].empty() || I == s) continue;
      ziel.Pruefe(I, wert(K, I, anfang));
    }
    if (!ziel.Gesehen()) return;  // W repeats a city: nothing left to reach
    W.erase(W.size());
    W.append(K.WEGE[ziel.Wahl()]);
    if (f.beobachter) [[unlikely]] {
      MeldeWegstueck(inst, f, W, K.WEGE[ziel.Wahl()], grund, static_cast<double>(wert(K, ziel.Wahl(), anfang)));
    }
  }
  W.push_back(anfang);
  if (f.beobachter) [[unlikely]] MeldeWegstueck(inst, f, W, {W[W.size() - 1], anfang});
}

// The product of a distance and a city count in 32 bits: wide enough for
// every admissible table, and wrapped, not undefined, beyond it.
std::int32_t Produkt32(std::int32_t a, int b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::int64_t{a} * b));
}

}  // namespace

void DIJKSTRA(const tsp::INSTANZ& inst, STADTNR anfang, KUERZESTE_WEGE& K) {
  const int n = inst.n;
  if (anfang < 1 || anfang > n) return;
  STADTNR INDEX[tsp::MAXSTADT + 1];
  for (int i = 1; i <= n; ++i) INDEX[i] = static_cast<STADTNR>(i);
  Suche(inst.tab, INDEX, n, anfang, K, &AKTIVER_FORTSCHRITT());
}

void DIJKSTRA_W(const tsp::INSTANZ& inst, WEG W, KUERZESTE_WEGE& K) {
  const int n = inst.n;
  if (W.empty()) return;
  const STADTNR s = W.last();
  W.erase(W.size());
  bool besucht[256] = {};
  for (const STADTNR c : W) besucht[c] = true;
  STADTNR INDEX[tsp::MAXSTADT + 1];
  int N = 0;
  int quelle = 0;
  for (int i = 1; i <= n; ++i) {
    if (besucht[i]) {
      K.LAENGE[i] = tsp::MAXENTFERNUNG;
      K.WEGE[i].clear();
      continue;
    }
    INDEX[++N] = static_cast<STADTNR>(i);
    if (i == s) quelle = N;
  }
  if (quelle == 0) {
    // s occurs earlier in W: no city is reachable from it.
    for (int p = 1; p <= N; ++p) {
      K.LAENGE[INDEX[p]] = tsp::MAXENTFERNUNG;
      K.WEGE[INDEX[p]].clear();
    }
    return;
  }
  Suche(inst.tab, INDEX, N, quelle, K);
}

using Groesser = std::greater<>;

void KWR1(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<Groesser>(inst, W, 0, GRUND::STAEDTE,
                      [](const KUERZESTE_WEGE& K, int I, STADTNR) { return K.WEGE[I].size(); });
}

void KWR2(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<std::less<>>(inst, W, MAXENTFERNUNG_REAL, GRUND::MITTEL, [](const KUERZESTE_WEGE& K, int I, STADTNR) {
    return static_cast<double>(K.LAENGE[I]) / (K.WEGE[I].size() - 1);
  });
}

void KWR3(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<std::less<>>(inst, W, tsp::MAXENTFERNUNG, GRUND::STARTABSTAND,
                         [&inst](const KUERZESTE_WEGE&, int I, STADTNR start) { return inst.tab[I][start]; });
}

void KWR4(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<Groesser>(inst, W, -tsp::MAXENTFERNUNG, GRUND::STARTABSTAND,
                      [&inst](const KUERZESTE_WEGE&, int I, STADTNR start) { return inst.tab[I][start]; });
}

void KWR5(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<Groesser>(inst, W, -MAXENTFERNUNG_REAL, GRUND::START_MAL_STAEDTE,
                      [&inst](const KUERZESTE_WEGE& K, int I, STADTNR start) {
                        return static_cast<double>(Produkt32(inst.tab[I][start], K.WEGE[I].size()));
                      });
}

// A path of length 0 (cities on one map point) gives an infinite value, or
// NaN when the destination is on the start as well (see QUOTIENT).
void KWR6(const tsp::INSTANZ& inst, WEG& W) {
  Rundreise<Groesser>(inst, W, -MAXENTFERNUNG_REAL, GRUND::START_DURCH_MITTEL,
                      [&inst](const KUERZESTE_WEGE& K, int I, STADTNR start) {
                        return QUOTIENT(Produkt32(inst.tab[I][start], K.WEGE[I].size() - 1), K.LAENGE[I]);
                      });
}

namespace {
template <void (*KWR)(const tsp::INSTANZ&, WEG&)>
void VonStart(const tsp::INSTANZ& inst, STADTNR anfang, WEG& w) {
  w = {anfang};
  KWR(inst, w);
}
}  // namespace

STADTNR AUTO_KWR1(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR1>>(inst, MWEG, kZeileWegOhneStart);
}
STADTNR AUTO_KWR2(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR2>>(inst, MWEG, kZeileWegOhneStart);
}
STADTNR AUTO_KWR3(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR3>>(inst, MWEG, kZeileWegOhneStart);
}
STADTNR AUTO_KWR4(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR4>>(inst, MWEG, kZeileWegOhneStart);
}
STADTNR AUTO_KWR5(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR5>>(inst, MWEG, kZeileWegOhneStart);
}
STADTNR AUTO_KWR6(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<VonStart<KWR6>>(inst, MWEG, kZeileWegOhneStart);
}

}  // namespace tsp_alg
