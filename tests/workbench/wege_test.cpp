// "Weg": overlay, previous tour, manual entry, number order and random.
#include "bildschirm.h"

#include <filesystem>

#include "platform/png.h"

using namespace wb_test;

namespace {

// Four cities on the corners of a square with side 500 and a ready distance table, so expected
// lengths can be worked out by hand.
class Wege : public Werkbank {
 protected:
  void SetUp() override {
    Werkbank::SetUp();
    Staedte({{100, 100}, {600, 100}, {600, 600}, {100, 600}});
    KartenTabelle();
  }
  // Clicks 4 pixels right of and 3 above the city's centre, outside its 3 x 3 dot, so the entry
  // has to find the city from a point beside it.
  static std::string Bei(int stadt, const char* taste = "left") {
    return Klick(PixelX(tsp::STADTKARTE[stadt].X) + 4, PixelY(tsp::STADTKARTE[stadt].Y) - 3, taste);
  }
};

// Entries of the long menu (with a previous tour); the short one lacks the
// first two.
constexpr int kUeberlagerung = 1, kVorheriger = 2, kManuell = 3, kNummern = 4, kZufaellig = 5;
// Entries of the bar shown during manual entry.
constexpr int kNeuerWeg = 1, kUnterbrechung = 2, kFertig = 3;

TEST_F(Wege, WithoutCities) {
  // Drops the four cities that SetUp placed.
  tsp::NEUSTART();
  EXPECT_EQ(Menue(Eintrag(kWeg)), -1);
  EXPECT_EQ(Leiste(), "Keine Stadt vorhanden!");
  EXPECT_EQ(LeistenFarbe(), 4);
}

TEST_F(Wege, MenusWithAndWithoutPreviousTour) {
  Skript(Eintrag(kWeg));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Lies(5, 589, 15, 30), "manuell");
  EXPECT_EQ(Lies(271, 589, 15, 30), "nach Nummern");
  EXPECT_EQ(Lies(537, 589, 15, 30), "zuf\x84llig");
  // A previous tour that is not empty is what brings up the long menu with five entries.
  tsp::VORHER = {1, 2};
  Skript(Eintrag(kWeg));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  // The first literal is split because a hex escape takes in every hex digit that follows:
  // "\x9abe" would be read as one number.
  const char* lang[] = {"\x9a" "berlagerung", "vorheriger", "manuell", "nach Nummern", "zuf\x84llig"};
  // Five entries share the bar at 159 pixels each, against 266 for three, so the texts start at x
  // = 5, 164, 323, 482 and 641.
  for (int e = 1; e <= 5; ++e) EXPECT_EQ(Lies(1 + 159 * (e - 1) + 4, 589, 15, 19), lang[e - 1]);
  EXPECT_EQ(LeistenFarbe(), 2);
}

TEST_F(Wege, NumbersRandomAndPrevious) {
  tsp::AKTUELL = {2, 1};
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(3, 2)), -1);  // short menu: "nach Nummern"
  // Number order closes the tour by returning to city 1, and the tour it replaces moves to VORHER.
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 3, 4, 1}));
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{2, 1}));
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 2000.000");
  EXPECT_GT(ZaehleFarbe(6), 0);

  tsp::WEG zufall;
  platform::Randomize(5);
  tsp::ZUFALLSWEG(zufall);
  // The direct call has used up random numbers, so the same seed is set again; the menu must then
  // draw the very tour stored in zufall.
  platform::Randomize(5);
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kZufaellig)), -1);
  EXPECT_TRUE(tsp::AKTUELL == zufall);
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{1, 2, 3, 4, 1}));

  // "vorheriger" swaps the two tours and loses neither, so choosing it twice restores the starting
  // state.
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kVorheriger)), -1);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 3, 4, 1}));
  EXPECT_TRUE(tsp::VORHER == zufall);
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kVorheriger)), -1);
  EXPECT_TRUE(tsp::AKTUELL == zufall);
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{1, 2, 3, 4, 1}));

  // Beside the menu: only the redraw and the length.
  tsp::MELDUNG("x", 4, 15);
  EXPECT_EQ(Menue(Eintrag(kWeg) + Klick(300, 300)), -1);
  EXPECT_TRUE(tsp::AKTUELL == zufall);
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{1, 2, 3, 4, 1}));
  // The red message set before the click has given way to the blue line with the length.
  EXPECT_EQ(LeistenFarbe(), 1);
}

TEST_F(Wege, OverlayShowsBothUntilAKey) {
  tsp::AKTUELL = {1, 2, 3, 4, 1};
  // Against the current tour only 1-3 and 2-4 differ, the diagonals of the square. The sides 2-3
  // and 4-1 belong to both tours.
  tsp::VORHER = {1, 3, 2, 4, 1};
  const std::string datei = EigeneDatei("overlay.png");
  // The overlay is gone once the menu returns, so the script itself saves the picture while the
  // prompt waits; the space key then ends the overlay.
  Skript(Eintrag(kWeg) + Leistenmenue(5, kUeberlagerung) + "snapshot " + datei + "\nkey space\n" +
         EndeJa());
  EXPECT_FALSE(tsp::TSPMENUE({}));
  platform::RgbImage bild;
  ASSERT_TRUE(platform::ReadPngRgb(datei, bild));
  int grau = 0, braun = 0;
  for (int y = 15; y <= 584; ++y)
    for (int x = 1; x <= 719; ++x) {
      const platform::Rgb p = bild.At(x, y);
      // Each comparison adds 0 or 1. The two RGB values are the palette's dark grey (8) and brown
      // (6), counted inside the map only.
      grau += p.r == 84 && p.g == 84 && p.b == 84;
      braun += p.r == 168 && p.g == 84 && p.b == 0;
    }
  EXPECT_GT(grau, 100);  // the previous tour's diagonals
  EXPECT_GT(braun, 100);
  const platform::Rgb leiste = bild.At(797, 597);
  EXPECT_EQ(leiste.g, 168);  // green prompt
  std::filesystem::remove(datei);
  // Afterwards the current tour alone; both tours unchanged.
  EXPECT_EQ(ZaehleFarbe(8), 0);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 3, 4, 1}));
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{1, 3, 2, 4, 1}));  // leaving the loop copies nothing
}

