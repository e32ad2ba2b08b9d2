// Complete enumeration, random trips and branch and bound.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/random.h"
#include "solver/suche.h"
#include "suche_hilfe.h"
#include "referenz/tsplib_leser.h"

namespace tsp_alg {
namespace {

using suche_test::HeldKarp;
using suche_test::IstTyp113;
using tsp_test::Tabelle;
using suche_test::Text;

// Each row has a single entry of 1000, its smallest off the diagonal. Following those from city 1
// gives 1-3, 3-2, 2-4, 4-1, one closed trip of 4000, so no other trip is as short and the expected
// text leaves no tie open.
const std::vector<std::vector<std::int32_t>> kAsymmVier = {
    {0, 3000, 1000, 5000},
    {2000, 0, 4000, 1000},
    {6000, 1000, 0, 2000},
    {1000, 3000, 4000, 0},
};

// The expected trip is written closed, with the start city repeated at the end; a single city
// therefore reads "1 1".
struct Fall {
  const char* name;
  std::vector<std::vector<std::int32_t>> tabelle;
  const char* erwartet;
};

std::vector<std::vector<std::int32_t>> Gleich(int n, std::int32_t d) {
  std::vector<std::vector<std::int32_t>> t(n, std::vector<std::int32_t>(n, d));
  for (int i = 0; i < n; ++i) t[i][i] = 0;
  return t;
}

TEST(SucheExakt, WorkedExamplesOfBabAndPermutation) {
  const Fall faelle[] = {
      {"asymmetric four cities", kAsymmVier, "1 3 2 4 1"},
      {"one city", {{0}}, "1 1"},
      {"two cities", {{0, 7000}, {2000, 0}}, "1 2 1"},
      {"all distances equal", Gleich(6, 1000), "1 2 3 4 5 6 1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    // The output starts with leftover entries so that a search that appended to the route, or left
    // it alone, would fail the comparison.
    tsp::WEG bab{9, 9};
    BAB(tsp_test::Geladen(), bab);
    EXPECT_EQ(Text(bab), f.erwartet);
    tsp::WEG perm;
    PERMUTATION(tsp_test::Geladen(), perm);
    EXPECT_EQ(Text(perm), f.erwartet);
  }
  // The loop leaves its last table, six equal cities, loaded. The four-city table has to be loaded
  // again before a length of 4000 can be expected.
  tsp::INSTANZ_SETZEN(Tabelle(kAsymmVier));
  tsp::WEG w;
  BAB(tsp_test::Geladen(), w);
  EXPECT_EQ(tsp::WEGLAENGE(w), 4000);
}

// First in lexicographic order among the shortest, found by an enumeration
// of the test's own.
tsp::WEG ErsteKuerzeste() {
  // Runs through all n! orders twice: the first pass finds the smallest length, the second stops
  // at the first order that has it. Rotations of a cycle are equally long, so the order found
  // starts with city 1. The cost limits this to small n; 7 cities take 5040 orders per pass.
  const int n = tsp::STADTANZAHL;
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 1);
  auto laenge = [&] {
    std::int64_t s = 0;
    for (int i = 0; i < n; ++i) s += tsp::ENTFTAB[p[i]][p[(i + 1) % n]];
    return s;
  };
  std::int64_t best = INT64_MAX;
  // The length is taken before the first step to the next order, so the ascending order counts
  // too, and with one city it is the only one.
  do best = std::min(best, laenge());
  while (std::next_permutation(p.begin(), p.end()));
  std::iota(p.begin(), p.end(), 1);
  do {
    if (laenge() == best) break;
  } while (std::next_permutation(p.begin(), p.end()));
  tsp::WEG w;
  for (const int c : p) w.push_back(static_cast<tsp::STADTNR>(c));
  w.push_back(static_cast<tsp::STADTNR>(p[0]));
  return w;
}

TEST(SucheExakt, PermutationGivesTheLexicographicallyFirstShortestTrip) {
  for (int n = 1; n <= 7; ++n) {
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
      const bool symm = seed % 2 == 0;
      // The seed is distinct for every pair of n and seed, for example 302 for n=2, seed=3. In
      // symmetric tables a trip and its reverse are equally long, so from three cities on the
      // choice among equal trips is tested as well.
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, seed % 3 == 0 ? 2000 : 50000, symm}, seed * 100 + n));
      SCOPED_TRACE(testing::Message() << "n=" << n << " seed=" << seed << " symm=" << symm);
      tsp::WEG w{5};
      PERMUTATION(tsp_test::Geladen(), w);
      EXPECT_EQ(Text(w), Text(ErsteKuerzeste()));
      // Checks the length against a second method, so an error in the enumeration above would not
      // pass unnoticed.
      EXPECT_EQ(tsp::WEGLAENGE(w), HeldKarp());
    }
  }
}

