// Checks a saved instance file: it loads, holds the expected number of
// cities, its current tour is a complete round trip, and the length written in
// the tour heading is the length recomputed from the table.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zahltext.h"
#include "tests/modell_dateien.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE CITIES\n", argv[0]);
    return 2;
  }
  if (tsp_test::LADEN(argv[1]) != tsp::LADE_STATUS::OK) {
    std::fprintf(stderr, "the file does not load\n");
    return 1;
  }
  if (tsp::STADTANZAHL != std::atoi(argv[2])) {
    std::fprintf(stderr, "%d cities instead of %s\n", tsp::STADTANZAHL, argv[2]);
    return 1;
  }
  if (tsp::WEGTYP(tsp::AKTUELL) != 113) {
    std::fprintf(stderr, "current tour has type %d\n", tsp::WEGTYP(tsp::AKTUELL));
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string kopf = "#aktueller Weg(-1: Ende), Laenge: ";
  const std::string s = text.str();
  const auto p = s.find(kopf);
  if (p == std::string::npos) {
    std::fprintf(stderr, "no current tour heading\n");
    return 1;
  }
  const std::string geschrieben = s.substr(p + kopf.size(), s.find('\r', p) - p - kopf.size());
  const std::string berechnet = tsp::LAENGE_TEXT(tsp::WEGLAENGE(tsp::AKTUELL));
  if (geschrieben != berechnet) {
    std::fprintf(stderr, "length %s written, %s recomputed\n", geschrieben.c_str(),
                 berechnet.c_str());
    return 1;
  }
  std::printf("ok: %d cities, round trip of length %s\n", tsp::STADTANZAHL, berechnet.c_str());
  return 0;
}
