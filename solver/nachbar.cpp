/*
 * Builds round trips greedily from the distance table, one city per step. Three rules grow an open
 * path from its end through the shared template Pfad, which closes it last, and differ mainly in
 * the rating they hand over. The addition rule starts with the closed trip start, start and
 * inserts cities into it. Both ways mark used cities in a local array and report each step only
 * when the progress record has a watcher. W counts from 1 and ends with n + 1 entries.
 */
#include "solver/nachbar.h"

#include <limits>

#include "solver/auswahl.h"
#include "solver/auto_start.h"
#include "solver/erklaerung.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::STADTNR;
using tsp::WEG;

double QUOTIENT(tsp::ENTFERNUNG a, tsp::ENTFERNUNG b) {
  if (b == 0) {
    return a == 0 ? std::numeric_limits<double>::quiet_NaN()
                  : (a > 0 ? std::numeric_limits<double>::infinity()
                           : -std::numeric_limits<double>::infinity());
  }
  // Converting before dividing keeps the fraction: 3 and 2 give 1.5.
  return static_cast<double>(a) / static_cast<double>(b);
}

namespace {

// The path grows from its end; `wert(n, i, erster)` rates candidate i from
// the current end n (erster: W holds only the start city). Smallest value
// wins, the lowest city on ties. A watcher is told the value as `grund`
// (KEINER: the distance is the value), except for the first city where
// `erster_entfernung` says the rule compares the plain distance there.
template <class WERT, class ZAHL>
void Pfad(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W, ZAHL start, WERT wert, GRUND grund = GRUND::KEINER,
          bool erster_entfernung = false) {
  const int n = inst.n;
  W.clear();
  // W is already cleared here, so a bad start cannot leave an old tour behind.
  if (anfang < 1 || anfang > n) return;
  bool besucht[tsp::MAXSTADT + 1] = {};
  W.push_back(anfang);
  besucht[anfang] = true;
  STADTNR N = anfang;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (W.size() < n) {
    ERSTER_ODER_BESTER<ZAHL, STADTNR> naechste(start);
    for (int I = 1; I <= n; ++I) {
      if (besucht[I]) continue;
      naechste.Pruefe(static_cast<STADTNR>(I), wert(N, I, W.size() == 1));
    }
    const STADTNR vorher = N;
    N = naechste.Wahl();
    W.push_back(N);
    if (f.beobachter) [[unlikely]] {
      // W already holds the new city, so size 2 here is the same step as size 1 during the choice.
      const bool erster = W.size() == 2;
      const GRUND g = erster && erster_entfernung ? GRUND::KEINER : grund;
      MELDE_ANGEHAENGT(inst, f, kZeileNachbarAnhaengen, W, besucht, g,
                       g == GRUND::KEINER ? 0.0 : static_cast<double>(wert(vorher, N, erster)));
    }
    besucht[N] = true;
  }
  // With n = 1 the loop never runs and the result is start, start.
  W.push_back(anfang);
  if (f.beobachter) [[unlikely]] MELDE_ANGEHAENGT(inst, f, kZeileNachbarZurueck, W, nullptr);
}

}  // namespace

void NNEIGHBOUR(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  Pfad(inst, anfang, W, tsp::MAXENTFERNUNG,
       [&tab](STADTNR N, int I, bool) { return tab[N][I]; });
}

// On the first step N is the start itself, so a symmetric table with nonzero distances rates every
// candidate 1 and the lowest city wins.
void SN(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  Pfad(inst, anfang, W, MAXENTFERNUNG_REAL,
       [&tab, anfang](STADTNR N, int I, bool) { return QUOTIENT(tab[N][I], tab[I][anfang]); },
       GRUND::QUOTIENT);
}

void OSN(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  // The first city after the start is its nearest neighbour.
  Pfad(inst, anfang, W, MAXENTFERNUNG_REAL, [&tab, anfang](STADTNR N, int I, bool erster) {
    if (erster) return static_cast<double>(tab[anfang][I]);
    return QUOTIENT(tab[N][I], tab[I][anfang]);
  }, GRUND::QUOTIENT, true);
}

void NADDITION(const tsp::INSTANZ& inst, STADTNR anfang, WEG& W) {
  const tsp::ENTFMATRIX& tab = inst.tab;
  const int n = inst.n;
  W.clear();
  if (anfang < 1 || anfang > n) return;
  bool besucht[tsp::MAXSTADT + 1] = {};
  W.push_back(anfang);
  W.push_back(anfang);
  besucht[anfang] = true;
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  while (W.size() <= n) {
    struct PAAR {
      STADTNR stadt;
      int pos;  // the city goes after this position
    };
    ERSTER_ODER_BESTER<tsp::ENTFERNUNG, PAAR> naechste(tsp::MAXENTFERNUNG);
    // The last entry is the start again, already covered by K = 1, and nothing may follow it. Only
    // the distance from t counts, not the added detour: with 1-2 = 4, 1-3 = 7 and 2-3 = 2 the trip
    // grows from 1,1 to 1,2,1 and then 1,2,3,1.
    for (int K = 1; K <= W.size() - 1; ++K) {
      const STADTNR t = W[K];
      for (int I = 1; I <= n; ++I) {
        if (besucht[I]) continue;
        naechste.Pruefe({static_cast<STADTNR>(I), K}, tab[t][I]);
      }
    }
    const auto [stadt, pos] = naechste.Wahl();
    W.insert(pos + 1, stadt);
    if (f.beobachter) [[unlikely]] {
      // The insertion leaves W[pos] in place, so this is the distance that won the choice.
      MELDE_EINGEFUEGT(inst, f, kZeileAdditionEinfuegen, W, pos + 1, tab[W[pos]][stadt]);
    }
    besucht[stadt] = true;
  }
}

STADTNR AUTO_NNEIGHBOUR(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<NNEIGHBOUR>(inst, MWEG, kZeileNachbarOhneStart);
}
STADTNR AUTO_SN(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<SN>(inst, MWEG, kZeileNachbarOhneStart);
}
STADTNR AUTO_OSN(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<OSN>(inst, MWEG, kZeileNachbarOhneStart);
}
STADTNR AUTO_NADDITION(const tsp::INSTANZ& inst, WEG& MWEG) {
  return AUTO_STARTPUNKT_VON<NADDITION>(inst, MWEG, kZeileAdditionOhneStart);
}

}  // namespace tsp_alg
