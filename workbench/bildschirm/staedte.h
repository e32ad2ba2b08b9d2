// City editing on the screen: adding and deleting cities by mouse click, the
// commands "Neu", "Städte ergänzen" and "Städte löschen", and picking a city
// with the mouse.
#pragma once

#include <cstdint>
#include <string>

#include "workbench/kern/model.h"

namespace tsp {

// Appends a city at the map point (XX, YY) and draws it; at MAXSTADT cities
// shows the red limit message instead (instance unchanged).
void NEUE_STADT(std::int32_t XX, std::int32_t YY);

// A click in the map (state left by the main menu loop): the left button
// adds a city at the pointer, the right button deletes the nearest city.
void EINE_STADT();

// "Neu": after "Ja", deletes everything.
void NEU();

// "Städte ergänzen": asks how many cities to scatter at random.
void STAEDTE_ERGAENZEN();

// "Städte löschen": deletes a range of city numbers picked on the map.
void STAEDTE_LOESCHEN();

// Waits for a click (TASTE: the exact button state, 255 any button) and
// returns the city nearest to it, 0 without cities. MAUS_STATUS keeps the
// state of the click.
STADTNR STADTWAHL(std::uint8_t TASTE);

// The text to SMALLINT conversion of the input field: leading blanks and a
// sign allowed, nothing after the digits; anything else gives 0.
std::int16_t TEXT_ZU_ZAHL(const std::string& S);

}  // namespace tsp
