// Start-up, screen layout and the main menu loop of the workbench.
#pragma once

#include <string_view>

#include "workbench/kern/model.h"

namespace tsp {

// Opens the window, checks for a mouse, lays out the screen and shows the
// start message. False (graphics closed, a line on standard output) when no
// mouse is present. TITEL and AUFRUF are code page 437.
bool TSPINIT(std::string_view TITEL, std::string_view AUFRUF);

// Frame, title bar, close button and main menu column.
void BILDSCHIRM();

// The screen's measures of the start-up: title, compute label, and the
// title bar, menu column and message bar edges (OBEN, RECHTS, UNTEN).
void BILDSCHIRMMASSE(std::string_view TITEL, std::string_view AUFRUF);

// The click areas of the message bar and the map, and the map's view window.
void FLAECHEN_SETZEN();

// The main menu loop: runs the user's commands until the compute entry is
// accepted (true) or the end is confirmed (false); copies AKTUELL to VORHER
// in both cases. WEGTYPEN is the accepted tour type set when no method
// registry exists.
bool TSPMENUE(const WEGTYPMENGE& WEGTYPEN);

// "Wirklich beenden?": true for "Ja".
bool ENDE();

}  // namespace tsp
