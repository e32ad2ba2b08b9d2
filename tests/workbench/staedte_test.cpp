// City editing: clicks in the map, "Neu", "Städte ergänzen", "Städte
// löschen" and picking a city.
#include "bildschirm.h"

#include <utility>
#include <vector>

using namespace wb_test;

namespace {

// Fixture for tests that drive the map and the city commands through a script of clicks and keys,
// then compare the shared tsp state with what the canvas shows. Menue gives -1 when the script
// runs out while the menu loop still waits. To read an open question, a test runs TSPMENUE itself
// and expects ScriptEnded, which leaves the question on the canvas; the next Menue then begins the
// command again from its menu entry, so the picks have to be repeated.
class Stadtbefehle : public Werkbank {
 protected:
  // Every pixel of the canvas.
  static std::vector<int> Bild() {
    std::vector<int> v;
    // Row by row, 480000 colours in a fixed order, so two copies are equal just when the two
    // screens are.
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) v.push_back(platform::CanvasAt(x, y));
    return v;
  }
  // n cities on a diagonal, with a table from the map.
  static void Reihe(int n) {
    // City i lies at (10i, 7i); even the 75th, at (750, 525), is inside the map's range of 1240 by
    // 999. The cities go in without a click or a menu command.
    for (int i = 1; i <= n; ++i) tsp::NEUE_STADT_MODELL(10 * i, 7 * i);
  }
};

TEST_F(Stadtbefehle, LeftClickInMapAddsAndDrawsACity) {
  EXPECT_EQ(Menue(Klick(101, 215)), -1);
  ASSERT_EQ(tsp::STADTANZAHL, 1);
  EXPECT_EQ(tsp::STADTKARTE[1].X, grafik::MX(101));
  // Pixel 101 is 100 pixels right of the window's left edge: 100 * 1240 / 718 is 172.7, cut to
  // 172. On the way back 172 * 718 / 1240 is 99.6, cut to 99, which is pixel 100.
  EXPECT_EQ(tsp::STADTKARTE[1].X, 172);
  EXPECT_EQ(tsp::STADTKARTE[1].Y, grafik::MY(215));
  const int x = PixelX(tsp::STADTKARTE[1].X), y = PixelY(tsp::STADTKARTE[1].Y);
  EXPECT_EQ(x, 100);  // truncation puts the dot one pixel left of the click
  // The dot is a yellow square of 3 x 3 pixels, and the city's number starts 3 pixels right of and
  // below its centre.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(platform::CanvasAt(x + dx, y + dy), 14);
  EXPECT_EQ(Lies(x + 3, y + 3, 14, 1), "1");
  // The start message stays; after a plain message the length comes back.
  EXPECT_EQ(Leiste(), "TSP-Unit V4.01");
  // Puts a plain red message in place of the start message, so that the next click can show the
  // length line coming back.
  tsp::MELDUNG("Keine Stadt vorhanden!"_cp, 4, 15);
  EXPECT_EQ(Menue(Klick(300, 300)), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 2);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
  EXPECT_EQ(Lies(PixelX(tsp::STADTKARTE[2].X) + 3, PixelY(tsp::STADTKARTE[2].Y) + 3, 14, 1), "2");
}

TEST_F(Stadtbefehle, NewCityJoinsAnExistingMapTable) {
  // The table is marked valid while there are no cities yet, so NEUE_STADT has to fill the row and
  // column of each city it adds.
  tsp::ENTFTABTYP = tsp::KART;
  tsp::ENTFTABOK = true;
  tsp::NEUE_STADT(100, 100);
  tsp::NEUE_STADT(400, 500);
  // Distances are held in whole thousandths: 300 across and 400 down make 500, stored as 500000.
  // The way there and back then reads 1000.000.
  EXPECT_EQ(tsp::ENTFTAB[1][2], 500000);
  EXPECT_EQ(tsp::ENTFTAB[2][1], 500000);
  tsp::AKTUELL = {1, 2, 1};
  tsp::LAENGE_AUS(tsp::AKTUELL);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 1000.000");
}

