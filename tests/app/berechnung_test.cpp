// One computation of the window program for the methods with their own flow:
// the prompts and picks before the run, the timed call, and the result
// display; series runs and the file-name prompt.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/fenster/hauptprogramm.h"
#include "platform/files.h"
#include "solver/baeume.h"
#include "solver/nachbar.h"
#include "solver/suche.h"
#include "tests/workbench/bildschirm.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

using namespace wb_test;
namespace fs = std::filesystem;

class Berechnung : public Werkbank {
 protected:
  void SetUp() override {
    Werkbank::SetUp();
    Staedte({{100, 100}, {600, 100}, {600, 700}, {100, 700}});
    KartenTabelle();
    tsp::NRWEG(tsp::AKTUELL);
    tsp::STARTPUNKTWAHL = true;
  }

  // Picks city nr on the map with the given button.
  static std::string Stadt(int nr, const char* taste = "left") {
    return Klick(PixelX(tsp::STADTKARTE[nr].X), PixelY(tsp::STADTKARTE[nr].Y), taste);
  }

  // Runs one computation of method k on the script; false when the script
  // ran out while the computation still waited for input.
  static bool Rechne(int k, const std::string& text) {
    tsp::VERFAHREN = static_cast<std::uint8_t>(k);
    Skript(text);
    try {
      fenster::EINE_BERECHNUNG();
      return true;
    } catch (const platform::ScriptEnded&) {
      return false;
    }
  }
};

TEST_F(Berechnung, ShortestPathsShowOnePathPerClickUntilTheRightButton) {
  ASSERT_TRUE(Rechne(1, Stadt(1) + Stadt(3) + Klick(300, 300, "right")));
  EXPECT_EQ(fenster::ANFANG, 1);
  // The paths of the run stay with the program for the end-city clicks.
  ASSERT_NE(fenster::LETZTER_LAUF.wege, nullptr);
  EXPECT_EQ(tsp::AKTUELL, fenster::LETZTER_LAUF.wege->WEGE[3]);
  EXPECT_EQ(tsp::AKTUELL.first(), 1);
  EXPECT_EQ(tsp::AKTUELL.last(), 3);
  EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), fenster::LETZTER_LAUF.wege->LAENGE[3]);
  EXPECT_EQ(Leiste().rfind("L\x84nge des dargestellten Weges: ", 0), 0u) << Leiste();

  // A right click as the first end pick keeps the tour there was.
  tsp::NRWEG(tsp::AKTUELL);
  ASSERT_TRUE(Rechne(1, Stadt(2) + Klick(300, 300, "right")));
  EXPECT_EQ(tsp::AKTUELL, (tsp::WEG{1, 2, 3, 4, 1}));
}

TEST_F(Berechnung, OneTreeOfThePickedCityWithTheCityMarked) {
  ASSERT_TRUE(Rechne(3, Stadt(2)));
  tsp::WEG erwartet;
  tsp_alg::EINBAUM(tsp::INSTANZ_HOLEN(), 2, erwartet);
  EXPECT_EQ(tsp::AKTUELL, erwartet);
  EXPECT_EQ(fenster::ANFANG, 2);
  EXPECT_EQ(platform::CanvasAt(PixelX(600), PixelY(100)), 15);
}

TEST_F(Berechnung, RandomSearchRunsOnlyForAPositiveNumberOfTries) {
  for (const char* eingabe : {"0", "-3", "abc", "", "1x"}) {
    tsp::AKTUELL = {1, 2};
    ASSERT_TRUE(Rechne(5, std::string("type ") + eingabe + "\nkey enter\n")) << eingabe;
    EXPECT_EQ(tsp::AKTUELL, (tsp::WEG{1, 2})) << eingabe;
  }
  tsp::AKTUELL = {1, 2};
  ASSERT_TRUE(Rechne(5, "type 7\nkey enter\n"));
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  EXPECT_EQ(fenster::ZAHL_AUS_TEXT("  +12"), 12);
  EXPECT_EQ(fenster::ZAHL_AUS_TEXT("-2147483648"), -2147483647 - 1);
  EXPECT_EQ(fenster::ZAHL_AUS_TEXT("2147483648"), 0);
}

TEST_F(Berechnung, SpanningTreeRoundTripViewEndsOnlyWithFertig) {
  const std::string ansicht = Leistenmenue(4, 2) + Leistenmenue(4, 3) + Leistenmenue(4, 1);
  EXPECT_FALSE(Rechne(29, ansicht));  // still in the view
  ASSERT_TRUE(Rechne(29, Leistenmenue(4, 2) + Leistenmenue(4, 4)));
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  EXPECT_EQ(fenster::LETZTER_LAUF.baum.size(), 3 * (tsp::STADTANZAHL - 1));
  EXPECT_NE(fenster::ANFANG, 0);
}

