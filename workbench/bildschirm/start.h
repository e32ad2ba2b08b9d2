// Start-up, screen layout and the main menu loop of the workbench.
#pragma once

#include <optional>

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
// accepted (true) or the end is confirmed (false). The tours stay as they
// are: a run's result sets both (tsp_alg::ANWENDEN). WEGTYPEN is the accepted tour type set when no method
// registry exists.
bool TSPMENUE(const WEGTYPMENGE& WEGTYPEN);

// The step view: while it is on, the compute entry shows the method's steps
// one by one (a series runs without it). F5 in the main menu switches it;
// each start of the screen (TSPINIT) begins with it off.
inline bool SCHRITTANZEIGE = false;

// The exercise: while it is on, the compute entry asks the user for each
// choice the method makes and judges the answer (a method without an
// exercise runs in the step view instead; a series runs without either).
// F6 in the main menu switches it; each start of the screen begins with it
// off.
inline bool UEBUNGSMODUS = false;

// "Wirklich beenden?": true for "Ja".
bool ENDE();
// The same question while a computation runs beside the window: it reads
// and redraws nothing of the instance; the caller rewrites the message bar.
bool ENDE_IM_LAUF();

}  // namespace tsp
