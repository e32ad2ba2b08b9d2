// Insertion heuristics: a tour of the start city alone grows by inserting one
// missing city per step at its cheapest place. The members differ in which
// city comes next. A start that is no city gives an empty W.
#pragma once

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// Cities 2, 3, ... in number order into the tour 1, 1.
void INSERTION(const tsp::INSTANZ& inst, tsp::WEG& W);

void CINSERT(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void NINSERT(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void FINSERT(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MINSNI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MAXSNI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MINOSNI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MAXOSNI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MINSI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MAXSI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MINPI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);
void MAXPI(const tsp::INSTANZ& inst, tsp::STADTNR anfang, tsp::WEG& W);

tsp::STADTNR AUTO_CINSERT(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_NINSERT(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_FINSERT(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINSNI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXSNI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINOSNI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXOSNI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINSI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXSI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MINPI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);
tsp::STADTNR AUTO_MAXPI(const tsp::INSTANZ& inst, tsp::WEG& MWEG);

}  // namespace tsp_alg
