// What one run of a method is given and gives back: the catalogue's run
// functions fill it, the dispatch times and returns it, the callers apply or
// print it. Its own header, so the catalogue and the dispatch both use it and
// neither includes the other's.
#pragma once

#include <memory>
#include <string>

#include "solver/kuerzeste_wege.h"
#include "workbench/kern/weg.h"

namespace tsp_alg {

enum class LAUF {
  OK,
  UNBEKANNT,     // no method of that number
  ABGEBROCHEN,   // the run was asked to stop; the tour is the start tour
  GESCHEITERT,   // the method found no result (ERGEBNIS::fehler says why); the
                 // tour is the start tour
};

// What the caller gives one run.
struct AUFTRAG {
  // The start city; 0 lets a "+" method run its automatic variant. Method 1
  // takes it as the source of the paths, method 3 as the added city.
  tsp::STADTNR anfang = 0;
  int anzahl = 0;        // the number of tries of method 5 (no search below 1)
  std::string kommando;  // the program of method 40
};

// What one run gives back.
struct ERGEBNIS {
  LAUF status = LAUF::OK;
  tsp::WEG weg;                            // the new tour; the start tour when the run changed nothing
  double sekunden = 0;                     // the method's own time (tsp::LAUFUHR), also until a stop; 0 without a run
  tsp::STADTNR anfang = 0;                 // the start city; after an automatic run that of the best tour
  std::unique_ptr<KUERZESTE_WEGE> wege;    // method 1: the paths from the start city
  tsp::WEG baum;                           // methods with a tree: the tree in edge-list form
  std::string fehler;                      // GESCHEITERT: the message (code page 437, the language chosen)
};

}  // namespace tsp_alg
