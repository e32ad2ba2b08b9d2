// Every method of a family over every kind and size of instance: the methods
// come from the catalogue, chosen by what their rows say, never from a list
// of numbers, so that a method added to the catalogue is covered by every
// test of its family without touching the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "solver/verfahren.h"
#include "tests/testinstanzen.h"

namespace tsp_test {

using Auswahl = bool (*)(const tsp_alg::VERFAHREN_ZEILE&);

inline bool Alle(const tsp_alg::VERFAHREN_ZEILE&) { return true; }

// Everything but the external program (which needs a command to run).
inline bool OhneProgramm(const tsp_alg::VERFAHREN_ZEILE& z) { return (z.fragen & tsp_alg::BEFEHL) == 0; }

// Runs with nothing given by its user: no picked city, no number of tries,
// no program.
inline bool OhneAngaben(const tsp_alg::VERFAHREN_ZEILE& z) {
  return !tsp_alg::VON_HAND(z) && (z.fragen & (tsp_alg::VERSUCHE | tsp_alg::BEFEHL)) == 0;
}

// The numbers of the methods `auswahl` takes, in the catalogue's order.
inline std::vector<int> Verfahren(Auswahl auswahl) {
  std::vector<int> v;
  for (const tsp_alg::VERFAHREN_ZEILE& z : tsp_alg::VERFAHRENSTABELLE)
    if (auswahl(z)) v.push_back(z.nummer);
  return v;
}

struct Fall {
  Art art;
  int n;
  std::uint32_t seed;
};

// For every kind, size and seed (in this order of loops) the instance is
// built once, `vorher(fall)` prepares what its runs share (a start tour, a
// copy of the table, a reference result), then `lauf(verfahren, fall)` runs
// each method `auswahl` takes, under a trace that names all four. A fatal
// failure ends the whole drive, as it ends a test.
template <class VORHER, class LAUF>
void JedesVerfahren(Auswahl auswahl, const std::vector<Art>& arten, const std::vector<int>& groessen,
                    const std::vector<std::uint32_t>& saaten, VORHER&& vorher, LAUF&& lauf) {
  const std::vector<int> verfahren = Verfahren(auswahl);
  // A choice that takes no method would let every test of it pass unseen.
  ASSERT_FALSE(verfahren.empty()) << "no method of the catalogue chosen";
  for (const Art art : arten) {
    for (const int n : groessen) {
      for (const std::uint32_t seed : saaten) {
        tsp::INSTANZ_SETZEN(Instanz(art, n, seed));
        SCOPED_TRACE(::testing::Message() << Name(art) << " n=" << n << " seed=" << seed);
        const Fall fall{art, n, seed};
        vorher(fall);
        if (::testing::Test::HasFatalFailure()) return;
        for (const int v : verfahren) {
          SCOPED_TRACE(::testing::Message() << "method " << v);
          lauf(v, fall);
          if (::testing::Test::HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace tsp_test
