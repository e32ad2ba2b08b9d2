// The records of a run for its worked page (rechenweg_seite.h), taken while
// the method runs: its steps, and method 30's nodes. `tsp-batch worked` and
// the browser's window program collect them alike, so both write the same
// page.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/lauf/rechenweg_seite.h"
#include "solver/schritt.h"
#include "workbench/kern/instanz.h"

namespace lauf {

// Keeps the steps up to kRechenwegSchritte, the node records up to the
// limit of their sections (kRechenwegBaumGrenze), their matrices only for
// the first `r.max_matrizen` nodes and up to kRechenwegMatrixStaedte
// cities, and every entry of the tree in brief up to kRechenwegEintraege,
// so that a long run does not fill the memory. Sees the records on the
// method's thread: read `r` after the run.
class RECHENWEG_SAMMLER final : public tsp_alg::BEOBACHTER {
 public:
  explicit RECHENWEG_SAMMLER(RECHENWEG& r) : r_(r) {}
  void Schritt(const tsp_alg::SCHRITT& s) override;
  void Knoten(const tsp::BAB_KNOTEN& k) override;

  // The number of cities of the instance the method runs on, set before the
  // run: it decides whether the nodes keep their matrices.
  int staedte = 0;

  // This node is kept whole besides, whatever the limits (the picture of
  // `worked`); 0: none.
  std::uint64_t ganz_knoten = 0;
  std::optional<tsp::BAB_KNOTEN> ganz;

 private:
  RECHENWEG& r_;
};

// After a finished run on the instance I: the page's name for the file, the
// distance table, the map and the result.
void RECHENWEG_ABSCHLIESSEN(RECHENWEG& r, const tsp::INSTANZ& I, const std::string& datei, const tsp::WEG& tour,
                            std::int64_t laenge);

}  // namespace lauf
