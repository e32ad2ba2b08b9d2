// Start-up, screen layout and the main menu loop.
#include "bildschirm.h"

#include <cstdio>
#include <filesystem>

#include "platform/png.h"
#include "programmversion.h"
#include "workbench/bildschirm/hilfe.h"
#include "workbench/kern/texte.h"

using namespace wb_test;

namespace {

// Tests for the screen as it stands after start-up and for the loop that waits in it. Texts and
// colours are read back from the 800 x 600 canvas, while clicks and keys come from a script. The
// result tells how the loop was left: 0 after a confirmed end, 1 for a computation to run, and -1
// from Menue when the script ran out first.
class Start : public Werkbank {};

TEST_F(Start, LayoutFrameTitleAndStartMessage) {
  // The lines at 14, 585 and 720 divide the screen. The areas checked below stop one pixel short
  // of them: the map at 15, 584 and 719, the message bar at 586.
  EXPECT_EQ(tsp::OBEN, 14);
  EXPECT_EQ(tsp::UNTEN, 585);
  EXPECT_EQ(tsp::RECHTS, 720);
  EXPECT_EQ(Titel(), std::string("Traveling Salesman Problem V") + tsp_paket::kProgrammVersion);
  EXPECT_EQ(platform::CanvasAt(300, 8), 1);  // title bar background
  EXPECT_EQ(Leiste(), "TSP-Unit V4.01");
  EXPECT_EQ(LeistenFarbe(), 1);
  EXPECT_TRUE(tsp::LETZTE_MELDUNG);
  // Frame lines in light grey.
  for (const auto& p : {std::pair{0, 300}, {799, 300}, {400, 0}, {400, 599}, {400, 14}, {400, 585},
                        {720, 300}})
    EXPECT_EQ(platform::CanvasAt(p.first, p.second), 7) << p.first << "," << p.second;
  // Close button: grey box, black outline and diagonals.
  EXPECT_EQ(platform::CanvasAt(785, 2), 0);
  EXPECT_EQ(platform::CanvasAt(790, 7), 0);
  // Three pixels right of the corner but two below it, so beside the diagonal, where the grey of
  // the box shows.
  EXPECT_EQ(platform::CanvasAt(788, 4), 7);
  EXPECT_EQ(tsp::BUTTON.X1, 785);
  EXPECT_EQ(tsp::BUTTON.Y2, 12);
  EXPECT_TRUE(KarteLeer());
  // Areas and the map window.
  EXPECT_EQ(tsp::KARTE.X1, 1);
  EXPECT_EQ(tsp::KARTE.Y1, 15);
  EXPECT_EQ(tsp::KARTE.X2, 719);
  EXPECT_EQ(tsp::KARTE.Y2, 584);
  EXPECT_EQ(tsp::LEISTE.Y1, 586);
  EXPECT_EQ(tsp::LEISTE.X2, 798);
  EXPECT_EQ(tsp::LEISTE.Y2, 598);
  EXPECT_EQ(grafik::WINDOWPAR.X2, 719);
  EXPECT_EQ(grafik::WINDOWPAR.XMAX, 1240);
  EXPECT_EQ(grafik::WINDOWPAR.YMAX, 999);
  EXPECT_EQ(grafik::ARROWSTYLE.POSITION, 0.5);
  // The view port spans the full width again; if it stayed on the map window, drawing in the menu
  // column would be clipped.
  EXPECT_EQ(platform::GetViewPort().x2, 799);  // map window off
}

TEST_F(Start, MainMenuWithAndWithoutRegistry) {
  const char* mit[] = {"Neu", "St\x84" "dte", "St\x84" "dte", "Entfer-", "Weg", "Verfahren",
                       "Berechnen", "Serie", "Speichern", "Laden", "Ende"};
  EXPECT_EQ(tsp::MENUE1.ANZAHL, 11);
  // The column is 570 pixels high, from 15 to 584: 570 / 11 is 51.8, cut to 51, and with ten
  // entries 570 / 10 is 57.
  EXPECT_EQ(tsp::MENUE1.ABSTAND, 51);
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Lies(724, 15 + 51 * (k - 1) + 3, 7, 9), mit[k - 1]);
  // The second line of a label stands 10 pixels below the first, so 13 from the entry's top.
  EXPECT_EQ(Lies(724, 15 + 51 + 13, 7, 9), "erg\x84nzen");
  EXPECT_EQ(Lies(724, 15 + 102 + 13, 7, 9), "l\x94schen");
  EXPECT_EQ(Lies(724, 15 + 153 + 13, 7, 9), "nungen");
  EXPECT_EQ(platform::CanvasAt(760, 15 + 51), 0);  // separator line
  EXPECT_EQ(platform::CanvasAt(760, 15 + 40), 8);