TEST_F(Berechnung, BranchAndBoundLeavesTheTableAlone) {
  const tsp::ENTFMATRIX vorher = tsp::ENTFTAB;
  ASSERT_TRUE(Rechne(30, ""));
  EXPECT_EQ(tsp::ENTFTAB, vorher);
  tsp::WEG optimal;
  tsp_alg::PERMUTATION(tsp::INSTANZ_HOLEN(), optimal);
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  EXPECT_EQ(tsp::WEGLAENGE(tsp::AKTUELL), tsp::WEGLAENGE(optimal));
}

TEST_F(Berechnung, ExternalProgramWithPickedStartAndTheCommandKept) {
  const fs::path alt = fs::current_path();
  fs::current_path(fs::path(TSP_HELPER_ANTWORT).parent_path());
  tsp::STARTPUNKTWAHL = false;
  fenster::KOMMANDO.clear();
  const bool fertig = Rechne(40, Stadt(3) + "type ./" +
                                     fs::path(TSP_HELPER_ANTWORT).filename().string() +
                                     "\nkey enter\n");
  fs::current_path(alt);
  ASSERT_TRUE(fertig);
  EXPECT_EQ(tsp::AKTUELL, (tsp::WEG{3, 1, 2, 4, 3}));
  EXPECT_EQ(fenster::ANFANG, 3);
  EXPECT_EQ(fenster::KOMMANDO, "./" + fs::path(TSP_HELPER_ANTWORT).filename().string());
}

TEST_F(Berechnung, ManualStartOfANeighbourMethodIsPickedOnTheMap) {
  tsp::STARTPUNKTWAHL = false;
  ASSERT_TRUE(Rechne(6, Stadt(4)));
  EXPECT_EQ(fenster::ANFANG, 4);
  EXPECT_EQ(tsp::AKTUELL.first(), 4);
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  // Rows 23 to 28 start from the one-entry tour of the picked city.
  tsp::AKTUELL = {1, 2, 3};
  ASSERT_TRUE(Rechne(23, Stadt(2)));
  EXPECT_EQ(tsp::AKTUELL.first(), 2);
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
}

// --- series and file names, in a directory of their own ---

