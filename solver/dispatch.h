// One computation without the screen: the call of the method table between
// the stopwatch calls. The window program and the batch command both use it;
// prompts, the end-city loop of method 1 and the tree view of method 29 stay
// with the caller.
#pragma once

#include <string>

#include "workbench/model.h"

namespace tsp_alg {

enum class LAUF { OK, NICHT_GEBAUT };

// Runs method `verfahren` (1..40) on tsp::AKTUELL.
// anfang: the start city; 0 lets a "+" method run its automatic variant, and
//   after such a run it holds the start city of the best tour. Methods 1 and 3
//   take it as their picked city.
// anzahl: the number of tries of method 5 (no search below 1).
// kommando: the program of method 40.
// start: called where the stopwatch starts (the window shows its message there).
// A number outside 1..40 runs nothing.
LAUF BERECHNE(int verfahren, tsp::STADTNR& anfang, int anzahl, const std::string& kommando,
              void (*start)() = nullptr);

// True when the method's algorithm is part of this build.
bool GEBAUT(int verfahren);

}  // namespace tsp_alg
