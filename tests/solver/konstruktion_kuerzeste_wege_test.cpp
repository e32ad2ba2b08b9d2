// Shortest paths and the round trips along them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Art;
using test::Tabelle;
using test::Text;

using Verfahren = test::VERFAHRENSPAAR<void (*)(const tsp::INSTANZ&, tsp::WEG&)>;

const Verfahren KWR[] = {
    {"KWR1", KWR1, AUTO_KWR1}, {"KWR2", KWR2, AUTO_KWR2}, {"KWR3", KWR3, AUTO_KWR3},
    {"KWR4", KWR4, AUTO_KWR4}, {"KWR5", KWR5, AUTO_KWR5}, {"KWR6", KWR6, AUTO_KWR6},
};

tsp::WEG Lauf(int k, int anfang) {
  tsp::WEG w = {static_cast<tsp::STADTNR>(anfang)};
  KWR[k].manuell(tsp_test::Geladen(), w);
  return w;
}

TEST(KuerzesteWege, DijkstraCases) {
  KUERZESTE_WEGE K;
  // Equal labels settle in slot order: after the source 1 leaves, city 4
  // takes its slot and is settled before 2, so 3 is reached over 4 first and
  // the equally long way over 2 does not replace it.
  tsp::INSTANZ_SETZEN(
      Tabelle({{0, 1000, 2000, 1000}, {9000, 0, 500, 9000}, {9000, 9000, 0, 9000}, {9000, 9000, 500, 0}}));
  DIJKSTRA(tsp_test::Geladen(), 1, K);
  EXPECT_EQ(Text(K.WEGE[1]), "1 1");
  EXPECT_EQ(Text(K.WEGE[2]), "1 2");
  EXPECT_EQ(Text(K.WEGE[3]), "1 4 3");
  EXPECT_EQ(Text(K.WEGE[4]), "1 4");
  EXPECT_EQ(K.LAENGE[3], 1500);
  EXPECT_EQ(K.LAENGE[1], 0);

  // A strictly shorter detour replaces the direct way, an equal one does not.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1000, 3000}, {1000, 0, 1000}, {3000, 1000, 0}}));
  DIJKSTRA(tsp_test::Geladen(), 1, K);
  EXPECT_EQ(Text(K.WEGE[3]), "1 2 3");
  EXPECT_EQ(K.LAENGE[3], 2000);
  tsp::WEG w = {1};
  KWR1(tsp_test::Geladen(), w);
  EXPECT_EQ(Text(w), "1 2 3 1");
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1000, 2000}, {1000, 0, 1000}, {2000, 1000, 0}}));
  DIJKSTRA(tsp_test::Geladen(), 1, K);
  EXPECT_EQ(Text(K.WEGE[3]), "1 3");

  // One city.
  tsp::INSTANZ_SETZEN(Tabelle({{0}}));
  DIJKSTRA(tsp_test::Geladen(), 1, K);
  EXPECT_EQ(Text(K.WEGE[1]), "1 1");
  EXPECT_EQ(K.LAENGE[1], 0);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Text(Lauf(k, 1)), "1 1") << KWR[k].name;
}

TEST(KuerzesteWege, DijkstraWAvoidsTheVisitedCities) {
  KUERZESTE_WEGE K;
  // 1 -> 2 -> 3 is the only short way to 3; with 2 visited it is gone.
  tsp::INSTANZ_SETZEN(
      Tabelle({{0, 1000, 9000, 5000}, {1000, 0, 1000, 9000}, {9000, 1000, 0, 9000}, {5000, 9000, 1000, 0}}));
  DIJKSTRA_W(tsp_test::Geladen(), {2, 1}, K);
  EXPECT_EQ(K.LAENGE[2], tsp::MAXENTFERNUNG);
  EXPECT_TRUE(K.WEGE[2].empty());
  EXPECT_EQ(Text(K.WEGE[1]), "1 1");
  EXPECT_EQ(Text(K.WEGE[3]), "1 4 3");
  EXPECT_EQ(K.LAENGE[3], 6000);
  EXPECT_EQ(Text(K.WEGE[4]), "1 4");
}

// A symmetric table of random entries 10000..14999: every detour is longer
// than any direct leg, so every path is one leg.
void Dreiecksstrikt(int n) {
  platform::Randomize(77);
  std::vector<std::vector<int>> t(n, std::vector<int>(n, 0));
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) t[i][j] = t[j][i] = 10000 + platform::Random(5000);
  tsp::INSTANZ_SETZEN(Tabelle(t));
}

