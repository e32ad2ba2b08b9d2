/*
 * Checks the in-memory tour workbench: tour classification and length, the distance table, adding,
 * finding and deleting cities, and the timing stamps. The cities, table, tours and stamps are
 * globals shared by the tests, so a test first resets them or sets what it reads. Cities count
 * from 1, and a 0 inside a tour separates two pieces. Distances are whole thousandths, so 500 is
 * stored as 500000.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "workbench/kern/model.h"
#include "workbench/kern/stoppuhr.h"

namespace tsp {
namespace {

// The reset comes first, so the cities are numbered from 1 in list order. The table is left marked
// invalid; a test that fills ENTFTAB by hand sets ENTFTABOK itself afterwards.
void SetCities(std::initializer_list<STADT> cities) {
  NEUSTART();
  for (const STADT& c : cities) NEUE_STADT_MODELL(c.X, c.Y);
}

TEST(Wegtyp, CodesOfTheDefinition) {
  struct Case {
    int n;
    WEG w;
    int code;
  };
  // Read the codes by digit. Hundreds: 1 if the distinct cities number n. Units: 3 if the only
  // repeat is the last entry equalling the first, 2 if nothing repeats, 1 for other repeats. Tens:
  // 0 once a separator occurs, yet {1, 2, 1, 0, 3}, where the repeat precedes the 0, gives 111.
  const Case cases[] = {
      {3, {}, 0},
      {3, {1, 0, 2}, 2},
      {3, {1, 2}, 12},
      {3, {1, 2, 0, 3}, 102},
      {3, {1, 2, 3}, 112},
      {3, {1, 0, 2, 1}, 3},
      {3, {2, 3, 2}, 13},
      {3, {1, 2, 0, 3, 1}, 103},
      {3, {3, 1, 2, 3}, 113},
      {3, {1, 2, 3, 1}, 113},
      {3, {1, 0, 2, 2}, 1},
      {3, {1, 2, 2}, 11},
      {3, {1, 2, 0, 3, 0, 1}, 101},
      {3, {1, 2, 3, 2}, 111},
      {3, {1, 2, 3, 1, 2}, 111},
      {3, {1, 2, 1}, 13},
      {3, {1, 2, 1, 0, 3}, 111},
      {3, {0, 1, 2, 3, 0}, 103},
      {0, {0}, 102},
      {0, {1}, 12},
      {1, {1}, 112},
      {1, {1, 1}, 113},
      {2, {1, 1}, 13},
      {4, {1, 2, 3, 1}, 13},
  };
  for (const Case& c : cases) {
    NEUSTART();
    // Only the count is set; the classification needs no coordinates or distances here.
    STADTANZAHL = static_cast<STADTNR>(c.n);
    std::string text;
    for (STADTNR s : c.w) text += std::to_string(s) + " ";
    EXPECT_EQ(WEGTYP(c.w), c.code) << "n=" << c.n << " tour " << text;
  }
}

// A cancelled solve shows MILLISEKUNDEN of the method's seconds, a finished
// one ZEIT of the stamps made from them: the same figure for the same span.
TEST(Stoppuhr, StampsAndTheRunsSecondsShowTheSameMilliseconds) {
  // All three columns are seconds: ms is rounded to three decimals, us to six, so 3.28751 gives
  // 3.288 and 3.28751.
  const struct {
    double sekunden;
    double ms;
    double us;
  } faelle[] = {{0, 0, 0},          {0.0004, 0, 0.0004},         {0.0006, 0.001, 0.0006},
                {1.2344, 1.234, 1.2344},    {3.28751, 3.288, 3.28751},  {61.0000004, 61, 61}};
  for (const auto& f : faelle) {
    EXPECT_DOUBLE_EQ(MILLISEKUNDEN(f.sekunden), f.ms) << f.sekunden;
    EXPECT_DOUBLE_EQ(MIKROSEKUNDEN(f.sekunden), f.us) << f.sekunden;
    ZEIT2 = 46000.5;
    // Stamps are in days, hence 86400. Near 46000 a double steps by about 0.6 microseconds, so the
    // difference is exact only after rounding.
    ZEIT1 = ZEIT2 - f.sekunden / 86400.0;
    EXPECT_DOUBLE_EQ(ZEIT(), MILLISEKUNDEN(f.sekunden)) << f.sekunden;
  }
  ZEIT1 = ZEIT2 = 0;
}

TEST(Weglaenge, SkipsSeparatorsAndReadsInTourDirection) {
  SetCities({{0, 0}, {0, 0}, {0, 0}});
  // Each entry spells its own row and column, so a sum shows which legs were read and in which
  // direction: 102 is 1 to 2, 201 the way back.
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) ENTFTAB[i][j] = 100 * i + j;
  ENTFTABOK = true;
  EXPECT_EQ(WEGLAENGE({}), 0);
  EXPECT_EQ(WEGLAENGE({2}), 0);
  EXPECT_EQ(WEGLAENGE({1, 2, 0, 3, 1}), 102 + 301);
  EXPECT_EQ(WEGLAENGE({1, 2, 3, 1}), 102 + 203 + 301);
  EXPECT_EQ(WEGLAENGE({1, 3, 2, 1}), 103 + 302 + 201);
  EXPECT_EQ(WEGLAENGE({2, 2}), 202);
}

TEST(Weglaenge, LongHandMadeTourDoesNotOverflow) {
  SetCities({{0, 0}, {0, 0}});
  ENTFTAB[1][2] = ENTFTAB[2][1] = MAXSTRECKE - 1;
  WEG w;
  // Cities 1 and 2 alternate, so 255 entries make 254 legs of the same length.
  for (int i = 0; i < 255; ++i) w.push_back(static_cast<STADTNR>(1 + i % 2));
  EXPECT_EQ(w.size(), 255);
  EXPECT_EQ(WEGLAENGE(w), std::int64_t{254} * (MAXSTRECKE - 1));
}

TEST(Weg, ConcatenationAndInsertStopAt255) {
  WEG w;
  for (int i = 0; i < 300; ++i) w.push_back(1);
  EXPECT_EQ(w.size(), 255);
  // Inserting into a full tour pushes the last entry out; positions count from 1.
  w.insert(1, 7);
  EXPECT_EQ(w.size(), 255);
  EXPECT_EQ(w[1], 7);
  EXPECT_EQ(w[255], 1);
  WEG a{1, 2, 3};
  a.erase(2);
  EXPECT_EQ(a, (WEG{1, 3}));
  EXPECT_EQ(a.sub(2, 5), (WEG{3}));
}

TEST(BestimmeEntfernung, FromMap) {
  SetCities({{100, 100}, {400, 500}, {0, 0}, {1, 1}});
  for (int i = 1; i <= 4; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), KART);
  EXPECT_EQ(ENTFTAB[1][2], 500000);
  EXPECT_EQ(ENTFTAB[2][1], 500000);
  // The root of 2 is 1.41421, kept as 1414 thousandths.
  EXPECT_EQ(ENTFTAB[3][4], 1414);
  EXPECT_EQ(ENTFTAB[2][2], 0);
  SetCities({{0, 0}, {1240, 999}});
  BESTIMME_ENTFERNUNG(1, KART);
  EXPECT_EQ(ENTFTAB[1][2], 1592357);
}

TEST(BestimmeEntfernung, RandomTablesKeepRangesAndSymmetry) {
  platform::Randomize(7);
  for (const ENTFTYP typ : {SYMM, ASYMM}) {
    SetCities({});
    for (int i = 0; i < 30; ++i) NEUE_STADT_MODELL(i, i);
    for (int i = 1; i <= 30; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), typ);
    bool asymmetric = false;
    for (int i = 1; i <= 30; ++i)
      for (int j = 1; j <= 30; ++j) {
        if (i == j) {
          EXPECT_EQ(ENTFTAB[i][j], 0);
          continue;
        }
        EXPECT_EQ(ENTFTAB[i][j] % 1000, 0);
        EXPECT_GE(ENTFTAB[i][j], 1000);
        EXPECT_LE(ENTFTAB[i][j], 1599000);
        if (typ == SYMM) {
          EXPECT_EQ(ENTFTAB[i][j], ENTFTAB[j][i]);
        }
        // One differing pair is enough to show asymmetry.
        asymmetric |= ENTFTAB[i][j] != ENTFTAB[j][i];
      }
    EXPECT_EQ(asymmetric, typ == ASYMM);
  }
}

TEST(FindeStadt, NearestAndLowestOnTies) {
  SetCities({});
  EXPECT_EQ(FINDE_STADT(5, 5), 0);
  SetCities({{10, 0}, {0, 10}, {50, 50}});
  // Cities 1 and 2 are both 10 away, so the lower number wins.
  EXPECT_EQ(FINDE_STADT(0, 0), 1);
  EXPECT_EQ(FINDE_STADT(1, 9), 2);
  EXPECT_EQ(FINDE_STADT(1000, 900), 3);
}

TEST(NeueStadt, ExtendsAnExistingTableAndStopsAt75) {
  SetCities({{100, 100}});
  ENTFTABTYP = KART;
  // With a valid table, adding a city must also fill its row and column.
  ENTFTABOK = true;
  BESTIMME_ENTFERNUNG(1, KART);
  EXPECT_TRUE(NEUE_STADT_MODELL(400, 500));
  EXPECT_EQ(ENTFTAB[1][2], 500000);
  EXPECT_EQ(ENTFTAB[2][1], 500000);
  for (int i = 3; i <= MAXSTADT; ++i) EXPECT_TRUE(NEUE_STADT_MODELL(i, i));
  EXPECT_FALSE(NEUE_STADT_MODELL(1, 1));
  EXPECT_EQ(STADTANZAHL, MAXSTADT);
}

TEST(LoescheStadt, RenumbersAndDropsRowAndColumn) {
  SetCities({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
  for (int i = 1; i <= 4; ++i)
    for (int j = 1; j <= 4; ++j) ENTFTAB[i][j] = 10 * i + j;
  ENTFTABOK = true;
  STADTKARTE[3] = {33, 33};
  AKTUELL = {1, 2, 3, 4, 1};
  VORHER = {1, 2};
  LOESCHE_STADT(2);
  EXPECT_EQ(STADTANZAHL, 3);
  EXPECT_EQ(STADTKARTE[2].X, 33);
  // Old cities 3 and 4 are now 2 and 3, so this is the former entry [3][4].
  EXPECT_EQ(ENTFTAB[2][3], 34);
  EXPECT_EQ(ENTFTAB[1][2], 13);
  EXPECT_EQ(ENTFTAB[3][1], 41);
  EXPECT_TRUE(AKTUELL.empty());
  EXPECT_TRUE(VORHER.empty());
  EXPECT_TRUE(ENTFTABOK);

  SetCities({{5, 5}});
  ENTFTABOK = true;
  LOESCHE_STADT(1);
  EXPECT_EQ(STADTANZAHL, 0);
  // Deleting the last city invalidates the table, while deleting one of several keeps it valid.
  EXPECT_FALSE(ENTFTABOK);
}

TEST(RoundTrips, NumberOrderAndRandom) {
  SetCities({{1, 1}});
  WEG w;
  NRWEG(w);
  EXPECT_EQ(w, (WEG{1, 1}));
  ZUFALLSWEG(w);
  EXPECT_EQ(w, (WEG{1, 1}));
  SetCities({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  NRWEG(w);
  EXPECT_EQ(w, (WEG{1, 2, 3, 4, 5, 1}));
  platform::Randomize(3);
  for (int k = 0; k < 20; ++k) {
    ZUFALLSWEG(w);
    // 113 means every city once, no separator, and back to the start.
    EXPECT_EQ(WEGTYP(w), 113);
  }
}

TEST(Neustart, EmptiesTheInstance) {
  SetCities({{1, 1}, {2, 2}});
  AKTUELL = {1, 2, 1};
  ENTFTABOK = true;
  ZEIT1 = 5;
  NEUSTART();
  EXPECT_EQ(STADTANZAHL, 0);
  EXPECT_FALSE(ENTFTABOK);
  EXPECT_EQ(WEGTYP(AKTUELL), 0);
  EXPECT_EQ(WEGLAENGE(AKTUELL), 0);
  EXPECT_EQ(ZEIT1, 0);
}

}  // namespace
}  // namespace tsp
