/*
 * Draws random cities, then fills the distance table city by city, either in the program's global
 * state or in a returned instance.
 */
#include "workbench/kern/zufallsinstanz.h"

#include <algorithm>

#include "platform/random.h"

namespace tsp {

STADT ZUFALLSSTADT() {
  // Drawn in its own statement because a braced list evaluates left to right and would draw x
  // first.
  const int y = platform::Random(MAXY + 1);
  const int x = platform::Random(MAXX + 1);
  return {x, y};
}

void ENTFTAB_ERSTELLEN(ENTFTYP TYP) {
  ENTFTABTYP = TYP;
  for (int i = 1; i <= STADTANZAHL; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), TYP);
  ENTFTABOK = true;
}

INSTANZ ZUFALLSINSTANZ(ENTFTYP TYP, int N) {
  INSTANZ I;
  I.n = std::min(std::max(N, 0), MAXSTADT);
  for (int i = 1; i <= I.n; ++i) I.karte[i] = ZUFALLSSTADT();
  I.typ = TYP;
  // Runs after all cities are placed; merging the loops would interleave the draws and change a
  // seed's instance.
  for (int i = 1; i <= I.n; ++i) BESTIMME_ENTFERNUNG(I, static_cast<STADTNR>(i), TYP);
  I.ok = true;
  return I;
}

INSTANZ ZUFALLSINSTANZ(ENTFTYP TYP, int N, std::uint64_t SAAT) {
  // Must precede Randomize, so that the seed goes to this scope's generator.
  platform::RandomBinding eigener;
  platform::Randomize(SAAT);
  return ZUFALLSINSTANZ(TYP, N);
}

}  // namespace tsp
