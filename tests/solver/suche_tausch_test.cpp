// City and edge exchanges, the three-edge exchange and their combination.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "solver/tausch.h"
#include "suche_hilfe.h"

namespace tsp_alg {
namespace {

using suche_test::IstTyp113;
using tsp_test::Linie;
using suche_test::Text;
using tsp_test::ZufallsRundreise;

using suche_test::Verfahren;

const Verfahren kAlle[] = {{"STAUSCH1", STAUSCH1}, {"STAUSCH2", STAUSCH2},
                           {"KTAUSCH1", KTAUSCH1}, {"KTAUSCH2", KTAUSCH2},
                           {"DKTAUSCH", DKTAUSCH}, {"ZDKTAUSCH1", ZDKTAUSCH1},
                           {"ZDKTAUSCH2", ZDKTAUSCH2}};

TEST(SucheTausch, SixCitiesOnALine) {
  struct Fall {
    void (*lauf)(const tsp::INSTANZ&, tsp::WEG&);
    const char* name;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {STAUSCH1, "STAUSCH1", "5 3 1 2 4 6 5"},   {STAUSCH2, "STAUSCH2", "5 3 1 2 4 6 5"},
      {KTAUSCH1, "KTAUSCH1", "1 3 5 6 4 2 1"},   {KTAUSCH2, "KTAUSCH2", "1 2 3 4 5 6 1"},
      {DKTAUSCH, "DKTAUSCH", "1 2 4 6 5 3 1"},   {ZDKTAUSCH1, "ZDKTAUSCH1", "1 3 5 6 4 2 1"},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Linie(6));
    tsp::WEG w{1, 3, 5, 2, 4, 6, 1};
    f.lauf(tsp_test::Geladen(), w);
    EXPECT_EQ(Text(w), f.erwartet) << f.name;
  }
  tsp::INSTANZ_SETZEN(Linie(6));
  tsp::WEG w{1, 3, 5, 2, 4, 6, 1};
  STAUSCH1(tsp_test::Geladen(), w);
  EXPECT_EQ(tsp::WEGLAENGE(w), 10000);
}

TEST(SucheTausch, KtauschReversesTheCyclicStretch) {
  struct Fall {
    int n, I, J;
    tsp::WEG ein;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {6, 2, 5, {1, 3, 5, 2, 4, 6, 1}, "1 3 4 2 5 6 1"},
      {6, 5, 2, {1, 3, 5, 2, 4, 6, 1}, "1 6 5 2 4 3 1"},
      // Over the end: positions 9, 10, 1, 2, 3; 9<->3 and 10<->2, 1 stays.
      {10, 8, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, "1 10 9 4 5 6 7 8 3 2 1"},
      // Even stretch over the end moves position 1 and so the closing city.
      {10, 8, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1}, "10 9 3 4 5 6 7 8 2 1 10"},
      {6, 3, 3, {1, 3, 5, 2, 4, 6, 1}, "1 3 5 2 4 6 1"},
      {6, 3, 4, {1, 3, 5, 2, 4, 6, 1}, "1 3 5 2 4 6 1"},
      {6, 6, 1, {1, 3, 5, 2, 4, 6, 1}, "1 3 5 2 4 6 1"},
      {6, 1, 6, {1, 3, 5, 2, 4, 6, 1}, "1 6 4 2 5 3 1"},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Linie(f.n));
    EXPECT_EQ(Text(KTAUSCH(tsp_test::Geladen(), f.I, f.J, f.ein)), f.erwartet) << f.I << "," << f.J;
  }
}

TEST(SucheTausch, LocalOptimaStayExceptThatDktauschRebuildsFromCityOne) {
  // On a line the trip 2 4 6 5 3 1 2 is optimal: nothing shortens it.
  for (const Verfahren& v : kAlle) {
    tsp::INSTANZ_SETZEN(Linie(6));
    tsp::WEG w{2, 4, 6, 5, 3, 1, 2};
    v.lauf(tsp_test::Geladen(), w);
    const bool neuAufgebaut = v.name[0] == 'D' || v.name[0] == 'Z';
    EXPECT_EQ(Text(w), neuAufgebaut ? "1 2 4 6 5 3 1" : "2 4 6 5 3 1 2") << v.name;
  }
}

TEST(SucheTausch, DktauschBelowFiveCitiesOnlyRebuilds) {
  for (int n = 1; n <= 4; ++n) {
    tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, 9000, false}, 3));
    tsp::WEG w;
    for (int c = n; c >= 1; --c) w.push_back(static_cast<tsp::STADTNR>(c));
    w.push_back(static_cast<tsp::STADTNR>(n));
    tsp::WEG erwartet{1};
    for (int c = n; c >= 2; --c) erwartet.push_back(static_cast<tsp::STADTNR>(c));
    erwartet.push_back(1);
    DKTAUSCH(tsp_test::Geladen(), w);
    EXPECT_EQ(Text(w), Text(erwartet)) << n;
  }
}

