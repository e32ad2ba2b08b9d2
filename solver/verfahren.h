// The catalogue of the solution methods: one row per method with everything
// the window, the batch command, the dispatch and the tests need to know
// about it, and its registration in the workbench's method registry.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "workbench/kern/model.h"

namespace tsp_alg {

struct AUFTRAG;
struct ERGEBNIS;

// Runs a method on tsp::AKTUELL; see dispatch.h.
using AUSFUEHRUNG = void (*)(const AUFTRAG&, ERGEBNIS&);

// What a method asks its user for, as bits of VERFAHREN_ZEILE::fragen.
enum FRAGE : std::uint8_t {
  STARTSTADT = 1,  // a start city: picked for "+" methods (else automatic), required otherwise
  ENDSTADT = 2,    // the end city of a path
  HINZU = 4,       // the city added to a tree
  VERSUCHE = 8,    // a number of tries
  BEFEHL = 16,     // the command line of an external program
};

struct VERFAHREN_ZEILE {
  int nummer;
  char flag;               // '+': runs from a picked start city or tries every one
  std::string_view label;  // menu label, "~" breaks the line (code page 437)
  std::string_view titel;  // title bar text (code page 437)
  std::uint8_t fragen;     // FRAGE bits
  bool verbessert;         // improves the current tour: accepts only the round trip (type 113)
  bool baum;               // the result carries a spanning tree (ERGEBNIS::baum)
  AUSFUEHRUNG lauf;        // runs the method (see dispatch.h)
};

// Row k-1 describes method k.
extern const std::array<VERFAHREN_ZEILE, tsp::MAXVERFAHREN> VERFAHRENSTABELLE;

// The row of method k; nullptr outside 1..MAXVERFAHREN.
const VERFAHREN_ZEILE* ZEILE(int k);

// Fills VERFTEXT, VERFWEGTYPEN, VERFANZAHL and VERFFORMAT of the workbench.
void REGISTRIEREN();

// The accepted tour types of method k (1..MAXVERFAHREN); none outside.
tsp::WEGTYPMENGE WEGTYPEN_VON(int k);

}  // namespace tsp_alg
