// Branch and bound on several threads, with the round trip of the search on
// one (solver/suche.h's BAB), ties included.
#pragma once

#include <cstdint>

#include "solver/suche_intern.h"
#include "workbench/kern/model.h"

namespace tsp_alg {

// The number of threads method 30 searches on: set once by the program
// (--threads, TSP_THREADS); 0, the start value, means one per core of the
// machine. RECHENFAEDEN() gives the number in use, at least 1.
inline constexpr int kMaxRechenfaeden = 256;
void RECHENFAEDEN_SETZEN(int faeden);
int RECHENFAEDEN();

// BAB on up to FAEDEN threads: the same ROUTE (or the same nothing), the
// progress record counts the nodes of all, a cancel stops all of them. On
// one thread, while someone watches the steps (the search shows the steps
// of the search on one), and below three cities it is BAB itself. Returns
// the number of nodes visited, which differs from BAB's: workers meet
// nodes BAB cuts and cut nodes it meets.
std::uint64_t BAB_VERTEILT(const tsp::INSTANZ& inst, tsp::WEG& ROUTE, int FAEDEN, BAB_BEFEHLE befehle = BAB_BEFEHLE::PROZESSOR);

// Parses a thread count as --threads and TSP_THREADS give it: a whole
// number 1..kMaxRechenfaeden, plain decimal digits. Returns false otherwise.
bool RECHENFAEDEN_LESEN(const char* text, int& faeden);

}  // namespace tsp_alg
