// Dispatch of the construction methods 1 to 3 and 6 to 29.
#include "solver/dispatch.h"

namespace tsp_alg {

bool KONSTRUKTION_GEBAUT(int verfahren) {
  switch (verfahren) {
    default:
      return false;
  }
}

bool BERECHNE_KONSTRUKTION(int verfahren, tsp::STADTNR& anfang, UHR uhr) {
  if (!KONSTRUKTION_GEBAUT(verfahren)) return false;
  (void)anfang;
  (void)uhr;
  return true;
}

}  // namespace tsp_alg
