// What method 30 shows of a node beyond its working matrix: the penalty of
// every zero, as the search weighs them to choose its edge.
#pragma once

#include "workbench/kern/babknoten.h"

namespace tsp_alg {

// Fills k.nullen from k.matrix: for every zero in row-major order its row
// penalty (the smallest other entry of the row, at most MAXSTRECKE; 0 when
// the row holds another zero) plus its column penalty, found likewise.
void BAB_STRAFEN(tsp::BAB_KNOTEN& k);

}  // namespace tsp_alg
