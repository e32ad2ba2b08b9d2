// The step exercise: hand-worked verdicts on a small table, the method's
// tour whatever the answers, the answer forms, the bar's texts at their
// longest numbers, and the grader's rule against the method's own steps on
// random tables of every kind.
#include "solver/uebung.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/random.h"
#include "solver/dispatch.h"
#include "solver/verfahren.h"
#include "tests/jedes_verfahren.h"
#include "tests/solver/konstruktion_tabellen.h"
#include "workbench/kern/texte.h"

namespace tsp_alg {
namespace {

using platform::operator""_cp;

// Five cities: from 1 the cities 2, 3 and 4 are equally near (a tie), 3-5
// is the nearest pair.
const std::vector<std::vector<std::int32_t>> kTabelle = {
    {0, 4000, 4000, 4000, 9000},
    {4000, 0, 3000, 5000, 7000},
    {4000, 3000, 0, 6000, 1000},
    {4000, 5000, 6000, 0, 8000},
    {9000, 7000, 1000, 8000, 0},
};

tsp::INSTANZ Fixture() {
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle(kTabelle));
  return tsp::INSTANZ_HOLEN();
}

// The round trip the exchanges improve on the fixture: 30.000 long.
const tsp::WEG kRundreise = {1, 2, 3, 4, 5, 1};

std::string Text(const tsp::WEG& w) {
  std::string t;
  for (const tsp::STADTNR c : w) t += std::to_string(c) + " ";
  return t;
}

// The seed of the random methods' draws in the hand-worked cases.
constexpr std::uint64_t kSaat = 7;

// The method's tour from `anfang` (and the tour `start`) in a normal run,
// unwatched; the random methods draw from `saat`, as `solve --seed` does.
tsp::WEG Normal(const tsp::INSTANZ& inst, int v, tsp::STADTNR anfang, const tsp::WEG& start = kRundreise,
                std::uint64_t saat = kSaat) {
  platform::RandomBinding eigener;
  platform::Randomize(saat);
  return BERECHNE(inst, start, v, AUFTRAG{anfang, 0, ""}).weg;
}

ANTWORT Lies(const UEBUNG& u, int q, const std::string& zeile) {
  ANTWORT a;
  EXPECT_TRUE(ANTWORT_LESEN(u, q, zeile, a)) << zeile;
  return a;
}

bool HatUebung(const VERFAHREN_ZEILE& z) { return UEBUNG_VORHANDEN(z.nummer); }
bool Verzweigung(const VERFAHREN_ZEILE& z) { return (z.art & SUCHBAUM) != 0; }
bool Aufbau(const VERFAHREN_ZEILE& z) { return UEBUNG_VORHANDEN(z.nummer) && !z.verbessert && !Verzweigung(z); }
// The improvements that accept worse trips on purpose, drawing at random.
bool Zufall(const VERFAHREN_ZEILE& z) { return z.verbessert && (z.art & ZUFALLSZAHLEN) != 0; }
bool Tausch(const VERFAHREN_ZEILE& z) { return UEBUNG_VORHANDEN(z.nummer) && z.verbessert && !Zufall(z); }

// The questions each method poses on the fixture from city 1 (the
// exchanges from kRundreise), worked by hand: one per choice (an
// insertion's first edge is not asked; a shortest path round trip's path may
// take in several cities at once; an exchange's moves, then "none" where
// each run of it ends: 31 swaps 1 and 3, 32 swaps 1-2, 2-3, 3-4 as its scan
// meets them, 33 and 38 exchange 3-4 5-1, 34 and 39 make three two-edge
// exchanges, 37 one three-edge exchange, and no three-edge exchange
// shortens the tours 38 and 39 reach); branch and bound's root bound, then
// its 12 nodes whether cut and the 5 that branch on which zero).
std::size_t Fragen(int v) {
  if (v == 30) return 17;
  if (Zufall(*ZEILE(v))) return UEBUNG_ZUEGE;
  if (v >= 9 && v <= 21) return 7;
  if (v >= 23 && v <= 28) return v == 25 ? 4 : 3;
  if (v == 31 || v == 33 || v == 37) return 2;
  if (v == 38) return 3;
  if (v == 39) return 5;
  return 4;
}

// Every method with an exercise on the fixture: the method's own answers are
// all right, the exercise ends in the method's normal tour, and the number
// of questions is one per choice.
TEST(Uebung, TheMethodsAnswersAreAllRightAndGiveItsTour) {
  const tsp::INSTANZ inst = Fixture();
  for (const int v : tsp_test::Verfahren(HatUebung)) {
    SCOPED_TRACE(v);
    UEBUNG u = UEBUNG_ANLEGEN(inst, v, kRundreise, 1, kSaat);
    ASSERT_TRUE(u.moeglich) << u.ohne_text;
    const std::size_t erwartet = Fragen(v);
    EXPECT_EQ(u.fragen.size(), erwartet);
    for (std::size_t q = 0; q < u.fragen.size(); ++q) {
      const URTEIL& ur = UEBUNG_ANTWORTEN(u, u.fragen[q].loesung);
      EXPECT_EQ(ur.art, URTEILART::RICHTIG) << q << ": " << ur.text;
    }
    EXPECT_EQ(u.richtig, static_cast<int>(erwartet));
    EXPECT_EQ(Text(u.weg), Text(Normal(inst, v, 1)));
  }
  // Worked by hand: nearest neighbour 1 2 3 5 4 1 (2 on the tie at 1),
  // nearest insertion 1 3 5 2 4 1, the merger ends in one round trip; the
  // spanning tree 1-4 1-3 3-5 3-2 (the higher new city on ties), the
  // one-tree of city 1 over the tree 2-3 3-5 2-4, the longest-path round
  // trip 1 3 5 2 4 1, the tree walk 1 4 3 5 2 1.
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 6, {}, 1).weg), "1 2 3 5 4 1 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 12, {}, 1).weg), "1 3 5 2 4 1 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 2, {}, 1).weg), "1 4 0 1 3 5 0 3 2 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 3, {}, 1).weg), "2 3 5 0 2 4 0 3 1 2 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 23, {}, 1).weg), "1 3 5 2 4 1 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 29, {}, 1).weg), "1 4 3 5 2 1 ");
  // Shortest paths from 1 settle 2, 4, 3, 5: after 2 the method's list
  // holds 5 4 3 (2's place went to the last), so 4 comes before 3.
  const UEBUNG d = UEBUNG_ANLEGEN(inst, 1, {}, 1);
  ASSERT_EQ(d.fragen.size(), 4u);
  EXPECT_EQ(Text(d.fragen[1].kandidaten), "5 4 3 ");
  EXPECT_EQ(ANTWORT_TEXT(d.fragen[1].loesung), "4");
  EXPECT_EQ(Text(d.fragen[3].weg), "0 1 2 0 1 4 0 1 3 ");
}

