// One computation without the screen: the catalogue row's run between the
// stopwatch calls. The window program and the batch command both use it;
// prompts, the end-city loop of method 1 and the tree view of method 29 stay
// with the caller, which keeps the result as long as it shows it.
#pragma once

#include <memory>
#include <string>

#include "solver/kuerzeste_wege.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

enum class LAUF {
  OK,
  UNBEKANNT,     // no method of that number
  ABGEBROCHEN,   // the run was asked to stop; the instance is as before the run
  GESCHEITERT,   // the method found no result (ERGEBNIS::fehler says why); the
                 // instance is as before the run
};

// The stopwatch around exactly the computation. `start` is what the caller
// runs at the start instead of taking the time stamp alone. It runs on the
// computing thread: the window draws its message before the run instead.
struct UHR {
  void (*start)() = nullptr;
  void Start() const;
  void Stop() const;
};

// What the caller gives one run.
struct AUFTRAG {
  // The start city; 0 lets a "+" method run its automatic variant. Method 1
  // takes it as the source of the paths, method 3 as the added city.
  tsp::STADTNR anfang = 0;
  int anzahl = 0;        // the number of tries of method 5 (no search below 1)
  std::string kommando;  // the program of method 40
};

// What one run gives back besides the new tsp::AKTUELL.
struct ERGEBNIS {
  LAUF status = LAUF::OK;
  tsp::STADTNR anfang = 0;                 // the start city; after an automatic run that of the best tour
  std::unique_ptr<KUERZESTE_WEGE> wege;    // method 1: the paths from the start city
  tsp::WEG baum;                           // methods with a tree: the tree in edge-list form
  std::string fehler;                      // GESCHEITERT: the message (code page 437, German)
};

// Runs method `verfahren` on tsp::AKTUELL. A start or picked city that is no
// city runs nothing (the current tour stays), still between the stopwatch
// calls.
ERGEBNIS BERECHNE(int verfahren, const AUFTRAG& auftrag, UHR uhr = {});

}  // namespace tsp_alg
