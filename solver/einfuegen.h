// Insertion heuristics: a tour of the start city alone grows by inserting one
// missing city per step at its cheapest place. The members differ in which
// city comes next. A start that is no city gives an empty W.
#pragma once

#include "workbench/kern/model.h"

namespace tsp_alg {

// Cities 2, 3, ... in number order into the tour 1, 1.
void INSERTION(tsp::WEG& W);

void CINSERT(tsp::STADTNR ANFANG, tsp::WEG& W);
void NINSERT(tsp::STADTNR ANFANG, tsp::WEG& W);
void FINSERT(tsp::STADTNR ANFANG, tsp::WEG& W);
void MINSNI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MAXSNI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MINOSNI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MAXOSNI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MINSI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MAXSI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MINPI(tsp::STADTNR ANFANG, tsp::WEG& W);
void MAXPI(tsp::STADTNR ANFANG, tsp::WEG& W);

tsp::STADTNR AUTO_CINSERT(tsp::WEG& MWEG);
tsp::STADTNR AUTO_NINSERT(tsp::WEG& MWEG);
tsp::STADTNR AUTO_FINSERT(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINSNI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXSNI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINOSNI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXOSNI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINSI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXSI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINPI(tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXPI(tsp::WEG& MWEG);

}  // namespace tsp_alg