class Dateien : public Berechnung {
 protected:
  void SetUp() override {
    Berechnung::SetUp();
    alt_ = fs::current_path();
    dir_ = fs::path(testing::TempDir()) / ("serie_" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(alt_);
    fs::remove_all(dir_);
    Berechnung::TearDown();
  }
  // Writes the present instance with `staedte` more cities as a file.
  static void Instanz(const std::string& name, int extra) {
    for (int i = 0; i < extra; ++i) tsp::NEUE_STADT_MODELL(50 * i, 30 * i);
    tsp::NRWEG(tsp::AKTUELL);
    ASSERT_EQ(tsp_test::SPEICHERN(name).status, tsp::SPEICHER_STATUS::OK);
  }
  // The main menu loop with computations, as the main program runs it, until
  // the script has run out (the program then waits for the next click).
  static void Programm(const std::string& text) {
    Skript(text);
    try {
      while (tsp::TSPMENUE(tsp::TSP_WEGTYPEN)) fenster::EINE_BERECHNUNG();
      ADD_FAILURE() << "the program ended";
    } catch (const platform::ScriptEnded&) {
    }
  }
  static std::string Name(const char* text) {
    return std::string("key backspace\ntype ") + text + "\nkey enter\n";
  }
  fs::path alt_, dir_;
};

TEST_F(Dateien, SeriesRunsEveryFileSavesEachResultAndResumes) {
  Instanz("rand0.tsp", 0);
  Instanz("rand1.tsp", 1);
  tsp::VERFAHREN = 6;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(6);
  Programm(Eintrag(kSerie) + Name("rand*") + Name("erg*"));
  ASSERT_TRUE(fs::exists("erg0.tsp"));
  ASSERT_TRUE(fs::exists("erg1.tsp"));
  EXPECT_FALSE(fs::exists("erg2.tsp"));
  EXPECT_TRUE(tsp::LNAME.empty());

  ASSERT_EQ(tsp_test::LADEN("erg1.tsp"), tsp::LADE_STATUS::OK);
  EXPECT_EQ(tsp::STADTANZAHL, 5);
  EXPECT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  EXPECT_EQ(tsp::VORHER, (tsp::WEG{1, 2, 3, 4, 5, 1}));  // the loaded tour the method started from
  tsp::WEG nn;
  tsp_alg::AUTO_NNEIGHBOUR(tsp::INSTANZ_HOLEN(), nn);
  EXPECT_EQ(tsp::AKTUELL, nn);

  // All results exist: the series skips them and ends without running.
  const auto zeit = fs::last_write_time("erg0.tsp");
  Programm(Eintrag(kSerie) + Name("rand*") + Name("erg*"));
  EXPECT_EQ(fs::last_write_time("erg0.tsp"), zeit);
  EXPECT_FALSE(fs::exists("erg2.tsp"));
}

TEST_F(Dateien, SeriesOverOneFileOrIntoOneFileRunsOneStep) {
  Instanz("einzeln.tsp", 0);
  Instanz("r0.tsp", 0);
  Instanz("r1.tsp", 0);
  tsp::VERFAHREN = 6;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(6);
  Programm(Eintrag(kSerie) + Name("einzeln") + Name("lösung*"));
  EXPECT_TRUE(fs::exists("lösung0.tsp"));  // typed in code page 437, stored as UTF-8
  EXPECT_FALSE(fs::exists("lösung1.tsp"));
  // A fixed save name ends the series after its first step instead of looping.
  Programm(Eintrag(kSerie) + Name("r*") + Name("fest"));
  EXPECT_TRUE(fs::exists("fest.tsp"));
  EXPECT_TRUE(tsp::LNAME.empty());
}

TEST_F(Dateien, SeriesWithoutAMethodIsRefused) {
  tsp::VERFAHREN = 0;
  Programm(Eintrag(kSerie));
  EXPECT_TRUE(tsp::LNAME.empty());
  EXPECT_EQ(Leiste(), "Kein Verfahren gew\x84hlt!");
  EXPECT_EQ(LeistenFarbe(), 4);
}

TEST_F(Dateien, FileNamePromptCompletesNamesAndListsOnDollar) {
  struct Fall {
    const char* eingabe;
    const char* name;
  };
  const Fall faelle[] = {{"test", "test.tsp"}, {"test.dat", "test.dat"}, {"b:test", "a:test.tsp"},
                         {"", ""}};
  for (const Fall& f : faelle) {
    Skript(Name(f.eingabe));
    EXPECT_EQ(tsp::DATEINAME("Dateiname($=dir)? "), f.name) << f.eingabe;
  }
  Instanz("liste.tsp", 0);
  // Enter on the untouched field lists the .tsp files and asks again.
  Skript("key enter\nsnapshot liste.png\n" + Name("x"));
  EXPECT_EQ(tsp::DATEINAME("Dateiname($=dir)? "), "x.tsp");
  bool gefunden = false;
  for (int y = 20; y < 80 && !gefunden; ++y)
    gefunden = Lies(14, y, 15, 12).find("liste") != std::string::npos ||
               Lies(18, y, 15, 12).find("liste") != std::string::npos;
  EXPECT_TRUE(gefunden);
}

// Escape or the right button leaves the file prompt of "Laden",
// "Speichern" and "Serie" with everything as before: nothing loaded, saved
// or started, the map as it was (also after a "$" listing drew over it) and
// the length in the bar. What was typed into the field is dropped.
TEST_F(Dateien, EscapeOrTheRightButtonLeavesTheFilePrompt) {
  Instanz("da.tsp", 2);  // six cities, the file the prompt could load
  tsp::NEUSTART();
  Staedte({{100, 100}, {600, 100}, {600, 700}, {100, 700}});
  KartenTabelle();
  tsp::AKTUELL = {1, 3, 2, 4, 1};
  tsp::VORHER = {1, 2, 3, 4, 1};
  tsp::VERFAHREN = 6;
  tsp::TSP_WEGTYPEN = tsp::VERFWEGTYPEN(6);
  tsp::WEGKARTE(tsp::AKTUELL, true, 6, 14);
  tsp::LAENGE_AUS(tsp::AKTUELL);
  std::vector<int> vorher;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) vorher.push_back(platform::CanvasAt(x, y));
  const std::string leiste = Leiste();
  const std::string esc = "key esc\n";
  const std::string rechts = Klick(400, 300, "right");
  const std::string getippt = "key backspace\ntype da\n";
  const struct {
    const char* wie;
    std::string skript;
  } faelle[] = {
      {"Laden, Escape", Eintrag(kLaden) + getippt + esc},
      {"Laden, right button", Eintrag(kLaden) + getippt + rechts},
      {"Laden, Escape after the listing", Eintrag(kLaden) + "key enter\nkey space\n" + esc},
      {"Speichern, Escape", Eintrag(kSpeichern) + getippt + esc},
      {"Speichern, right button", Eintrag(kSpeichern) + rechts},
      {"Serie, Escape at the load name", Eintrag(kSerie) + esc},
      {"Serie, right button at the save name", Eintrag(kSerie) + Name("da") + rechts},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.wie);
    Programm(f.skript);
    EXPECT_EQ(tsp::STADTANZAHL, 4);
    EXPECT_EQ(tsp::AKTUELL, (tsp::WEG{1, 3, 2, 4, 1}));
    EXPECT_EQ(tsp::VORHER, (tsp::WEG{1, 2, 3, 4, 1}));
    EXPECT_TRUE(tsp::LNAME.empty());
    EXPECT_EQ(Leiste(), leiste);
    std::size_t anders = 0;
    for (int y = 0, i = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x, ++i) anders += platform::CanvasAt(x, y) != vorher[static_cast<std::size_t>(i)];
    EXPECT_EQ(anders, 0u);
    EXPECT_EQ(platform::PendingKeys(), 0);
  }
  std::vector<std::string> dateien;
  for (const auto& e : fs::directory_iterator(".")) dateien.push_back(e.path().filename().string());
  EXPECT_EQ(dateien, std::vector<std::string>{"da.tsp"});
  // Return still takes the name.
  Programm(Eintrag(kLaden) + Name("da"));
  EXPECT_EQ(tsp::STADTANZAHL, 6);
}

