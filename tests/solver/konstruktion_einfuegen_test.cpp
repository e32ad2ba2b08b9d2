// The insertion heuristics.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "solver/einfuegen.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Art;
using test::Tabelle;
using test::Text;

void Insertion(const tsp::INSTANZ& inst, tsp::STADTNR, tsp::WEG& w) { INSERTION(inst, w); }

using Verfahren = test::VERFAHRENSPAAR<>;

// Index 0 is INSERTION (no start city, no automatic variant).
const Verfahren VERFAHREN[] = {
    {"INSERTION", Insertion, nullptr}, {"CINSERT", CINSERT, AUTO_CINSERT},
    {"NINSERT", NINSERT, AUTO_NINSERT}, {"FINSERT", FINSERT, AUTO_FINSERT},
    {"MINSNI", MINSNI, AUTO_MINSNI},    {"MAXSNI", MAXSNI, AUTO_MAXSNI},
    {"MINOSNI", MINOSNI, AUTO_MINOSNI}, {"MAXOSNI", MAXOSNI, AUTO_MAXOSNI},
    {"MINSI", MINSI, AUTO_MINSI},       {"MAXSI", MAXSI, AUTO_MAXSI},
    {"MINPI", MINPI, AUTO_MINPI},       {"MAXPI", MAXPI, AUTO_MAXPI},
};
constexpr int ANZAHL = 12;

tsp::WEG Lauf(int v, int anfang) {
  tsp::WEG w = {7, 7, 7, 7};
  VERFAHREN[v].manuell(tsp_test::Geladen(), static_cast<tsp::STADTNR>(anfang), w);
  return w;
}

// An asymmetric table worked through by hand for every member (start 1).
const std::vector<std::vector<int>> HAND = {
    {0, 5000, 2000, 9000}, {1000, 0, 4000, 3000}, {7000, 6000, 0, 8000}, {2000, 1000, 6000, 0}};

TEST(Einfuegen, HandWorkedTable) {
  const char* erwartet[ANZAHL] = {
      "1 3 4 2 1",  // INSERTION: 2; 3 in front of 2; 4 between 3 and 2
      "1 3 4 2 1",  // CINSERT: 2 (6000), then 3 at position 2 (3000)
      "1 3 4 2 1",  // NINSERT: 3, then 2 (5000 from 1), 4
      "1 3 4 2 1",  // FINSERT: 4, then 3 (6000 from 4), 2
      "1 3 4 2 1",  // MINSNI: 3 (2/7), then 4 (8/2), 2
      "1 3 2 4 1",  // MAXSNI: 2 (5/1), then 4 (9/2), 3
      "1 3 4 2 1",  // MINOSNI: 3 (2000), then 4, 2
      "1 3 2 4 1",  // MAXOSNI: 4 (9000), then 2 (5/1), 3
      "1 3 2 4 1",  // MINSI: 2 (6000), then 4 (3000 + 2000), 3
      "1 3 4 2 1",  // MAXSI: 4 (11000), then 3 (13000), 2
      "1 3 2 4 1",  // MINPI: 2 (1 x 5), then 4 (2 x 3), 3
      "1 3 4 2 1",  // MAXPI: 4 (2 x 9), then 3 (7 x 6), 2
  };
  tsp::INSTANZ_SETZEN(Tabelle(HAND));
  for (int v = 0; v < ANZAHL; ++v) EXPECT_EQ(Text(Lauf(v, 1)), erwartet[v]) << VERFAHREN[v].name;

  // The transposed table: NINSERT reads from the tour city to the candidate.
  std::vector<std::vector<int>> t = HAND;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) t[i][j] = HAND[j][i];
  tsp::INSTANZ_SETZEN(Tabelle(t));
  EXPECT_EQ(Text(Lauf(2, 1)), "1 4 2 3 1");
}

TEST(Einfuegen, SmallAndTiedCases) {
  struct Fall {
    std::vector<std::vector<int>> tabelle;
    int anfang;
    const char* erwartet;  // the same for every member
  };
  const std::vector<std::vector<int>> gleich(4, std::vector<int>(4, 1000));
  std::vector<std::vector<int>> g = gleich;
  for (int i = 0; i < 4; ++i) g[i][i] = 0;
  const Fall faelle[] = {
      {{{0}}, 1, "1 1"},
      {{{0, 3000}, {2000, 0}}, 1, "1 2 1"},
      {{{0, 3000}, {2000, 0}}, 2, "2 1 2"},
      // All equal: each city goes to the front position; the lowest first.
      {g, 1, "1 4 3 2 1"},
      // All cities on one map point: every ratio is 0/0.
      {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}, 1, "1 4 3 2 1"},
  };
  for (const Fall& f : faelle) {
    tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
    for (int v = 1; v < ANZAHL; ++v)
      EXPECT_EQ(Text(Lauf(v, f.anfang)), f.erwartet) << VERFAHREN[v].name << " n=" << f.tabelle.size();
  }
  tsp::INSTANZ_SETZEN(Tabelle(g));
  EXPECT_EQ(Text(Lauf(1, 3)), "3 4 2 1 3");
  tsp::INSTANZ_SETZEN(Tabelle({{{0, 3000}, {2000, 0}}}));
  EXPECT_EQ(Text(Lauf(0, 2)), "1 2 1") << "INSERTION ignores the start city";
  tsp::INSTANZ_SETZEN(Tabelle({{0}}));
  EXPECT_EQ(Text(Lauf(0, 1)), "1 1");
}

