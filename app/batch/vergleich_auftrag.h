// tsp-batch compare, its request: the options read into what the runs
// need (the methods chosen and those left out with a note, the start method,
// the limits, the seeds of the report).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/batch/vergleich.h"

namespace tsp_batch {

struct VERGLEICHSAUFTRAG {
  std::string format = "table";
  std::optional<std::string> diagramm, zeitdiagramm, summen_csv, bericht;
  double zeitgrenze = 60.0;
  int versuche = 0;
  std::optional<std::string> kommando;
  int von = 0;  // the method whose result the improvement methods start from; 0: the file's tour
  std::uint64_t saat = 0;
  int faeden = 1;  // how many runs go side by side
  std::vector<int> methoden;  // in the order given, those that can run here
  std::vector<std::pair<std::string, std::uint64_t>> saaten;  // generate's lines: file, seed
};

// The options into `a`; an error text, empty when fine. Methods that need
// input this command does not have are left out with a note.
std::string VERGLEICHSAUFTRAG_LESEN(const VERGLEICH_OPTIONEN& o, VERGLEICHSAUFTRAG& a);

// The seed of FILE: the line of that path, else the only line of that file
// name (generate names files from where it ran, compare may run elsewhere).
std::optional<std::uint64_t> SAAT_VON(const std::vector<std::pair<std::string, std::uint64_t>>& saaten,
                                      const std::string& datei);

}  // namespace tsp_batch
