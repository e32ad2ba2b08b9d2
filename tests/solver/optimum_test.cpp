// The proved optimum against method 30, an enumeration of the test's own and
// every method that yields a round trip; edge cases, time limit, cancelling
// and small public instances.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/optimum.h"
#include "solver/optimum_intern.h"
#include "solver/suche.h"
#include "suche_hilfe.h"
#include "tests/jedes_verfahren.h"
#include "tests/solver/konstruktion_tabellen.h"
#include "referenz/tsplib_leser.h"

namespace tsp_alg {
namespace {

using suche_test::HeldKarp;
using tsp_test::Tabelle;
using suche_test::Text;

std::int64_t Summe(const tsp::WEG& w) {
  std::int64_t s = 0;
  for (int i = 1; i < w.size(); ++i) s += tsp::ENTFTAB[w[i]][w[i + 1]];
  return s;
}

bool Symmetrisch() {
  for (int i = 1; i <= tsp::STADTANZAHL; ++i)
    for (int j = 1; j <= tsp::STADTANZAHL; ++j)
      if (i != j && tsp::ENTFTAB[i][j] != tsp::ENTFTAB[j][i]) return false;
  return true;
}

// The checks every finished run must pass on the table in ENTFTAB.
void PruefeErgebnis(const OPTIMUM_ERGEBNIS& e) {
  const int n = tsp::STADTANZAHL;
  if (n >= 2) {
    EXPECT_TRUE(test::IstRundreiseAb(e.tour, 1));
  } else {
    EXPECT_EQ(Text(e.tour), n == 1 ? "1 1" : "");
  }
  EXPECT_EQ(e.laenge, Summe(e.tour)) << Text(e.tour);
  if (n >= 3 && Symmetrisch()) {
    EXPECT_LT(e.tour[2], e.tour[n]) << "direction " << Text(e.tour);
  }
}

// Tables the workbench makes, and loaded ones of the awkward kinds.
struct ART {
  const char* name;
  std::function<void(int n, unsigned seed)> mache;
};

const ART kArten[] = {
    {"map", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::KARTE, n, s)); }},
    {"random symmetric", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::SYMM, n, s)); }},
    {"random asymmetric", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::ASYMM, n, s)); }},
    {"shared map points", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::DOPPELT, n, s)); }},
    {"one map point", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::ALLE_EIN_PUNKT, n, s)); }},
    {"zero entries", [](int n, unsigned s) { tsp::INSTANZ_SETZEN(test::Instanz(test::Art::NULL_ZEILEN, n, s)); }},
    {"few values symmetric",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {1, 3, true}, s));
     }},
    {"few values asymmetric",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, 2, false}, s));
     }},
    // A map table with one entry changed: asymmetric by one unit, so the
    // asymmetric search meets an almost symmetric table.
    {"map but one entry",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(test::Instanz(test::Art::KARTE, n, s));
       if (n >= 2) tsp::ENTFTAB[1][2] += 1;
     }},
    {"huge entries symmetric",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {tsp::MAXENTFERNUNG - 3, tsp::MAXENTFERNUNG, true}, s));
     }},
    {"huge entries asymmetric",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, tsp::MAXENTFERNUNG, false}, s));
     }},
    {"negative entries",
     [](int n, unsigned s) {
       tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {-50000, 50000, s % 2 == 0}, s));
     }},
};

TEST(Optimum, SmallTablesOfEveryKindMatchEnumerationAndMethod30) {
  int mitBab = 0;
  for (const ART& art : kArten) {
    for (int n = 1; n <= 9; ++n) {
      for (unsigned seed = 1; seed <= 6; ++seed) {
        art.mache(n, seed * 31 + static_cast<unsigned>(n));
        SCOPED_TRACE(testing::Message() << art.name << " n=" << n << " seed=" << seed);
        const OPTIMUM_ERGEBNIS e = OPTIMUM(tsp::ENTFTAB, n);
        EXPECT_TRUE(e.bewiesen);
        PruefeErgebnis(e);
        const std::int64_t optimum = HeldKarp();
        EXPECT_EQ(e.laenge, optimum);
        // Method 30 records a trip only below its forbidden mark.
        if (n >= 2 && optimum < tsp::MAXSTRECKE) {
          bool nichtNegativ = true;
          for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) nichtNegativ = nichtNegativ && tsp::ENTFTAB[i][j] >= 0;
          if (!nichtNegativ) continue;
          tsp::WEG route;
          BAB(tsp_test::Geladen(), route);
          EXPECT_EQ(tsp::WEGLAENGE(route), e.laenge);
          ++mitBab;
        }
      }
    }
  }
  EXPECT_GT(mitBab, 300);
}

// Without the local search the first tour is the order 1..n, and the branch
// and bound alone has to find and prove the optimum; larger tables make it
// branch.
TEST(Optimum, BareSearchProvesTheOptimumFromAPoorFirstTour) {
  int verzweigt = 0;
  int laeufe = 0;
  for (const ART& art : kArten) {
    for (int n = 4; n <= 12; n += 4) {
      for (unsigned seed = 1; seed <= 5; ++seed) {
        art.mache(n, seed * 17 + static_cast<unsigned>(n));
        SCOPED_TRACE(testing::Message() << art.name << " n=" << n << " seed=" << seed);
        const OPTIMUM_ERGEBNIS e = optimum_intern::LOESE(tsp::ENTFTAB, n, false);
        EXPECT_TRUE(e.bewiesen);
        PruefeErgebnis(e);
        EXPECT_EQ(e.laenge, HeldKarp());
        ++laeufe;
        if (e.knoten > 1) ++verzweigt;
      }
    }
  }
  EXPECT_GT(verzweigt, laeufe / 4);
}

