// The table of the 40 solution methods and its registration in the
// workbench's method registry.
#pragma once

#include <array>
#include <string_view>

#include "workbench/model.h"

namespace tsp_alg {

struct VERFAHREN_ZEILE {
  char flag;               // '+': gets a start city (picked or automatic); '-': none
  std::string_view label;  // menu label, "~" breaks the line (code page 437)
  std::string_view titel;  // title bar text (code page 437)
  bool nur113;             // accepts only the complete round trip (type 113)
};

// Row k-1 describes method k.
extern const std::array<VERFAHREN_ZEILE, tsp::MAXVERFAHREN> VERFAHRENSTABELLE;

// Fills VERFTEXT, VERFWEGTYPEN, VERFANZAHL and VERFFORMAT of the workbench.
void REGISTRIEREN();

// The accepted tour types of method k (1..40).
tsp::WEGTYPMENGE WEGTYPEN_VON(int k);

}  // namespace tsp_alg
