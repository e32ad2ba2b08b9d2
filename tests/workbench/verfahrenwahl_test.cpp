// "Verfahren": the method grid and its questions; "Berechnen": the solve
// check.
#include "bildschirm.h"

#include "solver/erklaerung.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/kern/texte.h"

using namespace wb_test;

namespace {

class Verfahrenwahl : public Werkbank {};

// Centre of cell k of the 5 x 8 grid over (10, 24)-(710, 575): 140 x 69.
std::string Zelle(int k) {
  // Cells count row by row from 1, so k - 1 splits into column (remainder by 5) and row
  // (quotient). Cell 33: 32 = 6 * 5 + 2, so column 2, row 6 and a click at (360, 472).
  return Klick(10 + 140 * ((k - 1) % 5) + 70, 24 + 69 * ((k - 1) / 5) + 34);
}

TEST_F(Verfahrenwahl, GridShowsTheLabels) {
  // The script stops with the grid open; the menu loop throws when it wants more input, and the
  // canvas can be read as it stands.
  Skript(Eintrag(kVerfahren));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Leiste(), "L\x94sungsverfahren w\x84hlen!");
  EXPECT_EQ(LeistenFarbe(), 2);
  EXPECT_EQ(platform::CanvasAt(12, 26), 5);
  EXPECT_EQ(platform::CanvasAt(150, 50), 0);  // separator between columns 1 and 2
  // A label starts 4 pixels right of and 3 below its cell's corner, here (10, 24), and its second
  // line follows 10 pixels lower.
  EXPECT_EQ(Lies(14, 27, 15, 16), "K\x81rzeste");
  EXPECT_EQ(Lies(14, 37, 15, 16), "Wege");
  EXPECT_EQ(Lies(14, 24 + 69 + 3, 15, 16), "Nearest");  // method 6 opens row 2
  EXPECT_EQ(Lies(10 + 140 + 4, 24 + 69 + 3, 15, 16), "Start-");
  EXPECT_EQ(Lies(10 + 140 + 4, 24 + 69 + 13, 15, 16), "Nachbar-");
  EXPECT_EQ(Lies(10 + 4 * 140 + 4, 24 + 7 * 69 + 3, 15, 16), "Externes");
}

TEST_F(Verfahrenwahl, MethodWithStartCityAsksForAutomaticStart) {
  tsp::AKTUELL.clear();
  // Entry 1 of the bar is the question itself, 2 is "ja" and 3 is "nein". Only "ja" turns the
  // automatic start on; a click on the question or on the map counts as no.
  const struct {
    std::string antwort;
    bool automatisch;
  } faelle[] = {{Leistenmenue(3, 2), true}, {Leistenmenue(3, 3), false}, {Leistenmenue(3, 1), false},
                {Klick(300, 300), false}};
  for (const auto& f : faelle) {
    // Preset to the opposite of the expected value, so a run that never writes the flag fails.
    tsp::STARTPUNKTWAHL = !f.automatisch;
    EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(6) + f.antwort), -1);
    EXPECT_EQ(tsp::VERFAHREN, 6);
    EXPECT_EQ(tsp::STARTPUNKTWAHL, f.automatisch);
    EXPECT_TRUE(tsp::TSP_WEGTYPEN.all());
  }
  EXPECT_EQ(tsp::TSP_TITEL, "TSP: Nearest Neighbour");
  EXPECT_EQ(Titel(), "TSP: Nearest Neighbour");
  EXPECT_EQ(platform::CanvasAt(785, 2), 0);  // the close button stays
  EXPECT_EQ(platform::CanvasAt(780, 8), 1);
  // Without a distance table the redraw after the choice has no length to show and says so
  // instead. With an exclamation mark and in red, the same words are the refusal of "Berechnen".
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
  // The question itself.
  Skript(Eintrag(kVerfahren) + Zelle(6));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Lies(5, 589, 15, 30), "Automat. Startpunktwahl?");
  EXPECT_EQ(Lies(271, 589, 15, 30), "ja");
  EXPECT_EQ(Lies(537, 589, 15, 30), "nein");
}