TEST_F(Dateien, SavingWithoutCitiesAndLoadingABadFileShowRedMessages) {
  tsp::NEUSTART();
  Skript(Eintrag(kSpeichern));
  try {
    tsp::TSPMENUE(tsp::TSP_WEGTYPEN);
  } catch (const platform::ScriptEnded&) {
  }
  EXPECT_EQ(Leiste(), "Nichts zum Speichern!");
  EXPECT_EQ(LeistenFarbe(), 4);

  { std::FILE* f = std::fopen("kaputt.tsp", "wb"); std::fputs("76\n", f); std::fclose(f); }
  Skript(Eintrag(kLaden) + Name("kaputt"));
  try {
    tsp::TSPMENUE(tsp::TSP_WEGTYPEN);
  } catch (const platform::ScriptEnded&) {
  }
  // The bar says what is wrong and where. The font draws sharp s (0xE1) with
  // the glyph of alpha (0xE0); reading back finds alpha first.
  std::string leiste = Leiste();
  std::replace(leiste.begin(), leiste.end(), '\xE0', '\xE1');
  EXPECT_EQ(leiste, platform::Utf8ToCp437("Fehler beim Laden! Zeile 1: Städteanzahl 76 außerhalb 1..75"));
  EXPECT_EQ(LeistenFarbe(), 4);
  EXPECT_EQ(tsp::STADTANZAHL, 0);
}

bool SpeicherVoll(const std::string& /*target*/, std::string* reason) {
  *reason = platform::kStoreFull;
  return false;
}

// A failed save says in red which file and why, in the chosen language, and
// the instance stays unsaved (leaving asks): also where the store behind
// the folder (the browser's) refuses a file the folder in memory has.
TEST_F(Dateien, AFailedSaveSaysWhyAndLeavesTheInstanceUnsaved) {
  struct Fall {
    std::string eingabe;
    bool voll;
    const char* sprache;
    std::string leiste;
  };
  const std::string lang = "fehlt/" + std::string(50, 'n');
  const Fall faelle[] = {
      {"fehlt/x", false, "de", "Fehler beim Speichern! fehlt/x.tsp: Ordner nicht vorhanden"},
      {"x", true, "de", "Fehler beim Speichern! x.tsp: kein Platz im Speicher des Browsers"},
      {"x", true, "en", "Error while saving! x.tsp: no space left in the browser's storage"},
      // No room for name and reason: the reason is what counts.
      {lang, false, "de", "Fehler beim Speichern! Ordner nicht vorhanden"},
  };
  for (const Fall& f : faelle) {
    ASSERT_TRUE(tsp::SPRACHE_WAEHLEN(f.sprache));
    platform::SetStoreCheck(nullptr);
    Programm(Eintrag(kSpeichern) + Name("gut"));
    ASSERT_FALSE(tsp::INSTANZ_UNGESICHERT()) << f.eingabe;
    tsp::NEUE_STADT_MODELL(333, 444);
    ASSERT_TRUE(tsp::INSTANZ_UNGESICHERT());
    if (f.voll) platform::SetStoreCheck(SpeicherVoll);
    Programm(Eintrag(kSpeichern) + Name(f.eingabe.c_str()));
    platform::SetStoreCheck(nullptr);
    tsp::SPRACHE_WAEHLEN("de");
    EXPECT_EQ(Leiste(), f.leiste);
    EXPECT_EQ(LeistenFarbe(), 4) << f.leiste;
    EXPECT_TRUE(tsp::INSTANZ_UNGESICHERT()) << f.leiste;
    EXPECT_EQ(tsp::INSTANZ_DATEINAME(), "gut.tsp") << f.leiste;
    // The refusing store is asked after the file was written in the folder.
    if (f.voll) {
      EXPECT_TRUE(fs::exists("x.tsp"));
    }
    fs::remove("x.tsp");
  }
}

}  // namespace
