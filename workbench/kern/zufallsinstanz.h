// Instances and tables made as the window's commands make them ("Städte
// ergänzen", "Entfernungen", "Neu"), free of the window, so that the window
// and `tsp-batch generate` draw the same numbers from the same generator.
#pragma once

#include <cstdint>

#include "workbench/kern/instanz.h"

namespace tsp {

// A random map point as "Städte ergänzen" draws it: Y first, then X, each
// uniform over the whole map (platform::Random).
STADT ZUFALLSSTADT();

// The whole table of type TYP over the present cities, as "Entfernungen"
// makes it (from the map, random symmetric, random asymmetric), marked valid.
void ENTFTAB_ERSTELLEN(ENTFTYP TYP);

// A new instance as a value: what "Neu", N random cities ("Städte
// ergänzen"), then the table of type TYP ("Entfernungen"; for KART the table
// saving would make) leave, drawing the same numbers. N is 1..MAXSTADT.
INSTANZ ZUFALLSINSTANZ(ENTFTYP TYP, int N);

// The same from a generator of its own seeded with SAAT (tsp-batch generate,
// instance codes): the same seed makes the same instance, and the program's
// generator is left where it was.
INSTANZ ZUFALLSINSTANZ(ENTFTYP TYP, int N, std::uint64_t SAAT);

}  // namespace tsp