TEST(Einfuegen, ZeroDivisors) {
  // Cities 1 and 2 share a map point, 3 lies 4000 away. From 1, city 2 has
  // the ratio 0/0 and city 3 the ratio 1: the minimum members take 3 first,
  // the maximum members too (NaN never wins).
  tsp::INSTANZ_SETZEN(Tabelle({{0, 0, 4000}, {0, 0, 4000}, {4000, 4000, 0}}));
  EXPECT_EQ(Text(Lauf(4, 1)), "1 2 3 1");
  EXPECT_EQ(Text(Lauf(5, 1)), "1 2 3 1");
  // From 1, city 2 has 5000/0 (infinite): the last choice of MINSNI, the
  // first of MAXSNI.
  tsp::INSTANZ_SETZEN(
      Tabelle({{0, 5000, 9000, 4000}, {0, 0, 1000, 1000}, {1000, 1000, 0, 1000}, {2000, 1000, 1000, 0}}));
  tsp::WEG w;
  MINSNI(tsp_test::Geladen(), 1, w);
  EXPECT_EQ(Text(w), "1 4 3 2 1");  // 4 (2), 3 (1 from 4), then 2 at the back
  MAXSNI(tsp_test::Geladen(), 1, w);
  EXPECT_EQ(Text(w), "1 4 2 3 1");  // 2, 3 (9 from 1), then 4 at the front
}

// An independent statement of the rules: the chosen city is the lexicographic
// minimum of (rank, key, tour position, city) and its position the minimum of
// (length of the tour after inserting, position). Non-finite ratios share the
// worst rank for a minimum; for a maximum +infinity is the largest value and
// NaN the worst.
tsp::WEG Referenz(int v, int anfang) {
  const int n = tsp::STADTANZAHL;
  if (v == 0) anfang = 1;
  std::vector<int> w = {anfang, anfang};
  auto laenge = [](const std::vector<int>& x) {
    std::int64_t s = 0;
    for (size_t i = 1; i < x.size(); ++i) s += tsp::ENTFTAB[x[i - 1]][x[i]];
    return s;
  };
  auto drin = [&](int c) {
    for (const int x : w)
      if (x == c) return true;
    return false;
  };
  auto einfuegen = [&](int c) {
    std::tuple<std::int64_t, size_t> best{INT64_MAX, 0};
    for (size_t p = 1; p < w.size(); ++p) {
      std::vector<int> x = w;
      x.insert(x.begin() + p, c);
      best = std::min(best, std::tuple<std::int64_t, size_t>{laenge(x), p});
    }
    w.insert(w.begin() + std::get<1>(best), c);
  };
  while (static_cast<int>(w.size()) <= n) {
    if (v == 0) {
      einfuegen(static_cast<int>(w.size()));
      continue;
    }
    if (v == 1) {
      std::tuple<std::int64_t, int, size_t> best{INT64_MAX, 0, 0};
      for (int c = 1; c <= n; ++c) {
        if (drin(c)) continue;
        for (size_t p = 1; p < w.size(); ++p) {
          std::vector<int> x = w;
          x.insert(x.begin() + p, c);
          best = std::min(best, std::tuple<std::int64_t, int, size_t>{laenge(x), c, p});
        }
      }
      w.insert(w.begin() + std::get<2>(best), std::get<1>(best));
      continue;
    }
    const bool maximum = v % 2 == 1;
    std::tuple<int, double, size_t, int> best{3, 0, 0, 0};
    for (size_t i = 1; i < w.size(); ++i) {
      const int t = w[i];
      for (int j = 1; j <= n; ++j) {
        if (drin(j)) continue;
        const double d = tsp::ENTFTAB[t][j];
        const double zurueck = tsp::ENTFTAB[j][anfang];
        double x = 0;
        switch (v) {
          case 2: case 3: x = d; break;
          case 4: case 5: x = d / zurueck; break;
          case 6: case 7: x = w.size() == 2 ? d : d / zurueck; break;
          case 8: case 9: x = d + zurueck; break;
          default: x = d * zurueck; break;  // exact below 2^53 for these tables
        }
        int rang = 0;
        if (std::isnan(x) || (!maximum && std::isinf(x))) rang = 1;
        std::tuple<int, double, size_t, int> c{rang, rang ? 0 : (maximum ? -x : x), i, j};
        best = std::min(best, c);
      }
    }
    einfuegen(std::get<3>(best));
  }
  tsp::WEG r;
  for (const int c : w) r.push_back(static_cast<tsp::STADTNR>(c));
  return r;
}

TEST(Einfuegen, EveryKindAndSizeGivesTheRuleTourAndAutoPicksLowestBestStart) {
  for (const Art art : test::ALLE_ARTEN) {
    for (const int n : {0, 1, 2, 3, 5, 9, 20, 75}) {
      tsp::INSTANZ_SETZEN(test::Instanz(art, n, 17u * n + 3u));
      for (int v = 0; v < ANZAHL; ++v) {
        const Verfahren& m = VERFAHREN[v];
        for (int a = 1; a <= n; a += n >= 20 ? 9 : 1) {
          const tsp::WEG w = Lauf(v, a);
          ASSERT_TRUE(test::IstRundreiseAb(w, v == 0 ? 1 : a)) << m.name << " " << test::Name(art) << " n=" << n;
          // The restated rules are slow on 75 cities.
          if (n <= 20) {
            ASSERT_EQ(Text(w), Text(Referenz(v, a)))
                << m.name << " " << test::Name(art) << " n=" << n << " from " << a;
          }
        }
        if (!m.automatisch) continue;
        if (n < 75) {
          ASSERT_TRUE(test::AutoPasst(m.manuell, m.automatisch)) << m.name << " " << test::Name(art) << " n=" << n;
        } else if (art == Art::KARTE) {
          // The full sweep over 75 starts, once per member.
          tsp::WEG mweg;
          const int best = m.automatisch(tsp_test::Geladen(), mweg);
          ASSERT_TRUE(test::IstRundreiseAb(mweg, best)) << m.name;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tsp_alg