TEST(KuerzesteWege, SingleLegTables) {
  const int n = 8;
  Dreiecksstrikt(n);
  for (int a = 1; a <= n; ++a) {
    // KWR1: all candidates tie at two cities, so ascending order.
    std::string aufsteigend = std::to_string(a);
    for (int c = 1; c <= n; ++c)
      if (c != a) aufsteigend += ' ' + std::to_string(c);
    aufsteigend += ' ' + std::to_string(a);
    EXPECT_EQ(Text(Lauf(0, a)), aufsteigend);
    // KWR2 with one-leg paths is the nearest neighbour.
    tsp::WEG nn;
    NNEIGHBOUR(tsp_test::Geladen(), static_cast<tsp::STADTNR>(a), nn);
    EXPECT_EQ(Text(Lauf(1, a)), Text(nn));
    // KWR3 / KWR4: the unvisited cities by distance to the start, nearest or
    // farthest first, the lower number on ties. KWR5 doubles KWR4's values.
    std::vector<std::tuple<int, int>> nah, fern;
    for (int c = 1; c <= n; ++c) {
      if (c == a) continue;
      nah.emplace_back(tsp::ENTFTAB[c][a], c);
      fern.emplace_back(-tsp::ENTFTAB[c][a], c);
    }
    std::sort(nah.begin(), nah.end());
    std::sort(fern.begin(), fern.end());
    std::string s3 = std::to_string(a), s4 = std::to_string(a);
    for (int i = 0; i < n - 1; ++i) {
      s3 += ' ' + std::to_string(std::get<1>(nah[i]));
      s4 += ' ' + std::to_string(std::get<1>(fern[i]));
    }
    s3 += ' ' + std::to_string(a);
    s4 += ' ' + std::to_string(a);
    EXPECT_EQ(Text(Lauf(2, a)), s3);
    EXPECT_EQ(Text(Lauf(3, a)), s4);
    EXPECT_EQ(Text(Lauf(4, a)), s4);
  }
}

TEST(KuerzesteWege, ZeroLengthPathsInKwr6) {
  // Every city on one point: every value is 0/0, so the first city each time.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}));
  EXPECT_EQ(Text(Lauf(5, 2)), "2 1 3 4 2");
  // 1 at (0,0), 2 and 3 at (300,0), 4 at (300,400). From 2 the way to 3 has
  // length 0 and 3 lies 300 from the start: an infinite value, the best.
  tsp::INSTANZ_SETZEN(test::Karte({{0, 0}, {300, 0}, {300, 0}, {300, 400}}));
  EXPECT_EQ(Text(Lauf(5, 1)), "1 2 3 4 1");
}

// Shortest distances over the allowed cities by repeated relaxation, and the
// number of shortest paths; a path is unique when every count is 1.
struct Netz {
  std::vector<std::int64_t> d;
  std::vector<int> vor;
  bool eindeutig = true;
};

Netz Kuerzeste(int s, const std::vector<bool>& erlaubt) {
  const int n = tsp::STADTANZAHL;
  Netz r;
  r.d.assign(n + 1, INT64_MAX / 4);
  r.vor.assign(n + 1, 0);
  r.d[s] = 0;
  for (int runde = 0; runde < n; ++runde)
    for (int u = 1; u <= n; ++u)
      for (int v = 1; v <= n; ++v)
        if (u != v && erlaubt[u] && erlaubt[v] && v != s && r.d[u] + tsp::ENTFTAB[u][v] < r.d[v]) {
          r.d[v] = r.d[u] + tsp::ENTFTAB[u][v];
          r.vor[v] = u;
        }
  for (int v = 1; v <= n; ++v) {
    if (!erlaubt[v] || v == s) continue;
    int wege = 0;
    for (int u = 1; u <= n; ++u)
      if (u != v && erlaubt[u] && r.d[u] + tsp::ENTFTAB[u][v] == r.d[v]) ++wege;
    if (wege != 1) r.eindeutig = false;
  }
  return r;
}

