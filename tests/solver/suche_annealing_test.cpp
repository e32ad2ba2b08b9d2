// Simulated annealing and threshold accepting.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/random.h"
#include "solver/annealing.h"
#include "suche_hilfe.h"

namespace tsp_alg {
namespace {

using suche_test::IstTyp113;
using tsp_test::Linie;
using tsp_test::Tabelle;
using suche_test::Text;
using tsp_test::ZufallsRundreise;

using suche_test::Verfahren;
const Verfahren kBeide[] = {{"SIMANN", SIMANN}, {"THRESACC", THRESACC}};

TEST(SucheAnnealing, SameSeedSameTrip) {
  for (const Verfahren& v : kBeide) {
    for (const bool symm : {true, false}) {
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(20, {0, 70000, symm}, 5));
      const tsp::WEG ein = ZufallsRundreise(17);
      std::vector<std::string> ergebnisse;
      for (const std::uint64_t seed : {42u, 42u, 43u}) {
        platform::Randomize(seed);
        tsp::WEG w = ein;
        v.lauf(tsp_test::Geladen(), w);
        ASSERT_TRUE(IstTyp113(w)) << v.name;
        // The generator is left in the same state as well.
        ergebnisse.push_back(Text(w) + " / " + std::to_string(platform::Random(1000000)));
      }
      EXPECT_EQ(ergebnisse[0], ergebnisse[1]) << v.name;
      EXPECT_NE(ergebnisse[0], ergebnisse[2]) << v.name;
    }
  }
}

TEST(SucheAnnealing, BelowFiveCitiesTheTripStaysAndNothingIsDrawn) {
  for (const Verfahren& v : kBeide) {
    for (int n = 1; n <= 4; ++n) {
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, 9000, false}, 2));
      tsp::WEG w;
      for (int c = n; c >= 1; --c) w.push_back(static_cast<tsp::STADTNR>(c));
      w.push_back(static_cast<tsp::STADTNR>(n));
      const tsp::WEG ein = w;
      platform::Randomize(7);
      const int erwartet = platform::Random(1 << 30);
      platform::Randomize(7);
      v.lauf(tsp_test::Geladen(), w);
      EXPECT_EQ(w, ein) << v.name << " n=" << n;
      EXPECT_EQ(platform::Random(1 << 30), erwartet) << v.name << " n=" << n;
    }
  }
}

TEST(SucheAnnealing, EndsOnTripsWithEquallyLongNeighbours) {
  // Equal candidates are always accepted, so a plateau would keep every
  // stage busy; the run still has to end.
  std::vector<std::vector<std::int32_t>> gleich(8, std::vector<std::int32_t>(8, 1000));
  for (int i = 0; i < 8; ++i) gleich[i][i] = 0;
  std::vector<std::vector<std::int32_t>> klein(6, std::vector<std::int32_t>(6, 1));
  for (int i = 0; i < 6; ++i) klein[i][i] = 0;
  struct Fall {
    const char* name;
    std::vector<std::vector<std::int32_t>> tabelle;
  };
  const Fall faelle[] = {{"all equal", gleich}, {"entries at most 1", klein}};
  for (const Verfahren& v : kBeide) {
    for (const Fall& f : faelle) {
      tsp::INSTANZ_SETZEN(Tabelle(f.tabelle));
      tsp::WEG w = ZufallsRundreise(3);
      platform::Randomize(1);
      v.lauf(tsp_test::Geladen(), w);
      EXPECT_TRUE(IstTyp113(w)) << v.name << " " << f.name;
    }
    tsp::INSTANZ_SETZEN(Linie(7));
    tsp::WEG w = ZufallsRundreise(3);
    platform::Randomize(1);
    v.lauf(tsp_test::Geladen(), w);
    EXPECT_TRUE(IstTyp113(w)) << v.name << " line";
  }
}

