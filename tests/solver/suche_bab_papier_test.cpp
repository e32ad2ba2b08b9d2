// Branch and bound as a class works it on paper: a five-city table worked by
// hand, checked against what the watched search reports of its first nodes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "solver/fortschritt.h"
#include "solver/schritt.h"
#include "solver/suche.h"
#include "solver/suche_intern.h"
#include "suche_hilfe.h"
#include "workbench/kern/zahltext.h"

namespace tsp_alg {
namespace {

using tsp_test::Tabelle;
using suche_test::Text;

struct Mitschrift : BEOBACHTER {
  std::vector<tsp::BAB_KNOTEN> knoten;
  std::vector<SCHRITT> schritte;
  void Schritt(const SCHRITT& s) override { schritte.push_back(s); }
  void Knoten(const tsp::BAB_KNOTEN& k) override { knoten.push_back(k); }
};

constexpr std::int32_t X = tsp::MAXSTRECKE;

// The hand calculation (all values in thousandths; "-" forbidden):
//
//        1   2   3   4   5        row min
//   1    -  20  30  10  11         10
//   2   15   -  16   4   2          2
//   3    3   5   -   2   4          2
//   4   19   6  18   -   3          3
//   5   16   4   7  16   -          4     rows: 21
// After the rows the columns 1 (13 1 16 12) and 3 (20 14 15 3) have no zero:
// minus 1 and 3; columns: 4. Node 1: reduction 25, bound 25.
//        1   2   3   4   5
//   1    -  10  17   0   1      row penalties: 1 (one zero, then 1)
//   2   12   -  11   2   0                     2
//   3    0   3   -   0   2                     0 (two zeros)
//   4   15   3  12   -   0                     3
//   5   11   0   0  12   -                     0 (two zeros)
//   column penalties 11 3 11 0 0
// Zeros: 1-4: 1+0, 2-5: 2+0, 3-1: 0+11, 3-4: 0+0, 4-5: 3+0, 5-2: 0+3,
// 5-3: 0+11. Largest 11, first in row order: 3-1. Exclude bound 25 + 11.
// Node 2 includes 3-1: row 3 and column 1 go, 1-3 is forbidden (it would
// close 3-1 into a cycle).
//        2   3   4   5
//   1   10   -   0   1      every row and column has a zero: reduction 0,
//   2    -  11   2   0      bound 25.
//   4    3  12   -   0      row penalties 1 2 3 0, column penalties 3 11 2 0
//   5    0   0  12   -
// Zeros: 1-4: 1+2, 2-5: 2+0, 4-5: 3+0, 5-2: 0+3, 5-3: 0+11. Chosen 5-3
// (row 4, column 2 of this matrix), exclude bound 36.
const std::vector<std::vector<std::int32_t>> kTafel = {
    {0, 20000, 30000, 10000, 11000},
    {15000, 0, 16000, 4000, 2000},
    {3000, 5000, 0, 2000, 4000},
    {19000, 6000, 18000, 0, 3000},
    {16000, 4000, 7000, 16000, 0},
};

std::vector<std::int32_t> Tausend(std::vector<std::int32_t> v) {
  for (auto& e : v) e = e == X ? X : e * 1000;
  return v;
}

std::string Nullen(const tsp::BAB_KNOTEN& k) {
  std::string t;
  for (const auto& z : k.nullen) {
    t += std::to_string(k.zeilen[z.zeile]) + "-" + std::to_string(k.spalten[z.spalte]) + ":" +
         std::to_string(z.strafe / 1000) + " ";
  }
  return t;
}

TEST(BabPapier, TheFirstTwoNodesAsWorkedByHand) {
  for (const BAB_BEFEHLE befehle : {BAB_BEFEHLE::PROZESSOR, BAB_BEFEHLE::GRUND}) {
    tsp::INSTANZ_SETZEN(Tabelle(kTafel));
    Mitschrift m;
    FORTSCHRITT f;
    f.beobachter = &m;
    FORTSCHRITT_BINDUNG bindung(f);
    tsp::WEG route;
    BAB_LAUF<true>(tsp_test::Geladen(), route, befehle);
    ASSERT_GE(m.knoten.size(), 2u);

    const tsp::BAB_KNOTEN& a = m.knoten[0];
    EXPECT_EQ(a.nummer, 1u);
    EXPECT_EQ(a.eltern, 0u);
    EXPECT_EQ(a.zweig, tsp::BAB_ZWEIG::WURZEL);
    EXPECT_EQ(Text(a.zeilen), "1 2 3 4 5");
    EXPECT_EQ(a.zeilen_reduktion, Tausend({10, 2, 2, 3, 4}));
    EXPECT_EQ(a.spalten_reduktion, Tausend({1, 0, 3, 0, 0}));
    EXPECT_EQ(a.reduktion, 25000);
    EXPECT_EQ(a.schranke, 25000);
    EXPECT_EQ(a.matrix, Tausend({X, 10, 17, 0, 1,  //
                                 12, X, 11, 2, 0,  //
                                 0, 3, X, 0, 2,    //
                                 15, 3, 12, X, 0,  //
                                 11, 0, 0, 12, X}));
    EXPECT_EQ(Nullen(a), "1-4:1 2-5:2 3-1:11 3-4:0 4-5:3 5-2:3 5-3:11 ");
    EXPECT_EQ(a.ausgang, tsp::BAB_AUSGANG::VERZWEIGT);
    EXPECT_EQ(a.zeile, 2);
    EXPECT_EQ(a.spalte, 0);
    EXPECT_EQ(a.strafe, 11000);
    EXPECT_EQ(a.ausschluss_schranke, 36000);
    EXPECT_EQ(a.bestlaenge, -1);

    const tsp::BAB_KNOTEN& b = m.knoten[1];
    EXPECT_EQ(b.nummer, 2u);
    EXPECT_EQ(b.eltern, 1u);
    EXPECT_EQ(b.zweig, tsp::BAB_ZWEIG::EIN);
    EXPECT_EQ(b.kante.von, 3);
    EXPECT_EQ(b.kante.nach, 1);
    EXPECT_EQ(b.tiefe, 1);
    EXPECT_EQ(Text(b.zeilen), "1 2 4 5");
    EXPECT_EQ(Text(b.spalten), "2 3 4 5");
    EXPECT_EQ(b.zeilen_reduktion, Tausend({0, 0, 0, 0}));
    EXPECT_EQ(b.spalten_reduktion, Tausend({0, 0, 0, 0}));
    EXPECT_EQ(b.kosten_vorher, 25000);
    EXPECT_EQ(b.schranke, 25000);
    EXPECT_EQ(b.matrix, Tausend({10, X, 0, 1,  //
                                 X, 11, 2, 0,  //
                                 3, 12, X, 0,  //
                                 0, 0, 12, X}));
    EXPECT_EQ(Nullen(b), "1-4:3 2-5:2 4-5:3 5-2:3 5-3:11 ");
    EXPECT_EQ(b.zeile, 3);
    EXPECT_EQ(b.spalte, 1);
    EXPECT_EQ(b.ausschluss_schranke, 36000);

    // The search ends at the optimum 1-4-2-5-3-1 = 10 + 6 + 2 + 7 + 3.
    EXPECT_EQ(Text(route), "1 4 2 5 3 1");
    EXPECT_EQ(tsp::WEGLAENGE(route), 28000);
    const tsp::BAB_KNOTEN* rundreise = nullptr;
    for (const auto& k : m.knoten) {
      if (k.ausgang == tsp::BAB_AUSGANG::RUNDREISE) rundreise = &k;
    }
    ASSERT_NE(rundreise, nullptr);
    EXPECT_EQ(Text(rundreise->rundreise), "1 4 2 5 3 1");
    EXPECT_EQ(rundreise->schranke, 28000);
  }
}

TEST(BabPapier, StepsNameTheBestLengthAndTheCut) {
  // Whatever the search cuts is a step of its own, and every step of the
  // search counts the nodes and names the best length so far beside the
  // bound once there is one.
  tsp::INSTANZ_SETZEN(Tabelle(kTafel));
  Mitschrift m;
  FORTSCHRITT f;
  f.beobachter = &m;
  FORTSCHRITT_BINDUNG bindung(f);
  tsp::WEG route;
  BAB_LAUF<true>(tsp_test::Geladen(), route);
  int schnitte = 0;
  for (const SCHRITT& s : m.schritte) {
    const std::string t = SCHRITT_TEXT(s);
    SCOPED_TRACE(t);
    EXPECT_EQ(t.rfind("Knoten " + std::to_string(s.nummer), 0), 0u);
    if (s.art == SCHRITTTYP::ABGESCHNITTEN) {
      ++schnitte;
      ASSERT_GE(s.bestlaenge, 0);  // this table has no empty row
      EXPECT_GE(s.schranke, s.bestlaenge);
      EXPECT_NE(t.find("Schranke " + tsp::LAENGE_TEXT(s.schranke) + " >= beste L\x84nge " +
                       tsp::LAENGE_TEXT(s.bestlaenge) + ": abgeschnitten"),
                std::string::npos);
    }
    if (s.art == SCHRITTTYP::AUSGESCHLOSSEN && s.bestlaenge >= 0) {
      EXPECT_NE(t.find(", beste " + tsp::LAENGE_TEXT(s.bestlaenge)), std::string::npos);
    }
  }
  int erwartet = 0;
  for (const auto& k : m.knoten) erwartet += k.ausgang == tsp::BAB_AUSGANG::SCHRANKE ||
                                            k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT;
  EXPECT_GT(schnitte, 0);
  EXPECT_EQ(schnitte, erwartet);
}

// A step of the search names the node whose branch it is, the one the
// matrix view and trace's node record name: an exclude step the node that
// chose the edge, a cut the node cut, and an exclude branch cut unvisited
// the parent it belongs to, never the node the search visited last. The
// five cities cut three exclude branches unvisited (of nodes 3, 2 and 1
// after node 4 closed the trip); the map of nine cities excludes edges and
// cuts visited nodes too.
TEST(BabPapier, CutsAndExcludesNameTheNodeWhoseBranchTheyAre) {
  struct Paare : BEOBACHTER {
    std::vector<tsp::BAB_KNOTEN> knoten;
    std::vector<std::pair<SCHRITT, std::size_t>> schritte;  // with the number of records before it
    void Schritt(const SCHRITT& s) override { schritte.push_back({s, knoten.size()}); }
    void Knoten(const tsp::BAB_KNOTEN& k) override { knoten.push_back(k); }
  };
  const auto Lauf = [](Paare& p) {
    FORTSCHRITT f;
    f.beobachter = &p;
    FORTSCHRITT_BINDUNG bindung(f);
    tsp::WEG route;
    BAB_LAUF<true>(tsp_test::Geladen(), route);
  };
  int unbesucht = 0, besucht = 0, aus = 0;
  const auto Pruefe = [&](const Paare& p) {
    for (const auto& [s, vorher] : p.schritte) {
      const std::string t = SCHRITT_TEXT(s);
      SCOPED_TRACE(t);
      ASSERT_GT(vorher, 0u);
      const tsp::BAB_KNOTEN& k = p.knoten[vorher - 1];
      if (s.art == SCHRITTTYP::ABGESCHNITTEN && k.ausgang == tsp::BAB_AUSGANG::NICHT_BESUCHT) {
        ++unbesucht;
        EXPECT_EQ(s.nummer, k.eltern);
        EXPECT_EQ(t.rfind("Knoten " + std::to_string(k.eltern) + ": Ausschluss " + std::to_string(k.kante.von) + "-" +
                              std::to_string(k.kante.nach) + " - Schranke " + tsp::LAENGE_TEXT(k.schranke),
                          0),
                  0u);
      } else if (s.art == SCHRITTTYP::ABGESCHNITTEN) {
        ++besucht;
        EXPECT_EQ(s.nummer, k.nummer);
        EXPECT_EQ(t.rfind("Knoten " + std::to_string(k.nummer) + ": Schranke " + tsp::LAENGE_TEXT(k.schranke), 0), 0u);
      } else if (s.art == SCHRITTTYP::AUSGESCHLOSSEN) {
        ++aus;
        // The latest visited node of the step's depth chose the edge.
        std::size_t i = vorher;
        while (i > 0 && (p.knoten[i - 1].nummer == 0 || p.knoten[i - 1].tiefe != s.tiefe)) --i;
        ASSERT_GT(i, 0u);
        const tsp::BAB_KNOTEN& w = p.knoten[i - 1];
        ASSERT_EQ(w.ausgang, tsp::BAB_AUSGANG::VERZWEIGT);
        EXPECT_EQ(w.zeilen[w.zeile], s.entfernt[0].von);
        EXPECT_EQ(w.spalten[w.spalte], s.entfernt[0].nach);
        EXPECT_EQ(s.nummer, w.nummer);
        EXPECT_EQ(t.rfind("Knoten " + std::to_string(w.nummer) + ", Tiefe ", 0), 0u);
      }
    }
  };
  tsp::INSTANZ_SETZEN(Tabelle(kTafel));
  Paare fuenf;
  Lauf(fuenf);
  Pruefe(fuenf);
  EXPECT_EQ(unbesucht, 3);
  std::vector<std::uint64_t> eltern;
  for (const auto& [s, vorher] : fuenf.schritte)
    if (s.art == SCHRITTTYP::ABGESCHNITTEN) eltern.push_back(s.nummer);
  EXPECT_EQ(eltern, (std::vector<std::uint64_t>{3, 2, 1}));

  tsp::INSTANZ_SETZEN(tsp_test::Instanz(tsp_test::Art::KARTE, 9, 4711u));
  Paare neun;
  Lauf(neun);
  Pruefe(neun);
  EXPECT_GT(besucht, 0);
  EXPECT_GT(aus, 0);
}

}  // namespace
}  // namespace tsp_alg
