// tsp-batch optimum and compare: the proved optimum of an instance, and the
// methods of the catalogue run over many instances against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tsp_batch {

struct OPTIMUM_OPTIONEN {
  std::string datei;
  std::optional<std::string> zeitgrenze;
  bool hilfe = false;
};
CLI::App* OPTIMUM_ANMELDEN(CLI::App& app, OPTIMUM_OPTIONEN& o);
// Prints {"tour":[...],"length":L,"proved":true,"seconds":S,"nodes":K};
// exit 3 (and "proved":false with the best tour found) when the time limit
// ended the search first.
int OPTIMUM_AUSFUEHREN(const OPTIMUM_OPTIONEN& o);

struct VERGLEICH_OPTIONEN {
  std::vector<std::string> dateien;
  std::optional<std::string> methoden, von, format, diagramm, versuche, kommando, saat, zeitgrenze;
  bool hilfe = false;
};
CLI::App* VERGLEICH_ANMELDEN(CLI::App& app, VERGLEICH_OPTIONEN& o);
int VERGLEICHEN(const VERGLEICH_OPTIONEN& o);

// The help text of both commands.
std::string VERGLEICH_HILFE();

}  // namespace tsp_batch
