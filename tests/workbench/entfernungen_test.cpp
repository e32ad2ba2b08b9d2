// "Entfernungen": tables from the map and at random, and the paged view.
#include "bildschirm.h"
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zufallsinstanz.h"
#include "tests/modell_dateien.h"

using namespace wb_test;

namespace {

// The inherited SetUp starts every test with the method registry, which gives the main menu the 11
// entries that Eintrag assumes by default.
class Entfernungen : public Werkbank {};

// Positions in the message bar menu, counted from 1 at the left as Leistenmenue expects.
constexpr int kAusKarte = 1, kSymmetrisch = 2, kAsymmetrisch = 3, kAnzeigen = 4;

// Two clicks in a row: the main menu entry, then entry e of the four in the bar. For e = 4 the
// second click falls at x = 1 + 199 * 3 + 99 = 697.
std::string Waehle(int e) { return Eintrag(kEntfernungen) + Leistenmenue(4, e); }

TEST_F(Entfernungen, WithoutCities) {
  // -1 is the normal outcome here: the script ran out while the menu loop was waiting again. The
  // message it left can then be read from the canvas.
  EXPECT_EQ(Menue(Eintrag(kEntfernungen)), -1);
  EXPECT_EQ(Leiste(), "Keine Stadt vorhanden!");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_FALSE(tsp::ENTFTABOK);
}

TEST_F(Entfernungen, MenuAndClickBesideIt) {
  Staedte({{0, 0}, {3, 4}});
  Skript(Eintrag(kEntfernungen));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  const char* texte[] = {"aus Karte", "symmetrisch", "asymmetrisch", "anzeigen"};
  // The entries are 798 / 4 = 199 pixels wide with the text 4 pixels in, so the texts are read
  // from x = 5, 204, 403 and 602.
  for (int e = 1; e <= 4; ++e) EXPECT_EQ(Lies(1 + 199 * (e - 1) + 4, 589, 15, 20), texte[e - 1]);
  EXPECT_EQ(LeistenFarbe(), 2);
  // The second click lands on the map while the bar menu is open. It must only close the menu: no
  // table is made and no third city is set.
  EXPECT_EQ(Menue(Eintrag(kEntfernungen) + Klick(300, 300)), -1);
  EXPECT_FALSE(tsp::ENTFTABOK);
  EXPECT_EQ(tsp::STADTANZAHL, 2);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
}

TEST_F(Entfernungen, FromTheMap) {
  Staedte({{0, 0}, {3, 4}});
  tsp::AKTUELL = {1, 2, 1};
  EXPECT_EQ(Menue(Waehle(kAusKarte)), -1);
  EXPECT_TRUE(tsp::ENTFTABOK);
  EXPECT_EQ(tsp::ENTFTABTYP, tsp::KART);
  // The points form a 3-4-5 triangle, and the table holds thousandths: 5 becomes 5000, and the
  // tour there and back shows as 10.000.
  EXPECT_EQ(tsp::ENTFTAB[1][2], 5000);
  EXPECT_EQ(tsp::ENTFTAB[2][1], 5000);
  EXPECT_EQ(tsp::ENTFTAB[1][1], 0);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 10.000");
}

// "Neu", "Städte ergänzen" and a table of "Entfernungen" in the window give
// the file ZUFALLSINSTANZ gives (what `tsp-batch generate` writes) from the
// same seed, draw for draw.
TEST_F(Entfernungen, WindowsRandomInstanceIsZufallsinstanz) {
  const struct {
    int eintrag;
    tsp::ENTFTYP typ;
  } arten[] = {{kAusKarte, tsp::KART}, {kSymmetrisch, tsp::SYMM}, {kAsymmetrisch, tsp::ASYMM}};
  for (const auto& a : arten) {
    Staedte({{5, 5}});  // left over from before: "Neu" drops it
    // Seeded right before the window's steps and again before ZUFALLSINSTANZ. An additional random
    // draw on only one side would shift the later values and make the files differ.
    platform::Randomize(20 + a.eintrag);
    EXPECT_EQ(Menue(Eintrag(kNeu) + Leistenmenue(3, 2)), -1);
    EXPECT_EQ(Menue(Eintrag(kErgaenzen) + "key backspace\nkey backspace\ntype 12\nkey enter\n"), -1);
    EXPECT_EQ(Menue(Waehle(a.eintrag)), -1);
    ASSERT_EQ(tsp::STADTANZAHL, 12);
    // Taken before INSTANZ_SETZEN replaces the window's instance.
    const std::string fenster = tsp_test::DATEITEXT();
    platform::Randomize(20 + a.eintrag);
    tsp::INSTANZ_SETZEN(tsp::ZUFALLSINSTANZ(a.typ, 12));
    EXPECT_EQ(tsp_test::DATEITEXT(), fenster) << a.eintrag;
  }
}

TEST_F(Entfernungen, RandomTables) {
  for (int i = 1; i <= 10; ++i) tsp::NEUE_STADT_MODELL(10 * i, 10 * i);
  tsp::AKTUELL = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1};
  EXPECT_EQ(Menue(Waehle(kSymmetrisch)), -1);
  EXPECT_EQ(tsp::ENTFTABTYP, tsp::SYMM);
  const tsp::ENTFMATRIX erste = tsp::ENTFTAB;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) {
      EXPECT_EQ(tsp::ENTFTAB[i][j], tsp::ENTFTAB[j][i]);
      if (i == j) continue;
      // Random distances are whole units from 1 to 1599, stored times 1000; the diagonal is left
      // out because it stays 0.
      EXPECT_EQ(tsp::ENTFTAB[i][j] % 1000, 0);
      EXPECT_GE(tsp::ENTFTAB[i][j], 1000);
      EXPECT_LE(tsp::ENTFTAB[i][j], 1599000);
    }
  char erwartet[100];
  std::snprintf(erwartet, sizeof erwartet, "L\x84nge des dargestellten Weges: %.3f",
                static_cast<double>(tsp::WEGLAENGE(tsp::AKTUELL)) / 1000.0);
  EXPECT_EQ(Leiste(), erwartet);
  // A second choice draws a new table; the tour stays.
  EXPECT_EQ(Menue(Waehle(kSymmetrisch)), -1);
  EXPECT_FALSE(erste == tsp::ENTFTAB);
  EXPECT_EQ(tsp::AKTUELL.size(), 11);

  EXPECT_EQ(Menue(Waehle(kAsymmetrisch)), -1);
  EXPECT_EQ(tsp::ENTFTABTYP, tsp::ASYMM);
  // Counts each unequal pair twice, which is harmless as one is enough. Single pairs may be drawn
  // equal, so not every pair is required to differ.
  int ungleich = 0;
  for (int i = 1; i <= 10; ++i)
    for (int j = 1; j <= 10; ++j) ungleich += tsp::ENTFTAB[i][j] != tsp::ENTFTAB[j][i];
  EXPECT_GT(ungleich, 0);
  // Cities added later get their distances the same way.
  tsp::NEUE_STADT(500, 500);
  EXPECT_GE(tsp::ENTFTAB[11][1], 1000);
  EXPECT_EQ(tsp::ENTFTAB[11][11], 0);
}

