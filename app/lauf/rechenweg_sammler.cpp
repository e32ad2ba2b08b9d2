/*
 * Copies the records of a running search into the page's data up to a limit, counting on beyond
 * it, and adds table, tour and length once the run is over.
 */
#include "app/lauf/rechenweg_sammler.h"

namespace lauf {

void RECHENWEG_SAMMLER::Knoten(const tsp::BAB_KNOTEN& k) {
  if (k.nummer != 0 && k.nummer == ganz_knoten) ganz = k;
  ++r_.eintraege;
  if (k.nummer != 0) r_.besucht = k.nummer;
  // The counters come first, so they keep growing once the list is full.
  if (r_.knoten.size() >= kRechenwegBaumGrenze) return;
  r_.knoten.push_back(k);
  // The instance stays as it is while the method runs.
  if (tsp::STADTANZAHL > kRechenwegMatrixStaedte || k.nummer > r_.max_matrizen) {
    tsp::BAB_KNOTEN& e = r_.knoten.back();
    e.matrix = {};
    e.nullen = {};
  }
}

void RECHENWEG_ABSCHLIESSEN(RECHENWEG& r, const std::string& datei, const tsp::WEG& tour, std::int64_t laenge) {
  r.datei = datei;
  r.n = tsp::STADTANZAHL;
  r.tabelle.clear();
  for (int i = 1; i <= r.n; ++i) {
    for (int j = 1; j <= r.n; ++j) r.tabelle.push_back(tsp::ENTFTAB[i][j]);
  }
  r.tour = tour;
  r.laenge = laenge;
}

}  // namespace lauf
