// Branch and bound on several threads: the trip of the search on one thread
// on every kind of table, ties included, whatever order the subtrees run
// in; a cancel stops every worker and writes no trip; a watched run is the
// search on one thread, step for step.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>

#include "solver/bab_intern.h"
#include "solver/bab_parallel.h"
#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/suche.h"
#include "solver/suche_intern.h"
#include "suche_hilfe.h"

namespace tsp_alg {
namespace {

using suche_test::Text;
using tsp_test::Art;
using tsp_test::Instanz;
using tsp_test::Name;

constexpr Art kArten[] = {Art::KARTE_DOPPELT, Art::GITTER, Art::SYMMETRISCH, Art::ASYMMETRISCH,
                          Art::DREI_WERTE, Art::NULLEN, Art::GRENZE_DARUNTER};


// Every table kind at sizes whose searches stay short: 3..13 cities, maps
// and grids up to 16.
struct Fall {
  Art art;
  int n;
  std::uint32_t seed;
};
std::vector<Fall> Faelle() {
  std::vector<Fall> f;
  for (const Art art : kArten) {
    const int bis = art == Art::KARTE_DOPPELT || art == Art::GITTER ? 16 : 13;
    for (int n = 3; n <= bis; ++n) {
      for (std::uint32_t s = 1; s <= (n <= 8 ? 3u : 1u); ++s) f.push_back({art, n, 3000u * n + s});
    }
  }
  return f;
}

constexpr BAB_BEFEHLE kBefehle[] = {BAB_BEFEHLE::PROZESSOR, BAB_BEFEHLE::GRUND};

TEST(BabParallel, GivesTheTripOfOneThreadOnEveryKindOfTable) {
  int ohneReise = 0;
  for (const Fall& fall : Faelle()) {
    tsp::INSTANZ_SETZEN(Instanz(fall.art, fall.n, fall.seed));
    SCOPED_TRACE(testing::Message() << Name(fall.art) << " n=" << fall.n << " seed=" << fall.seed);
    const tsp::ENTFMATRIX tabelle = tsp::ENTFTAB;
    // A sentinel shows whether a trip was written at all.
    tsp::WEG erwartet{4, 4, 4};
    BAB_LAUF<true>(tsp_test::Geladen(), erwartet);
    ohneReise += erwartet == tsp::WEG{4, 4, 4};
    for (const BAB_BEFEHLE befehle : kBefehle) {
      for (const int faeden : {1, 2, 3, 8}) {
        SCOPED_TRACE(testing::Message() << faeden << " threads, set " << static_cast<int>(befehle));
        FORTSCHRITT f;
        FORTSCHRITT_BINDUNG bindung(f);
        tsp::WEG route{4, 4, 4};
        const std::uint64_t knoten = BAB_VERTEILT(tsp_test::Geladen(), route, faeden, befehle);
        ASSERT_EQ(Text(route), Text(erwartet));
        // The progress record ends with the nodes of all workers.
        EXPECT_EQ(f.schritte.load(), knoten);
      }
    }
    EXPECT_EQ(tsp::ENTFTAB, tabelle);
  }
  EXPECT_GT(ohneReise, 0);
}

// The subtrees in the worst order for ties: the last first, each on a
// worker of its own, on one thread. Then every trip as short as the best
// one is found in a later subtree before the earlier one that must win.
class Rueckwaerts final : public BAB_VERTEILER {
 public:
  explicit Rueckwaerts(int tiefe) : tiefe_(tiefe) {}
  void Suchen(BAB_TEIL& wurzel) override {
    std::vector<BAB_PFAD> pfade;
    wurzel.Arbeiter()->Zerlegen(tiefe_, pfade);
    teile = pfade.size();
    BAB_GETEILT g;
    std::vector<std::unique_ptr<BAB_TEIL>> arbeiter;
    for (std::size_t i = pfade.size(); i-- > 0;) {
      arbeiter.push_back(wurzel.Arbeiter());
      arbeiter.back()->Durchsuchen(pfade[i], static_cast<std::uint32_t>(i), g);
    }
    const BAB_TEIL* sieger = arbeiter.front().get();
    for (const auto& a : arbeiter) {
      if (a->Beste() < sieger->Beste()) sieger = a.get();
    }
    for (const auto& a : arbeiter) {
      gleichLang += a.get() != sieger && BAB_SCHLUESSEL_LAENGE(a->Beste()) == BAB_SCHLUESSEL_LAENGE(sieger->Beste());
    }
    wurzel.Uebernehmen(*sieger, 0);
  }
  std::size_t teile = 0;
  int gleichLang = 0;  // later subtrees that found a trip as short as the winner's