TEST(SucheExakt, PermutationOnASingleOptimalCycleTakesTheLowerSecondCity) {
  // Cities on a line: the only optimal cycle runs out and back along it,
  // 1 2 ... 6 1 in one direction; the other direction starts 1 6.
  tsp::INSTANZ_SETZEN(tsp_test::Linie(6));
  tsp::WEG w;
  PERMUTATION(tsp_test::Geladen(), w);
  EXPECT_EQ(Text(w), "1 2 3 4 5 6 1");
}

TEST(SucheExakt, BabReachesTheOptimumOnRandomTables) {
  struct Art {
    bool symm;
    std::int32_t grenze;
    int riesenProzent;  // share of entries set to the largest allowed value
  };
  // Small limits make many equal entries and many zero reductions; entries
  // of the largest allowed value make sums reach the forbidden mark.
  const Art arten[] = {{true, 3000, 0},      {false, 3000, 0},     {true, 100000, 0},
                       {false, 100000, 0},   {true, 5000, 25},     {false, 5000, 25},
                       {true, 28633114, 0},  {false, 28633114, 0}};
  int gefunden = 0;
  int ohne = 0;
  // One generator serves all tables and is drawn from even where the share is 0. Adding or
  // reordering kinds or sizes therefore changes the large entries of the tables after them.
  std::mt19937 rng(5);
  for (const Art& a : arten) {
    for (int n = 2; n <= 10; ++n) {
      for (std::uint32_t seed = 1; seed <= 25; ++seed) {
        tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, a.grenze, a.symm}, seed * 7919 + n));
        for (int i = 1; i <= n; ++i) {
          for (int j = 1; j <= n; ++j) {
            // A symmetric table is visited only above the diagonal and each hit is mirrored, so
            // one draw decides both directions and the table stays symmetric.
            if (i == j || (a.symm && j < i)) continue;
            if (static_cast<int>(rng() % 100) < a.riesenProzent) {
              tsp::ENTFTAB[i][j] = 28633114;
              if (a.symm) tsp::ENTFTAB[j][i] = 28633114;
            }
          }
        }
        SCOPED_TRACE(testing::Message()
                     << "n=" << n << " seed=" << seed << " symm=" << a.symm << " max=" << a.grenze);
        const tsp::ENTFMATRIX tabelle = tsp::ENTFTAB;
        // No valid trip looks like this, so an unchanged route proves that nothing was written.
        const tsp::WEG eingabe{4, 4, 4};
        tsp::WEG route = eingabe;
        BAB(tsp_test::Geladen(), route);
        const std::int64_t optimum = HeldKarp();
        // The comparison is strict: a shortest trip of exactly MAXSTRECKE counts as no trip, and
        // the route must then stay as it was.
        if (optimum < tsp::MAXSTRECKE) {
          ++gefunden;
          ASSERT_TRUE(IstTyp113(route)) << Text(route);
          EXPECT_EQ(route[1], 1);
          EXPECT_EQ(tsp::WEGLAENGE(route), optimum);
        } else {
          ++ohne;
          EXPECT_EQ(route, eingabe) << Text(route);
        }
        // The search works on a copy of its own.
        EXPECT_EQ(tsp::ENTFTAB, tabelle);
      }
    }
  }
  // Both outcomes were met often.
  EXPECT_GT(gefunden, 1000);
  // The loops build 8 * 9 * 25 = 1800 tables. These limits keep a change of the table kinds from
  // quietly emptying one of the two branches.
  EXPECT_GT(ohne, 200);
}