TEST_F(Verfahrenwahl, MethodWithoutStartCityAndClicksBeside) {
  tsp::STARTPUNKTWAHL = false;
  // No answer follows the cell click: method 33 asks nothing about the start city and sets the
  // flag back to true by itself.
  EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(33)), -1);
  EXPECT_EQ(tsp::VERFAHREN, 33);
  EXPECT_TRUE(tsp::STARTPUNKTWAHL);
  EXPECT_EQ(tsp::TSP_WEGTYPEN.count(), 1u);
  // Type 113 is the closed tour: the solve check below takes {1, 2, 3, 1} for this method and
  // refuses {1, 2, 3}.
  EXPECT_TRUE(tsp::TSP_WEGTYPEN[113]);
  EXPECT_EQ(Titel(), "TSP: Zweikantentausch 1(steilster Abstieg)");
  // Beside the grid (left margin, message bar): the choice stays, the map
  // and the length return.
  Staedte({{100, 100}, {900, 500}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 1};
  for (const std::string& daneben : {Klick(5, 300), Klick(400, 592), Klick(760, 40)}) {
    EXPECT_EQ(Menue(Eintrag(kVerfahren) + daneben), -1);
    EXPECT_EQ(tsp::VERFAHREN, 33);
    EXPECT_TRUE(tsp::TSP_WEGTYPEN[113]);
    EXPECT_FALSE(tsp::TSP_WEGTYPEN[112]);
    EXPECT_EQ(Titel(), "TSP: Zweikantentausch 1(steilster Abstieg)");
    // Colour 5 fills the grid and colour 6 draws the tour, so the two counts show that the grid is
    // gone and the map is back.
    EXPECT_EQ(ZaehleFarbe(5), 0);
    EXPECT_GT(ZaehleFarbe(6), 0);
    EXPECT_EQ(platform::CanvasAt(PixelX(900), PixelY(500)), 14);
    // There and back between the two cities: sqrt(800^2 + 400^2) = 894.427, twice that is
    // 1788.854.
    EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 1788.854");
  }
}

// Script line that puts the pointer on the centre of cell k without clicking, so the grid stays
// open. Cell 37 gives "move 220 541".
std::string Zeiger(int k) {
  return "move " + std::to_string(10 + 140 * ((k - 1) % 5) + 70) + " " + std::to_string(24 + 69 * ((k - 1) / 5) + 34) +
         "\n";
}

// F1 in the grid: the card of the method under the pointer, or of the one
// selected when the pointer is on none, within the map in both languages;
// a key or a click closes it, the grid is then pixel for pixel as before
// and the closing click selects nothing.
TEST_F(Verfahrenwahl, F1ShowsTheCardAndPutsTheGridBack) {
  for (const char* sprache : {"de", "en"}) {
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    // The pointer wins over the selection (37 over 12), the selection counts only when the pointer
    // is off the grid (30), and with neither there is no card.
    const struct {
      std::string zeiger;
      int gewaehlt;
      int karte;  // 0: none
    } faelle[] = {{Zeiger(6), 0, 6}, {Zeiger(37), 12, 37}, {"move 5 300\n", 30, 30}, {"move 5 300\n", 0, 0}};
    for (const auto& f : faelle) {
      Starte(true);
      const std::string wo = std::string(sprache) + " " + f.zeiger;
      tsp::VERFAHREN = static_cast<std::uint8_t>(f.gewaehlt);
      EXPECT_EQ(Menue(Eintrag(kVerfahren) + f.zeiger), -1);
      // The reference picture comes from the same script without F1, so only the card can make a
      // difference.
      const std::vector<std::uint8_t> vorher = Bild();
      EXPECT_EQ(Menue(Eintrag(kVerfahren) + f.zeiger + "key f1\n"), -1);
      const HILFSKASTEN k = Hilfskasten(3);
      if (f.karte == 0) {
        EXPECT_TRUE(k.zeilen.empty()) << wo;
        EXPECT_EQ(Bild(), vorher) << wo;
        continue;
      }
      const std::vector<std::string> karte = tsp_alg::KARTE(f.karte, tsp::HILFSBREITE());
      ASSERT_EQ(k.zeilen.size(), 3u) << wo;
      EXPECT_EQ(k.zeilen[0], karte[0]) << wo;
      // rfind with start position 0 can match only at the beginning, so this is a prefix test: the
      // card opens with its number and two blanks.
      EXPECT_EQ(k.zeilen[0].rfind(std::to_string(f.karte) + "  ", 0), 0u) << wo;
      EXPECT_EQ(k.zeilen[2], karte[2]) << wo;
      EXPECT_GE(k.x1, 1);
      EXPECT_LE(k.x2, 719);
      EXPECT_GE(k.y1, 15);
      EXPECT_LE(k.y2, 584);
      // The last line of the card and the hint fit in the box.
      EXPECT_LT(k.y1 + 12 + 10 * static_cast<int>(karte.size() + 2), k.y2) << wo;
      // Card lines start 12 pixels inside the box and are 10 apart: the last of 10 lines is read
      // at y1 + 102.
      EXPECT_EQ(Lies(k.x1 + 12, k.y1 + 12 + 10 * static_cast<int>(karte.size() - 1), 15, 90), karte.back()) << wo;
      // The click lies on the centre of cell 1. No case has method 1 selected, so a click passed
      // on to the grid would show up in VERFAHREN.
      for (const std::string& zu : {std::string("key a\n"), Klick(10 + 70, 24 + 34)}) {
        EXPECT_EQ(Menue(Eintrag(kVerfahren) + f.zeiger + "key f1\n" + zu), -1) << wo;
        EXPECT_EQ(Bild(), vorher) << wo << zu;
        EXPECT_EQ(tsp::VERFAHREN, f.gewaehlt) << wo << zu;
        // The closing key must be used up, or the grid would read it as its next input.
        EXPECT_EQ(platform::PendingKeys(), 0) << wo << zu;
      }
    }
  }
  // The loop ends in English, while the other tests compare German texts.
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("de"));
}

