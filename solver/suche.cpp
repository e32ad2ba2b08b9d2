// The best of many random trips. Complete enumeration and branch and bound
// live in permutation.cpp and bab.cpp.
#include "solver/suche.h"

#include <cstdint>

#include "solver/schritt.h"

namespace tsp_alg {

using tsp::WEG;

namespace {

[[gnu::cold, gnu::noinline]] void MeldeVersuch(const FORTSCHRITT& f, std::int32_t I, const WEG& W,
                                               const WEG& MINWEG) {
  SCHRITT s;
  s.art = SCHRITTTYP::VERSUCH;
  s.nummer = static_cast<std::uint64_t>(I);
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(W);
  s.beste = MINWEG;
  s.bestlaenge = tsp::WEGLAENGE(MINWEG);
  MELDE(f, s);
}

}  // namespace

void ZUFALL(std::int32_t ANZAHL, WEG& MINWEG) {
  const FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  tsp::ZUFALLSWEG(MINWEG);
  std::int64_t MINLAENGE = tsp::WEGLAENGE(MINWEG);
  if (f.beobachter) [[unlikely]] MeldeVersuch(f, 1, MINWEG, MINWEG);
  WEG W;
  for (std::int32_t I = 2; I <= ANZAHL; ++I) {
    tsp::ZUFALLSWEG(W);
    const std::int64_t LAENGE = tsp::WEGLAENGE(W);
    if (LAENGE < MINLAENGE) {
      MINWEG = W;
      MINLAENGE = LAENGE;
    }
    if (f.beobachter) [[unlikely]] MeldeVersuch(f, I, W, MINWEG);
  }
}

}  // namespace tsp_alg