// Hand-worked verdicts: the answer, the verdict, the values of both choices
// under the rule (thousandths), and the exercise goes on from the method's
// step, so one wrong answer costs one step and the tour stays the method's.
TEST(Uebung, VerdictsAndValuesWorkedByHand) {
  const tsp::INSTANZ inst = Fixture();
  constexpr double kOhne = -1e18;
  struct FALL {
    int verfahren;
    int frage;
    const char* antwort;
    URTEILART art;
    double wert_antwort;  // kOhne: no value (not a candidate)
    double wert_verfahren;
  };
  const FALL faelle[] = {
      {6, 0, "3", URTEILART::AUCH_RICHTIG, 4000, 4000},  // 2, 3, 4 tie from 1; the lowest goes
      {6, 1, "4", URTEILART::FALSCH, 5000, 3000},        // from 2: 4 is 5, 3 only 3 away
      {6, 1, "1", URTEILART::FALSCH, kOhne, 3000},          // the start is no candidate
      {6, 2, "5", URTEILART::RICHTIG, 1000, 1000},
      {12, 0, "4", URTEILART::AUCH_RICHTIG, 4000, 4000},  // nearest insertion: 2 on the tie
      {12, 1, "3", URTEILART::RICHTIG, 3000, 3000},
      {12, 2, "2-1", URTEILART::AUCH_RICHTIG, 3000, 3000},  // 3 between 1-2 or 2-1: both grow by 3
      {12, 4, "2-1", URTEILART::FALSCH, 12000, 5000},       // 5 between 3-2 grows by 5, 2-1 by 12
      {12, 4, "2-3", URTEILART::RICHTIG, 5000, 5000},       // the edge against the tour's direction
      {12, 4, "1-5", URTEILART::FALSCH, kOhne, 5000},          // no edge of the tour
      {11, 2, "2-1", URTEILART::AUCH_RICHTIG, 3000, 3000},  // cheapest insertion: the same tie
      {22, 0, "5-3", URTEILART::RICHTIG, 1000, 1000},
      {22, 0, "1-2", URTEILART::FALSCH, 4000, 1000},
      {22, 1, "2-5", URTEILART::RICHTIG, 3000, 3000},  // a city of each sub-tour: 5 stands for 3-5
      {22, 1, "3-5", URTEILART::FALSCH, kOhne, 3000},     // one sub-tour twice
      {22, 2, "1-4", URTEILART::AUCH_RICHTIG, 4000, 4000},
      {7, 1, "4", URTEILART::FALSCH, 5000.0 / 4000.0, 3000.0 / 4000.0},  // ratio to the start's distance
      {10, 1, "5", URTEILART::FALSCH, 5, 3},                             // by numbers
      {1, 0, "5", URTEILART::FALSCH, 9000, 4000},         // shortest paths: tentative distances
      {1, 1, "3", URTEILART::AUCH_RICHTIG, 4000, 4000},   // 3 and 4 tie; 4 is first in the list
      {1, 3, "5", URTEILART::RICHTIG, 5000, 5000},        // over 3: 4 + 1
      {1, 2, "2", URTEILART::FALSCH, kOhne, 4000},           // settled already
      {2, 0, "4-1", URTEILART::RICHTIG, 4000, 4000},      // an edge either way
      {2, 0, "1-2", URTEILART::AUCH_RICHTIG, 4000, 4000},  // 2, 3, 4 tie; the highest new city goes
      {2, 0, "2-3", URTEILART::FALSCH, kOhne, 4000},         // neither end in the tree
      {2, 1, "4-2", URTEILART::FALSCH, 5000, 4000},
      {3, 3, "2-3", URTEILART::RICHTIG, 8000, 8000},      // into 1 from 3, out to 2: symmetric, either way
      {3, 3, "2-4", URTEILART::AUCH_RICHTIG, 8000, 8000},
      {3, 3, "5-2", URTEILART::FALSCH, 13000, 8000},
      {3, 3, "2-2", URTEILART::FALSCH, kOhne, 8000},         // one city twice
      {23, 0, "2", URTEILART::FALSCH, 2, 3},              // cities on the path: 1-2 against 1-3-5
      {25, 1, "4", URTEILART::AUCH_RICHTIG, 4000, 4000},  // as near to the start as 3
      {25, 1, "5", URTEILART::FALSCH, 9000, 4000},
      {25, 1, "1", URTEILART::FALSCH, kOhne, 4000},          // on the walk already
      {29, 0, "3", URTEILART::FALSCH, 3, 1},              // the walk: 1-4, back to 1, then 3
      {29, 0, "4", URTEILART::RICHTIG, 1, 1},
      // The exchanges from 1 2 3 4 5 1; the gain of each move.
      {31, 0, "4-5", URTEILART::AUCH_RICHTIG, 10000, 10000},  // 1-3 comes first in the scan
      {31, 0, "2 5", URTEILART::FALSCH, 5000, 10000},
      {31, 0, "keine", URTEILART::FALSCH, 0, 10000},
      {31, 0, "1-1", URTEILART::FALSCH, kOhne, 10000},
      {31, 1, "none", URTEILART::RICHTIG, 0, 0},  // from 3 2 1 4 5 3 every swap is longer
      {31, 1, "1-2", URTEILART::FALSCH, -2000, 0},
      {32, 0, "1-3", URTEILART::FALSCH, 10000, 1000},  // the first shorter swap is made: 1-2
      {32, 1, "1-5", URTEILART::FALSCH, 7000, 7000},   // as much, but the scan goes on from 2-3
      {32, 1, "2-3", URTEILART::RICHTIG, 7000, 7000},
      {33, 0, "1-5 4-3", URTEILART::RICHTIG, 10000, 10000},  // either way, in either order
      {33, 0, "2-3 4-5", URTEILART::FALSCH, 5000, 10000},
      {33, 0, "1-2 2-3", URTEILART::FALSCH, 0, 10000},  // two edges at one city change nothing
      {33, 0, "1-3 2-4", URTEILART::FALSCH, kOhne, 10000},  // no edges of the tour
      {33, 1, "0", URTEILART::RICHTIG, 0, 0},
      {34, 0, "3-4 5-1", URTEILART::FALSCH, 10000, 1000},  // 1-2 3-4 is met first
      {37, 0, "3-4 4-5 1-2", URTEILART::FALSCH, 8000, 10000},
      {37, 0, "2-3 3-4 5-1", URTEILART::RICHTIG, 10000, 10000},
      {37, 1, "keine", URTEILART::RICHTIG, 0, 0},
      {39, 3, "1-4 5-3", URTEILART::FALSCH, -10000, 0},  // the two-edge runs end, then the three-edge one
      {39, 4, "keine", URTEILART::RICHTIG, 0, 0},
      // Branch and bound: the rows' minima 4 3 1 4 1, the columns' all 0.
      {30, 0, "13", URTEILART::RICHTIG, 13000, 13000},
      {30, 0, "13,5", URTEILART::FALSCH, 13500, 13000},
      {30, 1, "j", URTEILART::FALSCH, kOhne, 13000},      // the root: 13 below the length limit
      {30, 2, "5-3", URTEILART::AUCH_RICHTIG, 6000, 6000},  // 6 + 0 as 3-5's 2 + 4; row 3 first
      {30, 2, "1-2", URTEILART::FALSCH, 1000, 6000},
      {30, 2, "2-1", URTEILART::FALSCH, kOhne, 6000},     // no zero
      {30, 8, "ja", URTEILART::RICHTIG, kOhne, 21000},    // 21 against the trip of 20 just found
      {30, 14, "n", URTEILART::FALSCH, kOhne, 20000},     // as long as the best: cut
      // The first moves from seed 7 (the temperature, the largest entry: 9):
      // 5-1 2-3 shortens the tour by 1, the third move 2-3 1-4 lengthens it
      // by 3, the sixth 1-2 3-5 by 6.
      {35, 0, "1", URTEILART::RICHTIG, 1, 1},
      {35, 0, "0.9", URTEILART::FALSCH, 0.9, 1},
      {35, 2, "0.7165", URTEILART::RICHTIG, 0.7165, 0.71653131057378927},  // e^(-3/9), as the bar writes it
      {35, 2, "0,71653", URTEILART::RICHTIG, 0.71653, 0.71653131057378927},
      {35, 2, "0.716", URTEILART::FALSCH, 0.716, 0.71653131057378927},
      {35, 5, "0.5134", URTEILART::RICHTIG, 0.5134, 0.51341711903259202},  // e^(-6/9)
      {36, 2, "j", URTEILART::RICHTIG, kOhne, 3000},  // 3 below the threshold 9
      {36, 2, "n", URTEILART::FALSCH, kOhne, 3000},
  };
  for (const FALL& f : faelle) {
    SCOPED_TRACE(::testing::Message() << "method " << f.verfahren << " question " << f.frage << " " << f.antwort);
    UEBUNG u = UEBUNG_ANLEGEN(inst, f.verfahren, kRundreise, 1, kSaat);
    ASSERT_GT(u.fragen.size(), static_cast<std::size_t>(f.frage));
    // Right answers before, the case's answer, right answers after.
    for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
      const ANTWORT a = q == f.frage ? Lies(u, q, f.antwort) : u.fragen[q].loesung;
      const URTEIL& ur = UEBUNG_ANTWORTEN(u, a);
      if (q != f.frage) continue;
      EXPECT_EQ(ur.art, f.art) << ur.text;
      EXPECT_EQ(ur.wert_antwort_da, f.wert_antwort != kOhne);
      if (f.wert_antwort != kOhne) {
        EXPECT_DOUBLE_EQ(ur.wert_antwort, f.wert_antwort);
      }
      EXPECT_DOUBLE_EQ(ur.wert_verfahren, f.wert_verfahren);
      const char* anfang = f.art == URTEILART::RICHTIG ? "Richtig: " : f.art == URTEILART::FALSCH ? "Falsch: " : "Auch richtig: ";
      EXPECT_EQ(ur.text.rfind(anfang, 0), 0u) << ur.text;
    }
    const int falsch = f.art == URTEILART::FALSCH ? 1 : 0;
    EXPECT_EQ(u.richtig, static_cast<int>(u.fragen.size()) - falsch);
    EXPECT_EQ(Text(u.weg), Text(Normal(inst, f.verfahren, 1)));
  }
  // Worked by hand: the exchanges' tours, branch and bound's optimum.
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 30, {}, 0).weg), "1 2 3 5 4 1 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 31, kRundreise, 0).weg), "3 2 1 4 5 3 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 32, kRundreise, 0).weg), "4 1 2 3 5 4 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 33, kRundreise, 0).weg), "1 2 3 5 4 1 ");
  EXPECT_EQ(Text(UEBUNG_ANLEGEN(inst, 37, kRundreise, 0).weg), "1 4 5 3 2 1 ");
}