TEST_F(Stadtbefehle, RightClickDeletesTheNearestCity) {
  Staedte({{100, 100}, {600, 500}, {1200, 900}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 3, 1};
  tsp::VORHER = {1, 2};
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  const int x2 = PixelX(600), y2 = PixelY(500);
  // The click misses the dot by 20 pixels across and 10 down; city 2 goes because it is the
  // nearest, not because it was hit.
  EXPECT_EQ(Menue(Klick(x2 + 20, y2 - 10, "right")), -1);
  ASSERT_EQ(tsp::STADTANZAHL, 2);
  // Old city 3 moves up to number 2, and its row and column of the table move with it. From (100,
  // 100) to (1200, 900) it is the root of 1100 * 1100 + 800 * 800, or 1360.147.
  EXPECT_EQ(tsp::STADTKARTE[2].X, 1200);
  EXPECT_EQ(tsp::ENTFTAB[1][2], 1360147);  // the old distance 1 -> 3
  // Tours hold city numbers, and the numbers after the deleted city have shifted, so both tours
  // are emptied.
  EXPECT_TRUE(tsp::AKTUELL.empty());
  EXPECT_TRUE(tsp::VORHER.empty());
  EXPECT_TRUE(tsp::ENTFTABOK);
  // Redrawn without the city and without the tour.
  EXPECT_EQ(platform::CanvasAt(x2, y2), 0);
  EXPECT_EQ(ZaehleFarbe(6), 0);
  EXPECT_EQ(platform::CanvasAt(PixelX(1200), PixelY(900)), 14);
  EXPECT_EQ(Lies(PixelX(1200) + 3, PixelY(900) + 3, 14, 1), "2");
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 0.000");
  // The last two: the table goes with the last city; with none, nothing.
  EXPECT_EQ(Menue(Klick(10, 20, "right") + Klick(10, 20, "right") + Klick(10, 20, "right")), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
  EXPECT_FALSE(tsp::ENTFTABOK);
  EXPECT_TRUE(KarteLeer());
}

TEST_F(Stadtbefehle, CityLimitByClick) {
  Reihe(75);
  // Empties the bar, so that the limit message read below must come from this click.
  tsp::MELDUNG("", 1, 15);
  EXPECT_EQ(Menue(Klick(300, 300)), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 75);
  EXPECT_EQ(Leiste(), "Maximal 75 St\x84" "dte m\x94glich!");
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_TRUE(tsp::LETZTE_MELDUNG);
  EXPECT_EQ(platform::CanvasAt(300, 300), 0);
}

TEST_F(Stadtbefehle, NeuAsksAndDeletesEverything) {
  Staedte({{100, 100}, {600, 500}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 1};
  tsp::VORHER = {2, 1};
  tsp::ZEIT1 = 4.0;
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  // "Nein", the question and a click beside the menu keep everything.
  for (const std::string& antwort : {Leistenmenue(3, 3), Leistenmenue(3, 1), Klick(300, 300)}) {
    // Each answer leads back to the length line: 500 across and 400 down is 640.312, and there and
    // back 1280.624.
    EXPECT_EQ(Menue(Eintrag(kNeu) + antwort), -1);
    EXPECT_EQ(tsp::STADTANZAHL, 2);
    EXPECT_EQ(tsp::AKTUELL.size(), 3);
    EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 1280.624");
  }
  EXPECT_FALSE(KarteLeer());
  // The question in green.
  Skript(Eintrag(kNeu));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Lies(5, 589, 15, 30), "Alles l\x94schen?");
  EXPECT_EQ(LeistenFarbe(), 2);

  // Of the three cells in the bar the first holds the question, the second "Ja" and the third
  // "Nein".
  EXPECT_EQ(Menue(Eintrag(kNeu) + Leistenmenue(3, 2)), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
  EXPECT_FALSE(tsp::ENTFTABOK);
  EXPECT_TRUE(tsp::AKTUELL.empty());
  EXPECT_TRUE(tsp::VORHER.empty());
  EXPECT_EQ(tsp::ZEIT1, 0.0);
  EXPECT_TRUE(KarteLeer());
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
}

TEST_F(Stadtbefehle, ErgaenzenScattersCitiesInDrawOrder) {
  platform::Randomize(99);
  std::vector<std::pair<int, int>> erwartet;
  for (int i = 0; i < 3; ++i) {
    // y is drawn before x, as the command does it. In the other order each number would go to the
    // wrong axis and the expected places would no longer match.
    const int y = platform::Random(1000);
    const int x = platform::Random(1241);
    erwartet.emplace_back(x, y);
  }
  platform::Randomize(99);
  Skript(Eintrag(kErgaenzen));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  // The prompt and the field pre-filled with the free places.
  EXPECT_EQ(Lies(5, 589, 15, 23), "Wie viele neue St\x84" "dte?");
  // The prompt's 22 characters and a blank take 23 * 8 pixels, and the field starts right after
  // them.
  EXPECT_EQ(Lies(5 + 23 * 8, 589, 15, 4), "75");
  EXPECT_EQ(LeistenFarbe(), 2);

  // The same seed again, so that the command draws the very numbers computed above.
  platform::Randomize(99);
  EXPECT_EQ(Menue(Eintrag(kErgaenzen) + "key backspace\nkey backspace\ntype 3\nkey enter\n"), -1);
  ASSERT_EQ(tsp::STADTANZAHL, 3);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(tsp::STADTKARTE[i].X, erwartet[i - 1].first);
    EXPECT_EQ(tsp::STADTKARTE[i].Y, erwartet[i - 1].second);
    EXPECT_EQ(platform::CanvasAt(PixelX(erwartet[i - 1].first), PixelY(erwartet[i - 1].second)), 14);
  }
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
}

TEST_F(Stadtbefehle, ErgaenzenInputs) {
  // The whole text has to be a number: a leading blank or plus sign passes, but "2x" adds nothing
  // rather than 2. Zero, a negative number and an empty field add nothing either.
  const struct {
    const char* eingabe;
    int neu;
  } faelle[] = {{"x", 0}, {"0", 0}, {"-3", 0}, {" 2", 2}, {"+1", 1}, {"2x", 0}, {"", 0}};
  // The cities pile up over the cases, with totals of 0, 0, 0, 2, 3, 3 and 3. The free places go
  // from 75 to 72 and keep two digits, so two backspaces clear the field each time.
  int anzahl = 0;
  for (const auto& f : faelle) {
    EXPECT_EQ(Menue(Eintrag(kErgaenzen) + "key backspace\nkey backspace\n" +
                    (f.eingabe[0] ? std::string("type ") + f.eingabe + "\n" : "") + "key enter\n"),
              -1);
    anzahl += f.neu;
    EXPECT_EQ(tsp::STADTANZAHL, anzahl) << f.eingabe;
  }
}

TEST_F(Stadtbefehle, ErgaenzenStopsAtTheLimit) {
  Reihe(70);
  Skript(Eintrag(kErgaenzen));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Lies(5 + 23 * 8, 589, 15, 4), "5");
  // One backspace clears the "5". Ten are asked for, the five that fit are placed, and then the
  // limit message comes.
  EXPECT_EQ(Menue(Eintrag(kErgaenzen) + "key backspace\ntype 10\nkey enter\n"), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 75);
  EXPECT_EQ(Leiste(), "Maximal 75 St\x84" "dte m\x94glich!");
  EXPECT_EQ(LeistenFarbe(), 4);
  // With 75 cities no question: the limit message at once.
  tsp::MELDUNG("", 1, 15);
  EXPECT_EQ(Menue(Eintrag(kErgaenzen)), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 75);
  EXPECT_EQ(Leiste(), "Maximal 75 St\x84" "dte m\x94glich!");
}

TEST_F(Stadtbefehle, LoeschenWithoutCities) {
  // The script holds just the menu entry: without cities the command reports at once instead of
  // waiting for a pick.
  EXPECT_EQ(Menue(Eintrag(kLoeschen)), -1);
  EXPECT_EQ(Leiste(), "Keine Stadt vorhanden!");
  EXPECT_EQ(LeistenFarbe(), 4);
}

TEST_F(Stadtbefehle, LoeschenRangeInEitherOrder) {
  for (const bool rueckwaerts : {false, true}) {
    tsp::NEUSTART();
    // The cities lie far enough apart that the clicks below, a few pixels off, still pick cities 3
    // and 5.
    for (int i = 1; i <= 8; ++i) tsp::NEUE_STADT_MODELL(140 * i, 100 * i);
    tsp::ENTFTABTYP = tsp::ASYMM;
    for (int i = 1; i <= 8; ++i) tsp::BESTIMME_ENTFERNUNG(static_cast<tsp::STADTNR>(i), tsp::ASYMM);
    tsp::ENTFTABOK = true;
    // A copy from before the deletion, since the command shifts the table in place.
    const tsp::ENTFMATRIX alt = tsp::ENTFTAB;
    tsp::AKTUELL = {1, 2, 3, 4, 5, 6, 7, 8, 1};
    tsp::VORHER = {1, 2};
    tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
    const std::string s3 = Klick(PixelX(420) + 2, PixelY(300) + 1);
    const std::string s5 = Klick(PixelX(700) - 3, PixelY(500));
    // The marks in cyan while the question is asked.
    Skript(Eintrag(kLoeschen) + (rueckwaerts ? s5 + s3 : s3 + s5));
    EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
    EXPECT_EQ(Lies(5, 589, 15, 30), "Wirklich l\x94schen?");
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(platform::CanvasAt(PixelX(140 * i), PixelY(100 * i)), 3) << i;
    EXPECT_EQ(platform::CanvasAt(PixelX(280), PixelY(200)), 14);
    EXPECT_EQ(platform::CanvasAt(PixelX(840), PixelY(600)), 14);

    EXPECT_EQ(Menue(Eintrag(kLoeschen) + (rueckwaerts ? s5 + s3 : s3 + s5) + Leistenmenue(3, 2)), -1);
    ASSERT_EQ(tsp::STADTANZAHL, 5);
    // The index is the new number, the value the old one: new city 3 is old city 6, so the new
    // entry [3][4] must equal the old [6][7]. Slot 0 just fills the place before city 1.
    const int alte[] = {0, 1, 2, 6, 7, 8};
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(tsp::STADTKARTE[i].X, 140 * alte[i]);
      for (int j = 1; j <= 5; ++j) EXPECT_EQ(tsp::ENTFTAB[i][j], alt[alte[i]][alte[j]]) << i << "," << j;
    }
    EXPECT_TRUE(tsp::AKTUELL.empty());
    EXPECT_TRUE(tsp::VORHER.empty());
    EXPECT_TRUE(tsp::ENTFTABOK);
    EXPECT_EQ(ZaehleFarbe(3), 0);  // marks gone
    EXPECT_EQ(ZaehleFarbe(6), 0);  // empty tour
    EXPECT_EQ(platform::CanvasAt(PixelX(420), PixelY(300)), 0);
    EXPECT_EQ(Lies(PixelX(840) + 3, PixelY(600) + 3, 14, 1), "3");
    EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 0.000");
  }
}

