// The main program of the window workbench: registers the methods, starts
// the screen, and runs one computation each time the main menu asks for it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "solver/ergebnis.h"
#include "workbench/kern/model.h"

namespace fenster {

// State of the window program between computations: the start city shown on
// the map, the end city of method 1's last path, the command of method 40
// (offered again for editing) and the last run's result, whose paths and tree
// the screen shows.
inline tsp::STADTNR ANFANG = 0;
inline tsp::STADTNR ENDE = 0;
inline std::string KOMMANDO;
inline tsp_alg::ERGEBNIS LETZTER_LAUF;

// --seed S: every run starts from the generator seeded with S, as each
// `tsp-batch solve --seed S` does, so that the random methods (5, 35, 36)
// give a class, its teacher and the answer key the same tours. Without it
// the generator runs on from the clock's seed.
inline std::optional<std::uint64_t> SAAT;
// --code CODE: the instance loaded at the start (empty: none).
inline std::string STARTCODE;

// The whole program; returns the exit status.
int HAUPTPROGRAMM();

// One computation of the selected method: start city (picked or automatic),
// the method's own prompts, the timed run and the result display.
void EINE_BERECHNUNG();
// True when the user answered "Ja" to "Wirklich beenden?" during the last
// computation: the program ends without asking again.
bool BEENDEN_GEWAEHLT();

// The browser: a run of method 30 on up to 12 cities, or on more in the
// step view, also collects its worked solution as `tsp-batch worked` writes
// it (matrices up to 12 cities and of the first 200 nodes, the tree up to
// 1000 records), and after a finished run the page offers it for download.
// Any other run of method 30 takes the previous offer back. Not on the
// desktop, where a run collects nothing.
void RECHENWEG_ANBIETEN();

// The text of the tries prompt read as a signed decimal whole number; 0 when
// it is not one (blanks before the number and a sign are allowed, nothing
// after it, and it must fit into 32 bits).
int ZAHL_AUS_TEXT(const std::string& S);

}  // namespace fenster
