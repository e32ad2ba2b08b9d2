// Spanning trees, one-trees and the round trip along a tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

#include "solver/baeume.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Art;
using test::Tabelle;
using test::Text;

std::vector<std::vector<int>> Gleich(int n) {
  std::vector<std::vector<int>> t(n, std::vector<int>(n, 1000));
  for (int i = 0; i < n; ++i) t[i][i] = 0;
  return t;
}

std::vector<std::vector<int>> Symmetrisch(int n, std::initializer_list<std::tuple<int, int, int>> kanten,
                                          int sonst) {
  std::vector<std::vector<int>> t(n, std::vector<int>(n, sonst));
  for (int i = 0; i < n; ++i) t[i][i] = 0;
  for (const auto& [a, b, d] : kanten) t[a - 1][b - 1] = t[b - 1][a - 1] = d;
  return t;
}

TEST(Baeume, PrimForms) {
  struct Fall {
    std::vector<std::vector<int>> tabelle;
    const char* pfad;
    const char* kanten;
  };
  const Fall faelle[] = {
      {{{0}}, "", ""},
      {{{0, 5}, {7, 0}}, "1 2", "0 1 2"},
      // All equal: a star around 1, the highest open city first.
      {Gleich(5), "1 5 0 1 4 0 1 3 0 1 2", "0 1 5 0 1 4 0 1 3 0 1 2"},
      // Edges (1,5), (5,3), (1,2), (2,4) in this order.
      {Symmetrisch(5, {{1, 5, 1}, {5, 3, 2}, {1, 2, 3}, {2, 4, 4}}, 100), "1 5 3 0 1 2 4",
       "0 1 5 0 5 3 0 1 2 0 2 4"},
      // 2 offers 3 the same 5 as 1 did before: 3 keeps its edge from 1.
      {Symmetrisch(4, {{1, 2, 1}, {1, 3, 5}, {2, 3, 5}}, 9), "1 2 0 1 3 0 1 4", "0 1 2 0 1 3 0 1 4"},
      // Asymmetric: the tree runs away from the root along its own rows.
      {{{0, 9, 2}, {1, 0, 9}, {9, 3, 0}}, "1 3 2", "0 1 3 0 3 2"},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    tsp::WEG t = {9, 9};
    PRIM(tsp_test::Geladen(), t);
    EXPECT_EQ(Text(t), f.pfad);
    PRIM_R(tsp_test::Geladen(), t);
    EXPECT_EQ(Text(t), f.kanten);
  }
  tsp::INSTANZ_SETZEN(Tabelle({{0, 9, 2}, {1, 0, 9}, {9, 3, 0}}));
  tsp::WEG t;
  PRIM(tsp_test::Geladen(), t);
  EXPECT_EQ(tsp::WEGLAENGE(t), 5) << "the parent-to-child entries";
}

TEST(Baeume, EinbaumCases) {
  // Cities 1..3 with the tree 1 2 0 1 3; city 4 is added. 1 is nearest to 4
  // in both directions (1000 each way); 2 is second into 4 (2000), 3 second
  // out of it (x).
  auto tabelle = [](int x) {
    return std::vector<std::vector<int>>{{0, 100, 200, 1000},
                                         {100, 0, 300, 2000},
                                         {200, 300, 0, 5000},
                                         {1000, 3000, x, 0}};
  };
  struct Fall {
    int x;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {2500, "1 2 0 1 3 0 2 4 1"},  // 1000 + 2500 > 2000 + 1000: in from 2
      {2000, "1 2 0 1 3 0 2 4 1"},  // equal sums: in from 2 as well
      {1500, "1 2 0 1 3 0 1 4 3"},  // 1000 + 1500 < 3000: out to 3
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Tabelle(tabelle(f.x)));
    tsp::WEG t;
    EINBAUM(tsp_test::Geladen(), 4, t);
    EXPECT_EQ(Text(t), f.erwartet) << "x=" << f.x;
  }
  // The path continues without a separator when the tree ends in I.
  // 2 is nearest to 3 both ways; 1000 + 4000 < 5000 + 1000, so out to 1.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 100, 5000}, {100, 0, 1000}, {4000, 1000, 0}}));
  tsp::WEG t;
  EINBAUM(tsp_test::Geladen(), 3, t);
  EXPECT_EQ(Text(t), "1 2 3 1");
  EXPECT_EQ(tsp::WEGLAENGE(t), 100 + 1000 + 4000);
  // Small instances.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 5}, {7, 0}}));
  EINBAUM(tsp_test::Geladen(), 1, t);
  EXPECT_EQ(Text(t), "2 1 2");
  EINBAUM(tsp_test::Geladen(), 2, t);
  EXPECT_EQ(Text(t), "2 1 2");
  tsp::INSTANZ_SETZEN(Tabelle({{0}}));
  EINBAUM(tsp_test::Geladen(), 1, t);
  EXPECT_EQ(Text(t), "");
}