TEST_F(Entfernungen, ShowWithoutTable) {
  Staedte({{0, 0}});
  EXPECT_EQ(Menue(Waehle(kAnzeigen)), -1);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden!");
  EXPECT_EQ(LeistenFarbe(), 4);
}

TEST_F(Entfernungen, ListingRowsAndEntries) {
  Staedte({{0, 0}, {3, 4}});
  KartenTabelle();
  // Called directly with an empty script: two cities fit on one page, so the listing has to finish
  // without waiting for input, or ScriptEnded would fail the test.
  tsp::ZEIGE_ENTFTAB();
  EXPECT_FALSE(grafik::BOXOUTEXIT);
  EXPECT_EQ(platform::CanvasAt(10, 24), 5);   // box corner, magenta
  EXPECT_EQ(platform::CanvasAt(710, 575), 5);
  EXPECT_EQ(platform::CanvasAt(9, 24), 0);
  EXPECT_EQ(Lies(14, 37, 15, 4), "#1");
  // Each entry is right-aligned in 10 characters, and the lines are 10 pixels apart, with a city's
  // label above its distances.
  EXPECT_EQ(Lies(14, 47, 15, 20), "     0.000     5.000");
  EXPECT_EQ(Lies(14, 57, 15, 4), "#2");
  EXPECT_EQ(Lies(14, 67, 15, 20), "     5.000     0.000");
  // One city: the label and 0.000.
  tsp::NEUSTART();
  Staedte({{5, 5}});
  KartenTabelle();
  tsp::ZEIGE_ENTFTAB();
  EXPECT_EQ(Lies(14, 37, 15, 4), "#1");
  EXPECT_EQ(Lies(14, 47, 15, 20), "     0.000");
  // The second listing has to clear the first: the label #2 stood on this line before.
  EXPECT_EQ(Lies(14, 57, 15, 20), "");
}