// The round trip restated on unique shortest paths. Returns "" when some
// path is not unique (the instance says nothing then).
std::string Referenz(int k, int anfang) {
  const int n = tsp::STADTANZAHL;
  std::vector<int> w = {anfang};
  while (static_cast<int>(w.size()) < n) {
    const int s = w.back();
    std::vector<bool> erlaubt(n + 1, true);
    for (size_t i = 0; i + 1 < w.size(); ++i) erlaubt[w[i]] = false;
    const Netz netz = Kuerzeste(s, erlaubt);
    if (!netz.eindeutig) return "";
    std::tuple<int, double, int> best{2, 0, 0};
    std::vector<int> bester;
    for (int I = 1; I <= n; ++I) {
      if (!erlaubt[I] || I == s) continue;
      std::vector<int> pfad;
      for (int v = I; v != s; v = netz.vor[v]) pfad.insert(pfad.begin(), v);
      const double staedte = static_cast<double>(pfad.size() + 1);
      const double laenge = static_cast<double>(netz.d[I]);
      const double zurueck = tsp::ENTFTAB[I][anfang];
      double x = 0;
      switch (k) {
        case 0: x = -staedte; break;
        case 1: x = laenge / (staedte - 1); break;
        case 2: x = zurueck; break;
        case 3: x = -zurueck; break;
        case 4: x = -zurueck * staedte; break;
        default: x = -zurueck * (staedte - 1) / laenge; break;
      }
      // 0/0 ranks last; x/0 is infinite (the best for the maximum rules).
      const bool nan = std::isnan(x);
      const std::tuple<int, double, int> c{nan ? 1 : 0, nan ? 0 : x, I};
      if (c < best) {
        best = c;
        bester = pfad;
      }
    }
    w.insert(w.end(), bester.begin(), bester.end());
  }
  w.push_back(anfang);
  return Text(w);
}

TEST(KuerzesteWege, EveryKindAndSizeGivesTheRuleTourAndAutoPicksLowestBestStart) {
  int verglichen = 0;
  for (const Art art : test::ALLE_ARTEN) {
    for (const int n : {0, 1, 2, 3, 5, 9, 16, 75}) {
      tsp::INSTANZ_SETZEN(test::Instanz(art, n, 1000u + n));
      for (int k = 0; k < 6; ++k) {
        for (int a = 1; a <= n; a += n > 16 ? 25 : 1) {
          const tsp::WEG w = Lauf(k, a);
          ASSERT_TRUE(test::IstRundreiseAb(w, a)) << KWR[k].name << " " << test::Name(art) << " n=" << n;
          if (n <= 16) {
            const std::string r = Referenz(k, a);
            if (!r.empty()) {
              ASSERT_EQ(Text(w), r) << KWR[k].name << " " << test::Name(art) << " n=" << n << " from " << a;
              ++verglichen;
            }
          }
        }
        if (n == 75) {
          // The full sweep over 75 starts on the map table only.
          if (art != Art::KARTE) continue;
          tsp::WEG mweg;
          const int best = KWR[k].automatisch(tsp_test::Geladen(), mweg);
          ASSERT_TRUE(test::IstRundreiseAb(mweg, best)) << KWR[k].name;
          continue;
        }
        ASSERT_TRUE(test::AutoPasst(
            [&](const tsp::INSTANZ& inst, tsp::STADTNR a, tsp::WEG& w) {
              w = {a};
              KWR[k].manuell(inst, w);
            },
            KWR[k].automatisch))
            << KWR[k].name << " " << test::Name(art) << " n=" << n;
      }
    }
  }
  EXPECT_GT(verglichen, 300) << "the random tables must mostly have unique shortest paths";
}

TEST(KuerzesteWege, DijkstraLengthsAreShortestAndPathsMatchThem) {
  KUERZESTE_WEGE K;
  for (const Art art : test::ALLE_ARTEN) {
    const int n = 20;
    tsp::INSTANZ_SETZEN(test::Instanz(art, n, 4242));
    const std::vector<bool> alle(n + 1, true);
    for (int a = 1; a <= n; ++a) {
      DIJKSTRA(tsp_test::Geladen(), static_cast<tsp::STADTNR>(a), K);
      const Netz netz = Kuerzeste(a, alle);
      for (int j = 1; j <= n; ++j) {
        const tsp::WEG& p = K.WEGE[j];
        if (j == a) {
          EXPECT_EQ(Text(p), std::to_string(a) + ' ' + std::to_string(a));
          continue;
        }
        ASSERT_EQ(K.LAENGE[j], netz.d[j]) << test::Name(art) << " " << a << " -> " << j;
        ASSERT_EQ(p.first(), a);
        ASSERT_EQ(p.last(), j);
        ASSERT_EQ(tsp::WEGLAENGE(p), K.LAENGE[j]);
        ASSERT_EQ(tsp::WEGTYP(p) % 10, 2) << "no city twice: " << Text(p);
      }
    }
  }
}

}  // namespace
}  // namespace tsp_alg
