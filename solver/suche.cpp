// The best of many random trips. Complete enumeration and branch and bound
// live in permutation.cpp and bab_suche.cpp.
#include "solver/suche.h"

#include <cstdint>

#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"

namespace tsp_alg {

using tsp::WEG;

namespace {
// Tries between two looks at the cancel flag: a try of 75 cities takes well
// under a microsecond, so a cancel is seen within about a millisecond.
constexpr std::int32_t kPruefTakt = 1024;

[[gnu::cold, gnu::noinline]] void MeldeVersuch(const tsp::INSTANZ& inst, const FORTSCHRITT& f, std::int32_t I,
                                               const WEG& W, const WEG& MINWEG) {
  SCHRITT s;
  s.art = SCHRITTTYP::VERSUCH;
  s.zeile = kZeileRouletteVersuch;
  s.nummer = static_cast<std::uint64_t>(I);
  s.weg = W;
  s.laenge = tsp::WEGLAENGE(inst, W);
  s.beste = MINWEG;
  s.bestlaenge = tsp::WEGLAENGE(inst, MINWEG);
  MELDE(f, s);
}

}  // namespace

void ZUFALL(const tsp::INSTANZ& inst, std::int32_t ANZAHL, WEG& MINWEG) {
  FORTSCHRITT& f = AKTIVER_FORTSCHRITT();
  f.art.store(SCHRITTART::VERSUCHE);
  f.gesamt.store(ANZAHL > 0 ? static_cast<std::uint64_t>(ANZAHL) : 0);
  f.schritte.store(0);
  f.beste.store(-1);
  PRUEFE_ABBRUCH(f);
  tsp::ZUFALLSWEG(inst, MINWEG);
  std::int64_t MINLAENGE = tsp::WEGLAENGE(inst, MINWEG);
  if (f.beobachter) [[unlikely]] MeldeVersuch(inst, f, 1, MINWEG, MINWEG);
  WEG W;
  for (std::int32_t I = 2; I <= ANZAHL; ++I) {
    if (I % kPruefTakt == 0) {
      f.schritte.store(static_cast<std::uint64_t>(I - 1), std::memory_order_relaxed);
      f.beste.store(MINLAENGE, std::memory_order_relaxed);
      PRUEFE_ABBRUCH(f);
    }
    tsp::ZUFALLSWEG(inst, W);
    const std::int64_t LAENGE = tsp::WEGLAENGE(inst, W);
    if (LAENGE < MINLAENGE) {
      MINWEG = W;
      MINLAENGE = LAENGE;
    }
    if (f.beobachter) [[unlikely]] MeldeVersuch(inst, f, I, W, MINWEG);
  }
  f.schritte.store(ANZAHL > 0 ? static_cast<std::uint64_t>(ANZAHL) : 0);
  f.beste.store(MINLAENGE);
}

}  // namespace tsp_alg
