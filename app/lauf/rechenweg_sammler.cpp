/*
 * Fills one RECHENWEG record in two stages: during the run each reported step and node is counted
 * and, up to the limits, copied; afterwards the instance and the result are added. The counters
 * run on past the limits, so the page can tell how much was left out.
 */
#include "app/lauf/rechenweg_sammler.h"

namespace lauf {

void RECHENWEG_SAMMLER::Schritt(const tsp_alg::SCHRITT& s) {
  ++r_.schritte_gesamt;
  if (r_.schritte.size() < kRechenwegSchritte) r_.schritte.push_back(s);
}

void RECHENWEG_SAMMLER::Knoten(const tsp::BAB_KNOTEN& k) {
  // Copied before the limits apply, so its matrices stay.
  if (k.nummer != 0 && k.nummer == ganz_knoten) ganz = k;
  ++r_.eintraege;
  if (k.nummer != 0) r_.besucht = k.nummer;
  if (r_.baum.size() < kRechenwegEintraege) {
    r_.baum.push_back({k.nummer, k.eltern, k.schranke, k.kante, k.zweig, k.ausgang});
  }
  if (r_.knoten.size() >= kRechenwegBaumGrenze) return;
  r_.knoten.push_back(k);
  // Its own step is the next one reported.
  r_.knoten_schritt.push_back(r_.schritte_gesamt);
  if (staedte > kRechenwegMatrixStaedte || k.nummer > r_.max_matrizen) {
    tsp::BAB_KNOTEN& e = r_.knoten.back();
    e.matrix = {};
    e.nullen = {};
  }
}

void RECHENWEG_ABSCHLIESSEN(RECHENWEG& r, const tsp::INSTANZ& I, const std::string& datei, const tsp::WEG& tour,
                            std::int64_t laenge) {
  r.datei = datei;
  r.n = I.n;
  r.art = I.typ;
  // Cleared first, so a second call replaces the table, which is stored row by row, instead of
  // lengthening it.
  r.tabelle.clear();
  r.orte.clear();
  for (int i = 1; i <= r.n; ++i) {
    for (int j = 1; j <= r.n; ++j) r.tabelle.push_back(I.tab[i][j]);
    r.orte.push_back(I.karte[i]);
  }
  r.tour = tour;
  r.laenge = laenge;
}

}  // namespace lauf