 private:
  int tiefe_;
};

TEST(BabParallel, EarliestSubtreeWinsTiesInAnyOrder) {
  int gleichLang = 0;
  std::size_t teile = 0;
  for (const Fall& fall : Faelle()) {
    tsp::INSTANZ_SETZEN(Instanz(fall.art, fall.n, fall.seed));
    SCOPED_TRACE(testing::Message() << Name(fall.art) << " n=" << fall.n << " seed=" << fall.seed);
    tsp::WEG erwartet{4, 4, 4};
    BAB_LAUF<true>(tsp_test::Geladen(), erwartet);
    for (const int tiefe : {0, 3, 8}) {
      SCOPED_TRACE(tiefe);
      Rueckwaerts r(tiefe);
      tsp::WEG route{4, 4, 4};
      BAB_LAUF_VERTEILT(tsp_test::Geladen(), route, BAB_BEFEHLE::PROZESSOR, r);
      ASSERT_EQ(Text(route), Text(erwartet));
      if (tiefe == 8) teile += r.teile;
      gleichLang += r.gleichLang;
    }
  }
  // The tables were split, and the ties were there to be broken.
  EXPECT_GT(teile, 20 * Faelle().size());
  EXPECT_GT(gleichLang, 50);
}

// 40 map cities: seconds of search, far longer than the cancel below.
void LangeKarte() {
  tsp::INSTANZ_SETZEN(Instanz(Art::KARTE_DOPPELT, 40, 4711));
  tsp::STADTANZAHL = 40;
}

TEST(BabParallel, CancelStopsEveryWorkerAndWritesNoTrip) {
  LangeKarte();
  for (const int faeden : {2, 3, 8}) {
    SCOPED_TRACE(faeden);
    FORTSCHRITT f;
    tsp::WEG route{4, 4, 4};
    auto lauf = std::async(std::launch::async, [&] {
      FORTSCHRITT_BINDUNG bindung(f);
      BAB_VERTEILT(tsp_test::Geladen(), route, faeden);
    });
    // Cancel once the workers have reported some nodes.
    while (f.schritte.load() < 2000 && lauf.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
    }
    f.abbruch.store(true);
    EXPECT_THROW(lauf.get(), ABGEBROCHEN);
    EXPECT_EQ(Text(route), "4 4 4");
    // Nobody works on after the return: the count stands still.
    const std::uint64_t knoten = f.schritte.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(f.schritte.load(), knoten);
  }
}

// What a step watcher sees: the steps and nodes in order.
struct Mitschrift : BEOBACHTER {
  std::vector<std::string> schritte;
  void Schritt(const SCHRITT& s) override {
    schritte.push_back(std::to_string(static_cast<int>(s.art)) + " " + std::to_string(s.nummer) + " " +
                       std::to_string(s.schranke) + " " + Text(s.weg));
  }
};

TEST(BabParallel, WatchedRunIsTheSearchOnOneThread) {
  tsp::INSTANZ_SETZEN(Instanz(Art::DREI_WERTE, 12, 77));
  Mitschrift eins;
  tsp::WEG erwartet;
  std::uint64_t knoten = 0;
  {
    FORTSCHRITT f;
    f.beobachter = &eins;
    FORTSCHRITT_BINDUNG bindung(f);
    knoten = BAB_LAUF<true>(tsp_test::Geladen(), erwartet);
  }
  Mitschrift viele;
  FORTSCHRITT f;
  f.beobachter = &viele;
  FORTSCHRITT_BINDUNG bindung(f);
  tsp::WEG route;
  EXPECT_EQ(BAB_VERTEILT(tsp_test::Geladen(), route, 4), knoten);
  EXPECT_EQ(Text(route), Text(erwartet));
  EXPECT_GT(eins.schritte.size(), 20u);
  EXPECT_EQ(viele.schritte, eins.schritte);
}

TEST(BabParallel, ThreadCountIsAWholeNumberUpToTheLimit) {
  int n = 0;
  EXPECT_TRUE(RECHENFAEDEN_LESEN("1", n) && n == 1);
  EXPECT_TRUE(RECHENFAEDEN_LESEN("256", n) && n == 256);
  for (const char* falsch : {"", "0", "257", "-1", "+2", "2.0", " 2", "zwei", "99999999999999999999"}) {
    n = 7;
    EXPECT_FALSE(RECHENFAEDEN_LESEN(falsch, n)) << falsch;
    EXPECT_EQ(n, 7);
  }
  RECHENFAEDEN_SETZEN(3);
  EXPECT_EQ(RECHENFAEDEN(), 3);
  RECHENFAEDEN_SETZEN(0);
  EXPECT_GE(RECHENFAEDEN(), 1);
}

}  // namespace
}  // namespace tsp_alg
