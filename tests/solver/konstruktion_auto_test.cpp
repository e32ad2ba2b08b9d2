// The shared automatic start-point sweep.
#include <gtest/gtest.h>

#include <vector>

#include "solver/auto_start.h"
#include "tests/gemeinsam.h"
#include "tests/testinstanzen.h"

namespace tsp_alg {
namespace {

// Cities on a line (tsp_test::Linie); the test member writes its own
// diagonal, so the sweep's own choice is what is checked.
using tsp_test::Linie;

TEST(AutoStartpunkt, StrictlyShorterWinsLowestStartOnTies) {
  // The member returns the tour s, s whose length is the diagonal entry, set
  // to the wanted length of start city s.
  struct Case {
    std::vector<int> laengen;  // length of the tour of start 1, 2, ...
    int best;
  };
  const Case cases[] = {
      {{6000, 4000, 4000, 8000}, 2},
      {{2000, 2000, 2000, 2000}, 1},
      {{8000, 6000, 4000, 2000}, 4},
      {{4000, 6000, 2000, 2000}, 3},
      {{0, 0}, 1},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.laengen.size());
    tsp::INSTANZ_SETZEN(Linie(n));
    std::vector<int> aufrufe;
    tsp::WEG mweg = {9, 9};
    tsp::INSTANZ inst = tsp_test::Geladen();
    const tsp::STADTNR best = AUTO_STARTPUNKT(
        inst,
        [&](tsp::STADTNR anfang, tsp::WEG& w) {
          aufrufe.push_back(anfang);
          // A closed tour anfang -> anfang whose length is the wanted value.
          inst.tab[anfang][anfang] = c.laengen[anfang - 1];
          w = {anfang, anfang};
        },
        mweg);
    EXPECT_EQ(best, c.best);
    EXPECT_EQ(mweg, (tsp::WEG{c.best, c.best}));
    std::vector<int> erwartet;
    for (int i = 1; i <= n; ++i) erwartet.push_back(i);
    EXPECT_EQ(aufrufe, erwartet) << "ascending start cities, each once";
  }
}

TEST(AutoStartpunkt, NoCitiesReturnsZeroAndKeepsTour) {
  tsp::INSTANZ_SETZEN(Linie(0));
  tsp::WEG mweg = {3, 1, 3};
  int aufrufe = 0;
  EXPECT_EQ(AUTO_STARTPUNKT(tsp_test::Geladen(), [&](tsp::STADTNR, tsp::WEG&) { ++aufrufe; }, mweg), 0);
  EXPECT_EQ(aufrufe, 0);
  EXPECT_EQ(mweg, (tsp::WEG{3, 1, 3}));
}

}  // namespace
}  // namespace tsp_alg
