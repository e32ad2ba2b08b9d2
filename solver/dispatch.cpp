#include "solver/dispatch.h"

#include "workbench/stoppuhr.h"

namespace tsp_alg {

void UHR::Start() const {
  if (start) {
    start();
  } else {
    tsp::START0();
  }
}

void UHR::Stop() const { tsp::STOP(); }

bool GEBAUT(int verfahren) { return KONSTRUKTION_GEBAUT(verfahren) || SUCHE_GEBAUT(verfahren); }

LAUF BERECHNE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
              UHR uhr) {
  if (verfahren < 1 || verfahren > tsp::MAXVERFAHREN) return LAUF::OK;
  if (BERECHNE_KONSTRUKTION(verfahren, anfang, uhr)) return LAUF::OK;
  if (BERECHNE_SUCHE(verfahren, anfang, anzahl, kommando, uhr)) return LAUF::OK;
  return LAUF::NICHT_GEBAUT;
}

}  // namespace tsp_alg
