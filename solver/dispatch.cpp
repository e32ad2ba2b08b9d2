#include "solver/dispatch.h"

#include "solver/verfahren.h"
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

bool GEBAUT(int verfahren) {
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  return z != nullptr && z->lauf != nullptr;
}

ERGEBNIS BERECHNE(int verfahren, const AUFTRAG& auftrag, UHR uhr) {
  ERGEBNIS e;
  e.anfang = auftrag.anfang;
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  if (z == nullptr) {
    e.status = LAUF::UNBEKANNT;
    return e;
  }
  if (z->lauf == nullptr) {
    e.status = LAUF::NICHT_GEBAUT;
    return e;
  }
  uhr.Start();
  z->lauf(auftrag, e);
  uhr.Stop();
  return e;
}

}  // namespace tsp_alg