// The bar says why, in the step view's words, with the method's tie-break.
TEST(Uebung, BarTextsNameBothValuesAndTheTieBreak) {
  const tsp::INSTANZ inst = Fixture();
  const UEBUNG nn = UEBUNG_ANLEGEN(inst, 6, {}, 1);
  EXPECT_EQ(nn.fragen[0].text, "Welche Stadt kommt als n\x84" "chste? Stadt anklicken");
  EXPECT_EQ(UEBUNG_PRUEFEN(nn, 1, Lies(nn, 1, "4")).text,
            "Falsch: Stadt 4 ist 5.000 entfernt, Stadt 3 nur 3.000 - das Verfahren nimmt die n\x84" "chste");
  EXPECT_EQ(UEBUNG_PRUEFEN(nn, 0, Lies(nn, 0, "3")).text,
            "Auch richtig: Stadt 3 gleich gut (4.000) - das Verfahren nimmt die kleinere Nummer: Stadt 2");
  const UEBUNG ni = UEBUNG_ANLEGEN(inst, 12, {}, 1);
  EXPECT_EQ(ni.fragen[4].text, "Wohin kommt Stadt 5? Kante anklicken, die sie ersetzt");
  EXPECT_EQ(UEBUNG_PRUEFEN(ni, 4, Lies(ni, 4, "2-1")).text,
            "Falsch: Kante 2-1 hat Zuwachs 12.000, Kante 3-2 nur 5.000 - das Verfahren nimmt den kleinsten");
  // Shortest paths, trees and walks in their own words.
  const UEBUNG d = UEBUNG_ANLEGEN(inst, 1, {}, 1);
  EXPECT_EQ(d.fragen[1].text, "Welche Stadt wird als n\x84" "chste festgelegt? Stadt anklicken");
  EXPECT_EQ(UEBUNG_PRUEFEN(d, 1, Lies(d, 1, "3")).text,
            "Auch richtig: Stadt 3 gleich gut - das Verfahren nimmt die erste in seiner Suchfolge: Stadt 4");
  const UEBUNG mst = UEBUNG_ANLEGEN(inst, 2, {}, 1);
  EXPECT_EQ(UEBUNG_PRUEFEN(mst, 1, Lies(mst, 1, "2-4")).text,
            "Falsch: Kante 2-4 ist 5.000 lang, Kante 1-3 nur 4.000 - das Verfahren nimmt die k\x81rzeste");
  EXPECT_EQ(UEBUNG_PRUEFEN(mst, 0, Lies(mst, 0, "2-1")).text,
            "Auch richtig: Kante 2-1 gleich gut - das Verfahren nimmt die h\x94here neue Stadt: Kante 1-4");
  const UEBUNG eins = UEBUNG_ANLEGEN(inst, 3, {}, 1);
  EXPECT_EQ(eins.fragen[3].text, "Welche Kanten verbinden Stadt 1? Erst die Stadt davor, dann die danach anklicken");
  EXPECT_EQ(UEBUNG_PRUEFEN(eins, 3, Lies(eins, 3, "5-2")).text,
            "Falsch: Weg 5-1-2 ist 13.000 lang, Weg 3-1-2 nur 8.000 - das Verfahren nimmt den k\x81rzesten");
  const UEBUNG kwr = UEBUNG_ANLEGEN(inst, 23, {}, 1);
  EXPECT_EQ(UEBUNG_PRUEFEN(kwr, 0, Lies(kwr, 0, "2")).text,
            "Falsch: Stadt 2 hat St\x84" "dte auf dem Weg 2, Stadt 5 aber 3 - das Verfahren nimmt den gr\x94\xe1ten");
  const UEBUNG mstr = UEBUNG_ANLEGEN(inst, 29, {}, 1);
  EXPECT_EQ(UEBUNG_PRUEFEN(mstr, 0, Lies(mstr, 0, "3")).text,
            "Falsch: der Baumweg erreicht Stadt 3 erst nach 3 Kanten, Stadt 4 schon nach 1");
  {
    // Three cities all 1000 apart: Prim takes 1-3 (the higher new city),
    // then 2 from 1, the tree city that joined first, though 3-2 is as short.
    tsp::INSTANZ_SETZEN(tsp_test::Tabelle({{0, 1000, 1000}, {1000, 0, 1000}, {1000, 1000, 0}}));
    const UEBUNG gleich = UEBUNG_ANLEGEN(tsp::INSTANZ_HOLEN(), 2, {}, 1);
    ASSERT_EQ(gleich.fragen.size(), 2u);
    EXPECT_EQ(UEBUNG_PRUEFEN(gleich, 1, Lies(gleich, 1, "3-2")).text,
              "Auch richtig: Kante 3-2 gleich gut - das Verfahren nimmt die fr\x81here Baumstadt: Kante 1-2");
  }
  // The exchanges: the gains of both moves, the first of the scan, none.
  const UEBUNG st = UEBUNG_ANLEGEN(inst, 31, kRundreise, 0);
  EXPECT_EQ(st.fragen[0].text, "Welche zwei St\x84" "dte tauscht das Verfahren als n\x84" "chste? Beide anklicken, 0 f\x81r keinen Tausch");
  EXPECT_EQ(UEBUNG_PRUEFEN(st, 0, Lies(st, 0, "4-5")).text,
            "Auch richtig: Tausch 4-5 gleich gut - das Verfahren nimmt den ersten seiner Suche: Tausch 1-3");
  EXPECT_EQ(UEBUNG_PRUEFEN(st, 1, Lies(st, 1, "1-2")).text,
            "Falsch: Tausch 1-2 verk\x81rzt nicht (Gewinn -2.000) - kein solcher Tausch verk\x81rzt mehr");
  const UEBUNG erster = UEBUNG_ANLEGEN(inst, 32, kRundreise, 0);
  EXPECT_EQ(erster.fragen[1].ab_i, 1);
  EXPECT_EQ(erster.fragen[1].ab_j, 3);
  EXPECT_EQ(UEBUNG_PRUEFEN(erster, 1, Lies(erster, 1, "1-5")).text,
            "Falsch: Tausch 1-5 verk\x81rzt um 7.000, aber Tausch 2-3 (um 7.000) kommt in der Suchfolge zuerst");
  const UEBUNG zk = UEBUNG_ANLEGEN(inst, 33, kRundreise, 0);
  EXPECT_EQ(UEBUNG_PRUEFEN(zk, 0, Lies(zk, 0, "keine")).text, "Falsch: Tausch 3-4 5-1 verk\x81rzt die Rundreise um 10.000");
  EXPECT_EQ(UEBUNG_PRUEFEN(zk, 1, Lies(zk, 1, "keine")).text, "Richtig: kein solcher Tausch verk\x81rzt die Rundreise mehr");
  // Branch and bound: the node, its bound and the best length; the root's
  // bound from its rows and columns.
  const UEBUNG bab = UEBUNG_ANLEGEN(inst, 30, {}, 0);
  EXPECT_EQ(bab.fragen[1].text, "Wurzel: Schranke 13.000, noch keine Rundreise - abschneiden? j/n");
  EXPECT_EQ(bab.fragen[8].text, "Knoten 3 ohne 2-3: Schranke 21.000, beste L\x84nge 20.000 - abschneiden? j/n");
  EXPECT_EQ(UEBUNG_PRUEFEN(bab, 0, Lies(bab, 0, "20")).text,
            "Falsch: 20.000 - die Wurzel hat Schranke 13.000 (Zeilen 13.000 + Spalten 0.000)");
  const URTEIL schnitt = UEBUNG_PRUEFEN(bab, 8, Lies(bab, 8, "n"));
  EXPECT_EQ(schnitt.text, "Falsch: Schranke 21.000 >= beste L\x84nge 20.000 - der Knoten wird abgeschnitten");
  EXPECT_TRUE(schnitt.grenze_da);
  EXPECT_DOUBLE_EQ(schnitt.grenze, 20000);
  EXPECT_DOUBLE_EQ(UEBUNG_PRUEFEN(bab, 1, Lies(bab, 1, "n")).grenze, tsp::MAXSTRECKE);
  EXPECT_EQ(UEBUNG_PRUEFEN(bab, 2, Lies(bab, 2, "5-3")).text,
            "Auch richtig: Null 5-3 gleich gut - das Verfahren nimmt die erste Zeile um Zeile: Null 3-5");
  // Annealing and threshold accepting: the move, its change, the
  // temperature or threshold; the probability's formula and the draw.
  const UEBUNG sa = UEBUNG_ANLEGEN(inst, 35, kRundreise, 0, kSaat);
  EXPECT_EQ(sa.fragen[2].text, "Zug 3: 2-3 1-4 tauschen, \x8e" "nderung +3.000, Temperatur 9.000 - Wahrscheinlichkeit?");
  const URTEIL gezogen = UEBUNG_PRUEFEN(sa, 2, Lies(sa, 2, "0.5"));
  EXPECT_EQ(gezogen.text.rfind("Falsch: 0.5000 - exp(-3.000/9.000) = 0.7165, gezogen 0.", 0), 0u) << gezogen.text;
  EXPECT_TRUE(gezogen.grenze_da);
  EXPECT_DOUBLE_EQ(gezogen.grenze, sa.fragen[2].zug.zufall);
  EXPECT_EQ(gezogen.text.find(sa.fragen[2].zug.angenommen ? "angenommen" : "verworfen"), gezogen.text.size() - (sa.fragen[2].zug.angenommen ? 10 : 9));
  EXPECT_EQ(UEBUNG_PRUEFEN(sa, 0, Lies(sa, 0, "1")).text, "Richtig: 1.000 - der Zug verk\x81rzt die Rundreise: angenommen");
  const UEBUNG ta = UEBUNG_ANLEGEN(inst, 36, kRundreise, 0, kSaat);
  EXPECT_EQ(ta.fragen[2].text, "Zug 3: 2-3 1-4 tauschen, \x8e" "nderung +3.000, Schwelle 9.000 - angenommen? j/n");
  EXPECT_EQ(UEBUNG_PRUEFEN(ta, 2, Lies(ta, 2, "n")).text,
            "Falsch: \x8e" "nderung +3.000 < Schwelle 9.000 - der Zug wird angenommen");
  UEBUNG ende = nn;
  for (std::size_t q = 0; q < ende.fragen.size(); ++q) UEBUNG_ANTWORTEN(ende, Lies(ende, static_cast<int>(q), q == 1 ? "4" : std::to_string(ende.fragen[q].loesung.stadt[0])));
  EXPECT_EQ(UEBUNG_ENDTEXT(ende), "\x9a" "bung beendet: 3 von 4 Schritten richtig");
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("en"));
  EXPECT_EQ(UEBUNG_PRUEFEN(nn, 1, Lies(nn, 1, "4")).text,
            "Wrong: City 4 is 5.000 away, City 3 only 3.000 - the method takes the nearest");
  EXPECT_EQ(UEBUNG_ENDTEXT(ende), "Exercise finished: 3 of 4 steps right");
  EXPECT_EQ(UEBUNG_PRUEFEN(erster, 1, Lies(erster, 1, "1-5")).text,
            "Wrong: Exchange 1-5 shortens by 7.000, but Exchange 2-3 (by 7.000) comes first in the scan");
  tsp::SPRACHE_WAEHLEN("de");
}

