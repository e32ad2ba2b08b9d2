#include "solver/dispatch.h"

#include "solver/hauptprogramm.h"
#include "workbench/stoppuhr.h"

namespace tsp_alg {

namespace {

void Starte(void (*start)()) {
  if (start) {
    start();
  } else {
    tsp::START0();
  }
}

}  // namespace

bool GEBAUT(int verfahren) {
  tsp::STADTNR dummy = 0;
  (void)dummy;
  switch (verfahren) {
    default:
      return false;
  }
}

LAUF BERECHNE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
              void (*start)()) {
  (void)anzahl;
  (void)kommando;
  (void)anfang;
  if (verfahren < 1 || verfahren > tsp::MAXVERFAHREN) return LAUF::OK;
  if (!GEBAUT(verfahren)) return LAUF::NICHT_GEBAUT;
  Starte(start);
  switch (verfahren) {
    default:
      break;
  }
  tsp::STOP();
  return LAUF::OK;
}

}  // namespace tsp_alg
