// Working data of the main program that outlives one computation: shortest
// paths, the tree of method 29, the branch-and-bound working table, the
// external command and the best length of the two-edge exchange.
#pragma once

#include <cstdint>
#include <string>

#include "workbench/model.h"

namespace tsp_alg {

inline tsp::STADTNR ANFANG = 0;
inline tsp::STADTNR ENDE = 0;
inline std::int32_t LAENGE[tsp::MAXSTADT + 1];
inline tsp::WEG WEGE[tsp::MAXSTADT + 1];
inline tsp::WEG MST;
inline tsp::ENTFMATRIX W{};
inline std::string KOMMANDO;
inline std::int32_t M = 0;

}  // namespace tsp_alg
