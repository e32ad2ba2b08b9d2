// Method 40: hands the instance to an external program on its command line
// and reads the trip back from its standard output, one city per line. A
// program that gives no answer is a failure of the run (GESCHEITERT), never an
// empty tour: an empty kommando throws GESCHEITERT before anything runs.
#pragma once

#include <cstdint>
#include <string>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// Appends one blank and the decimal text of WERT.
void ZAHLADD(std::string& kommando, std::int32_t WERT);

// Appends the number of cities, the whole distance table row by row (the
// diagonal included) and every entry of the tour W (0 for a separator).
void EXTERN_KOMMANDO(const tsp::INSTANZ& inst, std::string& kommando, const tsp::WEG& W);

// Runs kommando followed by the start city and returns in W the cities named
// by the answer lines that hold nothing but a number 1..STADTANZAHL, in
// order. The exit status is not looked at when there are such lines. Throws
// GESCHEITERT (fortschritt.h) with a message of the message bar when the
// program cannot be started, ends by a signal, writes more than
// platform::kOutputLimit bytes (it is then stopped as a cancel stops it) or
// names no city; ABGEBROCHEN on a cancel.
void EXTERN_BERECHNUNG(const tsp::INSTANZ& inst, const std::string& kommando, tsp::STADTNR anfang, tsp::WEG& W);

// The trip of W turned into a command line, run with start city anfang; the
// answer replaces W.
void EXTERN(const tsp::INSTANZ& inst, const std::string& kommando, tsp::STADTNR anfang, tsp::WEG& W);

// Runs the program once per start city 1..n and keeps the first strictly
// shortest answer in MWEG; returns its start city.
tsp::STADTNR AUTO_EXTERN(const tsp::INSTANZ& inst, const std::string& kommando, tsp::WEG& MWEG);

// The tour read from an answer text (exposed for tests).
void ANTWORT_LESEN(const tsp::INSTANZ& inst, const std::string& ausgabe, tsp::WEG& W);

}  // namespace tsp_alg
