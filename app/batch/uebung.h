// tsp-batch exercise: the step exercise of solver/uebung.h on answers from a
// file (one a line, or a record the window, the page or this command wrote),
// one JSON line per question, then the summary.
#pragma once

#include <optional>
#include <string>

#include "app/batch/loesen.h"

namespace tsp_batch {

struct UEBUNG_OPTIONEN {
  LOESE_OPTIONEN loese;
  std::optional<std::string> antworten;  // --answers FILE, "-" standard input
};

// Adds the subcommand "exercise": solve's options and --answers.
CLI::App* UEBUNG_ANMELDEN(CLI::App& app, UEBUNG_OPTIONEN& o);

// Solve's request and the answer file; an error text (wrong usage), empty
// when fine.
std::string UEBUNG_AUFTRAG_LESEN(const UEBUNG_OPTIONEN& o, LOESE_AUFTRAG& a, std::string& antworten);

// Loads the instance, makes the exercise, judges the answers and prints the
// lines; the exit status (0 for a finished exercise, whatever its verdicts).
int UEBEN(const LOESE_AUFTRAG& a, const std::string& antworten);

std::string UEBUNG_HILFE();

}  // namespace tsp_batch
