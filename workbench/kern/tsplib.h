// Public instances in the TSPLIB text format: import into an instance value
// and export of the workbench's instance. Window-free, like tspdatei.h.
//
// Import: the file's own integer distances (TSPLIB's rounding rules) times
// 1000, so a published optimum times 1000 is the optimum of the table.
// Coordinates only place the cities on the map. Failures name the line.
//
// Export: TYPE TSP (symmetric table) or ATSP, EXPLICIT FULL_MATRIX with the
// table's integer entries (thousandths), the map coordinates as display data
// (y pointing up, as other programs draw it). A COMMENT line marks the unit
// and the table kind, so that importing an export gives back the same table,
// kind and coordinates. The diagonal holds 0 for TSP; for ATSP it holds
// MAXSTRECKE, the value branch and bound uses to forbid a city following
// itself, as solvers built on the assignment relaxation expect a large
// diagonal there. The diagonal of a file is never read: the imported table
// has 0 there, as every table the workbench makes.
//
//   import IN OUT [--as-map]:
//     r = TSPLIB_LESEN_DATEI(IN, as_map);
//     if (!r.ok) { print r.fehler; exit 1; }      // "Zeile 7: ...", nothing written
//     print every r.instanz.hinweise on stderr;
//     TSPDATEI d; d.instanz = r.instanz; SPEICHERN(OUT, d);
//   export IN OUT [--tour T]:
//     TSPDATEI d; LADEN(IN, d);                   // needs at least one city
//     TEXT_SPEICHERN(OUT, TSPLIB_TEXT(d.instanz, name));
//     t = TOUR_TEXT(d.aktuell, d.instanz.n, name);  // none: no complete round trip
//     TEXT_SPEICHERN(T, *t);
//
// Where it lives: tsplib_lesen.cpp (reading, TSPLIB's distance rules),
// anordnung.h (where cities stand on the map, also without coordinates),
// instanz.cpp (instance value <-> the globals, for the window), tsplib_export.cpp (export).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "workbench/kern/instanz.h"
#include "workbench/kern/model.h"

namespace tsp {


// Where imported coordinates are placed: the map area minus a margin that
// keeps every dot and its number inside the drawn map.
inline constexpr int TSPLIB_RAND_LINKS = 20;
inline constexpr int TSPLIB_RAND_OBEN = 20;
inline constexpr int TSPLIB_RAND_RECHTS = 40;
inline constexpr int TSPLIB_RAND_UNTEN = 30;

struct TSPLIB_IMPORT {
  bool ok = false;
  std::string fehler;  // when !ok: "Zeile 7: ..." (UTF-8)
  std::string name;    // the file's NAME
  INSTANZ instanz;
};

// True when the text starts as a TSPLIB file: its first non-blank line is a
// TSPLIB keyword line ("DIMENSION : 14", "NODE_COORD_SECTION", ...). The
// workbench's own files start with "#TSP V" and never qualify. Looks at the
// beginning only, so a prefix of the file suffices.
bool IST_TSPLIB(std::string_view anfang);

// Reads a TSPLIB file from memory. ALS_KARTE: a kind 0 instance whose table
// holds the workbench's map distances of the placed cities instead.
TSPLIB_IMPORT TSPLIB_LESEN(std::string_view text, bool ALS_KARTE = false);

// The same from the file NAME, read by the bounded reader (at most
// platform::kInstanceFileLimit bytes; "Datei größer als 4 MiB" beyond).
TSPLIB_IMPORT TSPLIB_LESEN_DATEI(const std::string& NAME, bool ALS_KARTE = false);

// The TSPLIB text of I (lines end in LF); I.n >= 1.
std::string TSPLIB_TEXT(const INSTANZ& I, std::string_view NAME);

// The TSPLIB tour text of W, a complete round trip over the N cities (the
// repeated start city is not written). Empty optional when W is none.
std::optional<std::string> TOUR_TEXT(const WEG& W, int N, std::string_view NAME);

}  // namespace tsp
