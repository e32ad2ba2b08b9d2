// The move of an instance value into the workbench's globals and back.
#include "workbench/kern/instanz.h"

namespace tsp {

void INSTANZ_SETZEN(const INSTANZ& I) {
  // Must come first: NEUSTART zeroes STADTANZAHL and clears ENTFTABOK, which are set below.
  NEUSTART();
  STADTANZAHL = static_cast<STADTNR>(I.n);
  ENTFTABTYP = I.typ;
  for (int i = 1; i <= I.n; ++i) {
    for (int j = 1; j <= I.n; ++j) ENTFTAB[i][j] = I.tab[i][j];
    STADTKARTE[i] = I.karte[i];
  }
  // A table that INSTANZ_HOLEN made from the map for lack of one has ok false, so installing it
  // again still leaves the workbench without a valid table.
  ENTFTABOK = I.ok && I.n >= 1;
}

void DATEI_SETZEN(const TSPDATEI& D) {
  INSTANZ_SETZEN(D.instanz);
  VORHER = D.vorher;
  AKTUELL = D.aktuell;
  if (D.zeit1 != 0) {
    ZEIT1 = D.zeit1;
    ZEIT2 = D.zeit2;
  }
}

TSPDATEI DATEI_HOLEN() {
  TSPDATEI D;
  INSTANZ& I = D.instanz;
  I.n = STADTANZAHL;
  I.typ = ENTFTABTYP;
  I.ok = ENTFTABOK;
  // All of the table, not only the n x n block: a tour of a hand-made file
  // may name a city beyond n, and its saved length reads what stands there.
  I.tab = ENTFTAB;
  for (int i = 1; i <= I.n; ++i) I.karte[i] = STADTKARTE[i];
  D.vorher = VORHER;
  D.aktuell = AKTUELL;
  D.zeit1 = ZEIT1;
  D.zeit2 = ZEIT2;
  return D;
}

INSTANZ INSTANZ_HOLEN() {
  INSTANZ I;
  I.n = STADTANZAHL;
  for (int i = 1; i <= I.n; ++i) I.karte[i] = STADTKARTE[i];
  I.ok = ENTFTABOK;
  if (ENTFTABOK) {
    I.typ = ENTFTABTYP;
    for (int i = 1; i <= I.n; ++i)
      for (int j = 1; j <= I.n; ++j) I.tab[i][j] = ENTFTAB[i][j];
  } else {
    I.typ = KART;
    for (int i = 1; i <= I.n; ++i)
      for (int j = 1; j <= I.n; ++j) I.tab[i][j] = i == j ? 0 : KARTENENTFERNUNG(I.karte[i], I.karte[j]);
  }
  return I;
}

std::unique_ptr<const INSTANZ> INSTANZ_FUER_LAUF() { return std::make_unique<const INSTANZ>(INSTANZ_HOLEN()); }

std::int64_t WEGLAENGE(const INSTANZ& I, const WEG& W) {
  const ENTFMATRIX& D = I.tab;
  std::int64_t sum = 0;
  for (int i = 2; i <= W.size(); ++i) {
    const STADTNR a = W[i - 1];
    const STADTNR b = W[i];
    // A 0 separates two paths, so the pairs on either side of it add nothing: 1, 2, 0, 3 measures
    // D[1][2] alone.
    if (a != 0 && b != 0) sum += D[a][b];
  }
  return sum;
}

ABLEHNUNG LAUF_ABLEHNUNG(const INSTANZ& I, const WEG& W, const WEGTYPMENGE& WEGTYPEN) {
  if (!WEGTYPEN[WEGTYP(I, W)]) return ABLEHNUNG::FALSCHER_WEGTYP;
  if (!I.ok) return ABLEHNUNG::KEINE_TABELLE;
  return ABLEHNUNG::KEINE;
}

}  // namespace tsp