TEST(SucheAnnealing, ThresholdRefusesMovesLongerByExactlyTheThreshold) {
  // Five cities, trip 1 2 3 4 5 1 of length 0: the only moves swap two
  // neighbours b, c of a b c d and add a->c (0), c->b (D) and b->d (0), so
  // every move is longer by exactly D, the largest entry and so the first
  // threshold. No move is taken, and the first stage ends the run.
  const std::int32_t D = 7000;
  std::vector<std::vector<std::int32_t>> t(5, std::vector<std::int32_t>(5, D));
  for (int i = 0; i < 5; ++i) {
    t[i][i] = 0;
    t[i][(i + 1) % 5] = 0;
    t[i][(i + 2) % 5] = 0;
  }
  tsp::INSTANZ_SETZEN(Tabelle(t));
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    tsp::WEG w{1, 2, 3, 4, 5, 1};
    platform::Randomize(seed);
    THRESACC(tsp_test::Geladen(), w);
    EXPECT_EQ(Text(w), "1 2 3 4 5 1") << seed;
  }
}

// A second, plain implementation of the common frame: the draws in their
// order (first position, second position, repeated together; the real only
// for a candidate that is not shorter), the stage limits and the cooling.
// An intended pair with the frame in solver/annealing.cpp: it repeats those
// steps on purpose, so a search for copied code lists the two.
std::vector<int> Referenz(std::vector<int> trip, bool annealing) {
  const int n = static_cast<int>(trip.size());
  auto laenge = [&](const std::vector<int>& t) {
    std::int64_t s = 0;
    for (int k = 0; k < n; ++k) s += tsp::ENTFTAB[t[k]][t[(k + 1) % n]];
    return s;
  };
  double temp = 1;
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) temp = std::max<double>(temp, tsp::ENTFTAB[i][j]);
  }
  std::int64_t m = laenge(trip);
  for (;;) {
    int versuche = 0;
    int tausche = 0;
    while (versuche < 100 * n && tausche < 10 * n) {
      ++versuche;
      int i = 0;
      int abstand = 0;
      do {
        i = platform::Random(n);  // 0-based position
        const int j = platform::Random(n);
        abstand = ((j - i) % n + n) % n;
      } while (abstand < 2 || abstand >= n - 2);
      std::vector<int> kandidat = trip;
      // Reverse the abstand positions after i, cyclically.
      for (int a = 1, b = abstand; a < b; ++a, --b) {
        std::swap(kandidat[(i + a) % n], kandidat[(i + b) % n]);
      }
      const std::int64_t l = laenge(kandidat);
      bool an = false;
      if (annealing) {
        if (l < m) {
          an = true;
        } else {
          const double r = platform::RandomReal();
          const double x = static_cast<double>(m - l) / temp;
          an = r < (x < -88.0 ? 0.0 : std::exp(x));
        }
      } else {
        an = static_cast<double>(l - m) < temp;
      }
      if (an) {
        m = l;
        trip = kandidat;
        ++tausche;
      }
    }
    temp *= 0.9;
    if (tausche == 0) break;
  }
  return trip;
}

TEST(SucheAnnealing, FollowsTheDrawOrderOfAPlainSecondImplementation) {
  for (const bool annealing : {true, false}) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
      const int n = 5 + static_cast<int>(seed * 7 % 26);
      tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, seed % 3 ? 40000 : 500, seed % 2 == 0}, seed));
      const tsp::WEG ein = ZufallsRundreise(seed);
      std::vector<int> trip(ein.begin(), ein.end() - 1);
      platform::Randomize(seed);
      const std::vector<int> ref = Referenz(trip, annealing);
      const int refNext = platform::Random(1 << 30);
      tsp::WEG erwartet;
      for (const int c : ref) erwartet.push_back(static_cast<tsp::STADTNR>(c));
      erwartet.push_back(erwartet[1]);

      platform::Randomize(seed);
      tsp::WEG w = ein;
      (annealing ? SIMANN : THRESACC)(tsp_test::Geladen(), w);
      EXPECT_EQ(Text(w), Text(erwartet)) << (annealing ? "SIMANN" : "THRESACC") << " n=" << n;
      EXPECT_EQ(platform::Random(1 << 30), refNext) << "generator state differs";
    }
  }
}

TEST(SucheAnnealing, ReturnsCompleteTripsOnRandomTables) {
  for (const Verfahren& v : kBeide) {
    for (const bool symm : {true, false}) {
      for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        const int n = 5 + static_cast<int>(seed * 3 % 30);
        tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(n, {0, 50000, symm}, seed));
        tsp::WEG w = ZufallsRundreise(seed);
        platform::Randomize(seed);
        v.lauf(tsp_test::Geladen(), w);
        ASSERT_TRUE(IstTyp113(w)) << v.name << " n=" << n;
      }
    }
  }
}

}  // namespace
}  // namespace tsp_alg
