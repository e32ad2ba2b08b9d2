// The current node of branch and bound (method 30) as its matrix, in place
// of the map in the window's step view: the reduced matrix with the row and
// column reductions, the penalty under each zero, the chosen zero framed,
// forbidden entries as a dash, and the bound and the decision in the
// message bar. Up to 12 cities it fits the map; above that the bar says so.
//
// Usage:
//   tsp::ZEICHNE_KNOTEN(knoten);   // instead of ZEICHNE_SCHRITT
#pragma once

#include <cstdint>
#include <string>

#include "workbench/kern/babknoten.h"
#include "workbench/kern/schritt.h"

namespace tsp {

inline constexpr int kMatrixStaedte = 12;

void ZEICHNE_KNOTEN(const BAB_KNOTEN& k);

// The node's bound and decision for the message bar (code page 437, at most
// 96 characters).
std::string KNOTEN_TEXT(const BAB_KNOTEN& k);

// The length a step shows as its method's best so far, for "run on to the
// next new best": -1 where the step has none.
std::int64_t SCHRITT_BESTLAENGE(const SCHRITT& s);

}  // namespace tsp