// "Nein" to the question, or Escape or the right button at either pick,
// leaves "Städte löschen" with everything as before: the cities, the tour,
// the map (no cyan mark left) and the length in the bar. Escape typed in the
// menu before the command belongs to no pick.
TEST_F(Stadtbefehle, LoeschenLeftOrAll) {
  Reihe(4);
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 3, 4, 1};
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  tsp::LAENGE_AUS(tsp::AKTUELL);
  // Taken once, after the tour and the length are drawn. The cases follow each other without a new
  // setup, so each must leave the screen exactly like this for the next.
  const std::vector<int> vorher = Bild();
  const std::string leiste = Leiste();
  const std::string erste = Klick(PixelX(10), PixelY(7));
  const std::string letzte = Klick(PixelX(40), PixelY(28));
  const std::string rechts = Klick(PixelX(40), PixelY(28), "right");
  const struct {
    const char* wie;
    std::string skript;
  } faelle[] = {
      {"Nein", erste + letzte + Leistenmenue(3, 3)},
      {"right button, first pick", rechts},
      {"Escape, first pick", "key esc\n"},
      {"right button, second pick", erste + rechts},
      {"Escape, second pick", erste + "key esc\n"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wie);
    EXPECT_EQ(Menue(Eintrag(kLoeschen) + f.skript), -1);
    EXPECT_EQ(tsp::STADTANZAHL, 4);
    EXPECT_EQ(tsp::AKTUELL, (tsp::WEG{1, 2, 3, 4, 1}));
    EXPECT_EQ(ZaehleFarbe(3), 0);  // marks removed by the redraw
    EXPECT_TRUE(Bild() == vorher);
    EXPECT_EQ(Leiste(), leiste);
    // The Escape that broke off the pick was taken from the buffer and cannot reach a later
    // command.
    EXPECT_EQ(platform::PendingKeys(), 0);
  }
  // An Escape typed ahead in the menu waits; the picks go on.
  EXPECT_EQ(Menue("key esc\n" + Eintrag(kLoeschen) + erste + letzte + Leistenmenue(3, 2)), -1);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
  EXPECT_FALSE(tsp::ENTFTABOK);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
  // The Escape typed ahead is still in the buffer: the picks neither used it nor threw it away.
  EXPECT_EQ(platform::PendingKeys(), 1);
}