// Methods without an exercise say so; an automatic start is no exercise,
// nor an exchange without a round trip to improve.
TEST(Uebung, NoExerciseIsSaidNeverPretended) {
  const tsp::INSTANZ inst = Fixture();
  for (const int v : {4, 5, 40}) {
    const UEBUNG u = UEBUNG_ANLEGEN(inst, v, {}, 1);
    EXPECT_FALSE(u.moeglich);
    EXPECT_FALSE(UEBUNG_VORHANDEN(v));
    EXPECT_EQ(u.ohne_text, "F\x81r dieses Verfahren gibt es keine \x9a" "bung - normale Schrittansicht");
  }
  // Every other method of the catalogue has its exercise.
  for (const int v : tsp_test::Verfahren(tsp_test::Alle)) {
    if (v == 4 || v == 5 || v == 40) continue;
    EXPECT_TRUE(UEBUNG_VORHANDEN(v)) << v;
  }
  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::SYMM, UEBUNG_BAB_STAEDTE + 1, 1));
  const UEBUNG gross = UEBUNG_ANLEGEN(tsp::INSTANZ_HOLEN(), 30, {}, 0);
  EXPECT_FALSE(gross.moeglich);
  EXPECT_EQ(gross.ohne_text, "\x9a" "bung: Branch and Bound nur bis 12 St\x84" "dte - so weit passt die Matrix");
  const UEBUNG ohne_rundreise = UEBUNG_ANLEGEN(inst, 33, {1, 2, 3}, 0);
  EXPECT_FALSE(ohne_rundreise.moeglich);
  EXPECT_EQ(ohne_rundreise.ohne_text, "Falscher Wegtyp!");
  const UEBUNG sweep = UEBUNG_ANLEGEN(inst, 6, {}, 0);
  EXPECT_FALSE(sweep.moeglich);
  EXPECT_TRUE(sweep.fragen.empty());
  EXPECT_NE(sweep.ohne_text.find("Startstadt"), std::string::npos);
}