TEST(SucheExakt, BabWithoutATripBelowTheForbiddenMarkKeepsTheInput) {
  struct Grenzfall {
    const char* name;
    std::int32_t d;
    bool gefunden;
  };
  // Three edges of 9544371 sum to 28633113, one below MAXSTRECKE.
  const Grenzfall faelle[] = {{"just below", 9544371, true},
                              {"at the mark", 9544372, false},
                              {"far above", 28633114, false}};
  for (const Grenzfall& f : faelle) {
    SCOPED_TRACE(f.name);
    // With three equal cities every trip has length 3 * d. 9544372 gives 28633116, the first such
    // length not below the mark; in the last case a single edge already equals it.
    tsp::INSTANZ_SETZEN(Tabelle(Gleich(3, f.d)));
    const tsp::WEG eingabe{2, 0, 3};
    tsp::WEG route = eingabe;
    BAB(tsp_test::Geladen(), route);
    if (f.gefunden) {
      EXPECT_EQ(Text(route), "1 2 3 1");
    } else {
      EXPECT_EQ(route, eingabe);
    }
  }
  // Two cities whose only trip is too long.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 20000000}, {20000000, 0}}));
  tsp::WEG route{1, 2};
  BAB(tsp_test::Geladen(), route);
  EXPECT_EQ(Text(route), "1 2");
}

TEST(SucheExakt, BabOnLargerSymmetricAndAsymmetricTables) {
  for (const bool symm : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(14, {0, 60000, symm}, seed));
      tsp::WEG route;
      BAB(tsp_test::Geladen(), route);
      ASSERT_TRUE(IstTyp113(route));
      // Only the length is compared, so any of several equally short trips will do. Enumerating
      // the 14! orders, about 87 billion, would take far too long here.
      EXPECT_EQ(tsp::WEGLAENGE(route), HeldKarp()) << "seed " << seed << " symm " << symm;
    }
  }
}

TEST(SucheExakt, BabReachesThePublishedOptimaOfSmallPublicInstances) {
  const auto optima = tsplib_test::Optima(TSP_SUCHE_TSPLIB);
  for (const std::string name : {"gr17", "gr21", "gr24", "fri26"}) {
    SCOPED_TRACE(name);
    // Stops the test if loading fails, since the search would otherwise run on whatever table was
    // loaded before.
    ASSERT_TRUE(tsplib_test::Laden(TSP_SUCHE_TSPLIB, name + ".tsp"));
    ASSERT_EQ(optima.count(name), 1u);
    tsp::WEG route;
    BAB(tsp_test::Geladen(), route);
    ASSERT_TRUE(IstTyp113(route));
    EXPECT_EQ(route[1], 1);
    // The listed optima are in whole units while the table holds thousandths, hence the factor
    // 1000.
    EXPECT_EQ(tsp::WEGLAENGE(route), optima.at(name) * 1000);
  }
}

TEST(SucheZufall, KeepsTheFirstOfTheShortestTripsDrawn) {
  for (const bool gleich : {true, false}) {
    SCOPED_TRACE(gleich ? "all equal" : "random");
    if (gleich) {
      tsp::INSTANZ_SETZEN(Tabelle(Gleich(7, 1000)));
    } else {
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(7, {0, 3000, false}, 11));
    }
    for (const std::int32_t anzahl : {1, 2, 40}) {
      // Draws the trips in advance from the seed that ZUFALL gets later. The comparison holds only
      // while ZUFALL draws its trips just as ZUFALLSWEG does here, with no other draw in between.
      platform::Randomize(99);
      std::vector<tsp::WEG> gezogen(anzahl);
      for (tsp::WEG& z : gezogen) tsp::ZUFALLSWEG(z);
      size_t erster = 0;
      for (size_t k = 1; k < gezogen.size(); ++k) {
        // Strictly shorter, so the earlier of two equal trips stays. With all distances equal the
        // first trip drawn is expected for 1, 2 and 40 tries alike.
        if (tsp::WEGLAENGE(gezogen[k]) < tsp::WEGLAENGE(gezogen[erster])) erster = k;
      }
      // Sets the generator back to the start of the sequence; without this ZUFALL would see the
      // trips that follow those drawn above.
      platform::Randomize(99);
      tsp::WEG w;
      ZUFALL(tsp_test::Geladen(), anzahl, w);
      EXPECT_EQ(Text(w), Text(gezogen[erster])) << "tries " << anzahl;
      EXPECT_TRUE(IstTyp113(w));
    }
  }
}

}  // namespace
}  // namespace tsp_alg
