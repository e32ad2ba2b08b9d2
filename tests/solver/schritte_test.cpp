// The steps a method shows a watcher: the same result with and without one,
// and per family steps known by hand or by their rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random.h"
#include "solver/dispatch.h"
#include "solver/fortschritt.h"
#include "solver/kuerzeste_wege.h"
#include "solver/schritt.h"
#include "solver/verfahren.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Text;

struct Mitschrift : BEOBACHTER {
  std::vector<SCHRITT> schritte;
  void Schritt(const SCHRITT& s) override {
    schritte.push_back(s);
    EXPECT_FALSE(SCHRITT_TEXT(s).empty());
    EXPECT_LE(SCHRITT_TEXT(s).size(), 96u);
  }
};

// What one run leaves: the current tour, the start city, the paths of method
// 1 and the tree of 29, as text.
struct Ausgang {
  LAUF status;
  std::string aktuell, baum, wege;
  int anfang;
  bool operator==(const Ausgang&) const = default;
};

// Runs method v from `anfang` on the instance as it is, with `start` as the
// current tour and the random source at `saat`, watched by `m` when given.
Ausgang Lauf(int v, tsp::STADTNR anfang, const tsp::WEG& start, unsigned saat, Mitschrift* m) {
  tsp::AKTUELL = start;
  tsp::VORHER = {};
  platform::Randomize(saat);
  FORTSCHRITT f;
  f.beobachter = m;
  FORTSCHRITT_BINDUNG bindung(f);
  ERGEBNIS e = BERECHNE(v, AUFTRAG{anfang, 25, ""});
  Ausgang a{e.status, Text(tsp::AKTUELL), Text(e.baum), "", e.anfang};
  if (e.wege) {
    for (int c = 1; c <= tsp::STADTANZAHL; ++c)
      a.wege += std::to_string(e.wege->LAENGE[c]) + ":" + Text(e.wege->WEGE[c]) + " ";
  }
  return a;
}

// The tour a step leaves as the method's result so far.
const tsp::WEG& Stand(const SCHRITT& s) { return s.beste.empty() ? s.weg : s.beste; }

// The round trip read from its lowest city onwards, so that a rotated trip
// (the three-edge exchange restarts at city 1) compares equal.
std::string Ring(const tsp::WEG& w) {
  if (w.size() < 2 || w.first() != w.last()) return Text(w);
  int k = 1;
  for (int i = 2; i < w.size(); ++i)
    if (w[i] < w[k]) k = i;
  tsp::WEG r;
  for (int i = 0; i < w.size() - 1; ++i) r.push_back(w[(k - 1 + i) % (w.size() - 1) + 1]);
  r.push_back(r.first());
  return Text(r);
}

TEST(Schritte, SameResultWithAndWithoutWatcherOnEveryMethodAndTable) {
  for (const test::ART art : test::ALLE_ARTEN) {
    for (unsigned saat = 1; saat <= 2; ++saat) {
      test::Instanz(art, 8, saat);
      tsp::WEG start;
      tsp::ZUFALLSWEG(start);
      for (int v = 1; v <= 39; ++v) {
        // On tables of many equal lengths the annealing levels run down to
        // the smallest temperatures: seconds a run, and nothing new to see.
        const bool flach = art == test::ART::DOPPELT || art == test::ART::NULL_ZEILEN;
        if ((v == 35 || v == 36) && flach) continue;
        for (const tsp::STADTNR anfang : {tsp::STADTNR{0}, tsp::STADTNR{3}}) {
          Mitschrift m;
          const Ausgang ohne = Lauf(v, anfang, start, saat, nullptr);
          const Ausgang mit = Lauf(v, anfang, start, saat, &m);
          EXPECT_EQ(mit, ohne) << test::Name(art) << " method " << v << " start " << int(anfang) << ": "
                               << mit.aktuell << " vs " << ohne.aktuell;
          // The steps end in the result, where the method has one of its own.
          if (v == 1 || v == 3 || m.schritte.empty() || ohne.status != LAUF::OK) continue;
          EXPECT_EQ(Ring(Stand(m.schritte.back())), Ring(tsp::AKTUELL))
              << test::Name(art) << " method " << v << " start " << int(anfang);
        }
      }
    }
  }
}

