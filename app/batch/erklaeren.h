// tsp-batch explain: a method's card and its family's code, as text or as
// Markdown (the page of all cards, docs/verfahren.md, is this command's
// output).
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace tsp_batch {

struct ERKLAEREN_OPTIONEN {
  std::optional<std::string> verfahren;
  std::optional<std::string> format;
  std::optional<std::string> sprache;
  bool alle = false;
  bool hilfe = false;
};

CLI::App* ERKLAEREN_ANMELDEN(CLI::App& app, ERKLAEREN_OPTIONEN& o);

// Prints the card and code of --method M, or of every method with --all;
// exit 2 for a wrong request.
int ERKLAEREN(const ERKLAEREN_OPTIONEN& o);

std::string ERKLAEREN_HILFE();

}  // namespace tsp_batch
