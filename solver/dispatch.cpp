#include "solver/dispatch.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/clock.h"
#include "solver/fortschritt.h"
#include "solver/verfahren.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp_alg {

ERGEBNIS BERECHNE(const tsp::INSTANZ& inst, const tsp::WEG& start, int verfahren, const AUFTRAG& auftrag) {
  ERGEBNIS e;
  e.anfang = auftrag.anfang;
  e.weg = start;
  const VERFAHREN_ZEILE* z = ZEILE(verfahren);
  if (z == nullptr) {
    e.status = LAUF::UNBEKANNT;
    return e;
  }
  const tsp::LAUFUHR uhr;
  // A run without a result: the start tour, the status and why, and how
  // long it ran until it was stopped or gave up.
  const auto ohne_ergebnis = [&](LAUF status, std::string fehler) {
    ERGEBNIS a;
    a.status = status;
    a.anfang = auftrag.anfang;
    a.weg = start;
    a.fehler = std::move(fehler);
    a.sekunden = uhr.Sekunden();
    return a;
  };
  try {
    z->lauf(inst, auftrag, e);
  } catch (const ABGEBROCHEN&) {
    return ohne_ergebnis(LAUF::ABGEBROCHEN, {});
  } catch (const GESCHEITERT& g) {
    return ohne_ergebnis(LAUF::GESCHEITERT, g.text);
  }
  e.sekunden = uhr.Sekunden();
  return e;
}

namespace {

// One body for the globals and a value, so that both keep the same tours
// and stamps.
void Anwenden(const ERGEBNIS& e, const tsp::WEG& start, double pausen, tsp::STADTNR ende, tsp::WEG& vorher,
              tsp::WEG& aktuell, double& zeit1, double& zeit2) {
  if (e.status != LAUF::OK) return;
  // `start` may be `aktuell` itself: it is copied first.
  vorher = start;
  aktuell = ende != 0 && e.wege ? e.wege->WEGE[ende] : e.weg;
  // The stopwatch keeps day stamps (they are saved with the instance); the
  // span between them is the method's own time.
  const double sekunden = e.sekunden > pausen ? e.sekunden - pausen : 0.0;
  zeit2 = platform::NowDays();
  zeit1 = zeit2 - sekunden / 86400.0;
}

}  // namespace

void ANWENDEN(const ERGEBNIS& e, const tsp::WEG& start, double pausen, tsp::STADTNR ende) {
  Anwenden(e, start, pausen, ende, tsp::VORHER, tsp::AKTUELL, tsp::ZEIT1, tsp::ZEIT2);
}

void ANWENDEN(const ERGEBNIS& e, const tsp::WEG& start, tsp::TSPDATEI& D, double pausen, tsp::STADTNR ende) {
  Anwenden(e, start, pausen, ende, D.vorher, D.aktuell, D.zeit1, D.zeit2);
}

ERGEBNIS BERECHNE(int verfahren, const AUFTRAG& auftrag) {
  const std::unique_ptr<const tsp::INSTANZ> inst = tsp::INSTANZ_FUER_LAUF();
  const tsp::WEG start = tsp::AKTUELL;
  ERGEBNIS e = BERECHNE(*inst, start, verfahren, auftrag);
  ANWENDEN(e, start);
  return e;
}

}  // namespace tsp_alg
