// Nearest neighbour, the start-neighbour rules and nearest addition.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "solver/nachbar.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Art;
using test::Tabelle;
using test::Text;

using Verfahren = test::VERFAHRENSPAAR<>;

const Verfahren VERFAHREN[] = {
    {"NNEIGHBOUR", NNEIGHBOUR, AUTO_NNEIGHBOUR},
    {"SN", SN, AUTO_SN},
    {"OSN", OSN, AUTO_OSN},
    {"NADDITION", NADDITION, AUTO_NADDITION},
};

tsp::WEG Lauf(void (*m)(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&), int anfang) {
  tsp::WEG w = {7, 7, 7, 7};  // stale contents must not survive
  m(tsp_test::Geladen(), static_cast<tsp::STADTNR>(anfang), w);
  return w;
}

TEST(Nachbar, WorkedExamplesAndSmallCases) {
  struct Fall {
    std::vector<std::vector<int>> tabelle;
    int verfahren;  // index into VERFAHREN
    int anfang;
    tsp::WEG erwartet;
  };
  const std::vector<std::vector<int>> dreieck = {{0, 5000, 5000}, {5000, 0, 7000}, {5000, 7000, 0}};
  // SN ratio 4000/4000 = 1.0 for city 2, 6000/12000 = 0.5 for city 3.
  const std::vector<std::vector<int>> sn = {{0, 4000, 6000}, {4000, 0, 5000}, {12000, 5000, 0}};
  // Asymmetric: from 1 the row says 3, the column would say 2.
  const std::vector<std::vector<int>> asym = {{0, 9000, 2000}, {1000, 0, 3000}, {8000, 3000, 0}};
  // City 3 is 3000 from both 1 and 2, city 2 is nearest to 1.
  const std::vector<std::vector<int>> add = {{0, 1000, 3000}, {1000, 0, 3000}, {3000, 3000, 0}};
  const Fall faelle[] = {
      {dreieck, 0, 1, {1, 2, 3, 1}},
      {sn, 1, 1, {1, 3, 2, 1}},
      {sn, 2, 1, {1, 2, 3, 1}},
      {sn, 0, 1, {1, 2, 3, 1}},
      {asym, 0, 1, {1, 3, 2, 1}},
      {add, 3, 1, {1, 3, 2, 1}},  // behind the earlier tour city on equal distance
      {add, 0, 3, {3, 1, 2, 3}},
      {{{0, 1}, {1, 0}}, 0, 2, {2, 1, 2}},
      {{{0, 1}, {1, 0}}, 1, 2, {2, 1, 2}},
      {{{0, 1}, {1, 0}}, 2, 2, {2, 1, 2}},
      {{{0, 1}, {1, 0}}, 3, 2, {2, 1, 2}},
      {{{0}}, 0, 1, {1, 1}},
      {{{0}}, 1, 1, {1, 1}},
      {{{0}}, 2, 1, {1, 1}},
      {{{0}}, 3, 1, {1, 1}},
      // Zero divisors: city 2 lies on the start (0/0), city 3 does not.
      {{{0, 0, 4000}, {0, 0, 4000}, {4000, 4000, 0}}, 1, 1, {1, 3, 2, 1}},
      // x/0 is infinite: city 2 (5000/0) ranks after city 3 (9000/1000).
      {{{0, 5000, 9000}, {0, 0, 100}, {1000, 100, 0}}, 1, 1, {1, 3, 2, 1}},
      // Every candidate infinite or undefined: the first in scan order.
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 1, 1, {1, 2, 3, 1}},
      {{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, 2, 3, {3, 1, 2, 3}},
      {{{0, 5000, 6000}, {0, 0, 7000}, {0, 8000, 0}}, 1, 1, {1, 2, 3, 1}},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    const Verfahren& v = VERFAHREN[f.verfahren];
    EXPECT_EQ(Text(Lauf(v.manuell, f.anfang)), Text(f.erwartet)) << v.name << " from " << f.anfang;
  }
  tsp::INSTANZ_SETZEN(Tabelle(dreieck));
  EXPECT_EQ(tsp::WEGLAENGE(Lauf(NNEIGHBOUR, 1)), 17000);
  tsp::INSTANZ_SETZEN(Tabelle({{0}}));
  tsp::ENTFTAB[1][1] = 250;
  EXPECT_EQ(tsp::WEGLAENGE(Lauf(NADDITION, 1)), 250) << "one city: the diagonal entry";
}

