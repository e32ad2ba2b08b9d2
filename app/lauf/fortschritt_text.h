// The progress line of a running computation: what the method has done so
// far, read from its progress record, as one line of text in code page 437.
// The window shows it in the message bar, the batch command on a terminal.
#pragma once

#include <cstdint>
#include <string>

#include "solver/fortschritt.h"

namespace tsp_alg {

// One consistent-enough reading of the record's counters (each read on its
// own; a line may mix two moments of the run, never torn values).
struct FORTSCHRITT_STAND {
  SCHRITTART art = SCHRITTART::KEINE;
  std::uint64_t schritte = 0;
  std::uint64_t gesamt = 0;
  std::int64_t beste = -1;
  double temperatur = 0.0;
  int stadt = 0;
  int staedte = 0;
};

FORTSCHRITT_STAND STAND_LESEN(const FORTSCHRITT& f);

// "Lösung wird berechnet (12 s): " and the counters in words; the seconds are
// whole (truncated). Fits the message bar (at most 96 characters).
std::string FORTSCHRITT_TEXT(const FORTSCHRITT_STAND& s, double sekunden);

}  // namespace tsp_alg