TEST_F(Stadtbefehle, StadtwahlButtons) {
  Staedte({{100, 100}, {1000, 800}});
  const int x2 = PixelX(1000), y2 = PixelY(800);
  // With the argument 1 the right click is passed over although it lies on the same city, and
  // MAUS_STATUS 1 shows that the left one picked. With 255 the right click counts too and leaves
  // status 2.
  Skript(Klick(x2, y2, "right") + Klick(x2, y2));
  EXPECT_EQ(tsp::STADTWAHL(1), 2);
  EXPECT_EQ(maus::MAUS_STATUS, 1);
  Skript(Klick(5, 20, "right"));
  EXPECT_EQ(tsp::STADTWAHL(255), 1);
  EXPECT_EQ(maus::MAUS_STATUS, 2);
  // Equal distance: the lower number.
  tsp::NEUSTART();
  Staedte({{200, 100}, {0, 100}});
  ASSERT_EQ(grafik::MX(59), 100);
  // Pixel 59 is map x 100, equally far from the cities at x 200 and x 0. City 1 is the one on the
  // right, so the result follows the number, not the position.
  Skript(Klick(59, 300));
  EXPECT_EQ(tsp::STADTWAHL(255), 1);
  tsp::NEUSTART();
  Skript(Klick(300, 300));
  // Without cities the pick gives 0, a number that no city has.
  EXPECT_EQ(tsp::STADTWAHL(255), 0);
}

}  // namespace