// No single move of the method's own kind shortens the result.
void ErwarteLokalOptimal(const char* name, const tsp::WEG& w) {
  const int n = tsp::STADTANZAHL;
  const std::int64_t l = tsp::WEGLAENGE(w);
  const std::string s(name);
  if (s.rfind("STAUSCH", 0) == 0) {
    for (int i = 1; i < n; ++i) {
      for (int j = i + 1; j <= n; ++j) {
        tsp::WEG k = w;
        std::swap(k[i], k[j]);
        k[n + 1] = k[1];
        ASSERT_GE(tsp::WEGLAENGE(k), l) << name << " swap " << i << "," << j;
      }
    }
  }
  if (s.find("KTAUSCH") != std::string::npos && s[0] != 'D') {
    // Two-edge moves by hand: reverse the cyclic stretch after i up to j.
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) {
        std::vector<int> pos;
        for (int p = i % n + 1; ; p = p % n + 1) {
          pos.push_back(p);
          if (p == j) break;
        }
        if (i == j) pos.clear();
        tsp::WEG k = w;
        for (size_t a = 0, b = pos.size(); a + 1 < b; ++a, --b) std::swap(k[pos[a]], k[pos[b - 1]]);
        k[n + 1] = k[1];
        ASSERT_GE(tsp::WEGLAENGE(k), l) << name << " reversal " << i << "," << j;
      }
    }
  }
}

TEST(SucheTausch, EveryMethodEndsWithACompleteTripNeverLonger) {
  for (const bool symm : {true, false}) {
    for (int n = 1; n <= 16; ++n) {
      for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, seed % 2 ? 2000 : 80000, symm}, seed * 31 + n));
        const tsp::WEG ein = ZufallsRundreise(seed + 1000 * n);
        for (const Verfahren& v : kAlle) {
          SCOPED_TRACE(testing::Message() << v.name << " n=" << n << " seed=" << seed
                                          << " symm=" << symm);
          tsp::WEG w = ein;
          v.lauf(tsp_test::Geladen(), w);
          ASSERT_TRUE(IstTyp113(w)) << Text(w);
          EXPECT_LE(tsp::WEGLAENGE(w), tsp::WEGLAENGE(ein));
          ErwarteLokalOptimal(v.name, w);
        }
      }
    }
  }
}

// The largest gain of a three-edge candidate left in the trip: X1 at place
// 0, X2 at 1, Y1 at j-1, Y2 at j, Z1 at k-1, Z2 at k, 2 <= j <= n-3,
// j+2 <= k <= n-1, over every rotation.
std::int64_t RestGewinn(const tsp::WEG& w) {
  const int n = tsp::STADTANZAHL;
  const auto& d = tsp::ENTFTAB;
  std::int64_t best = 0;
  for (int s = 0; s < n; ++s) {
    auto at = [&](int platz) { return w[(s + platz) % n + 1]; };
    for (int j = 2; j <= n - 3; ++j) {
      for (int k = j + 2; k <= n - 1; ++k) {
        const int x1 = at(0), x2 = at(1), y1 = at(j - 1), y2 = at(j), z1 = at(k - 1), z2 = at(k % n);
        const std::int64_t r = d[x1][x2] + d[y1][y2] + d[z1][z2];
        best = std::max<std::int64_t>(best, r - d[y1][x1] - d[z1][x2] - d[z2][y2]);
        best = std::max<std::int64_t>(best, r - d[x1][y2] - d[z1][x2] - d[y1][z2]);
      }
    }
  }
  return best;
}

TEST(SucheTausch, DktauschLeavesNoGainOnSymmetricTables) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    const int n = 5 + static_cast<int>(seed % 25);
    tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, seed % 3 ? 90000 : 3000, true}, seed));
    tsp::WEG w = ZufallsRundreise(seed);
    DKTAUSCH(tsp_test::Geladen(), w);
    ASSERT_TRUE(IstTyp113(w));
    EXPECT_EQ(RestGewinn(w), 0) << "seed " << seed;
  }
}

TEST(SucheTausch, ThreeEdgeExchangeEndsOnAsymmetricTables) {
  // Reversal gains count only the six changed edges; adding much to every
  // entry below the diagonal makes a reversed stretch expensive, so moves
  // with a positive gain that lengthen the trip are common here.
  int angehalten = 0;
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    const int n = 5 + static_cast<int>(seed % 20);
    tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, 50000, false}, seed));
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j < i; ++j) tsp::ENTFTAB[i][j] += 40000;
    }
    const tsp::WEG ein = ZufallsRundreise(seed);
    for (const Verfahren& v : {kAlle[4], kAlle[5], kAlle[6]}) {
      tsp::WEG w = ein;
      v.lauf(tsp_test::Geladen(), w);
      ASSERT_TRUE(IstTyp113(w)) << v.name << " seed " << seed;
      EXPECT_LE(tsp::WEGLAENGE(w), tsp::WEGLAENGE(ein)) << v.name << " seed " << seed;
      if (v.lauf == DKTAUSCH && RestGewinn(w) > 0) ++angehalten;
    }
  }
  // The stop on a move that would not shorten the trip was really reached.
  EXPECT_GT(angehalten, 0);
}

}  // namespace
}  // namespace tsp_alg
