#include "workbench/kern/zufallsinstanz.h"

#include "platform/random.h"

namespace tsp {

STADT ZUFALLSSTADT() {
  const int y = platform::Random(MAXY + 1);
  const int x = platform::Random(MAXX + 1);
  return {x, y};
}

void ENTFTAB_ERSTELLEN(ENTFTYP TYP) {
  ENTFTABTYP = TYP;
  for (int i = 1; i <= STADTANZAHL; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), TYP);
  ENTFTABOK = true;
}

void ZUFALLSINSTANZ(ENTFTYP TYP, int N) {
  NEUSTART();
  for (int i = 1; i <= N; ++i) {
    const STADT s = ZUFALLSSTADT();
    NEUE_STADT_MODELL(s.X, s.Y);
  }
  ENTFTAB_ERSTELLEN(TYP);
}

void ZUFALLSINSTANZ(ENTFTYP TYP, int N, std::uint64_t SAAT) {
  platform::RandomBinding eigener;
  platform::Randomize(SAAT);
  ZUFALLSINSTANZ(TYP, N);
}

}  // namespace tsp
