// The screen in the catalogue's languages: German stays pixel for pixel what
// it was before the catalogue existed, English labels fit where German ones do.
#include "bildschirm.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "solver/erklaerung.h"
#include "solver/tausch.h"
#include "tests/fuzz/tspdatei_saat.h"
#include "workbench/bildschirm/bild.h"
#include "workbench/bildschirm/matrixbild.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/zahltext.h"
#include "tests/modell_dateien.h"

using namespace wb_test;

namespace {

// FNV-1a over every pixel's colour of the 800 x 600 canvas.
std::uint64_t Bildwert() {
  std::uint64_t h = 1469598103934665603ull;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      h ^= static_cast<std::uint64_t>(platform::CanvasAt(x, y));
      h *= 1099511628211ull;
    }
  return h;
}

class Sprache : public Werkbank {
 protected:
  void TearDown() override {
    tsp::SPRACHE_WAEHLEN("de");
    Werkbank::TearDown();
  }
};

// The main menu's entries, as the screen and its callers name them.
const std::vector<std::string_view>& Hauptmenue() {
  static const std::vector<std::string_view> m = {"Neu"_cp, "Städte~ergänzen"_cp, "Städte~löschen"_cp,
                                                  "Entfer-~nungen"_cp, "Weg"_cp, "Verfahren"_cp,
                                                  "Berechnen"_cp, "Serie"_cp, "Speichern"_cp,
                                                  "Laden"_cp, "Ende"_cp};
  return m;
}

std::vector<std::string_view> Teile(std::string_view text, char trenner) {
  std::vector<std::string_view> teile;
  for (std::size_t p = 0;;) {
    const std::size_t q = text.find(trenner, p);
    teile.push_back(text.substr(p, q == std::string_view::npos ? q : q - p));
    if (q == std::string_view::npos) return teile;
    p = q + 1;
  }
}

// Whether the text's lines ("~" breaks one) fit a box `breite` x `hoehe`
// pixels with the text `rand_x`, `rand_y` in from its edges: 8 pixels a
// character, 10 a line, a line 8 high, the box's last pixel the separator.
bool Passt(std::string_view text, int breite, int hoehe, int rand_x, int rand_y) {
  const std::vector<std::string_view> zeilen = Teile(text, '~');
  if (rand_y + 10 * (static_cast<int>(zeilen.size()) - 1) + 8 > hoehe - 1) return false;
  for (const std::string_view z : zeilen)
    if (rand_x + 8 * static_cast<int>(z.size()) > breite - 1) return false;
  return true;
}

// The values were taken from the screen as drawn from the literals in the
// code, before any text came from the catalogue.
TEST_F(Sprache, GermanMainScreenAndGridAreTodays) {
  EXPECT_EQ(Bildwert(), 334182112460457050u) << "main screen";
  Skript(Eintrag(kVerfahren));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Bildwert(), 18097673665514218891u) << "method grid";
  Starte(false);
  EXPECT_EQ(Bildwert(), 8552325809002175648u) << "main screen without registry";
}

// Each text of the catalogue in every language in its box, with the boxes
// measured on the screen as drawn: the main menu's buttons, the grid's cells,
// the title bar, the message bar and its questions' answer cells.
TEST_F(Sprache, EveryTextHasEveryLanguageAndFitsItsBox) {
  Skript(Eintrag(kVerfahren));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  const grafik::MENU_DESC menue = tsp::MENUE1;
  const grafik::MENU_DESC gitter = tsp::MENUE2;
  ASSERT_EQ(menue.ANZAHL, 11);
  ASSERT_EQ(gitter.ANZAHL2, 5);
  const int titelzeichen = (platform::GetMaxX() - 15 - 1 - 4) / 8;
  const int leistenzeichen = 99;

  std::set<std::string_view> im_menue(Hauptmenue().begin(), Hauptmenue().end());
  std::set<std::string_view> labels, titel;
  for (const tsp_alg::VERFAHREN_ZEILE& z : tsp_alg::VERFAHRENSTABELLE) {
    EXPECT_TRUE(tsp::IM_KATALOG(z.label)) << z.nummer;
    EXPECT_TRUE(tsp::IM_KATALOG(z.titel)) << z.nummer;
    labels.insert(z.label);
    titel.insert(z.titel);
  }
  for (const std::string_view m : Hauptmenue()) EXPECT_TRUE(tsp::IM_KATALOG(m)) << platform::Cp437ToUtf8(m);
  // The cards and the families' code are wrapped into a box of their own
  // (tests/solver/erklaerung_test.cpp measures them there), not the bar.
  const std::vector<std::string_view> erklaerung_liste = tsp_alg::ERKLAERUNGSTEXTE();
  const std::set<std::string_view> erklaerung(erklaerung_liste.begin(), erklaerung_liste.end());

  for (std::size_t s = 0; s < tsp::SPRACHEN().size(); ++s)
    for (std::size_t i = 0; i < tsp::KATALOGGROESSE(); ++i) {
      const std::string_view id = tsp::KATALOG_DEUTSCH(i);
      const std::string_view text = tsp::KATALOG_TEXT(i, s);
      const std::string wo = std::string(tsp::SPRACHEN()[s]) + ": " + platform::Cp437ToUtf8(text);
      ASSERT_FALSE(text.empty()) << tsp::SPRACHEN()[s] << " lacks " << platform::Cp437ToUtf8(id);
      if (im_menue.count(id)) {
        EXPECT_TRUE(Passt(text, menue.X2 - menue.X1 + 1, menue.ABSTAND, 3, 3)) << wo;
      } else if (labels.count(id)) {
        EXPECT_TRUE(Passt(text, gitter.ABSTAND, gitter.ABSTAND2, 4, 3)) << wo;
      } else if (titel.count(id)) {
        EXPECT_LE(static_cast<int>(text.size()), titelzeichen) << wo;
      } else if (erklaerung.count(id)) {
        continue;
      } else if (id.find('|') != std::string_view::npos) {
        // A question in the message bar: the question and its answers in
        // cells of equal width.
        const std::vector<std::string_view> teile = Teile(text, '|');
        const int breite = (tsp::LEISTE.X2 - tsp::LEISTE.X1 + 1) / static_cast<int>(teile.size());
        for (const std::string_view t : teile) EXPECT_TRUE(Passt(t, breite, 13, 4, 3)) << wo;
      } else if (id.find('&') != std::string_view::npos && id.find(';') != std::string_view::npos) {
        // HTML with its entities: a paragraph of the worked page, which the
        // browser wraps; the screen never shows one.
        continue;
      } else {
        EXPECT_LE(static_cast<int>(text.size()), leistenzeichen) << wo;
      }
    }
}

