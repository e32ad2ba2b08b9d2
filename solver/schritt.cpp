/*
 * Fills step records for a run's watcher. Three functions each build a fresh SCHRITT for a city
 * appended, a city inserted or a start city, take its length from the trip itself and pass it to
 * MELDE. The last one sends nothing: it writes the edges in which two trips differ into the
 * caller's record.
 */
#include "solver/schritt.h"


namespace tsp_alg {

void MELDE_ANGEHAENGT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile, const tsp::WEG& W, const bool* besucht,
                      GRUND grund, double wert, const tsp::WEG* baum) {
  SCHRITT s;
  s.art = SCHRITTTYP::ANGEHAENGT;
  s.zeile = zeile;
  s.stadt = W.last();
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(inst, W);
  // Positions count from 1, so this is the edge from the last city but one; a single city has
  // none.
  if (W.size() >= 2) s.entfernung = inst.tab[W[W.size() - 1]][W.last()];
  s.grund = grund;
  s.wert = wert;
  if (baum != nullptr) s.baum = *baum;
  if (besucht != nullptr) {
    for (int I = 1; I <= inst.n; ++I)
      if (!besucht[I]) s.kandidaten.push_back(static_cast<tsp::STADTNR>(I));
  }
  if (W.size() >= 2) s.hinzu[s.anzahl_hinzu++] = {W[W.size() - 1], W.last()};
  MELDE(f, s);
}

void MELDE_EINGEFUEGT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile, const tsp::WEG& W, int pos,
                      std::int64_t entfernung, GRUND grund, double wert) {
  SCHRITT s;
  s.art = SCHRITTTYP::EINGEFUEGT;
  s.zeile = zeile;
  s.stadt = W[pos];
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(inst, W);
  const tsp::STADTNR a = W[pos - 1];
  const tsp::STADTNR b = W[pos + 1];
  // The two new edges less the one they replace, for example 3 + 4 - 5 = 2. pos needs a neighbour
  // on both sides.
  s.zuwachs = std::int64_t{inst.tab[a][W[pos]]} + inst.tab[W[pos]][b] - inst.tab[a][b];
  s.entfernung = entfernung;
  s.grund = grund;
  s.wert = wert;
  s.entfernt[s.anzahl_entfernt++] = {a, b};
  s.hinzu[s.anzahl_hinzu++] = {a, W[pos]};
  s.hinzu[s.anzahl_hinzu++] = {W[pos], b};
  MELDE(f, s);
}

void MELDE_STARTSTADT(const tsp::INSTANZ& inst, const FORTSCHRITT& f, int zeile, tsp::STADTNR anfang,
                      const tsp::WEG& w, const tsp::WEG& beste, std::int64_t m) {
  SCHRITT s;
  s.art = SCHRITTTYP::STARTSTADT;
  s.zeile = zeile;
  s.stadt = anfang;
  s.weg = w;
  s.laenge = tsp::WEGLAENGE(inst, w);
  // With m still at MAXENTFERNUNG, beste and bestlaenge keep their defaults.
  if (m < tsp::MAXENTFERNUNG) {
    s.beste = beste;
    s.bestlaenge = m;
  }
  MELDE(f, s);
}

void KANTEN_UNTERSCHIED(const tsp::WEG& alt, const tsp::WEG& neu, SCHRITT& s) {
  // The two neighbours of each city in a round trip, as a bit mask per city.
  auto Nachbarn = [](const tsp::WEG& w, std::uint64_t (&m)[tsp::MAXSTADT + 1][2]) {
    for (auto& z : m) z[0] = z[1] = 0;
    for (int i = 1; i < w.size(); ++i) {
      const int a = w[i];
      const int b = w[i + 1];
      if (a == b) continue;
      // Marked from both ends, so a reversed trip gives the same masks: edge 3-70 sets bit 6 of
      // m[3][1] and bit 3 of m[70][0].
      m[a][b / 64] |= std::uint64_t{1} << (b % 64);
      m[b][a / 64] |= std::uint64_t{1} << (a % 64);
    }
  };
  std::uint64_t ma[tsp::MAXSTADT + 1][2];
  std::uint64_t mn[tsp::MAXSTADT + 1][2];
  Nachbarn(alt, ma);
  Nachbarn(neu, mn);
  s.anzahl_entfernt = 0;
  s.anzahl_hinzu = 0;
  for (int a = 1; a <= tsp::MAXSTADT; ++a) {
    for (int b = a + 1; b <= tsp::MAXSTADT; ++b) {
      const std::uint64_t bit = std::uint64_t{1} << (b % 64);
      const bool inAlt = (ma[a][b / 64] & bit) != 0;
      const bool inNeu = (mn[a][b / 64] & bit) != 0;
      const KANTE k{static_cast<tsp::STADTNR>(a), static_cast<tsp::STADTNR>(b)};
      // Edges beyond kKanten are dropped silently, so a full list may be incomplete.
      if (inAlt && !inNeu && s.anzahl_entfernt < SCHRITT::kKanten) s.entfernt[s.anzahl_entfernt++] = k;
      if (inNeu && !inAlt && s.anzahl_hinzu < SCHRITT::kKanten) s.hinzu[s.anzahl_hinzu++] = k;
    }
  }
}

}  // namespace tsp_alg
