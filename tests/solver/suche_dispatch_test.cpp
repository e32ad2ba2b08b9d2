// The dispatch of methods 4, 5 and 30 to 40.
#include <gtest/gtest.h>

#include "solver/dispatch.h"
#include "solver/hauptprogramm.h"
#include "suche_hilfe.h"
#include "workbench/stoppuhr.h"

namespace tsp_alg {
namespace {

using suche_test::IstRundreise;
using suche_test::Text;
using suche_test::ZufallsRundreise;
using suche_test::ZufallsTabelle;

int g_starts = 0;
void ZaehleStart() {
  ++g_starts;
  tsp::START0();
}

TEST(SucheDispatch, RunsEveryMethodUnderTheStopwatch) {
  for (int v = 1; v <= 40; ++v) {
    const bool hier = v == 4 || v == 5 || (v >= 30 && v <= 40);
    EXPECT_EQ(SUCHE_GEBAUT(v), hier) << v;
  }
  for (const int v : {4, 5, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}) {
    ZufallsTabelle(7, v % 2 == 0, 20000, static_cast<std::uint32_t>(v));
    tsp::AKTUELL = ZufallsRundreise(static_cast<std::uint32_t>(v));
    const std::int64_t vorher = tsp::WEGLAENGE(tsp::AKTUELL);
    g_starts = 0;
    tsp::ZEIT1 = tsp::ZEIT2 = 0;
    tsp::STADTNR anfang = 2;
    EXPECT_EQ(BERECHNE(v, anfang, 3, TSP_HELPER_ANTWORT, UHR{ZaehleStart}), LAUF::OK) << v;
    EXPECT_EQ(g_starts, 1) << v;
    EXPECT_GT(tsp::ZEIT2, 0) << v;
    EXPECT_TRUE(IstRundreise(tsp::AKTUELL)) << v << ": " << Text(tsp::AKTUELL);
    if (v >= 31 && v <= 39 && v != 35 && v != 36) {
      EXPECT_LE(tsp::WEGLAENGE(tsp::AKTUELL), vorher) << v;
    }
  }
}

TEST(SucheDispatch, RandomMethodWithoutTriesLeavesTheTour) {
  ZufallsTabelle(6, true, 9000, 1);
  for (const int anzahl : {0, -3}) {
    const tsp::WEG ein{3, 1, 2};
    tsp::AKTUELL = ein;
    g_starts = 0;
    tsp::STADTNR anfang = 0;
    BERECHNE(5, anfang, anzahl, "", UHR{ZaehleStart});
    EXPECT_EQ(tsp::AKTUELL, ein);
    EXPECT_EQ(g_starts, 1);
  }
}

TEST(SucheDispatch, BranchAndBoundWorksOnACopy) {
  ZufallsTabelle(9, false, 9000, 3);
  const tsp::ENTFMATRIX tabelle = tsp::ENTFTAB;
  tsp::AKTUELL = tsp::WEG{};
  tsp::STADTNR anfang = 0;
  BERECHNE(30, anfang, 0, "");
  EXPECT_EQ(tsp::ENTFTAB, tabelle);
  EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), suche_test::HeldKarp());
  EXPECT_EQ(anfang, 0);
}

TEST(SucheDispatch, ExternalProgramWithPickedOrAutomaticStart) {
  ZufallsTabelle(5, false, 9000, 8);
  tsp::AKTUELL = tsp::WEG{1, 2, 3, 4, 5, 1};
  tsp::STADTNR anfang = 4;
  BERECHNE(40, anfang, 0, TSP_HELPER_ANTWORT);
  EXPECT_EQ(Text(tsp::AKTUELL), "4 1 2 3 5 4");
  EXPECT_EQ(anfang, 4);

  anfang = 0;
  BERECHNE(40, anfang, 0, TSP_HELPER_ANTWORT);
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
