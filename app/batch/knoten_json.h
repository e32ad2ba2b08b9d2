// A node of method 30's search as JSON, for `trace` (the "node" of the step
// the node leads to).
#pragma once

#include <nlohmann/json.hpp>

#include "workbench/kern/babknoten.h"

namespace tsp_batch {

// Cities by their numbers, lengths in thousandths, a forbidden entry as null.
nlohmann::ordered_json KNOTEN_JSON(const tsp::BAB_KNOTEN& k);

}  // namespace tsp_batch
