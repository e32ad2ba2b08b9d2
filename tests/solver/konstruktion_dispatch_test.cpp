// The dispatch of the construction methods.
#include <gtest/gtest.h>

#include <functional>

#include "solver/baeume.h"
#include "solver/dispatch.h"
#include "solver/einfuegen.h"
#include "solver/kuerzeste_wege.h"
#include "solver/nachbar.h"
#include "solver/verfahren.h"
#include "solver/verschmelzen.h"
#include "tests/solver/konstruktion_tabellen.h"

namespace tsp_alg {
namespace {

using test::Text;

// One run through the window's dispatch; `anfang` receives the start city of
// the result.
ERGEBNIS Lauf(int verfahren, tsp::STADTNR& anfang) {
  ERGEBNIS e = BERECHNE(verfahren, AUFTRAG{anfang, 0, ""});
  anfang = e.anfang;
  return e;
}

// Whether the last run set the stopwatch: it is cleared before each.
bool Gestoppt() { return tsp::ZEIT1 != 0 && tsp::ZEIT1 <= tsp::ZEIT2; }

struct Erwartung {
  int verfahren;
  std::function<void(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)> manuell;
  std::function<tsp::STADTNR(const tsp::INSTANZ&, tsp::WEG&)> automatisch;
};

std::function<void(const tsp::INSTANZ&, tsp::STADTNR, tsp::WEG&)> Kwr(void (*k)(const tsp::INSTANZ&, tsp::WEG&)) {
  return [k](const tsp::INSTANZ& inst, tsp::STADTNR a, tsp::WEG& w) {
    w = {a};
    k(inst, w);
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
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::ASYMM, 12, 3));
  for (const Erwartung& e : PLUS) {
    // Manual: the method from the given start, whatever AKTUELL held.
    tsp::AKTUELL = {5, 0, 6};
    tsp::STADTNR anfang = 4;
    tsp::ZEIT1 = 0;
    EXPECT_EQ(Lauf(e.verfahren, anfang).status, LAUF::OK);
    tsp::WEG w;
    e.manuell(tsp_test::Geladen(), 4, w);
    EXPECT_EQ(Text(tsp::AKTUELL), Text(w)) << e.verfahren;
    EXPECT_EQ(anfang, 4);
    EXPECT_TRUE(Gestoppt());
    // Automatic: the start city of the best tour comes back.
    anfang = 0;
    tsp::AKTUELL = {5, 0, 6};
    tsp::ZEIT1 = 0;
    EXPECT_EQ(Lauf(e.verfahren, anfang).status, LAUF::OK);
    tsp::WEG m;
    const tsp::STADTNR best = e.automatisch(tsp_test::Geladen(), m);
    EXPECT_EQ(anfang, best) << e.verfahren;
    EXPECT_NE(anfang, 0);
    EXPECT_EQ(Text(tsp::AKTUELL), Text(m)) << e.verfahren;
    EXPECT_TRUE(test::IstRundreiseAb(tsp::AKTUELL, anfang)) << e.verfahren;
    EXPECT_TRUE(Gestoppt());
  }
}

TEST(KonstruktionDispatch, MethodsWithoutStartAndTheTreeMethods) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::KARTE, 9, 8));
  tsp::WEG w;
  tsp::STADTNR anfang = 0;

  INSERTION(tsp_test::Geladen(), w);
  Lauf(10, anfang);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  NMERGE(tsp_test::Geladen(), w);
  Lauf(22, anfang);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  PRIM(tsp_test::Geladen(), w);
  Lauf(2, anfang);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  EXPECT_EQ(anfang, 0);

  anfang = 5;
  EINBAUM(tsp_test::Geladen(), 5, w);
  Lauf(3, anfang);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));

  // Method 1 computes the paths only, into the result; AKTUELL is the
  // caller's business.
  tsp::AKTUELL = {1, 2};
  anfang = 7;
  const ERGEBNIS wege = Lauf(1, anfang);
  EXPECT_EQ(Text(tsp::AKTUELL), "1 2");
  ASSERT_NE(wege.wege, nullptr);
  EXPECT_EQ(wege.wege->WEGE[7].first(), 7);
  EXPECT_EQ(wege.wege->WEGE[3].first(), 7);
  EXPECT_EQ(wege.wege->WEGE[3].last(), 3);
  EXPECT_TRUE(wege.baum.empty());

  // Method 29: the tree goes to the result, the round trip to AKTUELL.
  anfang = 6;
  const ERGEBNIS manuell = Lauf(29, anfang);
  tsp::WEG baum;
  PRIM_R(tsp_test::Geladen(), baum);
  EXPECT_EQ(Text(manuell.baum), Text(baum));
  EXPECT_EQ(manuell.wege, nullptr);
  MSTR(tsp_test::Geladen(), baum, 6, w);
  EXPECT_EQ(Text(tsp::AKTUELL), Text(w));
  anfang = 0;
  const ERGEBNIS automatisch = Lauf(29, anfang);
  EXPECT_EQ(Text(automatisch.baum), Text(baum));
  tsp::WEG m;
  EXPECT_EQ(anfang, AUTO_MSTR(tsp_test::Geladen(), baum, m));
  EXPECT_EQ(Text(tsp::AKTUELL), Text(m));
}