  Starte(false);
  // Without the registry "Verfahren" is missing and the entries after it move up by one, which
  // makes "Berechnen" the sixth of ten.
  const char* ohne[] = {"Neu", "St\x84" "dte", "St\x84" "dte", "Entfer-", "Weg",
                        "Berechnen", "Serie", "Speichern", "Laden", "Ende"};
  EXPECT_EQ(tsp::MENUE1.ANZAHL, 10);
  EXPECT_EQ(tsp::MENUE1.ABSTAND, 57);
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(Lies(724, 15 + 57 * (k - 1) + 3, 7, 9), ohne[k - 1]);
}

TEST_F(Start, StartScreenAsPng) {
  const std::string datei = EigeneDatei("start.png");
  // The snapshot is taken at the next poll.
  platform::UseScriptedBackend("snapshot " + datei + "\n");
  platform::Poll();
  platform::Poll();
  platform::RgbImage bild;
  ASSERT_TRUE(platform::ReadPngRgb(datei, bild));
  EXPECT_EQ(bild.width, 800);
  EXPECT_EQ(bild.height, 600);
  const platform::Rgb blau = bild.At(300, 8);
  // Colour 1 of the palette, the title bar's blue, has 168 in the blue channel and nothing in red;
  // dark grey has 84.
  EXPECT_EQ(blau.b, 168);
  EXPECT_EQ(blau.r, 0);
  const platform::Rgb grau = bild.At(760, 40);  // menu column, dark grey
  EXPECT_EQ(grau.r, 84);
  std::filesystem::remove(datei);
}

TEST_F(Start, NoMouseEndsWithOneLine) {
  // Capturing has to start before TSPINIT, which prints the line itself.
  testing::internal::CaptureStdout();
  tsp::NEUSTART();
  platform::ScriptOptions o;
  o.mouse_present = false;
  platform::UseScriptedBackend("", o);
  const bool ok = tsp::TSPINIT("T"_cp, "Berechnen"_cp);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(ok);
  EXPECT_EQ(out, "Kein Maustreiber installiert!\n\n");
  // A failed start leaves no graphics screen open.
  EXPECT_FALSE(platform::GraphOpen());
}

TEST_F(Start, EndEntryAndCloseButtonAskFirst) {
  // A tour is set so that the check on VORHER below would notice a copy made on leaving the loop.
  tsp::AKTUELL = {1, 2};
  Staedte({{100, 100}, {200, 100}});
  // "Nein" and a click beside the question return to the loop with the
  // length message; "Ja" ends.
  const int r = Menue(Eintrag(kEnde) + Leistenmenue(3, 3) +  //
                      Klick(790, 7) + Klick(400, 300) +       // close button, answer in the map
                      Klick(790, 7) + Leistenmenue(3, 1) +    // the question itself
                      EndeJa());
  EXPECT_EQ(r, 0);
  EXPECT_EQ(tsp::STADTANZAHL, 2);  // the answer click in the map added nothing
  EXPECT_TRUE(tsp::VORHER.empty());  // leaving the loop copies nothing
  EXPECT_EQ(Lies(5, 589, 15, 33), "Wirklich beenden?");
  // The bar's 798 pixels make three cells of 266, starting at 1, 267 and 533. With the text 4
  // pixels in, the answers stand at 271 and 537.
  EXPECT_EQ(Lies(271, 589, 15, 33), "Ja");
  EXPECT_EQ(Lies(537, 589, 15, 33), "Nein");
  EXPECT_EQ(LeistenFarbe(), 2);
}

TEST_F(Start, NoAnswerRestoresLengthMessage) {
  EXPECT_EQ(Menue(Eintrag(kEnde) + Leistenmenue(3, 3)), -1);
  EXPECT_EQ(Leiste(), "Keine Entfernungstabelle vorhanden");
  EXPECT_EQ(LeistenFarbe(), 1);
  Staedte({{0, 0}, {3, 4}});
  KartenTabelle();
  // 3 across and 4 down is 5, so there and back is 10.000. The click in the map only answers the
  // question.
  tsp::AKTUELL = {1, 2, 1};
  EXPECT_EQ(Menue(Klick(790, 7) + Klick(10, 300)), -1);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 10.000");
}

