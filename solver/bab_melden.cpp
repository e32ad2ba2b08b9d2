// What a watcher of branch and bound is shown of its nodes: the steps and
// each node as on paper. Cold: a normal run never calls it, and a watched
// one is slow anyway.
#include "solver/bab_lauf.h"
#include "solver/bab_papier.h"
#include "solver/erklaerung.h"

namespace tsp_alg::bab_lauf {

// What a watcher is shown of a node: the fixed edges as paths, 0 between
// them, and the best round trip so far.
template <int S>
[[gnu::cold, gnu::noinline]] void MeldeKnoten(const FORTSCHRITT& f, const BabLauf<S>& b, SCHRITTTYP art, int d,
                                              std::int64_t schranke) {
  SCHRITT s;
  s.art = art;
  s.zeile = art == SCHRITTTYP::RUNDREISE     ? kZeileBabRundreise
            : art == SCHRITTTYP::AUFGENOMMEN ? kZeileBabAufnehmen
                                             : kZeileBabAusschliessen;
  s.tiefe = art == SCHRITTTYP::AUFGENOMMEN ? d + 1 : d;
  s.schranke = schranke;
  // An exclude step is the branch of the node that chose the edge, not of
  // the last node the search visited before it backed up.
  s.nummer = art == SCHRITTTYP::AUSGESCHLOSSEN ? b.knotenNr[d] : b.knoten;
  if (art != SCHRITTTYP::RUNDREISE) {
    const KANTE k{b.ROW[d][b.R[d]], b.COL[d][b.C[d]]};
    if (art == SCHRITTTYP::AUFGENOMMEN) {
      s.hinzu[s.anzahl_hinzu++] = k;
    } else {
      s.entfernt[s.anzahl_entfernt++] = k;
    }
    for (int c = 1; c <= b.n; ++c) {
      if (b.BACKPTR[c] != 0 || b.FWDPTR[c] == 0) continue;
      if (!s.weg.empty()) s.weg.push_back(0);
      for (STADTNR x = static_cast<STADTNR>(c); x != 0; x = b.FWDPTR[x]) s.weg.push_back(x);
    }
    s.laenge = tsp::WEGLAENGE(*b.instanz, s.weg);
  }
  if (b.gefunden) {
    STADTNR stadt = 1;
    for (int k = 1; k <= b.n; ++k) {
      s.beste.push_back(stadt);
      stadt = b.BEST[stadt];
    }
    s.beste.push_back(1);
    s.bestlaenge = b.TWEIGHT;
  }
  if (art == SCHRITTTYP::RUNDREISE) {
    s.weg = s.beste;
    s.laenge = tsp::WEGLAENGE(*b.instanz, s.weg);
  }
  MELDE(f, s);
}

namespace {

// A cut step's tours: the fixed edges as paths, 0 between them, and the
// best round trip so far.
template <int S>
void SchnittWege(const BabLauf<S>& b, SCHRITT& s) {
  for (int c = 1; c <= b.n; ++c) {
    if (b.BACKPTR[c] != 0 || b.FWDPTR[c] == 0) continue;
    if (!s.weg.empty()) s.weg.push_back(0);
    for (STADTNR x = static_cast<STADTNR>(c); x != 0; x = b.FWDPTR[x]) s.weg.push_back(x);
  }
  s.laenge = tsp::WEGLAENGE(*b.instanz, s.weg);
  if (!b.gefunden) return;
  STADTNR stadt = 1;
  for (int k = 1; k <= b.n; ++k) {
    s.beste.push_back(stadt);
    stadt = b.BEST[stadt];
  }
  s.beste.push_back(1);
}

}  // namespace

// The node at level d as on paper, from the working matrix right after its
// reduction; then the cut step where the node ends so. `ausgang` is
// VERZWEIGT, SCHRANKE (the reason then follows from the reductions) or
// RUNDREISE (b.BEST holds the trip, `bisher` the best length before it).
template <int S>
[[gnu::cold, gnu::noinline]] void MeldePapier(const FORTSCHRITT& f, BabLauf<S>& b, int d, tsp::BAB_AUSGANG ausgang,
                                              std::int64_t COST, std::int64_t bisher) {
  tsp::BAB_KNOTEN k;
  k.nummer = b.knoten;
  b.knotenNr[d] = b.knoten;
  k.eltern = b.elternNr[d];
  k.zweig = b.zweig[d];
  k.kante = b.zweigKante[d];
  k.tiefe = d;
  const int m = b.n - d;
  const Wert* q = reinterpret_cast<const Wert*>(b.M[d]);
  const int L = b.K * S;
  k.zeilen.assign(b.ROW[d], b.ROW[d] + m);
  k.spalten.assign(b.COL[d], b.COL[d] + m);
  k.matrix.reserve(static_cast<std::size_t>(m) * m);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < m; ++j) k.matrix.push_back(q[i * L + j]);
  }
  k.zeilen_reduktion.assign(b.zeilenRed, b.zeilenRed + m);
  k.spalten_reduktion.assign(b.spaltenRed, b.spaltenRed + m);
  k.kosten_vorher = b.kostenEin[d];
  k.schranke = COST;
  k.reduktion = COST - k.kosten_vorher;
  k.bestlaenge = bisher;
  k.ausgang = ausgang;
  if (ausgang == tsp::BAB_AUSGANG::SCHRANKE) {
    for (int i = 0; i < m; ++i) {
      if (k.zeilen_reduktion[i] >= kVerboten || k.spalten_reduktion[i] >= kVerboten) k.ausgang = tsp::BAB_AUSGANG::LEER;
    }
  }
  if (ausgang == tsp::BAB_AUSGANG::VERZWEIGT) {
    BAB_STRAFEN(k);
    k.zeile = b.R[d];
    k.spalte = b.C[d];
    k.strafe = static_cast<std::int32_t>(b.untergrenze[d] - COST);
    k.ausschluss_schranke = b.untergrenze[d];
  }
  if (ausgang == tsp::BAB_AUSGANG::RUNDREISE) {
    STADTNR stadt = 1;
    for (int c = 1; c <= b.n; ++c) {
      k.rundreise.push_back(stadt);
      stadt = b.BEST[stadt];
    }
    k.rundreise.push_back(1);
  }
  f.beobachter->Knoten(k);
  if (k.ausgang == tsp::BAB_AUSGANG::SCHRANKE || k.ausgang == tsp::BAB_AUSGANG::LEER) {
    SCHRITT s;
    s.art = SCHRITTTYP::ABGESCHNITTEN;
    s.zeile = kZeileBabAbschneiden;
    s.tiefe = d;
    s.schranke = COST;
    s.bestlaenge = bisher;
    s.nummer = b.knoten;
    s.ohne_eintrag = k.ausgang == tsp::BAB_AUSGANG::LEER;
    if (k.zweig == tsp::BAB_ZWEIG::EIN) s.hinzu[s.anzahl_hinzu++] = k.kante;
    if (k.zweig == tsp::BAB_ZWEIG::AUS) s.entfernt[s.anzahl_entfernt++] = k.kante;
    SchnittWege(b, s);
    MELDE(f, s);
  }
}