// The messages composed around a number or a name, at their longest numbers,
// fit the bar whole in every language: the picture's name, the city limit,
// branch and bound's node at the largest lengths its search admits (its
// text is cut at 96 characters), an external program's end, the exercise's
// end and its word where a method has none.
TEST_F(Sprache, ComposedMessagesFitTheBarWhole) {
  const auto T = [](std::string_view d) { return std::string(tsp::TEXT(d)); };
  const auto Knoten = [&](tsp::BAB_AUSGANG ausgang) {
    tsp::BAB_KNOTEN k;
    k.nummer = k.eltern = 99999;
    k.kante = {74, 75};
    k.schranke = k.bestlaenge = tsp::MAXSTRECKE - 1;
    k.strafe = tsp::MAXSTRECKE - 1;
    k.zeilen = {74};
    k.spalten = {75};
    k.zeile = k.spalte = 0;
    k.ausgang = ausgang;
    return k;
  };
  for (const std::string_view sprache : tsp::SPRACHEN()) {
    SCOPED_TRACE(sprache);
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    const std::vector<std::string> bar = {
        T("Maximal "_cp) + "75" + T(" Städte möglich!"_cp),
        T("Bild gespeichert: "_cp) + tsp::BILDNAME("", 2026, 12, 31, 23, 59, 59),
        T("Lösung wird berechnet"_cp) + "*",
        T("Fehler beim Laden! "_cp) + T("Zeile "_cp) + "4194304: DIMENSION 76" + T(": höchstens "_cp) + "75" +
            T(" Städte"_cp),
        T("Externes Programm nicht startbar (Fehler "_cp) + "2147483647)!",
        T("Externes Programm durch Signal "_cp) + "64 (SIGRTMAX)" + T(" beendet!"_cp),
        T("Externes Programm gab mehr als "_cp) + "64" + T(" MiB aus und wurde beendet!"_cp),
        T("Externes Programm endete mit Status "_cp) + "255" + T(" ohne Weg!"_cp),
        // The exercise's end with its keys (an insertion on 75 cities asks
        // 147 questions), and a method without one before its step view.
        T("Übung beendet: "_cp) + "147" + T(" von "_cp) + "147" + T(" Schritten richtig"_cp) +
            T(" - S speichert, Leertaste weiter"_cp),
        T("Für dieses Verfahren gibt es noch keine Übung - normale Schrittansicht"_cp) + T(" - Leertaste weiter"_cp),
        T("Für dieses Verfahren gibt es keine Übung - normale Schrittansicht"_cp) + T(" - Leertaste weiter"_cp),
        T("Übung: Branch and Bound nur bis "_cp) + "12" + T(" Städte - so weit passt die Matrix"_cp) +
            T(" - Leertaste weiter"_cp),
    };
    for (const std::string& t : bar) EXPECT_LE(t.size(), 99u) << platform::Cp437ToUtf8(t);
    // An exchange that took no move: its kind, the longest length, the time
    // of a run of a day.
    for (int k = 1; k <= tsp::MAXVERFAHREN; ++k) {
      const std::string_view ohne = tsp_alg::OHNE_VERBESSERUNG(k);
      if (ohne.empty()) continue;
      const std::string t = std::string(ohne) + T(" - Länge "_cp) + tsp::LAENGE_TEXT(tsp::MAXENTFERNUNG) + ", " +
                            T("Zeit: "_cp) + "86400.00 s";
      EXPECT_LE(t.size(), 99u) << platform::Cp437ToUtf8(t);
    }
    // A node's text ends with its last piece.
    const std::pair<tsp::BAB_AUSGANG, std::string> knoten[] = {
        {tsp::BAB_AUSGANG::NICHT_BESUCHT, T(": abgeschnitten"_cp)},
        {tsp::BAB_AUSGANG::VERZWEIGT, ")"},
        {tsp::BAB_AUSGANG::SCHRANKE, T(" - abgeschnitten"_cp)},
        {tsp::BAB_AUSGANG::LEER, T(" - Zeile/Spalte ohne Eintrag: abgeschnitten"_cp)},
        {tsp::BAB_AUSGANG::RUNDREISE, T(" - neue beste Rundreise"_cp)},
    };
    for (const auto& [ausgang, ende] : knoten) {
      const std::string t = tsp::KNOTEN_TEXT(Knoten(ausgang));
      EXPECT_TRUE(t.ends_with(ende)) << platform::Cp437ToUtf8(t);
    }
  }
}

