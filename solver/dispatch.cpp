#include "solver/dispatch.h"

#include <string>
#include <utility>

#include "solver/fortschritt.h"
#include "solver/verfahren.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp_alg {

void UHR::Start() const {
  if (start) {
    start();
  } else {
    tsp::START0();
  }
}

void UHR::Stop() const { tsp::STOP(); }

ERGEBNIS BERECHNE(int verfahren, const AUFTRAG& auftrag, UHR uhr) {
  ERGEBNIS e;
  e.anfang = auftrag.anfang;
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  if (z == nullptr) {
    e.status = LAUF::UNBEKANNT;
    return e;
  }
  // A method works on the current tour in place; a cancelled one leaves it
  // half done. The tours and the stopwatch go back to what they were.
  const tsp::WEG aktuell = tsp::AKTUELL;
  const tsp::WEG vorher = tsp::VORHER;
  const double zeit1 = tsp::ZEIT1;
  const double zeit2 = tsp::ZEIT2;
  // A run without a result: the instance as before, the status and why.
  const auto ohne_ergebnis = [&](LAUF status, std::string fehler) {
    tsp::AKTUELL = aktuell;
    tsp::VORHER = vorher;
    tsp::ZEIT1 = zeit1;
    tsp::ZEIT2 = zeit2;
    ERGEBNIS a;
    a.status = status;
    a.anfang = auftrag.anfang;
    a.fehler = std::move(fehler);
    return a;
  };
  uhr.Start();
  try {
    z->lauf(auftrag, e);
  } catch (const ABGEBROCHEN&) {
    return ohne_ergebnis(LAUF::ABGEBROCHEN, {});
  } catch (const GESCHEITERT& g) {
    return ohne_ergebnis(LAUF::GESCHEITERT, g.text);
  }
  uhr.Stop();
  return e;
}

}  // namespace tsp_alg
