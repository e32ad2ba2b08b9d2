// tsp-batch trace: solve's request and run with a watcher that prints each
// step of the method as one line of JSON, then solve's own result line.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/batch/loesen.h"
#include "solver/schritt.h"

namespace tsp_batch {

struct SPUR_OPTIONEN {
  LOESE_OPTIONEN loese;
  std::optional<std::string> max_schritte;
};

// Adds the subcommand "trace": solve's options and --max-steps.
CLI::App* SPUR_ANMELDEN(CLI::App& app, SPUR_OPTIONEN& o);

// Solve's request and the number of steps to list (none: all); an error text
// (wrong usage), empty when fine.
std::string SPUR_AUFTRAG_LESEN(const SPUR_OPTIONEN& o, LOESE_AUFTRAG& a, std::optional<std::uint64_t>& max);

// Runs the request, listing its steps on stdout, then writes solve's line;
// the exit status is solve's.
int SPUREN(LOESE_AUFTRAG a, std::optional<std::uint64_t> max);

// Step `nummer` (from 1) as one JSON object.
nlohmann::ordered_json SCHRITT_JSON(const tsp_alg::SCHRITT& s, std::uint64_t nummer);

std::string SPUR_HILFE();

}  // namespace tsp_batch
