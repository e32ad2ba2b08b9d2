// The steps a method shows a watcher: the same result with and without one,
// and per family steps known by hand or by their rule.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/random.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"
#include "solver/dispatch.h"
#include "solver/erklaerung.h"
#include "solver/fortschritt.h"
#include "solver/kuerzeste_wege.h"
#include "solver/schritt.h"
#include "solver/verfahren.h"
#include "tests/jedes_verfahren.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using platform::operator""_cp;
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
  tsp::WEG start;
  tsp_test::JedesVerfahren(
      tsp_test::OhneProgramm, test::ALLE_ARTEN, {8}, {1, 2}, [&](const tsp_test::Fall&) { tsp::ZUFALLSWEG(start); },
      [&](int v, const tsp_test::Fall& fall) {
        // On tables of many equal lengths the annealing levels run down to
        // the smallest temperatures: seconds a run, and nothing new to see.
        const bool flach = fall.art == test::Art::DOPPELT || fall.art == test::Art::NULL_ZEILEN;
        if (FAMILIE_VON(v) == FAMILIE::ANNEALING && flach) return;
        for (const tsp::STADTNR anfang : {tsp::STADTNR{0}, tsp::STADTNR{3}}) {
          Mitschrift m;
          const Ausgang ohne = Lauf(v, anfang, start, fall.seed, nullptr);
          const Ausgang mit = Lauf(v, anfang, start, fall.seed, &m);
          EXPECT_EQ(mit, ohne) << "start " << int(anfang) << ": " << mit.aktuell << " vs " << ohne.aktuell;
          // The steps end in the result, where the method has one of its own.
          if (v == 1 || v == 3 || m.schritte.empty() || ohne.status != LAUF::OK) continue;
          EXPECT_EQ(Ring(Stand(m.schritte.back())), Ring(tsp::AKTUELL)) << "start " << int(anfang);
        }
      });
}

// The steps of every method from one start on a map: the rule of each family.
TEST(Schritte, EachFamilyStepsFollowItsRule) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::KARTE, 9, 5));
  const int n = tsp::STADTANZAHL;
  tsp::WEG start;
  tsp::ZUFALLSWEG(start);
  for (const int v : tsp_test::Verfahren(tsp_test::Alle)) {
    const bool programm = !tsp_test::OhneProgramm(*ZEILE(v));
    Mitschrift m;
    Lauf(v, programm ? 0 : 2, start, 1, &m);
    const auto& s = m.schritte;
    SCOPED_TRACE("method " + std::to_string(v));
    if (programm) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    ASSERT_FALSE(s.empty());
    const FAMILIE f = FAMILIE_VON(v);
    if (f == FAMILIE::KUERZESTE_WEGE) {
      // Each other city settles once, nearer ones first.
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
      for (size_t i = 1; i < s.size(); ++i) EXPECT_LE(s[i - 1].laenge, s[i].laenge);
    } else if (f == FAMILIE::SPANNBAUM || f == FAMILIE::BAUMRUNDREISE) {
      // The tree grows by one edge a step before any walk.
      for (int i = 0; i < n - 1; ++i) {
        EXPECT_EQ(s[i].art, SCHRITTTYP::BAUMKANTE);
        if (i > 0) {
          EXPECT_GE(s[i].laenge, s[i - 1].laenge);
        }
      }
    } else if (f == FAMILIE::NACHBAR) {
      // One city appended per step, the candidates those not yet on the path.
      ASSERT_EQ(static_cast<int>(s.size()), n);
      for (int i = 0; i < n - 1; ++i) {
        EXPECT_EQ(s[i].weg.size(), i + 2);
        EXPECT_EQ(s[i].kandidaten.size(), n - 1 - i);
      }
    } else if (f == FAMILIE::ADDITION || f == FAMILIE::EINFUEGEN) {
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
      for (const SCHRITT& x : s) {
        EXPECT_EQ(x.art, SCHRITTTYP::EINGEFUEGT);
        EXPECT_EQ(x.anzahl_hinzu, 2);
      }
    } else if (f == FAMILIE::VERSCHMELZEN) {
      ASSERT_EQ(static_cast<int>(s.size()), n - 1);
    } else if (f == FAMILIE::PERMUTATION || f == FAMILIE::BRANCH_AND_BOUND) {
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
    } else if (f == FAMILIE::ROULETTE) {
      ASSERT_EQ(s.size(), 25u);
      std::int64_t best = tsp::MAXENTFERNUNG;
      for (size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].nummer, i + 1);
        best = std::min(best, s[i].laenge);
        EXPECT_EQ(s[i].bestlaenge, best);
      }
    } else if (f == FAMILIE::TAUSCH || f == FAMILIE::DREIKANTEN || f == FAMILIE::ZWEIDREI) {
      // Every exchange shortens the trip.
      std::int64_t vorher = tsp::WEGLAENGE(start);
      for (const SCHRITT& x : s) {
        EXPECT_LT(x.laenge, vorher);
        EXPECT_EQ(x.laenge, tsp::WEGLAENGE(x.weg));
        EXPECT_GE(x.anzahl_entfernt, 2);
        EXPECT_EQ(x.anzahl_entfernt, x.anzahl_hinzu);
        vorher = x.laenge;
      }
    } else if (f == FAMILIE::ANNEALING) {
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
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::ASYMM, 7, 2));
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
void Linie() { tsp::INSTANZ_SETZEN(test::Karte({{0, 0}, {100, 0}, {10, 0}, {50, 0}, {30, 0}})); }

