// tsp-batch exercise: the step exercise of solver/uebung.h on answers from a
// file (one a line, or a record the window, the page or this command wrote),
// one JSON line per question, then the summary.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/loesen.h"
#include "solver/uebung.h"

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

// One answer as the file gives it: its line, its text (none: the record
// left the question open) and, from a record, the verdict it claims and
// the method's answer it names (which tells a record of another instance).
struct ANTWORTZEILE {
  int nummer = 0;
  std::optional<std::string> antwort;
  std::optional<std::string> behauptet;
  std::optional<std::string> methode;
};

// The answers of a file's lines (one a line, or a record: JSON lines) for
// the exercise `u`, each read as an answer of its question; `protokoll` says
// which form it was. An error text naming what is wrong in line
// `fehlerzeile` (messages language), empty when every line was read.
std::string ANTWORTEN_ZERLEGEN(const std::vector<std::string>& zeilen, const tsp_alg::UEBUNG& u,
                               std::vector<ANTWORTZEILE>& eingabe, std::vector<std::optional<tsp_alg::ANTWORT>>& gelesen,
                               bool& protokoll, int& fehlerzeile);

// The form a question's answer takes, as the catalogue's German text (code
// page 437): "eine Stadtnummer", "eine Kante a-b", ...
std::string_view UEBUNG_FORM(const tsp_alg::UEBUNGSFRAGE& f);

// The lines of a file ("-": standard input); false when it cannot be read.
bool DATEI_ZEILEN(const std::string& pfad, std::vector<std::string>& zeilen);

}  // namespace tsp_batch
