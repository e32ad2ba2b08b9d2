// Dispatch of the search and improvement methods 4, 5 and 30 to 40.
#include "solver/dispatch.h"

namespace tsp_alg {

bool SUCHE_GEBAUT(int verfahren) {
  switch (verfahren) {
    default:
      return false;
  }
}

bool BERECHNE_SUCHE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
                    UHR uhr) {
  if (!SUCHE_GEBAUT(verfahren)) return false;
  (void)anfang;
  (void)anzahl;
  (void)kommando;
  (void)uhr;
  return true;
}

}  // namespace tsp_alg
