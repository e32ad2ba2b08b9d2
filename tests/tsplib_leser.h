// The public instances of tests/data/tsplib for tests and benchmarks, read by
// the program's own import: the table holds the file's distances times 1000,
// so a published optimum times 1000 is the optimum of a whole table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>

#include "workbench/kern/model.h"
#include "workbench/kern/tsplib.h"

namespace tsplib_test {

// The import of VERZEICHNIS/NAME, cut to its first HOECHSTENS cities: their
// entries of the whole file's table. No instance here is large enough for the
// import to divide its distances, so a cut keeps the unit as well.
inline tsp::TSPLIB_IMPORT Lese(const std::string& verzeichnis, const std::string& name,
                               int hoechstens = tsp::MAXSTADT) {
  tsp::TSPLIB_IMPORT r = tsp::TSPLIB_LESEN_DATEI(verzeichnis + "/" + name);
  if (r.ok) r.instanz.n = std::min(r.instanz.n, hoechstens);
  return r;
}

// The same installed as the workbench's instance; false when the file is
// missing or not read.
inline bool Laden(const std::string& verzeichnis, const std::string& name, int hoechstens = tsp::MAXSTADT) {
  const tsp::TSPLIB_IMPORT r = Lese(verzeichnis, name, hoechstens);
  if (!r.ok) return false;
  tsp::INSTANZ_SETZEN(r.instanz);
  return true;
}

// optima.txt: "name : length" per line.
inline std::map<std::string, std::int64_t> Optima(const std::string& verzeichnis) {
  std::map<std::string, std::int64_t> m;
  std::ifstream f(verzeichnis + "/optima.txt");
  std::string name;
  std::string dp;
  std::int64_t wert;
  while (f >> name >> dp >> wert) m[name] = wert;
  return m;
}

}  // namespace tsplib_test
