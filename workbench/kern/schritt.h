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

// The rule value that chose a step, besides a plain distance (`entfernung`):
// what the method compared, in its own units.
enum class GRUND : std::uint8_t {
  KEINER,
  QUOTIENT,       // 7, 8, 14-17: distance over the city's distance to the start
  SUMME,          // 18, 19: distance plus the city's distance to the start
  PRODUKT,        // 20, 21: distance times the city's distance to the start (millionths)
  STAEDTE,        // 23: the cities on the path
  MITTEL,         // 24: the path's mean edge
  STARTABSTAND,   // 25, 26: the destination's distance to the start
  START_MAL_STAEDTE,  // 27: that distance times the cities on the path
  START_DURCH_MITTEL,  // 28: that distance times the edges over the path's length
};

struct KANTE {
  STADTNR von = 0;
  STADTNR nach = 0;
};

struct SCHRITT {
  static constexpr int kKanten = 4;  // a city swap changes four edges at most

  SCHRITTTYP art = SCHRITTTYP::ANGEHAENGT;
  // The line of the method's family code (tsp_alg::VERFAHRENSCODE) the step
  // is at, from 1: what a reader of the code follows. 0: none.
  int zeile = 0;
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
  // Try, pass or level, from 1. 30: the node the step belongs to, as the
  // matrix view and `trace`'s node record name it: the node that branches
  // (include, exclude), the node cut, the node that closed a round trip, or
  // for an exclude branch cut unvisited the parent whose branch it is.
  std::uint64_t nummer = 0;
  bool ohne_eintrag = false;      // 30, a cut: a row or column has no allowed entry
  bool unbesucht = false;         // 30, a cut: the exclude branch `entfernt[0]` of node `nummer`, never visited

  // Why the step was taken: the values that decided it (none: kKein, 0 or
  // empty). Filled only where the method knows them.
  static constexpr std::int64_t kKein = INT64_MIN;
  std::int64_t entfernung = kKein;  // 6-9, 12, 13, 29: the distance that chose the city; 2, 3: the edge
  GRUND grund = GRUND::KEINER;      // and the rule's own value, `wert`
  double wert = 0.0;
  std::int64_t zuwachs = kKein;     // 9-22: how much longer the tour (22: the sum of the sub-tours) got
  std::int64_t gewinn = kKein;      // 31-34, 37-39: how much shorter the exchange made the trip
  STADTNR stadt2 = 0;               // 31, 32: the city `stadt` was swapped with
  WEG anhang;                       // 1, 23-28: the whole path the step appended
  WEG baum;                         // 29: the tree the walk follows (pieces 0-separated)
  WEG teil1, teil2;                 // 22: the cities of the two sub-tours joined
  std::uint64_t geprueft = 0;       // 4: the orders checked up to this one
  std::uint64_t gesamt = 0;         // 4: the orders in all
  std::uint64_t versucht = 0;       // 35, 36: the moves tried at the level
  std::uint64_t angenommen = 0;     // 35, 36: the moves accepted
  std::uint64_t schlechter = 0;     // 35, 36: the accepted ones that made the trip longer
};

// The text and the `trace` field name of a rule value; its value as the
// message bar writes it.
const char* GRUND_NAME(GRUND g);
const char* GRUND_FELD(GRUND g);
std::string GRUND_WERT_TEXT(GRUND g, double wert);

// The step's line for the message bar (code page 437, at most 96 characters).
std::string SCHRITT_TEXT(const SCHRITT& s);

}  // namespace tsp