// Every reason the instance file reader gives, at the largest line number a
// file within the size limit has (4 MiB of line breaks) and its longest value
// from the file, fits the bar whole behind "Fehler beim Laden! " in every
// language.
TEST_F(Sprache, LoadReasonsFitTheBarWhole) {
  const auto dateien = tsp_pruefung::Fehldateien();
  for (const std::string_view sprache : tsp::SPRACHEN()) {
    SCOPED_TRACE(sprache);
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(sprache));
    for (const tsp_pruefung::Fehldatei& f : dateien) {
      tsp::LADE_BERICHT bericht;
      ASSERT_EQ(tsp_test::LADEN_TEXT(f.text, &bericht), tsp::LADE_STATUS::FEHLER) << f.grund;
      const std::string grund = platform::Utf8ToCp437(bericht.fehler);
      const std::size_t nach_zeile = grund.find(": ");
      ASSERT_NE(nach_zeile, std::string::npos) << bericht.fehler;
      const std::string leiste = std::string(tsp::TEXT("Fehler beim Laden! "_cp)) +
                                 std::string(tsp::TEXT("Zeile "_cp)) + "4194304" + grund.substr(nach_zeile);
      EXPECT_LE(leiste.size(), tsp::MELDUNGSBREITE()) << platform::Cp437ToUtf8(leiste);
    }
  }
}

// A session in English: the menu, the grid, a method's title and question, a
// message.
TEST_F(Sprache, EnglishMenuGridTitleAndQuestion) {
  ASSERT_TRUE(tsp::SPRACHE_WAEHLEN("en"));
  Starte(true);
  const char* menue[] = {"New", "Add", "Delete", "Distances", "Tour", "Method",
                         "Compute", "Series", "Save", "Load", "Quit"};
  for (int k = 1; k <= 11; ++k) EXPECT_EQ(Lies(724, 15 + 51 * (k - 1) + 3, 7, 9), menue[k - 1]);
  EXPECT_EQ(Lies(724, 15 + 51 + 13, 7, 9), "cities");
  Skript(Eintrag(kVerfahren));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Leiste(), "Choose a solution method!");
  EXPECT_EQ(Lies(14, 27, 15, 16), "Shortest");
  EXPECT_EQ(Lies(14, 37, 15, 16), "Paths");
  EXPECT_EQ(Lies(10 + 140 + 4, 24 + 69 + 3, 15, 16), "Start");
  EXPECT_EQ(Lies(10 + 140 + 4, 24 + 69 + 13, 15, 16), "Neighbour");
  EXPECT_EQ(Lies(10 + 2 * 140 + 4, 24 + 6 * 69 + 33, 15, 16), "descent)");  // method 33
  // Method 7 asks for the start city in English; its title is English.
  Skript(Eintrag(kVerfahren) + Klick(10 + 140 + 70, 24 + 69 + 34));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(tsp::VERFAHREN, 7);
  EXPECT_EQ(Titel(), "TSP: Start Neighbour Method");
  EXPECT_EQ(Lies(5, 589, 15, 30), "Automatic start city?");
  EXPECT_EQ(Lies(271, 589, 15, 30), "yes");
  EXPECT_EQ(Lies(537, 589, 15, 30), "no");
  // A message of the screen's own.
  tsp::NEUSTART();
  EXPECT_EQ(Menue(Eintrag(kEntfernungen)), -1);
  EXPECT_EQ(Leiste(), "No cities!");
  // The end question: "Yes" where "Ja" is, and it ends.
  Skript(Eintrag(kEnde));
  EXPECT_THROW(tsp::TSPMENUE({}), platform::ScriptEnded);
  EXPECT_EQ(Lies(5, 589, 15, 30), "Really quit?");
  EXPECT_EQ(Lies(271, 589, 15, 30), "Yes");
  EXPECT_EQ(Menue(EndeJa()), 0);
}

}  // namespace
