// The instance as a value: what a method reads (cities, table, kind, whether
// the table is valid), handed to it by const reference. The window keeps its
// present instance in the globals of model.h; INSTANZ_HOLEN makes the value
// from them for a run, INSTANZ_SETZEN and DATEI_SETZEN install one (the
// window's load). Files are read into values and written from them
// (tspdatei.h); only the window's commands move them into the globals. Two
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

// An empty instance as NEUSTART leaves the workbench: no cities, no table.
inline INSTANZ LEERE_INSTANZ() {
  INSTANZ I;
  I.typ = KART;
  I.ok = false;
  return I;
}

// An instance file's contents as a value: the instance, both tours and the
// stopwatch's two stamps (stoppuhr.h; zeit1 = 0: nothing timed). The file
// reader fills one, the writer takes one; the workbench's globals are only
// touched by DATEI_SETZEN and DATEI_HOLEN, which the window's commands call.
struct TSPDATEI {
  INSTANZ instanz = LEERE_INSTANZ();
  WEG vorher;
  WEG aktuell;
  double zeit1 = 0;
  double zeit2 = 0;
};

// Installs I as the workbench's instance, as a successful load does: the
// old state is reset (NEUSTART), both tours are empty, the table is valid.
void INSTANZ_SETZEN(const INSTANZ& I);

// Installs D as a load does: INSTANZ_SETZEN, then both tours and, when D
// was timed, the stopwatch.
void DATEI_SETZEN(const TSPDATEI& D);

// The workbench's present state as saving writes it: the whole table as it
// stands (also without a valid one: SPEICHERN makes the map's then), the
// cities, both tours and the stopwatch.
TSPDATEI DATEI_HOLEN();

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
// LAUF_ABLEHNUNG of model.h for the tour W on the instance I.
ABLEHNUNG LAUF_ABLEHNUNG(const INSTANZ& I, const WEG& W, const WEGTYPMENGE& WEGTYPEN);
// Row and column NR of I.tab as BESTIMME_ENTFERNUNG makes them in ENTFTAB,
// drawing the same numbers.
void BESTIMME_ENTFERNUNG(INSTANZ& I, STADTNR NR, ENTFTYP TYP);
// ZUFALLSWEG of model.h over the cities of I.
void ZUFALLSWEG(const INSTANZ& I, WEG& W);

}  // namespace tsp
