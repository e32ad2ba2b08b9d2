// The report of `tsp-batch compare --report`: one HTML page that stands on
// its own (no script, nothing loaded from beside it; the charts inline as
// SVG) with the command line, the instances, the summaries, the charts and
// every run, to hand out or to put on a course page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <optional>
#include <vector>

#include "app/batch/vergleich_ausgabe.h"
#include "app/lauf/html_text.h"

namespace tsp_batch {

using lauf::HTML_TEXT;

struct VERGLEICH_INSTANZ {
  std::string datei;
  int staedte = 0;
  std::string art;  // "map", "symmetric" or "asymmetric": how the file gives its distances
  std::int64_t optimum = 0;
  bool optimum_bewiesen = true;
  std::optional<std::uint64_t> saat{};  // from generate's lines (--seeds), when known
};

struct VERGLEICH_BERICHT {
  std::string kommandozeile;  // as typed, shell-quoted
  std::vector<VERGLEICH_INSTANZ> instanzen;
  std::vector<VERGLEICH_LAUF> laeufe;
};

// The whole page, UTF-8.
std::string BERICHT_HTML(const VERGLEICH_BERICHT& b);

}  // namespace tsp_batch
