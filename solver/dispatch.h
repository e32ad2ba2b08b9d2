// One computation without the screen: the call of the method table between
// the stopwatch calls. The window program and the batch command both use it;
// prompts, the end-city loop of method 1 and the tree view of method 29 stay
// with the caller.
#pragma once

#include <string>

#include "workbench/model.h"

namespace tsp_alg {

enum class LAUF { OK, NICHT_GEBAUT };

// The stopwatch around exactly the computation. `start` is what the caller
// runs at the start (the window shows "Lösung wird berechnet" there); without
// it only the time stamp is taken.
struct UHR {
  void (*start)() = nullptr;
  void Start() const;
  void Stop() const;
};

// Runs method `verfahren` (1..40) on tsp::AKTUELL.
// anfang: the start city; 0 lets a "+" method run its automatic variant, and
//   after such a run it holds the start city of the best tour. Methods 1 and 3
//   take it as their picked city.
// anzahl: the number of tries of method 5 (no search below 1).
// kommando: the program of method 40.
// A number outside 1..40 runs nothing.
LAUF BERECHNE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
              UHR uhr = {});

// True when the method's algorithm is part of this build.
bool GEBAUT(int verfahren);

// The two halves of the dispatch, one per group of algorithm families. Each
// returns false for a method it does not run.
bool KONSTRUKTION_GEBAUT(int verfahren);
bool BERECHNE_KONSTRUKTION(int verfahren, tsp::STADTNR& anfang, UHR uhr);
bool SUCHE_GEBAUT(int verfahren);
bool BERECHNE_SUCHE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
                    UHR uhr);

}  // namespace tsp_alg
