// The tour command "Weg": overlay of the previous and the current tour,
// going back to the previous one, entering a tour with the mouse, the trip in
// number order and a random round trip.
#pragma once

#include "workbench/kern/model.h"

namespace tsp {

void WEG_BESTIMMEN();

// Extends W by mouse clicks in the map (left: the nearest city, right: drop
// the last entry; the bar menu starts anew, breaks the path or finishes).
void MANUELLWEG(WEG& W);

}  // namespace tsp