TEST(Schritte, NearestNeighbourOnFiveCities) {
  Linie();
  Mitschrift m;
  Lauf(6, 1, {}, 1, &m);
  std::vector<int> staedte;
  for (const SCHRITT& s : m.schritte) staedte.push_back(s.stadt);
  EXPECT_EQ(Text(staedte), "3 5 4 2 1");
  EXPECT_EQ(Text(m.schritte[0].kandidaten), "2 3 4 5");
  EXPECT_EQ(Text(m.schritte[1].weg), "1 3 5");
  EXPECT_EQ(SCHRITT_TEXT(m.schritte[1]), "Stadt 5 nach 3 angeh\x84ngt: Entfernung 20.000 - L\x84nge 30.000");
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
  EXPECT_EQ(SCHRITT_TEXT(m.schritte[1]), "Stadt 5 zwischen 1 und 3 eingef\x81gt: Zuwachs 40.000 - L\x84nge 60.000");
}

// What decided a step, family by family, on the five cities of Linie (at 0,
// 100, 10, 50 and 30), each value worked out by hand.
TEST(Schritte, EachStepCarriesTheValueThatDecidedIt) {
  using W = std::function<std::string(const SCHRITT&)>;
  const W entfernung = [](const SCHRITT& s) { return std::to_string(s.entfernung); };
  const W zuwachs = [](const SCHRITT& s) { return std::to_string(s.zuwachs); };
  const W wert = [](const SCHRITT& s) { return std::to_string(static_cast<int>(s.grund)) + ":" + std::to_string(s.wert); };
  const W gewinn = [](const SCHRITT& s) { return std::to_string(s.gewinn); };
  const W anhang = [](const SCHRITT& s) { return Text(s.anhang); };
  const auto G = [](GRUND g, double w) { return std::to_string(static_cast<int>(g)) + ":" + std::to_string(w); };
  struct Fall {
    int v;
    std::size_t schritt;  // from 0
    W was;
    std::string soll;
    const char* warum;
  };
  const Fall faelle[] = {
      {6, 1, entfernung, "20000", "nearest neighbour: 5 is 20 from 3"},
      {6, 4, entfernung, "100000", "the way back from 2 to 1"},
      {7, 2, wert, G(GRUND::QUOTIENT, 20.0 / 30.0), "from 4: city 5 at 20, 30 from the start"},
      {7, 2, entfernung, "20000", "and its distance"},
      {8, 0, entfernung, "10000", "the first city of 8 is the start's nearest"},
      {8, 0, wert, G(GRUND::KEINER, 0), "there the rule compares the plain distance"},
      {9, 1, entfernung, "20000", "nearest addition: 5 is 20 from the tour city 3"},
      {9, 1, zuwachs, "40000", "1-3-5-1 is 60 against 20"},
      {12, 0, zuwachs, "20000", "the first step: there and back"},
      {12, 1, entfernung, "20000", "nearest insertion picks 5, 20 from 3"},
      {18, 1, wert, G(GRUND::SUMME, 50000), "5: 20 from 3 plus 30 to the start"},
      {20, 1, wert, G(GRUND::PRODUKT, 6e8), "5: 20 from 3 times 30 to the start"},
      {22, 0, zuwachs, "20000", "merger: cities 1 and 3 into one tour of 20"},
      {22, 0, [](const SCHRITT& s) { return Text(s.teil1) + "|" + Text(s.teil2); }, "1|3", "the two single cities"},
      {25, 1, wert, G(GRUND::STARTABSTAND, 30000), "from 3 the city nearest the start: 5, at 30"},
      {25, 1, anhang, "3 5", "the path appended"},
      {29, 4, entfernung, "10000", "the walk's first edge 1-3"},
      {29, 4, [](const SCHRITT& s) { return std::to_string(s.baum.empty() ? 0 : 1); }, "1", "the tree stays with the walk"},
      {4, 1, [](const SCHRITT& s) { return std::to_string(s.geprueft) + "/" + std::to_string(s.gesamt); }, "3/120",
       "1 2 4 3 5 (240) is the third order and the first shorter than 1 2 3 4 5 (280)"},
      {31, 0, [](const SCHRITT& s) { return std::to_string(s.stadt) + "+" + std::to_string(s.stadt2); }, "1+4",
       "on 1 2 3 4 5: swapping 1 and 4 gives 200, the first of the shortest"},
      {31, 0, gewinn, "80000", "280 down to 200"},
      {33, 0, gewinn, "80000", "1 3 2 4 5 is 200"},
      {36, 0, [](const SCHRITT& s) { return std::to_string(s.versucht) + "/" + std::to_string(s.angenommen); }, "50/50",
       "every move is within the first threshold (100): a level ends after 10 n accepted"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE("method " + std::to_string(f.v) + " step " + std::to_string(f.schritt) + ": " + f.warum);
    Linie();
    Mitschrift m;
    Lauf(f.v, 1, {1, 2, 3, 4, 5, 1}, 1, &m);
    ASSERT_LT(f.schritt, m.schritte.size());
    EXPECT_EQ(f.was(m.schritte[f.schritt]), f.soll);
  }
}

// The longest text each kind of step can have (two-digit cities, the
// largest distance a table admits, the longest round trip, the ratio to the
// smallest distance) fits the message bar whole: it still ends with its
// last value.
TEST(Schritte, LongestStepTextsFitTheBarWhole) {
  const std::int64_t d = tsp::MAXSTRECKE;
  const std::int64_t l = tsp::MAXENTFERNUNG;
  const std::string ende = tsp::LAENGE_TEXT(l);
  const auto Mit = [&](SCHRITTTYP art, const std::function<void(SCHRITT&)>& setze) {
    SCHRITT s;
    s.art = art;
    s.stadt = 74;
    s.weg = {71, 72, 73, 74};
    s.laenge = l;
    setze(s);
    return s;
  };
  const SCHRITT faelle[] = {
      Mit(SCHRITTTYP::ANGEHAENGT, [&](SCHRITT& s) { s.entfernung = d; s.grund = GRUND::QUOTIENT; s.wert = static_cast<double>(d); }),
      Mit(SCHRITTTYP::ANGEHAENGT, [&](SCHRITT& s) { s.weg = {71, 72, 71}; s.stadt = 71; s.entfernung = d; }),
      Mit(SCHRITTTYP::EINGEFUEGT, [&](SCHRITT& s) {
        s.entfernt[0] = {72, 73};
        s.grund = GRUND::PRODUKT;
        s.wert = static_cast<double>(d) * d;
        s.zuwachs = -2 * d;
      }),
      Mit(SCHRITTTYP::EINGEFUEGT, [&](SCHRITT& s) { s.entfernt[0] = {72, 73}; s.entfernung = d; s.zuwachs = 2 * d; }),
      Mit(SCHRITTTYP::VERSCHMOLZEN, [&](SCHRITT& s) {
        s.teil1 = {71, 72, 73};
        s.teil2 = {61, 62, 63};
        s.zuwachs = -2 * d;
      }),
      Mit(SCHRITTTYP::VERSCHMOLZEN, [&](SCHRITT& s) {
        for (int c = 1; c <= 37; ++c) s.teil1.push_back(static_cast<tsp::STADTNR>(c));
        for (int c = 38; c <= 75; ++c) s.teil2.push_back(static_cast<tsp::STADTNR>(c));
        s.zuwachs = -2 * d;
      }),
      Mit(SCHRITTTYP::BAUMKANTE, [&](SCHRITT& s) {
        s.hinzu[0] = {71, 72};
        s.hinzu[1] = {72, 73};
        s.anzahl_hinzu = 2;
        s.entfernung = 2 * d;
      }),
      Mit(SCHRITTTYP::WEGSTUECK, [&](SCHRITT& s) { s.grund = GRUND::START_DURCH_MITTEL; s.wert = static_cast<double>(d); }),
      Mit(SCHRITTTYP::WEGSTUECK, [&](SCHRITT& s) { s.grund = GRUND::START_MAL_STAEDTE; s.wert = 75.0 * d; }),
      Mit(SCHRITTTYP::ORDNUNG, [&](SCHRITT& s) { s.geprueft = UINT64_MAX; s.gesamt = UINT64_MAX; }),
      Mit(SCHRITTTYP::TAUSCH, [&](SCHRITT& s) {
        s.nummer = 99999;
        s.stadt = 74;
        s.stadt2 = 75;
        s.gewinn = l;
      }),
      Mit(SCHRITTTYP::TAUSCH, [&](SCHRITT& s) {
        s.nummer = 99999;
        s.stadt = 0;
        s.entfernt[0] = {71, 72};
        s.entfernt[1] = {73, 74};
        s.entfernt[2] = {75, 70};
        s.hinzu[0] = {71, 73};
        s.hinzu[1] = {72, 75};
        s.hinzu[2] = {74, 70};
        s.anzahl_entfernt = s.anzahl_hinzu = 3;
        s.gewinn = l;
      }),
  };
  // A level at the largest counts ends with its best length, as long as the
  // lengths are no longer than a large map's.
  SCHRITT stufe;
  stufe.art = SCHRITTTYP::STUFE;
  stufe.temperatur = 1.234e-5;
  stufe.versucht = 7500;
  stufe.angenommen = 750;
  stufe.schlechter = 750;
  stufe.laenge = 12345678;
  stufe.bestlaenge = 12345678;
  // In every language of the catalogue.
  for (const std::string_view sprache : tsp::SPRACHEN()) {
    SCOPED_TRACE(sprache);
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    for (const SCHRITT& s : faelle) {
      const std::string t = SCHRITT_TEXT(s);
      EXPECT_LE(t.size(), 96u) << t;
      EXPECT_EQ(t.substr(t.size() - ende.size()), ende) << t;
    }
    const std::string t = SCHRITT_TEXT(stufe);
    EXPECT_LE(t.size(), 96u) << t;
    EXPECT_TRUE(t.ends_with(std::string(tsp::TEXT(", beste "_cp)) + "12345.678")) << t;
    // Branch and bound's cut of an exclude branch at a node number of a
    // search of hours, its bound and the best length as long as they come:
    // the branch and both lengths stay.
    SCHRITT schnitt;
    schnitt.art = SCHRITTTYP::ABGESCHNITTEN;
    schnitt.unbesucht = true;
    schnitt.nummer = 99999999999u;
    schnitt.entfernt[0] = {74, 75};
    schnitt.anzahl_entfernt = 1;
    schnitt.schranke = l;
    schnitt.bestlaenge = l - 1;
    const std::string c = SCHRITT_TEXT(schnitt);
    EXPECT_LE(c.size(), 96u) << c;
    EXPECT_NE(c.find("74-75"), std::string::npos) << c;
    EXPECT_NE(c.find(tsp::LAENGE_TEXT(l - 1)), std::string::npos) << c;
    EXPECT_TRUE(c.ends_with(std::string(tsp::TEXT(": abgeschnitten"_cp)))) << c;
  }
  tsp::SPRACHE_WAEHLEN("de");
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