TEST_F(Wege, ManualEntryWithBreaksAndRemovals) {
  // Step by step: 1, 2, a break (0), a second break that adds nothing, 3, 3 again, 4, and a right
  // click that takes the 4 away. This leaves {1, 2, 0, 3, 3}.
  const std::string eingabe = Eintrag(kWeg) + Leistenmenue(3, 1) + Bei(1) + Bei(2) +
                              Leistenmenue(3, kUnterbrechung) + Leistenmenue(3, kUnterbrechung) +
                              Bei(3) + Bei(3) + Bei(4) + Bei(4, "right");
  // Mid-entry: the current end in cyan, the edge 1 -> 2 in brown.
  Skript(eingabe);
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 0, 3, 3}));
  EXPECT_EQ(platform::CanvasAt(PixelX(600), PixelY(600)), 3);
  EXPECT_EQ(platform::CanvasAt(PixelX(100), PixelY(100)), 14);
  EXPECT_EQ(platform::CanvasAt(PixelX(350), PixelY(100)), 6);
  EXPECT_EQ(platform::CanvasAt(PixelX(600), PixelY(350)), 0);  // no edge over the break
  EXPECT_EQ(Lies(5, 589, 15, 30), "neuer Weg");
  EXPECT_EQ(Lies(271, 589, 15, 30), "Unterbrechung");
  EXPECT_EQ(Lies(537, 589, 15, 30), "fertig");

  tsp::AKTUELL.clear();
  // Both tours must be empty again: entry continues an existing tour, and a previous one would
  // bring up the long menu, where the script's clicks for three entries miss.
  tsp::VORHER.clear();
  // The right button removes the last entry whichever city it hits: two clicks at city 1 take off
  // both 3s.
  EXPECT_EQ(Menue(eingabe + Bei(1, "right") + Bei(1, "right") + Leistenmenue(3, kFertig)), -1);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 0}));
  EXPECT_TRUE(tsp::VORHER.empty());
  // Only the edge 1 -> 2 counts; the break at the end adds no length.
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 500.000");
  EXPECT_EQ(ZaehleFarbe(3), 0);
}

TEST_F(Wege, ManualContinuesOrStartsAnew) {
  tsp::AKTUELL = {1, 2};
  // Any previous tour will do to get the long menu; starting the entry replaces it with {1, 2}.
  tsp::VORHER = {4};
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Bei(3) + Leistenmenue(3, kFertig)), -1);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{1, 2, 3}));
  EXPECT_TRUE(tsp::VORHER == (tsp::WEG{1, 2}));
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Leistenmenue(3, kNeuerWeg) + Bei(4) +
                  Bei(1) + Leistenmenue(3, kFertig)),
            -1);
  EXPECT_TRUE(tsp::AKTUELL == (tsp::WEG{4, 1}));
  // A break on an empty tour adds nothing.
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Leistenmenue(3, kNeuerWeg) +
                  Leistenmenue(3, kUnterbrechung) + Leistenmenue(3, kFertig)),
            -1);
  EXPECT_TRUE(tsp::AKTUELL.empty());
}

TEST_F(Wege, ManualEntryStopsAt255) {
  tsp::WEG voll;
  // 254 entries, one below the limit, alternating 1 and 2 and ending in 2, so a 3 at the end can
  // only come from the click.
  for (int i = 0; i < 254; ++i) voll.push_back(static_cast<tsp::STADTNR>(1 + i % 2));
  tsp::AKTUELL = voll;
  tsp::VORHER = {1};
  // The 255th entry is taken; the next click shows the warning.
  Skript(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Bei(3) + Bei(4));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(tsp::AKTUELL.size(), 255);
  EXPECT_EQ(tsp::AKTUELL.last(), 3);
  EXPECT_EQ(Leiste(), "Maximal 255 Wegpunkte m\x94glich!");
  EXPECT_EQ(LeistenFarbe(), 4);

  tsp::AKTUELL = voll;
  // The key closes the first warning. A break needs an entry too and is refused on the full tour;
  // the click at (300, 300) closes that warning and adds no city.
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Bei(3) + Bei(4) + "key a\n" +
                  Leistenmenue(3, kUnterbrechung) + Klick(300, 300) + Leistenmenue(3, kFertig)),
            -1);
  EXPECT_EQ(tsp::AKTUELL.size(), 255);
  EXPECT_EQ(tsp::AKTUELL.last(), 3);
  // The right button still removes the last entry of a full tour.
  EXPECT_EQ(Menue(Eintrag(kWeg) + Leistenmenue(5, kManuell) + Bei(3, "right") + Leistenmenue(3, kFertig)),
            -1);
  EXPECT_EQ(tsp::AKTUELL.size(), 254);
}

}  // namespace
