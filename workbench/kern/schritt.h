// One step of a method as a watcher sees it (the window's step view, the
// trace and animation commands): what changed and what the tour is now. A
// plain record of the model, without a window; the solver fills it.
#pragma once

#include <cstdint>
#include <string>

#include "workbench/kern/model.h"

namespace tsp {

enum class SCHRITTTYP : std::uint8_t {
  ANGEHAENGT,    // 6-8, the walk of 29: `stadt` appended to the path `weg`
  EINGEFUEGT,    // 9-21: `stadt` inserted, `entfernt` the edge it replaces
  VERSCHMOLZEN,  // 22: two sub-tours joined; `weg` all sub-tours, 0 between them
  FESTGELEGT,    // 1: `stadt` settled; `weg` its shortest path, `laenge` that path's length
  BAUMKANTE,     // 2, 3, 29: the edge `hinzu[0]` joins the tree `weg` (pieces 0-separated)
  WEGSTUECK,     // 23-28: the shortest path to `stadt` appended to the walk `weg`
  ORDNUNG,       // 4: a new best order `weg`
  VERSUCH,       // 5: try `nummer` is `weg`, the best so far `beste`
  AUFGENOMMEN,   // 30: a node that includes the edge `hinzu[0]`; `weg` the fixed edges
  AUSGESCHLOSSEN,  // 30: a node that excludes the edge `entfernt[0]`
  RUNDREISE,     // 30: a new best round trip `weg`
  TAUSCH,        // 31-34, 37-39: an exchange made, pass `nummer`
  STUFE,         // 35, 36: temperature or threshold level `nummer` done
  STARTSTADT,    // automatic start sweep: start city `stadt` gave `weg`, best `beste`
  ABGESCHNITTEN,  // 30: a branch cut, its bound `schranke` against `bestlaenge`
};

struct KANTE {
  STADTNR von = 0;
  STADTNR nach = 0;
};

struct SCHRITT {
  static constexpr int kKanten = 4;  // a city swap changes four edges at most

  SCHRITTTYP art = SCHRITTTYP::ANGEHAENGT;
  STADTNR stadt = 0;
  WEG weg;         // the partial or current tour
  WEG beste;       // the best tour so far; empty where the step has none
  WEG kandidaten;  // 6-8: the cities looked at
  KANTE entfernt[kKanten];
  KANTE hinzu[kKanten];
  int anzahl_entfernt = 0;
  int anzahl_hinzu = 0;
  std::int64_t laenge = -1;       // of `weg` (the sum of its edges); -1: none
  std::int64_t bestlaenge = -1;   // of the best so far; -1: none
  std::int64_t schranke = -1;     // 30: the lower bound of the node
  int tiefe = -1;                 // 30: the number of fixed edges
  double temperatur = 0.0;        // 35, 36: the level's temperature or threshold
  bool schwelle = false;          // 36: a threshold, not a temperature
  std::uint64_t nummer = 0;       // try, pass or level, from 1; 30: the nodes so far
  bool ohne_eintrag = false;      // 30, a cut: a row or column has no allowed entry
};

// The step's line for the message bar (code page 437, at most 96 characters).
std::string SCHRITT_TEXT(const SCHRITT& s);

}  // namespace tsp
