// The dispatch of methods 4, 5 and 30 to 40.
#include <gtest/gtest.h>

#include "solver/dispatch.h"
#include "solver/verfahren.h"
#include "suche_hilfe.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp_alg {
namespace {

using suche_test::IstTyp113;
using suche_test::Text;
using tsp_test::ZufallsRundreise;

tsp::STADTNR Lauf(int verfahren, tsp::STADTNR anfang, int anzahl, const std::string& kommando) {
  const ERGEBNIS e = BERECHNE(verfahren, AUFTRAG{anfang, anzahl, kommando});
  EXPECT_EQ(e.status, LAUF::OK) << verfahren;
  return e.anfang;
}

// Every method of the catalogue runs once under the stopwatch from a complete
// round trip; all but the path and the two trees give a round trip again, and
// an improving one never lengthens it unless it accepts worse trips on
// purpose (annealing, threshold).
TEST(SucheDispatch, RunsEveryMethodUnderTheStopwatch) {
  for (const VERFAHREN_ZEILE& z : VERFAHRENSTABELLE) {
    const int v = z.nummer;
    tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(7, {0, 20000, v % 2 == 0}, static_cast<std::uint32_t>(v)));
    tsp::AKTUELL = ZufallsRundreise(static_cast<std::uint32_t>(v));
    const std::int64_t vorher = tsp::WEGLAENGE(tsp::AKTUELL);
    tsp::ZEIT1 = tsp::ZEIT2 = 0;
    Lauf(v, 2, 3, TSP_HELPER_ANTWORT);
    EXPECT_GT(tsp::ZEIT1, 0) << v;
    EXPECT_GE(tsp::ZEIT2, tsp::ZEIT1) << v;
    if (v == 2 || v == 3) {
      EXPECT_FALSE(IstTyp113(tsp::AKTUELL)) << v << ": " << Text(tsp::AKTUELL);
    } else {
      EXPECT_TRUE(IstTyp113(tsp::AKTUELL)) << v << ": " << Text(tsp::AKTUELL);
    }
    if (z.verbessert && !(z.art & ZUFALLSZAHLEN)) {
      EXPECT_LE(tsp::WEGLAENGE(tsp::AKTUELL), vorher) << v;
    }
  }
}

TEST(SucheDispatch, RandomMethodWithoutTriesLeavesTheTour) {
  tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(6, {0, 9000, true}, 1));
  for (const int anzahl : {0, -3}) {
    const tsp::WEG ein{3, 1, 2};
    tsp::AKTUELL = ein;
    tsp::ZEIT1 = tsp::ZEIT2 = 0;
    Lauf(5, 0, anzahl, "");
    EXPECT_EQ(tsp::AKTUELL, ein);
    EXPECT_GT(tsp::ZEIT1, 0);
  }
}

TEST(SucheDispatch, BranchAndBoundWorksOnACopy) {
  tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(9, {0, 9000, false}, 3));
  const tsp::ENTFMATRIX tabelle = tsp::ENTFTAB;
  tsp::AKTUELL = tsp::WEG{};
  EXPECT_EQ(Lauf(30, 0, 0, ""), 0);
  EXPECT_EQ(tsp::ENTFTAB, tabelle);
  EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), suche_test::HeldKarp());
}

TEST(SucheDispatch, ExternalProgramWithPickedOrAutomaticStart) {
  tsp::INSTANZ_SETZEN(tsp_test::Zufallstabelle(5, {0, 9000, false}, 8));
  tsp::AKTUELL = tsp::WEG{1, 2, 3, 4, 5, 1};
  EXPECT_EQ(Lauf(40, 4, 0, TSP_HELPER_ANTWORT), 4);
  EXPECT_EQ(Text(tsp::AKTUELL), "4 1 2 3 5 4");

  const tsp::STADTNR anfang = Lauf(40, 0, 0, TSP_HELPER_ANTWORT);
  ASSERT_GE(anfang, 1);
  EXPECT_EQ(tsp::AKTUELL[1], anfang);
  // No other start gives a shorter answer of this kind.
  for (int s = 1; s <= 5; ++s) {
    tsp::WEG w{static_cast<tsp::STADTNR>(s)};
    for (int c = 1; c <= 5; ++c) {
      if (c != s) w.push_back(static_cast<tsp::STADTNR>(c));
    }
    w.push_back(static_cast<tsp::STADTNR>(s));
    if (s < anfang) {
      EXPECT_GT(tsp::WEGLAENGE(w), tsp::WEGLAENGE(tsp::AKTUELL));
    } else {
      EXPECT_GE(tsp::WEGLAENGE(w), tsp::WEGLAENGE(tsp::AKTUELL));
    }
  }
}

}  // namespace
}  // namespace tsp_alg