// The exclude branch of the node at level d is not visited: its bound
// reaches the best length.
template <int S>
[[gnu::cold, gnu::noinline]] void MeldeNichtBesucht(const FORTSCHRITT& f, const BabLauf<S>& b, int d) {
  tsp::BAB_KNOTEN k;
  k.eltern = b.knotenNr[d];
  k.zweig = tsp::BAB_ZWEIG::AUS;
  k.kante = KANTE{b.ROW[d][b.R[d]], b.COL[d][b.C[d]]};
  k.tiefe = d;
  k.kosten_vorher = b.kosten[d];
  k.schranke = b.untergrenze[d];
  k.reduktion = k.schranke - k.kosten_vorher;
  k.bestlaenge = b.gefunden ? b.TWEIGHT : -1;
  k.ausgang = tsp::BAB_AUSGANG::NICHT_BESUCHT;
  f.beobachter->Knoten(k);
  SCHRITT s;
  s.art = SCHRITTTYP::ABGESCHNITTEN;
  s.zeile = kZeileBabNichtBesucht;
  s.tiefe = d;
  s.schranke = k.schranke;
  s.bestlaenge = k.bestlaenge;
  // The branch is the parent's: the last node visited is another one.
  s.nummer = k.eltern;
  s.unbesucht = true;
  s.entfernt[s.anzahl_entfernt++] = k.kante;
  SchnittWege(b, s);
  MELDE(f, s);
}

template void MeldeKnoten<4>(const FORTSCHRITT&, const BabLauf<4>&, SCHRITTTYP, int, std::int64_t);
template void MeldeKnoten<8>(const FORTSCHRITT&, const BabLauf<8>&, SCHRITTTYP, int, std::int64_t);
template void MeldePapier<4>(const FORTSCHRITT&, BabLauf<4>&, int, tsp::BAB_AUSGANG, std::int64_t, std::int64_t);
template void MeldePapier<8>(const FORTSCHRITT&, BabLauf<8>&, int, tsp::BAB_AUSGANG, std::int64_t, std::int64_t);
template void MeldeNichtBesucht<4>(const FORTSCHRITT&, const BabLauf<4>&, int);
template void MeldeNichtBesucht<8>(const FORTSCHRITT&, const BabLauf<8>&, int);

}  // namespace tsp_alg::bab_lauf