TEST_F(Start, ClicksInTheMessageBarShowLengthOrType) {
  Staedte({{0, 0}, {3, 4}, {6, 8}});
  KartenTabelle();
  tsp::AKTUELL = {1, 2, 3, 1};
  EXPECT_EQ(Menue(Klick(400, 592, "right")), -1);
  // 113 is the type of the closed tour; the open path 1, 2, 3 used further down has type 112.
  EXPECT_EQ(Leiste(), "Typ des dargestellten Weges: 113");
  EXPECT_FALSE(tsp::LETZTE_MELDUNG);
  // The bar's last row still belongs to it. The length is 5 + 5 + 10 = 20.
  EXPECT_EQ(Menue(Klick(2, 598)), -1);
  EXPECT_EQ(Leiste(), "L\x84nge des dargestellten Weges: 20.000");
  EXPECT_TRUE(tsp::LETZTE_MELDUNG);
  EXPECT_EQ(tsp::STADTANZAHL, 3);
}

TEST_F(Start, BothButtonsAndTitleBarDoNothing) {
  // Left alone would add a city and right alone would delete one; pressed together they do
  // neither.
  const int r = Menue("move 300 300\npress left right\nrelease\n" + Klick(300, 7) + Klick(300, 7, "middle") +
                      EndeJa());
  EXPECT_EQ(r, 0);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
  EXPECT_TRUE(KarteLeer());
}

TEST_F(Start, ComputeEntryWithoutRegistryUsesGivenTypes) {
  Starte(false);
  Staedte({{0, 0}, {100, 0}, {0, 100}});
  KartenTabelle();
  tsp::WEGTYPMENGE nur113;
  nur113.set(113);
  tsp::AKTUELL = {1, 2, 3};  // type 112
  // A type outside the given set brings the message and the loop goes on, hence -1. With the
  // closed tour the same entry leaves the loop with 1.
  EXPECT_EQ(Menue(Eintrag(6, 10), nur113), -1);
  EXPECT_EQ(Leiste(), "Falscher Wegtyp!");
  EXPECT_EQ(LeistenFarbe(), 4);
  tsp::AKTUELL = {1, 2, 3, 1};
  tsp::VORHER.clear();
  EXPECT_EQ(Menue(Eintrag(6, 10), nur113), 1);
  EXPECT_TRUE(tsp::VORHER.empty());  // only the run's result sets it
  EXPECT_EQ(Menue(Eintrag(10, 10) + Leistenmenue(3, 2), nur113), 0);
}

}  // namespace

// F1 in the main menu: the first steps over the map in both languages; a
// key puts the screen back pixel for pixel.
TEST_F(Start, F1ShowsTheFirstSteps) {
  const struct {
    const char* sprache;
    const char* zeilen[3];
  } faelle[] = {
      {"de", {"Erste Schritte", "", "In die Karte klicken oder \"St\x84" "dte erg\x84nzen\","}},
      {"en", {"First steps", "", "Click into the map or \"Add cities\","}},
  };
  for (const auto& f : faelle) {
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(f.sprache));
    Starte(true);
    EXPECT_EQ(Menue(""), -1);
    // The empty run before this lets the loop reach its waiting state, so the picture is
    // comparable with the one taken after the help box closes.
    const std::vector<std::uint8_t> vorher = Bild();
    EXPECT_EQ(Menue("key f1\n"), -1);
    const HILFSKASTEN k = Hilfskasten(3);
    ASSERT_EQ(k.zeilen.size(), 3u) << f.sprache;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(k.zeilen[i], f.zeilen[i]) << f.sprache;
    // The box stays within the map's columns, 1 to 719, and leaves the menu column uncovered.
    EXPECT_GE(k.x1, 1);
    EXPECT_LE(k.x2, 719);
    // The run above ended inside the box: start again.
    Starte(true);
    EXPECT_EQ(Menue(""), -1);
    EXPECT_EQ(Menue("key f1\nkey x\n"), -1);
    EXPECT_EQ(Bild(), vorher) << f.sprache;
    // The key that closes the box is used up and does not stay behind for the menu.
    EXPECT_EQ(platform::PendingKeys(), 0);
  }
  // The chosen language outlasts Starte, so German is put back for tests that compare German
  // texts.
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("de"));
}