// An independent statement of the rules: each step takes the lexicographic
// minimum of (rank, value, position, city) over all candidates. Non-finite
// ratios share the worst rank, so the first of them in scan order wins.
double Wert(int verfahren, int n, int i, int anfang, bool erster) {
  const double d = tsp::ENTFTAB[n][i];
  if (verfahren == 0 || (verfahren == 2 && erster)) return verfahren == 0 ? d : tsp::ENTFTAB[anfang][i];
  return d / tsp::ENTFTAB[i][anfang];
}

tsp::WEG Referenz(int verfahren, int anfang) {
  const int n = tsp::STADTANZAHL;
  std::vector<int> w = {anfang};
  std::vector<bool> drin(n + 1, false);
  drin[anfang] = true;
  if (verfahren == 3) w.push_back(anfang);
  while (static_cast<int>(w.size()) < (verfahren == 3 ? n + 1 : n)) {
    std::tuple<int, double, int, int> best{2, 0, 0, 0};
    const int positionen = verfahren == 3 ? static_cast<int>(w.size()) - 1 : 1;
    for (int k = 0; k < positionen; ++k) {
      for (int i = 1; i <= n; ++i) {
        if (drin[i]) continue;
        const int von = verfahren == 3 ? w[k] : w.back();
        const double x = verfahren == 3 ? tsp::ENTFTAB[von][i] : Wert(verfahren, von, i, anfang, w.size() == 1);
        const bool endlich = std::isfinite(x);
        std::tuple<int, double, int, int> c{endlich ? 0 : 1, endlich ? x : 0, k, i};
        if (c < best) best = c;
      }
    }
    const int i = std::get<3>(best);
    drin[i] = true;
    if (verfahren == 3) {
      w.insert(w.begin() + std::get<2>(best) + 1, i);
    } else {
      w.push_back(i);
    }
  }
  if (verfahren != 3) w.push_back(anfang);
  tsp::WEG r;
  for (const int c : w) r.push_back(static_cast<tsp::STADTNR>(c));
  return r;
}

TEST(Nachbar, EveryKindAndSizeGivesTheRuleTourAndAutoPicksLowestBestStart) {
  for (const Art art : test::ALLE_ARTEN) {
    for (const int n : {0, 1, 2, 3, 4, 7, 12, 30, 75}) {
      // Large instances: one table and a sample of start cities.
      for (const unsigned seed : {1u, 2u}) {
        if (n >= 30 && seed > 1) continue;
        tsp::INSTANZ_SETZEN(test::Instanz(art, n, seed * 31 + n));
        for (int v = 0; v < 4; ++v) {
          const Verfahren& m = VERFAHREN[v];
          for (int a = 1; a <= n; a += n >= 30 ? 13 : 1) {
            const tsp::WEG w = Lauf(m.manuell, a);
            ASSERT_TRUE(test::IstRundreiseAb(w, a)) << m.name << " " << test::Name(art) << " n=" << n;
            ASSERT_EQ(Text(w), Text(Referenz(v, a))) << m.name << " " << test::Name(art) << " n=" << n << " from " << a;
          }
          ASSERT_TRUE(test::AutoPasst(m.manuell, m.automatisch)) << m.name << " " << test::Name(art) << " n=" << n;
        }
      }
    }
  }
}

TEST(Nachbar, AutoTieGoesToLowestStart) {
  tsp::INSTANZ_SETZEN(test::Instanz(Art::GLEICH, 6, 1));
  for (const Verfahren& v : VERFAHREN) {
    tsp::WEG mweg;
    EXPECT_EQ(v.automatisch(tsp_test::Geladen(), mweg), 1) << v.name;
    EXPECT_TRUE(test::IstRundreiseAb(mweg, 1)) << v.name;
  }
  // Start 1 gives 1 2 3 1 (11); starts 2 and 3 tie at 4: 2 wins.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1, 2}, {1, 0, 1}, {9, 1, 0}}));
  tsp::WEG mweg;
  EXPECT_EQ(AUTO_NNEIGHBOUR(tsp_test::Geladen(), mweg), 2);
  EXPECT_EQ(Text(mweg), "2 1 3 2");
}

TEST(Nachbar, AutoWithoutCitiesReturnsZero) {
  tsp::NEUSTART();
  for (const Verfahren& v : VERFAHREN) {
    tsp::WEG mweg = {1, 1};
    EXPECT_EQ(v.automatisch(tsp_test::Geladen(), mweg), 0) << v.name;
  }
}

}  // namespace
}  // namespace tsp_alg
