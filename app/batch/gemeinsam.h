// Pieces every tsp-batch command shares: the exit codes, the usage error
// line, whole-number options and tours as JSON arrays.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "workbench/kern/model.h"

namespace CLI {
class App;
}

namespace tsp_batch {

// Exit status: 0 done; 1 the input or the result is refused (load, check,
// save); 2 wrong usage.
constexpr int kFertig = 0;
constexpr int kAbgelehnt = 1;
constexpr int kBenutzung = 2;
// A run stopped from outside: its time limit passed (3), Ctrl-C (130, as a
// shell reports a program ended by SIGINT).
constexpr int kZeitUm = 3;
constexpr int kUnterbrochen = 130;

// One line on stderr for wrong usage, with the hint where to look; returns
// kBenutzung.
int BENUTZUNGSFEHLER(const std::string& text);

// A signed decimal of at most 18 digits; nothing else.
std::optional<std::int64_t> GANZE_ZAHL(std::string_view s);

// An unsigned decimal that fits into 64 bits.
std::optional<std::uint64_t> SAAT(std::string_view s);

nlohmann::ordered_json JSON_LISTE(const tsp::WEG& w);

}  // namespace tsp_batch

namespace tsp_batch {

// Loads an instance file (the workbench's own format or TSPLIB) into the
// global instance. On failure writes "Fehler beim Laden!" (with the line and
// reason for a TSPLIB file) to stderr and returns false; the notes of a
// TSPLIB import (scaled distances) go to stderr as well.
bool INSTANZ_LADEN(const std::string& datei);

// Seconds above 0 written as a plain decimal ("2", "0.5"); nothing else.
std::optional<double> SEKUNDEN(const std::string& w);

// Adds an option whose text is kept as given (checked later by the command);
// a repeated option takes its last value.
void TEXT_OPTION(CLI::App& sub, const char* name, std::optional<std::string>& ziel);

// Adds "--help" to a subcommand; it shows the program's whole help.
void HILFE_ANMELDEN(CLI::App& sub, bool& hilfe);

}  // namespace tsp_batch
