// Minimum spanning trees (Prim), the minimal one-tree, and the round trip
// that walks along a tree.
//
// A tree is kept in a WEG in one of two forms, both with 0 as separator (no
// edge is counted or drawn across a 0):
// - path form (PRIM, EINBAUM): the edges in the order added, written as a
//   walk: the first edge a, b; each further edge (p, c) as c when the last
//   byte is p, else as 0, p, c;
// - edge-list form (PRIM_R, the tree of method 29): every edge as 0, p, c.
// Edges run parent to child, so WEGLAENGE gives the tree's length.
#pragma once

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// The minimum spanning tree over all cities in path form; empty for one city.
void PRIM(const tsp::INSTANZ& inst, tsp::WEG& baum);

// The same tree in edge-list form.
void PRIM_R(const tsp::INSTANZ& inst, tsp::WEG& baum);

// The minimal one-tree for ADD: the tree of the other cities plus the edge
// into ADD from its nearest city and the edge out of ADD to its nearest one,
// in path form. Empty for one city, 2 1 2 for two; empty when ADD is not a
// city.
void EINBAUM(const tsp::INSTANZ& inst, tsp::STADTNR ADD, tsp::WEG& baum);

// The next city of the round trip W after city N: walks from N along the
// edges of MST (edge-list form) with a cursor that moves on cyclically,
// until it reaches a city not in W.
tsp::STADTNR NAECHSTE(const tsp::INSTANZ& inst, const tsp::WEG& MST, const tsp::WEG& W, tsp::STADTNR N);

// The round trip from anfang along the tree MST (edge-list form over all
// cities, as PRIM_R builds it).
void MSTR(const tsp::INSTANZ& inst, tsp::WEG MST, tsp::STADTNR anfang, tsp::WEG& W);

// MSTR from every start city; the shortest round trip goes to MWEG, its start
// city is returned (the lowest on equal lengths, 0 without cities).
tsp::STADTNR AUTO_MSTR(const tsp::INSTANZ& inst, tsp::WEG MST, tsp::WEG& MWEG);

}  // namespace tsp_alg