TEST_F(Verfahrenwahl, EmptyCellsBelowTheRegistryChangeNothing) {
  // With 12 methods registered, cell 13 is the first empty one and cell 12 the last that can still
  // be chosen.
  tsp::VERFANZAHL = 12;
  tsp::BILDSCHIRM();
  EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(13)), -1);
  EXPECT_EQ(tsp::VERFAHREN, 0);
  EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(12) + Leistenmenue(3, 2)), -1);
  EXPECT_EQ(tsp::VERFAHREN, 12);
}

TEST_F(Verfahrenwahl, SolveCheckRefusalsInOrder) {
  Staedte({{0, 0}, {100, 0}, {0, 100}});
  EXPECT_EQ(Menue(Eintrag(kBerechnen)), -1);
  EXPECT_EQ(Leiste(), "Kein Verfahren gew\x84hlt!");
  EXPECT_EQ(LeistenFarbe(), 4);

  tsp::WEGTYPMENGE nur113;
  nur113.set(113);
  // The rows fix the order of the checks: method 33 with an open tour and no table fails twice,
  // and the route type is what gets reported. Method 6 accepts every type, even an empty tour, so
  // only the table can stop it.
  const struct {
    int verfahren;
    tsp::WEG weg;
    bool tabelle;
    const char* meldung;  // nullptr: may run
  } faelle[] = {
      {0, {1, 2, 3, 1}, true, "Kein Verfahren gew\x84hlt!"},
      {33, {1, 2, 3}, false, "Falscher Wegtyp!"},
      {33, {1, 2, 3}, true, "Falscher Wegtyp!"},
      {33, {1, 2, 3, 1}, false, "Keine Entfernungstabelle vorhanden!"},
      {6, {}, false, "Keine Entfernungstabelle vorhanden!"},
      {33, {1, 2, 3, 1}, true, nullptr},
      {6, {}, true, nullptr},
  };
  for (const auto& f : faelle) {
    tsp::VERFAHREN = static_cast<std::uint8_t>(f.verfahren);
    // VERFAHREN is written directly here, without the grid, so the route types that go with the
    // method have to be set by hand.
    tsp::TSP_WEGTYPEN = f.verfahren == 33 ? nur113 : tsp::AlleWegtypen();
    tsp::AKTUELL = f.weg;
    tsp::VORHER.clear();
    // A table built for an earlier row would otherwise still count as valid in a row that wants
    // none.
    tsp::ENTFTABOK = false;
    if (f.tabelle) KartenTabelle();
    // A marker in the bar: a refusal replaces it, a permitted run must leave it standing.
    tsp::MELDUNG("vorher", 1, 15);
    const int r = Menue(Eintrag(kBerechnen));
    if (f.meldung) {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(Leiste(), f.meldung);
      EXPECT_EQ(LeistenFarbe(), 4);
      EXPECT_TRUE(tsp::VORHER.empty());
    } else {
      // 1 leaves the menu so that the solver can run; -1 means no run was requested.
      EXPECT_EQ(r, 1);
      EXPECT_EQ(Leiste(), "vorher");  // the bar is left alone
      EXPECT_TRUE(tsp::VORHER.empty());  // only the run's result sets it
    }
  }
}

TEST_F(Verfahrenwahl, ChooseThenCompute) {
  Staedte({{0, 0}, {100, 0}, {0, 100}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 3};
  EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(33) + Eintrag(kBerechnen)), -1);
  EXPECT_EQ(Leiste(), "Falscher Wegtyp!");
  // The same open tour that method 33 refused passes now, because choosing method 6 widens the
  // accepted types again.
  EXPECT_EQ(Menue(Eintrag(kVerfahren) + Zelle(6) + Leistenmenue(3, 3) + Eintrag(kBerechnen)), 1);
  EXPECT_EQ(tsp::VERFAHREN, 6);
  EXPECT_FALSE(tsp::STARTPUNKTWAHL);
  EXPECT_TRUE(tsp::VORHER.empty());  // only the run's result sets it
}

}  // namespace
