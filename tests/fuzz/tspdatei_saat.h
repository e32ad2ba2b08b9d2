// Valid instance files to start mutations from: the writer's output for a
// range of instances (1 to 75 cities, all table kinds, tours with separators,
// 19/38/255 entries, with and without a time) and a few hand-edited forms.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/random.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"

namespace tsp_pruefung {

inline std::vector<std::string> Saatdateien() {
  using namespace tsp;
  std::vector<std::string> saat;
  platform::Randomize(4711);
  struct Art {
    int n;
    ENTFTYP typ;
    int vorher;  // entries of the previous tour (random cities 0..75)
    bool zeit;
  };
  const Art arten[] = {{3, KART, 0, true},   {1, KART, 0, false},   {2, SYMM, 19, true},
                       {7, SYMM, 38, false}, {8, ASYMM, 20, true},  {14, KART, 1, false},
                       {20, ASYMM, 255, true}, {75, SYMM, 76, true}, {75, ASYMM, 0, false}};
  for (const Art& a : arten) {
    NEUSTART();
    for (int i = 1; i <= a.n; ++i)
      NEUE_STADT_MODELL(platform::Random(MAXX + 1), platform::Random(MAXY + 1));
    ENTFTABTYP = a.typ;
    for (int i = 1; i <= a.n; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), a.typ);
    ENTFTABOK = true;
    ZUFALLSWEG(AKTUELL);
    for (int k = 0; k < a.vorher; ++k)
      VORHER.push_back(static_cast<STADTNR>(platform::Random(MAXSTADT + 1)));
    if (a.zeit) {
      ZEIT1 = 46000.5;
      ZEIT2 = ZEIT1 + platform::Random(100000) / 86400000.0;
    }
    saat.push_back(DATEITEXT());
  }
  // Hand-edited: comments everywhere, LF only, odd number forms, no final
  // line break. Built in place: GCC 12 at -O3 misjudges the move of a
  // temporary string into the vector as out of bounds.
  saat.emplace_back(
      "# edited by hand\n3 # cities\n0\n#1\n0 500. 522.398\n#2\n500 .0 277.308# note 1\n"
      "522.398 277.308 0.0000\n-1\n1 2 3 1 -1\n100 100\n400 500\n150 620");
  saat.emplace_back("2 1 0 1.5 1.5 0 -1 1 0 2 -1 0 0 1240 999");
  return saat;
}

}  // namespace tsp_pruefung