// The steps of every method from one start on a map: the rule of each family.
TEST(Schritte, EachFamilyStepsFollowItsRule) {
  test::Instanz(test::ART::KARTE, 9, 5);
  const int n = tsp::STADTANZAHL;
  tsp::WEG start;
  tsp::ZUFALLSWEG(start);
  for (int v = 1; v <= 40; ++v) {
    Mitschrift m;
    Lauf(v, v == 40 ? 0 : 2, start, 1, &m);
    const auto& s = m.schritte;
    SCOPED_TRACE("method " + std::to_string(v));
    if (v == 40) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    ASSERT_FALSE(s.empty());
    if (v == 1) {
      // Each other city settles once, nearer ones first.
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
      for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].laenge, s[i].laenge);
    } else if (v == 2 || v == 29) {
      // The tree grows by one edge a step before any walk.
      for (int i = 0; i < n - 1; ++i) {
        EXPECT_EQ(s[i].art, SCHRITTTYP::BAUMKANTE);
        if (i > 0) {
          EXPECT_GE(s[i].laenge, s[i - 1].laenge);
        }
      }
    } else if (v >= 6 && v <= 8) {
      // One city appended per step, the candidates those not yet on the path.
      ASSERT_EQ(static_cast<int>(s.size()), n);
      for (int i = 0; i < n - 1; ++i) {
        EXPECT_EQ(s[i].weg.size(), i + 2);
        EXPECT_EQ(s[i].kandidaten.size(), n - 1 - i);
      }
    } else if (v >= 9 && v <= 21) {
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
      for (const SCHRITT& x : s) {
        EXPECT_EQ(x.art, SCHRITTTYP::EINGEFUEGT);
        EXPECT_EQ(x.anzahl_hinzu, 2);
      }
    } else if (v == 22) {
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
    } else if (v == 4 || v == 30) {
      // Each new best round trip is strictly shorter than the one before.
      std::int64_t vorher = tsp::MAXENTFERNUNG;
      for (const SCHRITT& x : s) {
        if (x.art != SCHRITTTYP::ORDNUNG && x.art != SCHRITTTYP::RUNDREISE) {
          EXPECT_GE(x.tiefe, 0);
          continue;
        }
        EXPECT_LT(x.laenge, vorher);
        vorher = x.laenge;
      }
      EXPECT_EQ(vorher, tsp::WEGLAENGE(tsp::AKTUELL));
    } else if (v == 5) {
      ASSERT_EQ(s.size(), 25u);
      std::int64_t best = tsp::MAXENTFERNUNG;
      for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].nummer, i + 1);
        best = std::min(best, s[i].laenge);
        EXPECT_EQ(s[i].bestlaenge, best);
      }
    } else if (v >= 31 && v != 35 && v != 36) {
      // Every exchange shortens the trip.
      std::int64_t vorher = tsp::WEGLAENGE(start);
      for (const SCHRITT& x : s) {
        EXPECT_LT(x.laenge, vorher);
        EXPECT_EQ(x.laenge, tsp::WEGLAENGE(x.weg));
        EXPECT_GE(x.anzahl_entfernt, 2);
        EXPECT_EQ(x.anzahl_entfernt, x.anzahl_hinzu);
        vorher = x.laenge;
      }
    } else if (v == 35 || v == 36) {
      // One step a level, each level 0.9 times the one before.
      for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].nummer, i + 1);
        EXPECT_LE(s[i].bestlaenge, s[i].laenge);
        if (i > 0) {
          EXPECT_DOUBLE_EQ(s[i].temperatur, s[i - 1].temperatur * 0.9);
        }
      }
    }
  }
}

TEST(Schritte, SweepShowsEachStartCityAndTheBestSoFar) {
  test::Instanz(test::ART::ASYMM, 7, 2);
  Mitschrift m;
  Lauf(12, 0, {}, 1, &m);
  ASSERT_EQ(m.schritte.size(), 7u);
  std::int64_t best = tsp::MAXENTFERNUNG;
  for (size_t i = 0; i < m.schritte.size(); ++i) {
    const SCHRITT& s = m.schritte[i];
    EXPECT_EQ(s.art, SCHRITTTYP::STARTSTADT);
    EXPECT_EQ(s.stadt, i + 1);
    best = std::min(best, s.laenge);
    EXPECT_EQ(s.bestlaenge, best);
  }
  EXPECT_EQ(Text(m.schritte.back().beste), Text(tsp::AKTUELL));
}

// Five cities on a line at 0, 100, 10, 50 and 30.
void Linie() { test::Karte({{0, 0}, {100, 0}, {10, 0}, {50, 0}, {30, 0}}); }

TEST(Schritte, NearestNeighbourOnFiveCities) {
  Linie();
  Mitschrift m;
  Lauf(6, 1, {}, 1, &m);
  std::vector<int> staedte;
  for (const SCHRITT& s : m.schritte) staedte.push_back(s.stadt);
  EXPECT_EQ(Text(staedte), "3 5 4 2 1");
  EXPECT_EQ(Text(m.schritte[0].kandidaten), "2 3 4 5");
  EXPECT_EQ(Text(m.schritte[1].weg), "1 3 5");
  EXPECT_EQ(SCHRITT_TEXT(m.schritte[1]), "Stadt 5 nach 3 angeh\x84ngt - L\x84nge 30.000");
}

TEST(Schritte, CheapestInsertionOnFiveCities) {
  Linie();
  Mitschrift m;
  Lauf(11, 1, {}, 1, &m);
  std::vector<std::string> schritte;
  for (const SCHRITT& s : m.schritte)
    schritte.push_back(std::to_string(s.stadt) + "@" + std::to_string(s.entfernt[0].von) + "-" +
                       std::to_string(s.entfernt[0].nach));
  EXPECT_EQ(schritte, (std::vector<std::string>{"3@1-1", "5@1-3", "4@1-5", "2@1-4"}));
  EXPECT_EQ(Text(tsp::AKTUELL), "1 2 4 5 3 1");
  EXPECT_EQ(SCHRITT_TEXT(m.schritte[1]), "Stadt 5 zwischen 1 und 3 eingef\x81gt - L\x84nge 60.000");
}

// A watcher that cancels ends the run as a cancel does, even in a method
// that never checks for one itself.
TEST(Schritte, WatcherCancelRestoresTheTours) {
  Linie();
  struct Abbruch : BEOBACHTER {
    void Schritt(const SCHRITT&) override { throw ABGEBROCHEN{}; }
  } a;
  tsp::AKTUELL = {1, 2, 1};
  FORTSCHRITT f;
  f.beobachter = &a;
  FORTSCHRITT_BINDUNG bindung(f);
  EXPECT_EQ(BERECHNE(6, AUFTRAG{1, 0, ""}).status, LAUF::ABGEBROCHEN);
  EXPECT_EQ(Text(tsp::AKTUELL), "1 2 1");
}

}  // namespace
}  // namespace tsp_alg
