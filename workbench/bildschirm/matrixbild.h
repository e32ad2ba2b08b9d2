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

// What the view shows; the exercise leaves out what its question asks for.
struct KNOTEN_ZEIGEN {
  bool vorher = false;   // the table the node reduces (each entry plus its reductions), no reductions or bound
  bool strafen = true;   // each zero's penalty under it
  bool wahl = true;      // the chosen zero framed
  bool leiste = true;    // the bound and the decision in the message bar
};
void ZEICHNE_KNOTEN(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z = {});

// The frame around cell (zeile, spalte) (positions in k.zeilen, k.spalten)
// as ZEICHNE_KNOTEN(k, z) lays it out, in map window pixels; and the cell
// under the pixel (x, y), false outside the matrix.
struct ZELLENRAHMEN {
  int x1, y1, x2, y2;
};
ZELLENRAHMEN KNOTEN_ZELLE(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z, int zeile, int spalte);
bool KNOTEN_ZELLE_BEI(const BAB_KNOTEN& k, const KNOTEN_ZEIGEN& z, int x, int y, int& zeile, int& spalte);

// The node's bound and decision for the message bar (code page 437, at most
// 96 characters).
std::string KNOTEN_TEXT(const BAB_KNOTEN& k);

// The length a step shows as its method's best so far, for "run on to the
// next new best": -1 where the step has none.
std::int64_t SCHRITT_BESTLAENGE(const SCHRITT& s);

}  // namespace tsp