// The typed forms: a city, an edge a-b; a line that is none of them, or
// names no city of the instance, is refused.
TEST(Uebung, AnswerForms) {
  const tsp::INSTANZ inst = Fixture();
  const UEBUNG u = UEBUNG_ANLEGEN(inst, 12, {}, 1);  // question 1 a city, 2 an edge
  ANTWORT a;
  for (const char* gut : {"3", " 3 ", "3\r"}) {
    EXPECT_TRUE(ANTWORT_LESEN(u, 1, gut, a)) << gut;
    EXPECT_EQ(a.stadt[0], 3);
  }
  for (const char* schlecht : {"", "0", "6", "x", "3-2", "3 2", "-3", "300"})
    EXPECT_FALSE(ANTWORT_LESEN(u, 1, schlecht, a)) << schlecht;
  for (const char* gut : {"2-1", "2 - 1", " 2-1 "}) {
    EXPECT_TRUE(ANTWORT_LESEN(u, 2, gut, a)) << gut;
    EXPECT_EQ(ANTWORT_TEXT(a), "2-1");
  }
  for (const char* schlecht : {"2", "2-", "-1", "2 1", "2-1-3", "2-6", "a-b"})
    EXPECT_FALSE(ANTWORT_LESEN(u, 2, schlecht, a)) << schlecht;
  const UEBUNG m = UEBUNG_ANLEGEN(inst, 22, {}, 1);
  EXPECT_TRUE(ANTWORT_LESEN(m, 0, "3 5", a));
  EXPECT_TRUE(ANTWORT_LESEN(m, 0, "3-5", a));
  EXPECT_FALSE(ANTWORT_LESEN(m, 0, "3", a));
  EXPECT_FALSE(ANTWORT_LESEN(m, 0, "keine", a));  // "none" only where an exchange may find none
  // Two and three edges, and none.
  const UEBUNG zk = UEBUNG_ANLEGEN(inst, 33, kRundreise, 0);
  for (const char* gut : {"3-4 5-1", " 3-4, 5-1 ", "3 - 4  5 - 1", "3-4;5-1"}) {
    EXPECT_TRUE(ANTWORT_LESEN(zk, 0, gut, a)) << gut;
    EXPECT_EQ(ANTWORT_TEXT(a), "3-4 5-1");
  }
  for (const char* keine : {"keine", "Keiner", "NONE", " 0 "}) {
    EXPECT_TRUE(ANTWORT_LESEN(zk, 0, keine, a)) << keine;
    EXPECT_TRUE(a.keiner);
    EXPECT_EQ(ANTWORT_TEXT(a), "none");
  }
  for (const char* schlecht : {"3-4", "3-4 5", "3-4 5-1 1-2", "3-4,", "3 4 5 1", "kein Tausch", "00"})
    EXPECT_FALSE(ANTWORT_LESEN(zk, 0, schlecht, a)) << schlecht;
  const UEBUNG dk = UEBUNG_ANLEGEN(inst, 37, kRundreise, 0);
  EXPECT_TRUE(ANTWORT_LESEN(dk, 0, "2-3 3-4 5-1", a));
  EXPECT_EQ(ANTWORT_TEXT(a), "2-3 3-4 5-1");
  EXPECT_FALSE(ANTWORT_LESEN(dk, 0, "2-3 3-4", a));
  const UEBUNG st = UEBUNG_ANLEGEN(inst, 31, kRundreise, 0);
  EXPECT_TRUE(ANTWORT_LESEN(st, 0, "4 5", a));
  EXPECT_TRUE(ANTWORT_LESEN(st, 0, "0", a));
  EXPECT_TRUE(a.keiner);
  // A length as the bar writes it, yes or no, a cell.
  const UEBUNG sa = UEBUNG_ANLEGEN(inst, 35, kRundreise, 0, kSaat);
  for (const char* gut : {"0.7165", "0,7165", "1", "0", "1.234e-05", " 0.5 "}) EXPECT_TRUE(ANTWORT_LESEN(sa, 2, gut, a)) << gut;
  EXPECT_EQ(ANTWORT_TEXT(a), "0.5000");
  for (const char* schlecht : {"", "1.5", "-0.5", "nan", "inf", "0.5x", ".5", "50%"})
    EXPECT_FALSE(ANTWORT_LESEN(sa, 2, schlecht, a)) << schlecht;
  const UEBUNG bab = UEBUNG_ANLEGEN(inst, 30, {}, 0);
  const std::pair<const char*, std::int64_t> zahlen[] = {{"13", 13000}, {"13.000", 13000}, {"13,5", 13500}, {"0.001", 1}};
  for (const auto& [text, tausendstel] : zahlen) {
    EXPECT_TRUE(ANTWORT_LESEN(bab, 0, text, a)) << text;
    EXPECT_EQ(a.zahl, tausendstel) << text;
  }
  EXPECT_EQ(ANTWORT_TEXT(a), "0.001");
  for (const char* schlecht : {"13.0001", "x", "-1", "13.", ".5", "1 3", "1e3"})
    EXPECT_FALSE(ANTWORT_LESEN(bab, 0, schlecht, a)) << schlecht;
  for (const char* ja : {"j", "J", "ja", "y", "Yes"}) {
    EXPECT_TRUE(ANTWORT_LESEN(bab, 1, ja, a)) << ja;
    EXPECT_TRUE(a.ja) << ja;
  }
  for (const char* nein : {"n", "nein", "NO"}) {
    EXPECT_TRUE(ANTWORT_LESEN(bab, 1, nein, a)) << nein;
    EXPECT_FALSE(a.ja) << nein;
  }
  EXPECT_EQ(ANTWORT_TEXT(a), "n");
  EXPECT_FALSE(ANTWORT_LESEN(bab, 1, "jn", a));
  EXPECT_TRUE(ANTWORT_LESEN(bab, 2, "3-5", a));
  EXPECT_FALSE(ANTWORT_LESEN(bab, 2, "3 5", a));
}

