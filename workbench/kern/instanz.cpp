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

}  // namespace tsp