TEST(Baeume, MstrWalks) {
  tsp::INSTANZ_SETZEN(Tabelle(Gleich(5)));
  tsp::WEG mst, w;
  PRIM_R(tsp_test::Geladen(), mst);
  MSTR(tsp_test::Geladen(), mst, 3, w);
  EXPECT_EQ(Text(w), "3 1 5 4 2 3");
  // A path-shaped tree 1-2-3 with (1,2) first: from 2 to 1 before 3.
  tsp::INSTANZ_SETZEN(Tabelle(Gleich(3)));
  MSTR(tsp_test::Geladen(), {0, 1, 2, 0, 2, 3}, 2, w);
  EXPECT_EQ(Text(w), "2 1 3 2");
  MSTR(tsp_test::Geladen(), {0, 2, 3, 0, 1, 2}, 2, w);
  EXPECT_EQ(Text(w), "2 3 1 2");
  tsp::INSTANZ_SETZEN(Tabelle({{0}}));
  MSTR(tsp_test::Geladen(), {}, 1, w);
  EXPECT_EQ(Text(w), "1 1");
  // A string that is no tree over the cities still gives a round trip.
  tsp::INSTANZ_SETZEN(Tabelle(Gleich(4)));
  MSTR(tsp_test::Geladen(), {}, 2, w);
  EXPECT_TRUE(test::IstRundreiseAb(w, 2)) << Text(w);
  MSTR(tsp_test::Geladen(), {0, 1, 2}, 3, w);
  EXPECT_TRUE(test::IstRundreiseAb(w, 3)) << Text(w);
}

// Independent checks: the weight of a minimum spanning tree by Kruskal on a
// symmetric table, and the tree structure of a path-form string.
std::int64_t Kruskal() {
  const int n = tsp::STADTANZAHL;
  std::vector<std::tuple<int, int, int>> k;
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) k.emplace_back(tsp::ENTFTAB[i][j], i, j);
  std::sort(k.begin(), k.end());
  std::vector<int> p(n + 1);
  std::iota(p.begin(), p.end(), 0);
  auto wurzel = [&](int x) {
    while (p[x] != x) x = p[x] = p[p[x]];
    return x;
  };
  std::int64_t s = 0;
  for (const auto& [d, a, b] : k)
    if (wurzel(a) != wurzel(b)) {
      p[wurzel(a)] = wurzel(b);
      s += d;
    }
  return s;
}

// The edges (parent, child) of a path-form or edge-list string.
std::vector<std::pair<int, int>> Kanten(const tsp::WEG& t) {
  std::vector<std::pair<int, int>> k;
  for (int i = 2; i <= t.size(); ++i)
    if (t[i - 1] != 0 && t[i] != 0) k.emplace_back(t[i - 1], t[i]);
  return k;
}

// Every city but `ohne` is reached from the root exactly once as a child.
::testing::AssertionResult IstBaum(const tsp::WEG& t, int ohne) {
  const int n = tsp::STADTANZAHL;
  const auto k = Kanten(t);
  const int m = n - (ohne ? 1 : 0);
  if (static_cast<int>(k.size()) != m - 1) return ::testing::AssertionFailure() << k.size() << " edges: " << Text(t);
  const int wurzel = ohne == 1 ? 2 : 1;
  std::vector<int> kind(n + 1, 0);
  std::vector<bool> drin(n + 1, false);
  drin[wurzel] = true;
  for (const auto& [a, b] : k) {
    if (!drin[a] || drin[b] || b == ohne)
      return ::testing::AssertionFailure() << "edge " << a << "-" << b << ": " << Text(t);
    drin[b] = true;
  }
  return ::testing::AssertionSuccess();
}