// Every text of the bar fits at the longest numbers, in every language: 75
// cities, distances at the length limit, ratios and products at their
// largest, each family's longest verdict forms.
TEST(Uebung, EveryTextFitsTheBar) {
  std::vector<std::vector<std::int32_t>> t(75, std::vector<std::int32_t>(75));
  for (int i = 0; i < 75; ++i)
    for (int j = 0; j < 75; ++j) t[i][j] = i == j ? 0 : tsp::MAXSTRECKE - (i + j) % 7 * 1000 - 123;
  tsp::INSTANZ_SETZEN(tsp_test::Tabelle(t));
  const tsp::INSTANZ inst = tsp::INSTANZ_HOLEN();
  tsp::WEG rundreise;
  for (int c = 1; c <= 75; ++c) rundreise.push_back(static_cast<tsp::STADTNR>(c));
  rundreise.push_back(1);
  for (const std::string_view sprache : tsp::SPRACHEN()) {
    SCOPED_TRACE(sprache);
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    for (const int v : tsp_test::Verfahren(Tausch)) {
      // The exchanges: moves of the edges at the highest cities (every
      // text names the moves alike, so a few questions show them all), the
      // method's own, none.
      SCOPED_TRACE(v);
      const UEBUNG u = UEBUNG_ANLEGEN(inst, v, rundreise, 0);
      ASSERT_TRUE(u.moeglich);
      const int fragen = static_cast<int>(u.fragen.size());
      for (const int q : {0, 1, fragen - 2, fragen - 1}) {
        if (q < 0) continue;
        const UEBUNGSFRAGE& f = u.fragen[q];
        EXPECT_LE(f.text.size(), 96u) << f.text;
        // The edges from the cities `von` on to the next in the tour (for a
        // swap the cities themselves), `abstand` apart by number.
        const auto lang = [&](int von, int abstand) {
          ANTWORT a = f.loesung;
          a.keiner = false;
          for (int e = 0; e < 3; ++e) {
            const tsp::STADTNR c = static_cast<tsp::STADTNR>(von - abstand * e);
            int p = 1;
            while (f.weg[p] != c) ++p;
            a.stadt[2 * e] = c;
            a.stadt[2 * e + 1] = f.weg[p + 1];
          }
          if (f.art == FRAGEART::PAAR) a.stadt[1] = static_cast<tsp::STADTNR>(von - abstand);
          return a;
        };
        ANTWORT keiner = f.loesung;
        keiner.keiner = true;
        for (const ANTWORT& a : {lang(75, 1), lang(75, 3), keiner, f.loesung}) {
          const URTEIL ur = UEBUNG_PRUEFEN(u, q, a);
          EXPECT_LE(ur.text.size(), 96u) << ur.text;
          if (!f.loesung.keiner) {
            EXPECT_NE(ur.text.find(ANTWORT_TEXT(f.loesung)), std::string::npos) << ur.text;
          }
        }
      }
    }
    for (const int v : tsp_test::Verfahren(Aufbau)) {
      SCOPED_TRACE(v);
      UEBUNG u = UEBUNG_ANLEGEN(inst, v, {}, 75);
      ASSERT_TRUE(u.moeglich);
      for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
        const UEBUNGSFRAGE& f = u.fragen[q];
        EXPECT_LE(f.text.size(), 96u) << f.text;
        // The longest names: cities 74 and 75, wherever they may be named.
        for (const int x : {74, 75, 73})
          for (const int y : {75, 74, 72}) {
            ANTWORT a = f.loesung;
            a.stadt[0] = static_cast<tsp::STADTNR>(x);
            if (f.art != FRAGEART::STADT) a.stadt[1] = static_cast<tsp::STADTNR>(y);
            const URTEIL ur = UEBUNG_PRUEFEN(u, q, a);
            EXPECT_LE(ur.text.size(), 96u) << ur.text;
            // The full form fits: the method's choice is named at the end
            // or its value is there (a one-tree's two edges by the three
            // cities they join).
            const std::string gewaehlt =
                f.art == FRAGEART::PAAR && f.stadt != 0
                    ? std::to_string(f.loesung.stadt[0]) + "-" + std::to_string(f.stadt) + "-" +
                          std::to_string(f.loesung.stadt[1])
                    : ANTWORT_TEXT(f.loesung);
            EXPECT_NE(ur.text.find(gewaehlt), std::string::npos) << ur.text;
          }
        UEBUNG_ANTWORTEN(u, f.loesung);
      }
      EXPECT_LE(UEBUNG_ENDTEXT(u).size(), 96u);
    }
    {
      // Branch and bound at its 12 cities, every trip just below the length
      // limit it looks under: its longest bounds and lengths.
      std::vector<std::vector<std::int32_t>> b(12, std::vector<std::int32_t>(12));
      for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) b[i][j] = i == j ? 0 : 2380000 + (i * 7 + j * 13) % 11 * 1000 + 123;
      tsp::INSTANZ_SETZEN(tsp_test::Tabelle(b));
      const UEBUNG bab = UEBUNG_ANLEGEN(tsp::INSTANZ_HOLEN(), 30, {}, 0);
      ASSERT_TRUE(bab.moeglich) << bab.ohne_text;
      for (int q = 0; q < static_cast<int>(bab.fragen.size()); ++q) {
        const UEBUNGSFRAGE& f = bab.fragen[q];
        EXPECT_LE(f.text.size(), 96u) << f.text;
        ANTWORT anders = f.loesung;
        anders.ja = !anders.ja;
        anders.zahl = 28633115;
        anders.stadt[0] = 12;
        anders.stadt[1] = 11;
        for (const ANTWORT& a : {anders, f.loesung}) {
          const URTEIL ur = UEBUNG_PRUEFEN(bab, q, a);
          EXPECT_LE(ur.text.size(), 96u) << ur.text;
        }
      }
    }
    {
      // Annealing and threshold accepting on 75 cities, some entries at the
      // 32-bit limit: the longest changes of length, temperatures and
      // thresholds, a probability typed with every digit.
      // (Drawn, so that hardly a move leaves the length as it is: such moves
      // are always taken and would keep the run going for thousands of levels.)
      std::mt19937 zahlen(5);
      std::vector<std::vector<std::int32_t>> z(75, std::vector<std::int32_t>(75));
      for (int i = 0; i < 75; ++i)
        for (int j = 0; j < 75; ++j)
          z[i][j] = i == j ? 0 : zahlen() % 5 == 0 ? std::numeric_limits<std::int32_t>::max()
                                                    : static_cast<std::int32_t>(1000 + zahlen() % 9000000);
      tsp::INSTANZ_SETZEN(tsp_test::Tabelle(z));
      const tsp::INSTANZ gross = tsp::INSTANZ_HOLEN();
      for (const int v : {35, 36}) {
        SCOPED_TRACE(v);
        const UEBUNG u = UEBUNG_ANLEGEN(gross, v, rundreise, 0, kSaat);
        ASSERT_TRUE(u.moeglich) << u.ohne_text;
        for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
          const UEBUNGSFRAGE& f = u.fragen[q];
          EXPECT_LE(f.text.size(), 96u) << f.text;
          ANTWORT anders = f.loesung;
          anders.ja = !anders.ja;
          anders.wert = 0.000012345678;
          for (const ANTWORT& a : {anders, f.loesung}) {
            const URTEIL ur = UEBUNG_PRUEFEN(u, q, a);
            EXPECT_LE(ur.text.size(), 96u) << ur.text;
          }
        }
      }
    }
    for (const int v : {3, 4, 6}) {
      const UEBUNG ohne = UEBUNG_ANLEGEN(inst, v, {}, 0);
      EXPECT_FALSE(ohne.moeglich);
      EXPECT_LE(ohne.ohne_text.size(), 96u);
    }
  }
  tsp::SPRACHE_WAEHLEN("de");
}