TEST(Optimum, FewCities) {
  struct Fall {
    const char* name;
    std::vector<std::vector<std::int32_t>> tabelle;
    const char* tour;
    std::int64_t laenge;
  };
  const Fall faelle[] = {
      {"no city", {}, "", 0},
      {"one city", {{0}}, "1 1", 0},
      {"two cities", {{0, 7000}, {2000, 0}}, "1 2 1", 9000},
      // The only two round trips of three cities: forward costs 3, backward 30.
      {"three forward", {{0, 1, 10}, {10, 0, 1}, {1, 10, 0}}, "1 2 3 1", 3},
      {"three backward", {{0, 10, 1}, {1, 0, 10}, {10, 1, 0}}, "1 3 2 1", 3},
      // Symmetric: both directions tie; the second city is the lower one.
      {"three symmetric", {{0, 4, 5}, {4, 0, 6}, {5, 6, 0}}, "1 2 3 1", 15},
      // Four cities on a square with unit sides and diagonals of 3.
      {"square", {{0, 1, 3, 1}, {1, 0, 1, 3}, {3, 1, 0, 1}, {1, 3, 1, 0}}, "1 2 3 4 1", 4},
      // Largest entries: the sum needs 64 bits.
      {"largest entries",
       {{0, tsp::MAXENTFERNUNG, tsp::MAXENTFERNUNG},
        {tsp::MAXENTFERNUNG, 0, tsp::MAXENTFERNUNG},
        {tsp::MAXENTFERNUNG, tsp::MAXENTFERNUNG, 0}},
       "1 2 3 1",
       3 * std::int64_t{tsp::MAXENTFERNUNG}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    const OPTIMUM_ERGEBNIS e = OPTIMUM(tsp::ENTFTAB, static_cast<int>(f.tabelle.size()));
    EXPECT_EQ(Text(e.tour), f.tour);
    EXPECT_EQ(e.laenge, f.laenge);
    EXPECT_TRUE(e.bewiesen);
  }
}

TEST(Optimum, NeverAboveAnyMethodThatGivesARoundTrip) {
  int verglichen = 0;
  tsp::ENTFMATRIX tabelle;
  OPTIMUM_ERGEBNIS e;
  tsp_test::JedesVerfahren(
      tsp_test::OhneAngaben, {test::Art::KARTE, test::Art::ASYMM, test::Art::DOPPELT}, {8}, {77},
      [&](const tsp_test::Fall&) {
        tabelle = tsp::ENTFTAB;
        e = OPTIMUM(tabelle, 8);
        ASSERT_TRUE(e.bewiesen);
      },
      [&](int v, const tsp_test::Fall&) {
        tsp::ENTFTAB = tabelle;
        tsp::AKTUELL = tsp_test::ZufallsRundreise(static_cast<std::uint32_t>(v));
        BERECHNE(v, AUFTRAG{});
        if (!suche_test::IstTyp113(tsp::AKTUELL)) return;
        EXPECT_LE(e.laenge, tsp::WEGLAENGE(tsp::AKTUELL)) << Text(tsp::AKTUELL);
        ++verglichen;
      });
  EXPECT_GT(verglichen, 60);
}

// A cancel (the time limit of the commands is one) ends the search with the
// best round trip found so far, unproved.
TEST(Optimum, CancelGivesTheBestTourUnproved) {
  for (const test::Art art : {test::Art::SYMM, test::Art::ASYMM}) {
    tsp::INSTANZ_SETZEN(test::Instanz(art, tsp::MAXSTADT, 5));
    SCOPED_TRACE(test::Name(art));
    FORTSCHRITT f;
    f.abbruch.store(true);
    FORTSCHRITT_BINDUNG b(f);
    const OPTIMUM_ERGEBNIS e = OPTIMUM(tsp::ENTFTAB, tsp::MAXSTADT);
    EXPECT_FALSE(e.bewiesen);
    PruefeErgebnis(e);
  }
}

TEST(Optimum, PublishesProgress) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::KARTE, 30, 3));
  FORTSCHRITT f;
  {
    FORTSCHRITT_BINDUNG b(f);
    const OPTIMUM_ERGEBNIS e = OPTIMUM(tsp::ENTFTAB, 30);
    EXPECT_EQ(f.art.load(), SCHRITTART::KNOTEN);
    EXPECT_EQ(f.schritte.load(), e.knoten);
    EXPECT_GE(e.knoten, 1u);
    EXPECT_EQ(f.beste.load(), e.laenge);
  }
  // Unbound again: the thread's idle record is never cancelled.
  EXPECT_TRUE(OPTIMUM(tsp::ENTFTAB, 30).bewiesen);
}

TEST(Optimum, SmallPublicInstancesReachTheirPublishedOptimum) {
  const auto optima = tsplib_test::Optima(TSP_SUCHE_TSPLIB);
  for (const std::string name : {"burma14", "ulysses16", "gr17", "gr21", "ulysses22", "fri26", "bays29"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(tsplib_test::Laden(TSP_SUCHE_TSPLIB, name + ".tsp"));
    ASSERT_EQ(optima.count(name), 1u);
    const OPTIMUM_ERGEBNIS e = OPTIMUM(tsp::ENTFTAB, tsp::STADTANZAHL);
    EXPECT_TRUE(e.bewiesen);
    PruefeErgebnis(e);
    EXPECT_EQ(e.laenge, optima.at(name) * 1000);
  }
}

}  // namespace
}  // namespace tsp_alg
