// tsp-batch optimum: the proved optimum of one instance.
#pragma once

#include <optional>
#include <string>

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

std::string OPTIMUM_HILFE();

}  // namespace tsp_batch