// The grader's rule against the method's own steps: on random tables of
// every kind the rule's choice, with the method's tie-break, is the
// method's on every question, and the method's answer is judged right.
TEST(Uebung, TheRuleChoosesAsTheMethodOnEveryKindOfTable) {
  std::vector<tsp_test::Art> arten = test::ALLE_ARTEN;
  for (const tsp_test::Art a : {tsp_test::Art::DREI_WERTE, tsp_test::Art::NULLEN, tsp_test::Art::GRENZE,
                                tsp_test::Art::GRENZE_DARUNTER, tsp_test::Art::NEUN_WERTE, tsp_test::Art::ASYMMETRISCH})
    arten.push_back(a);
  tsp::INSTANZ inst;
  tsp_test::JedesVerfahren(
      Aufbau, arten, {1, 2, 3, 9, 20}, {1, 2}, [&](const tsp_test::Fall&) { inst = tsp::INSTANZ_HOLEN(); },
      [&](int v, const tsp_test::Fall& fall) {
        for (const tsp::STADTNR anfang : {tsp::STADTNR{1}, static_cast<tsp::STADTNR>(fall.n)}) {
          const UEBUNG u = UEBUNG_ANLEGEN(inst, v, {}, anfang);
          ASSERT_TRUE(u.moeglich) << u.ohne_text;
          EXPECT_EQ(Text(u.weg), Text(Normal(inst, v, anfang, {})));
          for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
            const ANTWORT regel = UEBUNG_REGELWAHL(u, q);
            const URTEIL ur = UEBUNG_PRUEFEN(u, q, regel);
            EXPECT_EQ(ur.art, URTEILART::RICHTIG)
                << "start " << int(anfang) << " question " << q << ": rule " << ANTWORT_TEXT(regel) << ", method "
                << ANTWORT_TEXT(u.fragen[q].loesung);
            EXPECT_EQ(UEBUNG_PRUEFEN(u, q, u.fragen[q].loesung).art, URTEILART::RICHTIG);
          }
        }
      });
}

// The same for the exchanges, from random round trips: every move the rule
// makes is the method's, every "none" is where a run of it ends (38 and 39
// run the two kinds in turn). The tables stay below the entries whose sum of
// three overflows the three-edge exchange's 32-bit test.
TEST(Uebung, TheExchangesRuleMovesAsTheMethodOnEveryKindOfTable) {
  std::vector<tsp_test::Art> arten = test::ALLE_ARTEN;
  for (const tsp_test::Art a : {tsp_test::Art::DREI_WERTE, tsp_test::Art::NULLEN, tsp_test::Art::NEUN_WERTE,
                                tsp_test::Art::SYMMETRISCH, tsp_test::Art::ASYMMETRISCH})
    arten.push_back(a);
  tsp::INSTANZ inst;
  tsp_test::JedesVerfahren(
      Tausch, arten, {1, 2, 3, 5, 9, 20}, {1, 2}, [&](const tsp_test::Fall&) { inst = tsp::INSTANZ_HOLEN(); },
      [&](int v, const tsp_test::Fall& fall) {
        for (const std::uint32_t saat : {fall.seed, fall.seed + 10}) {
          const tsp::WEG start = tsp_test::ZufallsRundreise(saat);
          const UEBUNG u = UEBUNG_ANLEGEN(inst, v, start, 0);
          ASSERT_TRUE(u.moeglich) << u.ohne_text;
          EXPECT_EQ(Text(u.weg), Text(Normal(inst, v, 0, start)));
          ASSERT_FALSE(u.fragen.empty());
          EXPECT_TRUE(u.fragen.back().loesung.keiner);
          for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
            const ANTWORT regel = UEBUNG_REGELWAHL(u, q);
            EXPECT_EQ(UEBUNG_PRUEFEN(u, q, regel).art, URTEILART::RICHTIG)
                << "start " << Text(start) << " question " << q << ": rule " << ANTWORT_TEXT(regel) << ", method "
                << ANTWORT_TEXT(u.fragen[q].loesung);
            EXPECT_EQ(UEBUNG_PRUEFEN(u, q, u.fragen[q].loesung).art, URTEILART::RICHTIG);
          }
        }
      });
}

