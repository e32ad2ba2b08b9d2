// tsp-batch generate: sets of random instance files, made as the window makes
// them and named as a series of the window numbers its files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tsp_batch {

struct ERZEUGEN_OPTIONEN {
  std::string ordner;
  std::optional<std::string> art, staedte, anzahl, saat, name, code;
  bool ueberschreiben = false;
  bool hilfe = false;
};
CLI::App* ERZEUGEN_ANMELDEN(CLI::App& app, ERZEUGEN_OPTIONEN& o);

// Writes the files and one JSON line per file; exit status.
int ERZEUGEN(const ERZEUGEN_OPTIONEN& o);

std::string ERZEUGEN_HILFE();

}  // namespace tsp_batch
