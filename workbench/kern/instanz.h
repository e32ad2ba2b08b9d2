// The instance as a value: what a method reads (cities, table, kind, whether
// the table is valid), handed to it by const reference. The window keeps its
// present instance in the globals of model.h; INSTANZ_HOLEN makes the value
// from them for a run, INSTANZ_SETZEN installs one (a load, an import). Two
// values are two instances: nothing a method reads is shared between them,
// so two runs may go on at once on two threads.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "workbench/kern/model.h"

namespace tsp {

struct INSTANZ {
  int n = 0;
  ENTFTYP typ = SYMM;
  ENTFMATRIX tab{};                        // [1..n][1..n], thousandths
  std::array<STADT, MAXSTADT + 1> karte{};  // [1..n], map units
  std::vector<std::string> hinweise;       // notes for the user (UTF-8), e.g. scaling
  bool ok = true;                          // tab holds the table (false: made from the map for lack of one)
};

// Installs I as the workbench's instance, as a successful load does: the
// old state is reset (NEUSTART), both tours are empty, the table is valid.
void INSTANZ_SETZEN(const INSTANZ& I);

// The workbench's present instance. Without a valid table, the table is
// made from the map (kind 0), as saving does, but the workbench keeps its
// state; `ok` says which.
INSTANZ INSTANZ_HOLEN();

// The same on the heap, for a run. A table on the stack of the computing
// thread, near the tours an exchange copies and measures by the million,
// made those methods a quarter slower (bench/instanz.md).
std::unique_ptr<const INSTANZ> INSTANZ_FUER_LAUF();

// WEGLAENGE and WEGTYP of model.h on the instance I instead of the globals.
std::int64_t WEGLAENGE(const INSTANZ& I, const WEG& W);
std::uint8_t WEGTYP(const INSTANZ& I, const WEG& W);
// ZUFALLSWEG of model.h over the cities of I.
void ZUFALLSWEG(const INSTANZ& I, WEG& W);

}  // namespace tsp