// Branch and bound on random tables of every kind up to its 12 cities: the
// root's bound is the method's, each node is cut where the method cuts it,
// and it branches on the zero the rule picks.
TEST(Uebung, BranchAndBoundsRuleIsTheSearchsOnEveryKindOfTable) {
  std::vector<tsp_test::Art> arten = test::ALLE_ARTEN;
  for (const tsp_test::Art a : {tsp_test::Art::DREI_WERTE, tsp_test::Art::NULLEN, tsp_test::Art::GRENZE,
                                tsp_test::Art::GRENZE_DARUNTER, tsp_test::Art::NEUN_WERTE, tsp_test::Art::ASYMMETRISCH})
    arten.push_back(a);
  tsp::INSTANZ inst;
  tsp_test::JedesVerfahren(
      Verzweigung, arten, {1, 2, 3, 5, 8, 12}, {1, 2}, [&](const tsp_test::Fall&) { inst = tsp::INSTANZ_HOLEN(); },
      [&](int v, const tsp_test::Fall&) {
        const UEBUNG u = UEBUNG_ANLEGEN(inst, v, {}, 0);
        // A table whose every trip reaches the length limit has no result
        // to practise on: the method says so.
        if (u.status == LAUF::GESCHEITERT) {
          EXPECT_FALSE(u.moeglich);
          return;
        }
        ASSERT_TRUE(u.moeglich) << u.ohne_text;
        EXPECT_EQ(Text(u.weg), Text(Normal(inst, v, 0, {})));
        for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
          const ANTWORT regel = UEBUNG_REGELWAHL(u, q);
          EXPECT_EQ(UEBUNG_PRUEFEN(u, q, regel).art, URTEILART::RICHTIG)
              << "question " << q << ": rule " << ANTWORT_TEXT(regel) << ", method " << ANTWORT_TEXT(u.fragen[q].loesung);
          EXPECT_EQ(UEBUNG_PRUEFEN(u, q, u.fragen[q].loesung).art, URTEILART::RICHTIG);
        }
      });
}

// Annealing and threshold accepting draw from a seed of their own: the same
// seed gives the same run and questions, as `solve --seed` gives the same
// run, and the program's generator goes on as if nothing had drawn.
TEST(Uebung, RandomMethodsRepeatFromTheirSeed) {
  const tsp::INSTANZ inst = Fixture();
  for (const int v : {35, 36}) {
    SCOPED_TRACE(v);
    platform::Randomize(99);
    const int vorher = platform::Random(1000000);
    platform::Randomize(99);
    const UEBUNG a = UEBUNG_ANLEGEN(inst, v, kRundreise, 0, 3);
    EXPECT_EQ(platform::Random(1000000), vorher);
    const UEBUNG b = UEBUNG_ANLEGEN(inst, v, kRundreise, 0, 3);
    const UEBUNG c = UEBUNG_ANLEGEN(inst, v, kRundreise, 0, 4);
    ASSERT_TRUE(a.moeglich && b.moeglich && c.moeglich);
    EXPECT_EQ(a.saat, 3u);
    EXPECT_EQ(Text(a.weg), Text(Normal(inst, v, 0, kRundreise, 3)));
    std::string fa, fb, fc;
    for (const UEBUNGSFRAGE& f : a.fragen) fa += f.text + "|";
    for (const UEBUNGSFRAGE& f : b.fragen) fb += f.text + "|";
    for (const UEBUNGSFRAGE& f : c.fragen) fc += f.text + "|";
    EXPECT_EQ(fa, fb);
    EXPECT_NE(fa, fc);
    // The seed drawn by the form without one is kept, and repeats the run.
    const UEBUNG d = UEBUNG_ANLEGEN(inst, v, kRundreise, 0);
    EXPECT_EQ(Text(d.weg), Text(UEBUNG_ANLEGEN(inst, v, kRundreise, 0, d.saat).weg));
  }
}

// The grader draws the first level again as the method drew it: on random
// tables of every kind, from random round trips, the level it makes ends as
// the method's first step (its tour and counts; else there is no exercise),
// and each move's probability or acceptance is the rule's.
TEST(Uebung, RandomMethodsFirstLevelIsTheMethodsOnEveryKindOfTable) {
  std::vector<tsp_test::Art> arten = test::ALLE_ARTEN;
  for (const tsp_test::Art a : {tsp_test::Art::DREI_WERTE, tsp_test::Art::NULLEN, tsp_test::Art::GRENZE,
                                tsp_test::Art::NEUN_WERTE, tsp_test::Art::ASYMMETRISCH})
    arten.push_back(a);
  tsp::INSTANZ inst;
  tsp_test::JedesVerfahren(
      // (On tables of equal lengths every move is taken and the temperature
      // falls for thousands of levels: the sizes stay small.)
      Zufall, arten, {1, 4, 5, 8}, {1, 2}, [&](const tsp_test::Fall&) { inst = tsp::INSTANZ_HOLEN(); },
      [&](int v, const tsp_test::Fall& fall) {
        const std::uint64_t saat = std::uint64_t{fall.seed} * 1000003u;
        const tsp::WEG start = tsp_test::ZufallsRundreise(fall.seed + 5);
        const UEBUNG u = UEBUNG_ANLEGEN(inst, v, start, 0, saat);
        ASSERT_TRUE(u.moeglich) << u.ohne_text;
        EXPECT_EQ(u.fragen.size(), fall.n >= 5 ? static_cast<std::size_t>(UEBUNG_ZUEGE) : 0u);
        for (int q = 0; q < static_cast<int>(u.fragen.size()); ++q) {
          const ANTWORT regel = UEBUNG_REGELWAHL(u, q);
          EXPECT_EQ(UEBUNG_PRUEFEN(u, q, regel).art, URTEILART::RICHTIG) << "question " << q;
          EXPECT_EQ(UEBUNG_PRUEFEN(u, q, u.fragen[q].loesung).art, URTEILART::RICHTIG) << "question " << q;
          // Annealing: taken exactly when the draw falls below the probability.
          const UEBUNGSZUG& z = u.fragen[q].zug;
          if (v == 35 && z.zufall >= 0) {
            EXPECT_EQ(z.angenommen, z.zufall < u.fragen[q].loesung.wert) << "question " << q;
          }
        }
      });
}

}  // namespace
}  // namespace tsp_alg
