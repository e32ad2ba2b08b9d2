// tsp-batch compare: the methods of the catalogue run over many instances,
// each against the instance's proved optimum.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace tsp_batch {

struct VERGLEICH_OPTIONEN {
  std::vector<std::string> dateien;
  std::optional<std::string> methoden, von, format, diagramm, versuche, kommando, saat, zeitgrenze;
  std::optional<std::string> zeitdiagramm, summen_csv, bericht, saaten, faeden;
  std::string kommandozeile;  // for the report
  bool teilweise_behalten = false;  // --keep-partial
  bool hilfe = false;
};
CLI::App* VERGLEICH_ANMELDEN(CLI::App& app, VERGLEICH_OPTIONEN& o);
int VERGLEICHEN(const VERGLEICH_OPTIONEN& o);

std::string VERGLEICH_HILFE();

// The command line as a shell would take it back: "tsp-batch" and each
// argument, quoted where it needs it.
std::string KOMMANDOZEILE(int argc, const char* const* argv);

}  // namespace tsp_batch
