// Nearest merger.
#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "solver/verschmelzen.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Art;
using test::Tabelle;
using test::Text;

std::string Lauf() {
  tsp::WEG w = {7, 7, 7};
  NMERGE(tsp_test::Geladen(), w);
  return Text(w);
}

TEST(Verschmelzen, SmallCases) {
  struct Fall {
    std::vector<std::vector<int>> tabelle;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {{{0}}, "1 1"},
      {{{0, 3000}, {3000, 0}}, "1 2 1"},
      {{{0, 3000}, {4000, 0}}, "1 2 1"},
      {{{0, 4000}, {3000, 0}}, "2 1 2"},  // the pair is found first from 2's side
      // 2 and 3 are nearest (1000): 2 3 2. Then 1 -> 3 (5000) is found
      // before 3 -> 1, so 1 absorbs 2 3 2; opened at 2 -> 3 or at 3 -> 2 the
      // join costs 10000 either way, and the first edge of 2 3 2 wins.
      {{{0, 6000, 5000}, {6000, 0, 1000}, {5000, 1000, 0}}, "1 3 2 1"},
      // All equal: 1 absorbs 2, then 3 and 4, each at the first edge.
      {{{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}}, "1 4 3 2 1"},
      // Every city on one map point.
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, "1 3 2 1"},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    EXPECT_EQ(Lauf(), f.erwartet) << "n=" << f.tabelle.size();
  }
  tsp::NEUSTART();
  EXPECT_EQ(Lauf(), "");
}

TEST(Verschmelzen, AbsorbedSubTourKeepsItsDirection) {
  // 1 and 2 form 1 2 1 (nearest pair 1000); 3 and 4 form 3 4 3. Then the two
  // sub-tours join: the cheapest joining keeps 3 -> 4 as it was built.
  // Row i: distances from city i.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1000, 9000, 9000},
                               {1000, 0, 2000, 9000},
                               {9000, 9000, 0, 1500},
                               {9000, 3000, 9000, 0}}));
  // 1 2 1 absorbs 3 4 3 (its 2 -> 3 of 2000 beats 4 -> 2 of 3000):
  // edge 1->2 with 3->4: 1->4 + 3->2 - 1->2 - 3->4 = 9000 + 9000 - 1000 - 1500;
  // edge 1->2 with 4->3: 1->3 + 4->2 - 1000 - 9000 = 9000 + 3000 - 10000 = 2000;
  // edge 2->1 with 3->4: 2->4 + 3->1 - 2->1 - 3->4 = 9000 + 9000 - 1000 - 1500;
  // edge 2->1 with 4->3: 2->3 + 4->1 - 1000 - 9000 = 2000 + 9000 - 10000 = 1000.
  // Cheapest: between 2 and 1 enter at 3, leave at 4: 1 2 3 4 1.
  EXPECT_EQ(Lauf(), "1 2 3 4 1");
}

// The rules restated on plain vectors: the pair is the lexicographic minimum
// of (distance, I, J, k, l); the join the minimum of (length of the joined
// tour, k, l), the absorbed cycle rotated to start behind its opened edge.
std::string Referenz() {
  const int n = tsp::STADTANZAHL;
  std::vector<std::vector<int>> sub(n + 1);
  for (int i = 1; i <= n; ++i) sub[i] = {i, i};
  auto laenge = [](const std::vector<int>& x) {
    std::int64_t s = 0;
    for (size_t i = 1; i < x.size(); ++i) s += tsp::ENTFTAB[x[i - 1]][x[i]];
    return s;
  };
  int letzte = 1;
  for (int schritt = 1; schritt < n; ++schritt) {
    std::tuple<int, int, int, size_t, size_t> paar{INT32_MAX, 0, 0, 0, 0};
    for (int I = 1; I <= n; ++I)
      for (int J = 1; J <= n; ++J) {
        if (I == J || sub[I].empty() || sub[J].empty()) continue;
        for (size_t k = 1; k < sub[I].size(); ++k)
          for (size_t l = 1; l < sub[J].size(); ++l)
            paar = std::min(paar, std::tuple<int, int, int, size_t, size_t>{
                                      tsp::ENTFTAB[sub[I][k]][sub[J][l]], I, J, k, l});
      }
    const int I = std::get<1>(paar);
    const int J = std::get<2>(paar);
    const std::vector<int>& a = sub[I];
    const std::vector<int>& b = sub[J];
    const size_t m = b.size() - 1;  // cities in the cycle b
    std::tuple<std::int64_t, size_t, size_t> best{INT64_MAX, 0, 0};
    std::vector<int> bester;
    for (size_t k = 1; k < a.size(); ++k)
      for (size_t l = 1; l <= m; ++l) {
        std::vector<int> x(a.begin(), a.begin() + k);
        for (size_t s = 0; s < m; ++s) x.push_back(b[(l + s) % m]);
        x.insert(x.end(), a.begin() + k, a.end());
        const std::tuple<std::int64_t, size_t, size_t> c{laenge(x), k, l};
        if (c < best) {
          best = c;
          bester = x;
        }
      }
    sub[I] = bester;
    sub[J].clear();
    letzte = I;
  }
  std::string s;
  if (n == 0) return s;
  for (const int c : sub[letzte]) {
    if (!s.empty()) s += ' ';
    s += std::to_string(c);
  }
  return s;
}

TEST(Verschmelzen, EveryKindAndSizeFollowsTheRules) {
  for (const Art art : test::ALLE_ARTEN) {
    for (const int n : {0, 1, 2, 3, 4, 6, 11, 25, 75}) {
      for (const unsigned seed : {5u, 6u}) {
        tsp::INSTANZ_SETZEN(test::Instanz(art, n, seed + 100u * n));
        tsp::WEG w;
        NMERGE(tsp_test::Geladen(), w);
        if (n == 0) {
          EXPECT_TRUE(w.empty());
          continue;
        }
        ASSERT_TRUE(test::IstRundreiseAb(w, w.first())) << test::Name(art) << " n=" << n;
        if (art == Art::KARTE || art == Art::SYMM || art == Art::GLEICH) {
          EXPECT_EQ(w.first(), 1) << "symmetric: sub-tour 1 is never absorbed";
        }
        if (n <= 25) {
          ASSERT_EQ(Text(w), Referenz()) << test::Name(art) << " n=" << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tsp_alg
