// The GLPK optimum against complete enumeration on small tables of every
// kind, and its answer when the time limit ends the search before it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "bench/optimum_glpk.h"
#include "tests/testinstanzen.h"
#include "workbench/kern/model.h"

namespace tsp_glpk {
namespace {

using tsp_alg::OPTIMUM_ERGEBNIS;

// A kind's table: the map of the workbench's generator, or a random range.
// Every entry of a range is drawn, the lower triangle's too, so that a seed
// gives the same upper triangle in both forms.
struct Fall {
  const char* name;
  bool karte;
  tsp_test::Bereich bereich;
  // False where the costs span more than the solver's float bounds resolve:
  // the optimum must then not be claimed.
  bool beweisbar;
};

constexpr std::int64_t kGross = tsp::MAXENTFERNUNG;
const Fall kFaelle[] = {
    {"map", true, {}, true},
    {"symmetric", false, {1000, 1'600'000, true, false, true}, true},
    {"asymmetric", false, {1000, 1'600'000, false, false, true}, true},
    {"symmetric, many equal entries", false, {1000, 3999, true, true, true}, true},
    {"asymmetric, many equal entries", false, {1000, 3999, false, true, true}, true},
    {"symmetric, entries near the 32-bit limit", false, {kGross - 5000, kGross, true, false, true}, true},
    {"asymmetric, entries near the 32-bit limit", false, {kGross - 5000, kGross, false, false, true}, true},
    {"symmetric, entries from 0 to the 32-bit limit", false, {0, kGross, true, false, true}, false},
    {"asymmetric, entries from 0 to the 32-bit limit", false, {0, kGross, false, false, true}, false},
};

// An n-city table of the case, reproducible by seed.
tsp::ENTFMATRIX Tabelle(const Fall& f, int n, unsigned saat) {
  if (f.karte) return tsp_test::Instanz(tsp_test::Art::KARTE, n, saat).tab;
  tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, f.bereich, saat));
  return tsp::INSTANZ_HOLEN().tab;
}

std::int64_t Summe(const tsp::ENTFMATRIX& e, const tsp::WEG& w) {
  std::int64_t s = 0;
  for (int i = 1; i < w.size(); ++i) s += e[w[i]][w[i + 1]];
  return s;
}

// Every order of the cities 2..n behind city 1.
std::int64_t Enumeration(const tsp::ENTFMATRIX& e, int n) {
  std::vector<int> p(n);
  std::iota(p.begin(), p.end(), 1);
  std::int64_t best = INT64_MAX;
  do {
    std::int64_t s = e[p[n - 1]][p[0]];
    for (int i = 0; i + 1 < n; ++i) s += e[p[i]][p[i + 1]];
    best = std::min(best, s);
  } while (std::next_permutation(p.begin() + 1, p.end()));
  return best;
}

::testing::AssertionResult IstRundreise(const tsp::WEG& w, int n) {
  if (w.size() != n + 1 || w.first() != 1 || w.last() != 1) return ::testing::AssertionFailure() << "not from 1 to 1";
  std::vector<int> gesehen(n + 1, 0);
  for (int i = 1; i <= n; ++i) {
    if (w[i] < 1 || w[i] > n || ++gesehen[w[i]] > 1) return ::testing::AssertionFailure() << "city " << int(w[i]);
  }
  return ::testing::AssertionSuccess();
}

TEST(OptimumGlpk, EqualsCompleteEnumerationOnSmallTables) {
  for (const Fall& f : kFaelle) {
    for (int n = 1; n <= 8; ++n) {
      for (unsigned saat = 1; saat <= 4; ++saat) {
        SCOPED_TRACE(std::string(f.name) + ", n " + std::to_string(n) + ", seed " + std::to_string(saat));
        const tsp::ENTFMATRIX e = Tabelle(f, n, saat);
        const OPTIMUM_ERGEBNIS r = OPTIMUM_GLPK(e, n, 60);
        ASSERT_TRUE(IstRundreise(r.tour, n));
        EXPECT_EQ(r.laenge, Summe(e, r.tour));
        // Up to three cities the one or two trips are compared directly.
        if (f.beweisbar || n <= 3) {
          EXPECT_EQ(r.laenge, Enumeration(e, n));
          EXPECT_TRUE(r.bewiesen);
        } else {
          EXPECT_GE(r.laenge, Enumeration(e, n));
          EXPECT_FALSE(r.bewiesen);
        }
      }
    }
  }
}

// A limit already passed leaves a complete round trip, reported unproved.
TEST(OptimumGlpk, ExhaustedTimeLimitGivesAnUnprovedRoundTrip) {
  for (const Fall& f : {kFaelle[0], kFaelle[2]}) {
    SCOPED_TRACE(f.name);
    const tsp::ENTFMATRIX e = Tabelle(f, tsp::MAXSTADT, 7);
    const OPTIMUM_ERGEBNIS r = OPTIMUM_GLPK(e, tsp::MAXSTADT, 0);
    ASSERT_TRUE(IstRundreise(r.tour, tsp::MAXSTADT));
    EXPECT_EQ(r.laenge, Summe(e, r.tour));
    EXPECT_FALSE(r.bewiesen);
  }
}

}  // namespace
}  // namespace tsp_glpk