TEST_F(Entfernungen, ShowWaitsThenRestoresTheMap) {
  Staedte({{0, 0}, {1240, 999}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2};
  Skript(Waehle(kAnzeigen));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  // The literal is split because the c and e after \x81 are hex digits and would be taken into the
  // escape.
  EXPECT_EQ(Leiste(), "(Maus-)Taste dr\x81" "cken");
  EXPECT_EQ(LeistenFarbe(), 2);
  EXPECT_EQ(Lies(14, 37, 15, 4), "#1");
  // A key ends the view; the map and the length come back.
  EXPECT_EQ(Menue(Waehle(kAnzeigen) + "key x\n"), -1);
  // The view consumes the key that ends it, so it cannot reach the main menu as input.
  EXPECT_EQ(platform::PendingKeys(), 0);
  EXPECT_EQ(ZaehleFarbe(5), 0);
  EXPECT_GT(ZaehleFarbe(6), 0);
  EXPECT_EQ(platform::CanvasAt(PixelX(1240), PixelY(999)), 14);
  // The path 1-2 is open and counts its one edge once: the root of 1240² + 999² is 1592.357.
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 1592.357");
}

TEST_F(Entfernungen, PagedListingTurnsAndEnds) {
  for (int i = 1; i <= 75; ++i) tsp::NEUE_STADT_MODELL(16 * i, 13 * i);
  KartenTabelle();
  // A left click and a key turn pages; the right button ends at once.
  Skript(Leistenmenue(4, kAnzeigen) + Klick(300, 300) + "key q\n" + Klick(300, 300, "right"));
  // ENTFERNUNGEN is called without the main menu, so the script begins with the bar click. Not
  // throwing shows that the right click ended the view, not the script running out.
  ASSERT_NO_THROW(tsp::ENTFERNUNGEN());
  EXPECT_TRUE(grafik::BOXOUTEXIT);
  EXPECT_EQ(ZaehleFarbe(5), 0);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 0.000");
  // "e" (any case) also ends it.
  Skript(Leistenmenue(4, kAnzeigen) + "key E\n");
  ASSERT_NO_THROW(tsp::ENTFERNUNGEN());
  EXPECT_TRUE(grafik::BOXOUTEXIT);
  // The listing stopped on the first page: row 6 had not begun.
  Skript(Leistenmenue(4, kAnzeigen));
  EXPECT_THROW(tsp::ENTFERNUNGEN(), platform::ScriptEnded);
  EXPECT_EQ(Lies(14, 37, 15, 4), "#1");
  int labels = 0;
  for (int y = 27; y < 575; y += 10) labels += Lies(14, y, 15, 1) == "#";
  // At most eight entries of 80 pixels fit across the box, so 75 distances need at least 10 lines,
  // 11 with the label. Five cities then take 550 pixels from y = 37, and a sixth label would fall
  // at 587, below the box edge at 575.
  EXPECT_EQ(labels, 5);
}

}  // namespace
