// One computation without the screen: the catalogue row's run on an instance
// value and a start tour, timed by the runs' one clock (tsp::LAUFUHR) around
// the method itself. The window program and the batch command both use it; prompts, the
// end-city loop of method 1 and the tree view of method 29 stay with the
// caller, which keeps the result as long as it shows it.
#pragma once

#include "solver/ergebnis.h"
#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// Runs method `verfahren` on the instance `inst` from the tour `start`. A
// start or picked city that is no city runs nothing (the tour stays), still
// timed. Reads nothing of the workbench but its arguments and writes nothing
// but the result and the calling thread's progress record, so runs on
// different threads may go on at once; only the random methods (EIGENART
// ZUFALLSZAHLEN) share the program's one generator, and their draws then
// depend on who draws first.
ERGEBNIS BERECHNE(const tsp::INSTANZ& inst, const tsp::WEG& start, int verfahren, const AUFTRAG& auftrag);

// The one place a result reaches the tours. On OK `start`, the tour the run
// started from, becomes tsp::VORHER, the result tsp::AKTUELL (with `ende`,
// method 1's path to that city), and the stopwatch (ZEIT1, ZEIT2) holds the
// method's seconds less `pausen` (the time the step view held the run);
// otherwise nothing changes. Until then the tours stay as they are: a run
// without a result has nothing to undo. Method 1 in the window applies its
// result once more for each end city picked.
void ANWENDEN(const ERGEBNIS& e, const tsp::WEG& start, double pausen = 0, tsp::STADTNR ende = 0);
// The same on a file's value (batch commands): its tours and its stamps.
void ANWENDEN(const ERGEBNIS& e, const tsp::WEG& start, tsp::TSPDATEI& D, double pausen = 0, tsp::STADTNR ende = 0);

// BERECHNE on the workbench's present instance (INSTANZ_HOLEN) from
// tsp::AKTUELL, then ANWENDEN.
ERGEBNIS BERECHNE(int verfahren, const AUFTRAG& auftrag);

}  // namespace tsp_alg
