// The GLPK optimum against complete enumeration on small tables of every
// kind, and its answer when the time limit ends the search before it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "bench/optimum_glpk.h"
#include "platform/random.h"
#include "workbench/kern/model.h"

namespace tsp_glpk {
namespace {

using tsp_alg::OPTIMUM_ERGEBNIS;

enum class ART { KARTE, SYMM, ASYMM, SYMM_GLEICHE, ASYMM_GLEICHE, SYMM_GROSS, ASYMM_GROSS, SYMM_WEIT, ASYMM_WEIT };

struct Fall {
  const char* name;
  ART art;
  // False where the costs span more than the solver's float bounds resolve:
  // the optimum must then not be claimed.
  bool beweisbar;
};

const Fall kFaelle[] = {
    {"map", ART::KARTE, true},
    {"symmetric", ART::SYMM, true},
    {"asymmetric", ART::ASYMM, true},
    {"symmetric, many equal entries", ART::SYMM_GLEICHE, true},
    {"asymmetric, many equal entries", ART::ASYMM_GLEICHE, true},
    {"symmetric, entries near the 32-bit limit", ART::SYMM_GROSS, true},
    {"asymmetric, entries near the 32-bit limit", ART::ASYMM_GROSS, true},
    {"symmetric, entries from 0 to the 32-bit limit", ART::SYMM_WEIT, false},
    {"asymmetric, entries from 0 to the 32-bit limit", ART::ASYMM_WEIT, false},
};

// An n-city table of the kind, reproducible by seed; map tables come from
// the workbench's own distance rule.
tsp::ENTFMATRIX Tabelle(ART art, int n, unsigned saat) {
  tsp::ENTFMATRIX e{};
  if (art == ART::KARTE) {
    platform::Randomize(saat);
    tsp::NEUSTART();
    tsp::ENTFTABOK = true;
    tsp::ENTFTABTYP = tsp::KART;
    for (int i = 0; i < n; ++i) {
      const int y = platform::Random(tsp::MAXY + 1);
      const int x = platform::Random(tsp::MAXX + 1);
      tsp::NEUE_STADT_MODELL(x, y);
    }
    return tsp::ENTFTAB;
  }
  std::int64_t von = 1000, bis = 1'600'000;
  if (art == ART::SYMM_GLEICHE || art == ART::ASYMM_GLEICHE) bis = 3999;
  if (art == ART::SYMM_GROSS || art == ART::ASYMM_GROSS) von = tsp::MAXENTFERNUNG - 5000;
  const bool weit = art == ART::SYMM_WEIT || art == ART::ASYMM_WEIT;
  if (art == ART::SYMM_GROSS || art == ART::ASYMM_GROSS || weit) bis = tsp::MAXENTFERNUNG;
  if (weit) von = 0;
  const bool symm = art == ART::SYMM || art == ART::SYMM_GLEICHE || art == ART::SYMM_GROSS || art == ART::SYMM_WEIT;
  std::mt19937 rng(saat);
  std::uniform_int_distribution<std::int64_t> d(von, bis);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      // Equal entries by thousands as in the workbench's random tables.
      const std::int64_t w = bis < 4000 ? 1000 * (d(rng) / 1000) : d(rng);
      e[i][j] = symm && j < i ? e[j][i] : static_cast<tsp::ENTFERNUNG>(w);
    }
  }
  return e;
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
        const tsp::ENTFMATRIX e = Tabelle(f.art, n, saat);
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
  for (const ART art : {ART::KARTE, ART::ASYMM}) {
    SCOPED_TRACE(art == ART::KARTE ? "map" : "asymmetric");
    const tsp::ENTFMATRIX e = Tabelle(art, tsp::MAXSTADT, 7);
    const OPTIMUM_ERGEBNIS r = OPTIMUM_GLPK(e, tsp::MAXSTADT, 0);
    ASSERT_TRUE(IstRundreise(r.tour, tsp::MAXSTADT));
    EXPECT_EQ(r.laenge, Summe(e, r.tour));
    EXPECT_FALSE(r.bewiesen);
  }
}

}  // namespace
}  // namespace tsp_glpk
