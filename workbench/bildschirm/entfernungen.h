// The distance command "Entfernungen": making the table from the map or at
// random, and the paged table view in the map area.
#pragma once

namespace tsp {

// Menu "aus Karte|symmetrisch|asymmetrisch|anzeigen" in the message bar.
void ENTFERNUNGEN();

// Lists the table in a paged text box over the map area; the user may end
// the listing early (BOXOUTEXIT). The file form of the same listing is
// ENTFTAB_DATEITEXT (tspdatei.h).
void ZEIGE_ENTFTAB();

}  // namespace tsp
