// The method choice "Verfahren" (the grid of registered methods) and the
// solve check of the compute entry.
#pragma once

#include "workbench/kern/model.h"

namespace tsp {

// Shows the method grid over the map; a click on a method selects it, puts
// its title into the title bar, sets WEGTYPEN to its accepted tour types and,
// for methods with a start city, asks for automatic start.
void VERFAHREN_WAEHLEN(WEGTYPMENGE& WEGTYPEN);

// True when the computation may start: a method is selected (with a
// registry), the current tour's type is in WEGTYPEN and a table exists.
// Otherwise the first failing test's red message and false.
bool LOESEN(const WEGTYPMENGE& WEGTYPEN);

}  // namespace tsp
