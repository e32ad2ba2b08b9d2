// Dispatch of the search and improvement methods 4, 5 and 30 to 40.
#include "solver/annealing.h"
#include "solver/dispatch.h"
#include "solver/extern.h"
#include "solver/hauptprogramm.h"
#include "solver/suche.h"
#include "solver/tausch.h"

namespace tsp_alg {

// KONSTRUKTION_GEBAUT covers 1 to 3 and 6 to 29, so no method number is claimed by both.
bool SUCHE_GEBAUT(int verfahren) {
  return verfahren == 4 || verfahren == 5 || (verfahren >= 30 && verfahren <= 40);
}

// False means the number is not handled here, and neither the tour nor the stopwatch is touched.
// The start city is written only by method 40, and only when it came in as 0.
bool BERECHNE_SUCHE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
                    UHR uhr) {
  if (!SUCHE_GEBAUT(verfahren)) return false;
  tsp::WEG& AKTUELL = tsp::AKTUELL;

  uhr.Start();
  switch (verfahren) {
    case 4:
      PERMUTATION(AKTUELL);
      break;
    case 5:
      // Without at least one try the tour stays, yet the stopwatch still runs and the call returns
      // true.
      if (anzahl >= 1) ZUFALL(anzahl, AKTUELL);
      break;
    case 30:
      BAB(AKTUELL);
      break;
    case 31:
      STAUSCH1(AKTUELL);
      break;
    case 32:
      STAUSCH2(AKTUELL);
      break;
    case 33:
      KTAUSCH1(AKTUELL);
      break;
    case 34:
      KTAUSCH2(AKTUELL);
      break;
    case 35:
      SIMANN(AKTUELL);
      break;
    case 36:
      THRESACC(AKTUELL);
      break;
    case 37:
      DKTAUSCH(AKTUELL);
      break;
    case 38:
      ZDKTAUSCH1(AKTUELL);
      break;
    case 39:
      ZDKTAUSCH2(AKTUELL);
      break;
    case 40:
      // 0 asks for the automatic variant, whose best start city goes back to the caller through
      // the reference.
      if (anfang == 0) {
        anfang = AUTO_EXTERN(kommando, AKTUELL);
      } else {
        EXTERN(kommando, anfang, AKTUELL);
      }
      break;
    default:
      break;
  }
  uhr.Stop();
  return true;
}

}  // namespace tsp_alg