// Every row that only asks for a start city: the picked start gives a round
// trip from it, and the automatic run gives the tour of its reported start.
TEST(KonstruktionDispatch, EveryStartMethodOfTheCatalogue) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::SYMM, 9, 5));
  int geprueft = 0;
  for (const VERFAHREN_ZEILE& z : VERFAHRENSTABELLE) {
    if (z.flag != '+' || z.fragen != STARTSTADT) continue;
    ++geprueft;
    tsp::STADTNR anfang = 3;
    Lauf(z.nummer, anfang);
    EXPECT_TRUE(test::IstRundreiseAb(tsp::AKTUELL, 3)) << z.nummer;
    anfang = 0;
    const ERGEBNIS e = Lauf(z.nummer, anfang);
    const tsp::WEG best = tsp::AKTUELL;
    ASSERT_GE(e.anfang, 1) << z.nummer;
    Lauf(z.nummer, anfang);
    EXPECT_EQ(Text(tsp::AKTUELL), Text(best)) << z.nummer;
  }
  EXPECT_GE(geprueft, 21);
}

TEST(KonstruktionDispatch, AStartThatIsNoCityLeavesTheTour) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::SYMM, 5, 1));
  for (const int v : {3, 6, 11, 23, 29}) {
    tsp::AKTUELL = {1, 2, 3};
    tsp::STADTNR anfang = 6;
    tsp::ZEIT1 = 0;
    EXPECT_EQ(Lauf(v, anfang).status, LAUF::OK);
    EXPECT_EQ(Text(tsp::AKTUELL), "1 2 3") << v;
    EXPECT_TRUE(Gestoppt());
  }
}

// Every number of the catalogue runs; one outside it is refused as such.
TEST(KonstruktionDispatch, NumbersOutsideTheCatalogue) {
  tsp::INSTANZ_SETZEN(test::Instanz(test::Art::SYMM, 4, 2));
  for (const int v : {-1, 0, tsp::MAXVERFAHREN + 1, 255}) {
    tsp::AKTUELL = {1, 2, 3};
    tsp::ZEIT1 = 0;
    EXPECT_EQ(BERECHNE(v, AUFTRAG{}).status, LAUF::UNBEKANNT) << v;
    EXPECT_FALSE(Gestoppt()) << v;
    EXPECT_EQ(Text(tsp::AKTUELL), "1 2 3");
  }
  for (int v = 1; v <= tsp::MAXVERFAHREN; ++v) {
    ASSERT_NE(ZEILE(v), nullptr);
    EXPECT_EQ(ZEILE(v)->nummer, v);
  }
}

}  // namespace
}  // namespace tsp_alg
