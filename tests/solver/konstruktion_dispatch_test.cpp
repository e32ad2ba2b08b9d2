// The dispatch of the construction methods.
#include <gtest/gtest.h>

#include <functional>

#include "solver/baeume.h"
#include "solver/dispatch.h"
#include "solver/einfuegen.h"
#include "solver/hauptprogramm.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/verschmelzen.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Text;

int starts = 0;
void ZaehleStart() { ++starts; }

struct Erwartung {
  int verfahren;
  std::function<void(tsp::STADTNR, tsp::WEG&)> manuell;
  std::function<tsp::STADTNR(tsp::WEG&)> automatisch;
};

std::function<void(tsp::STADTNR, tsp::WEG&)> Kwr(void (*k)(tsp::WEG&)) {
  return [k](tsp::STADTNR a, tsp::WEG& w) {
    w = {a};
    k(w);
  };
}

const Erwartung PLUS[] = {
    {6, NNEIGHBOUR, AUTO_NNEIGHBOUR}, {7, SN, AUTO_SN},           {8, OSN, AUTO_OSN},
    {9, NADDITION, AUTO_NADDITION},   {11, CINSERT, AUTO_CINSERT}, {12, NINSERT, AUTO_NINSERT},
    {13, FINSERT, AUTO_FINSERT},      {14, MINSNI, AUTO_MINSNI},   {15, MAXSNI, AUTO_MAXSNI},
    {16, MINOSNI, AUTO_MINOSNI},      {17, MAXOSNI, AUTO_MAXOSNI}, {18, MINSI, AUTO_MINSI},
    {19, MAXSI, AUTO_MAXSI},          {20, MINPI, AUTO_MINPI},     {21, MAXPI, AUTO_MAXPI},
    {23, Kwr(KWR1), AUTO_KWR1},       {24, Kwr(KWR2), AUTO_KWR2},  {25, Kwr(KWR3), AUTO_KWR3},
    {26, Kwr(KWR4), AUTO_KWR4},       {27, Kwr(KWR5), AUTO_KWR5},  {28, Kwr(KWR6), AUTO_KWR6},
};

TEST(KonstruktionDispatch, PlusMethodsManualAndAutomatic) {
  test::Instanz(test::ART::ASYMM, 12, 3);
  const UHR uhr{ZaehleStart};
  for (const Erwartung& e : PLUS) {
    // Manual: the method from the given start, whatever AKTUELL held.
    tsp::AKTUELL = {5, 0, 6};
    tsp::STADTNR anfang = 4;
    starts = 0;
    ASSERT_TRUE(KONSTRUKTION_GEBAUT(e.verfahren));
    EXPECT_EQ(BERECHNE(e.verfahren, anfang, 0, "", uhr), LAUF::OK);
    tsp::WEG w;
    e.manuell(4, w);
    EXPECT_EQ(Text(tsp::AKTUELL), Text(w)) << e.verfahren;
    EXPECT_EQ(anfang, 4);
    EXPECT_EQ(starts, 1);
    // Automatic: the start city of the best tour comes back.
    anfang = 0;
    tsp::AKTUELL = {5, 0, 6};
    EXPECT_EQ(BERECHNE(e.verfahren, anfang, 0, "", uhr), LAUF::OK);
    tsp::WEG m;
    const tsp::STADTNR best = e.automatisch(m);
    EXPECT_EQ(anfang, best) << e.verfahren;
    EXPECT_NE(anfang, 0);
    EXPECT_EQ(Text(tsp::AKTUELL), Text(m)) << e.verfahren;
    EXPECT_TRUE(test::IstRundreise(tsp::AKTUELL, anfang)) << e.verfahren;
    EXPECT_EQ(starts, 2);
  }
}

TEST(KonstruktionDispatch, MethodsWithoutStartAndTheTreeMethods) {
  test::Instanz(test::ART::KARTE, 9, 8);
  const UHR uhr{ZaehleStart};
  tsp::WEG w;
  tsp::STADTNR anfang = 0;

  INSERTION(w);
  BERECHNE(10, anfang, 0, "", uhr);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  NMERGE(w);
  BERECHNE(22, anfang, 0, "", uhr);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  PRIM(w);
  BERECHNE(2, anfang, 0, "", uhr);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  EXPECT_EQ(anfang, 0);

  anfang = 5;
  EINBAUM(5, w);
  BERECHNE(3, anfang, 0, "", uhr);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));

  // Method 1 computes the paths only; AKTUELL is the caller's business.
  tsp::AKTUELL = {1, 2};
  anfang = 7;
  BERECHNE(1, anfang, 0, "", uhr);
  EXPECT_EQ(Text(tsp::AKTUELL), "1 2");
  EXPECT_EQ(WEGE[7].first(), 7);
  EXPECT_EQ(WEGE[3].first(), 7);
  EXPECT_EQ(WEGE[3].last(), 3);

  // Method 29: the tree goes to MST, the round trip to AKTUELL.
  MST.clear();
  anfang = 6;
  BERECHNE(29, anfang, 0, "", uhr);
  tsp::WEG baum;
  PRIM_R(baum);
  EXPECT_EQ(Text(MST), Text(baum));
  MSTR(baum, 6, w);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  anfang = 0;
  BERECHNE(29, anfang, 0, "", uhr);
  tsp::WEG m;
  EXPECT_EQ(anfang, AUTO_MSTR(baum, m));
  EXPECT_EQ(Text(tsp::AKTUELL), Text(m));
}

TEST(KonstruktionDispatch, AStartThatIsNoCityLeavesTheTour) {
  test::Instanz(test::ART::SYMM, 5, 1);
  const UHR uhr{ZaehleStart};
  for (const int v : {3, 6, 11, 23, 29}) {
    tsp::AKTUELL = {1, 2, 3};
    tsp::STADTNR anfang = 6;
    starts = 0;
    EXPECT_EQ(BERECHNE(v, anfang, 0, "", uhr), LAUF::OK);
    EXPECT_EQ(Text(tsp::AKTUELL), "1 2 3") << v;
    EXPECT_EQ(starts, 1);
  }
}

TEST(KonstruktionDispatch, OnlyItsOwnMethods) {
  for (int v = -1; v <= 42; ++v)
    EXPECT_EQ(KONSTRUKTION_GEBAUT(v), (v >= 1 && v <= 3) || (v >= 6 && v <= 29)) << v;
  tsp::STADTNR anfang = 0;
  EXPECT_FALSE(BERECHNE_KONSTRUKTION(30, anfang, UHR{}));
  EXPECT_FALSE(BERECHNE_KONSTRUKTION(4, anfang, UHR{}));
}

}  // namespace
}  // namespace tsp_alg