// The tree walk restated with its cursor, no safety net.
std::string Walk(const tsp::WEG& mst, int anfang) {
  const auto k = Kanten(mst);
  const int E = static_cast<int>(k.size());
  const int n = tsp::STADTANZAHL;
  std::vector<int> w = {anfang};
  int N = anfang;
  long schritte = 0;
  auto in = [&](int c) { return std::find(w.begin(), w.end(), c) != w.end(); };
  while (static_cast<int>(w.size()) != n) {
    int cursor = 0;
    while (in(N)) {
      do {
        cursor = cursor % E + 1;
        if (++schritte > 10000000) return "endless";
      } while (k[cursor - 1].first != N && k[cursor - 1].second != N);
      N = k[cursor - 1].first == N ? k[cursor - 1].second : k[cursor - 1].first;
    }
    w.push_back(N);
  }
  w.push_back(anfang);
  return Text(w);
}

TEST(Baeume, EveryKindAndSize) {
  for (const Art art : test::ALLE_ARTEN) {
    for (const int n : {0, 1, 2, 3, 4, 8, 20, 75}) {
      tsp::INSTANZ_SETZEN(test::Instanz(art, n, 900u + n));
      tsp::WEG pfad, kanten;
      PRIM(tsp_test::Geladen(), pfad);
      PRIM_R(tsp_test::Geladen(), kanten);
      if (n == 0) {
        EXPECT_TRUE(pfad.empty() && kanten.empty());
        continue;
      }
      ASSERT_TRUE(IstBaum(pfad, 0)) << test::Name(art) << " n=" << n;
      ASSERT_EQ(Kanten(pfad), Kanten(kanten)) << "the same edges in the same order";
      EXPECT_EQ(kanten.size(), 3 * (n - 1));
      if (art != Art::ASYMM && art != Art::NULL_ZEILEN) {
        EXPECT_EQ(tsp::WEGLAENGE(pfad), Kruskal()) << test::Name(art) << " n=" << n;
      }
      for (int add = 1; add <= n; add += n > 20 ? 7 : 1) {
        tsp::WEG t;
        EINBAUM(tsp_test::Geladen(), static_cast<tsp::STADTNR>(add), t);
        if (n <= 2) continue;
        const auto k = Kanten(t);
        ASSERT_EQ(static_cast<int>(k.size()), n) << test::Name(art) << " n=" << n << " add " << add;
        // The last two edges are I -> ADD and ADD -> J.
        ASSERT_EQ(k[n - 2].second, add);
        ASSERT_EQ(k[n - 1].first, add);
        // The tree: without ADD, J and a "0, I" put in front of them.
        tsp::WEG baum = t.sub(1, t.size() - 2);
        if (baum[baum.size() - 1] == 0) baum.erase(baum.size() - 1, 2);
        ASSERT_TRUE(IstBaum(baum, add)) << test::Name(art) << " n=" << n << " add " << add << ": " << Text(t);
      }
      for (int a = 1; a <= n; ++a) {
        tsp::WEG w;
        MSTR(tsp_test::Geladen(), kanten, static_cast<tsp::STADTNR>(a), w);
        ASSERT_TRUE(test::IstRundreiseAb(w, a)) << test::Name(art) << " n=" << n;
        ASSERT_EQ(Text(w), Walk(kanten, a));
      }
      ASSERT_TRUE(test::AutoPasst(
                      [&](const tsp::INSTANZ& inst, tsp::STADTNR a, tsp::WEG& w) { MSTR(inst, kanten, a, w); },
                      [&](const tsp::INSTANZ& inst, tsp::WEG& m) { return AUTO_MSTR(inst, kanten, m); }))
          << test::Name(art) << " n=" << n;
    }
  }
}

TEST(Baeume, AutoMstrWithoutCities) {
  tsp::NEUSTART();
  tsp::WEG m = {1, 1};
  EXPECT_EQ(AUTO_MSTR(tsp_test::Geladen(), {}, m), 0);
}

}  // namespace
}  // namespace tsp_alg
