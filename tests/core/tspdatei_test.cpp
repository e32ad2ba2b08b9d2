// Sections:
//   files, a fresh directory, the worked example
//   writing: the file byte for byte
//   reading: the scanner, cut files
//   write and read again, names, failed loads and saves
#include "workbench/kern/tspdatei.h"
#include "workbench/kern/zahltext.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dateien.h"
#include "tests/fuzz/tspdatei_saat.h"
#include "workbench/kern/texte.h"
#include "workbench/kern/model.h"
#include "workbench/kern/stoppuhr.h"
#include "tests/modell_dateien.h"

namespace tsp {
namespace {

// Loads and saves that check the workbench's state go through the window's way.
using tsp_test::CODE_LADEN;
using tsp_test::DATEITEXT;
using tsp_test::ENTFTAB_DATEITEXT;
using tsp_test::LADEN;
using tsp_test::LADEN_TEXT;
using tsp_test::SPEICHERN;

namespace fs = std::filesystem;

// --- files, a fresh directory, the worked example --------------------------

using datei_test::LiesDatei;

void SchreibeDatei(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Splits at CR LF alone, so a lone LF stays inside its line and shows up in a comparison. Empty
// lines are kept; text after the last CR LF is left out and fails the check below.
std::vector<std::string> Zeilen(const std::string& text) {
  std::vector<std::string> z;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t e = text.find("\r\n", pos);
    if (e == std::string::npos) break;
    z.push_back(text.substr(pos, e - pos));
    pos = e + 2;
  }
  EXPECT_EQ(pos, text.size()) << "text does not end with CR LF";
  return z;
}

// A fresh directory per test.
class Verzeichnis : public datei_test::MitOrdner {
 protected:
  Verzeichnis() : MitOrdner("tspdatei_test") {}
  void SetUp() override {
    MitOrdner::SetUp();
    NEUSTART();
  }
  // Names in the directory other than the given ones (leftover temporaries).
  std::vector<std::string> Fremde(const std::vector<std::string>& bekannt) const {
    std::vector<std::string> rest;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      if (std::find(bekannt.begin(), bekannt.end(), n) == bekannt.end()) rest.push_back(n);
    }
    return rest;
  }
};

// Three cities, map table, current tour 1 2 3 1, last run 20 ms.
void Beispiel() {
  NEUSTART();
  NEUE_STADT_MODELL(100, 100);
  NEUE_STADT_MODELL(400, 500);
  NEUE_STADT_MODELL(150, 620);
  ENTFTABTYP = KART;
  for (int i = 1; i <= 3; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), KART);
  ENTFTABOK = true;
  AKTUELL = {1, 2, 3, 1};
  // Times are in days of 86400000 ms, so ZEIT2 lies 20 ms after ZEIT1 and the header reads 0.02 s.
  // A ZEIT1 of 0 would mean that nothing was timed.
  ZEIT1 = 46000.5;
  ZEIT2 = ZEIT1 + 20.0 / 86400000.0;
}

using tsp_pruefung::kBeispiel;

// --- writing: the file byte for byte ---------------------------------------

TEST_F(Verzeichnis, WorkedExampleByteForByte) {
  Beispiel();
  ASSERT_EQ(ENTFTAB[1][2], 500000);
  ASSERT_EQ(ENTFTAB[1][3], 522398);
  ASSERT_EQ(ENTFTAB[2][3], 277308);
  ASSERT_EQ(WEGLAENGE(AKTUELL), 1299706);
  EXPECT_EQ(DATEITEXT(), kBeispiel);

  const fs::path p = dir_ / "beispiel.tsp";
  const SPEICHER_ERGEBNIS r = SPEICHERN(p.string());
  EXPECT_EQ(r.status, SPEICHER_STATUS::OK);
  EXPECT_FALSE(r.tabelle_erstellt);
  EXPECT_EQ(LiesDatei(p), kBeispiel);
  EXPECT_TRUE(Fremde({"beispiel.tsp"}).empty());

  // Reading it back gives the instance; the time is not carried over.
  NEUSTART();
  ASSERT_EQ(LADEN(p.string()), LADE_STATUS::OK);
  EXPECT_EQ(STADTANZAHL, 3);
  EXPECT_EQ(ENTFTAB[3][1], 522398);
  EXPECT_EQ(AKTUELL, (WEG{1, 2, 3, 1}));
  EXPECT_TRUE(VORHER.empty());
  EXPECT_EQ(STADTKARTE[3].Y, 620);
  EXPECT_TRUE(ENTFTABOK);
  EXPECT_EQ(ZEIT1, 0);
  // 10 characters of header and two CR LF make 14: with ZEIT1 at 0 the time is left out.
  EXPECT_EQ(DATEITEXT().substr(0, 14), "#TSP V4.01\r\n\r\n");
}

TEST(Kopfzeile, TimeWithTwoDecimals) {
  struct Fall {
    int ms;  // 0: nothing timed
    const char* kopf;
  };
  // Milliseconds are rounded to hundredths of a second: 83456 ms gives 83.46, 1004 gives 1.00, and
  // the half case 15 goes up to 0.02.
  const Fall faelle[] = {
      {0, "#TSP V4.01\r\n"},
      {20, "#TSP V4.01, letzte Rechenzeit: 0.02 s\r\n"},
      {83456, "#TSP V4.01, letzte Rechenzeit: 83.46 s\r\n"},
      {15, "#TSP V4.01, letzte Rechenzeit: 0.02 s\r\n"},
      {1004, "#TSP V4.01, letzte Rechenzeit: 1.00 s\r\n"},
  };
  for (const Fall& f : faelle) {
    NEUSTART();
    if (f.ms > 0) {
      ZEIT1 = 46000.25;
      // A double near 46000 days moves in steps of about 0.0006 ms, so a sum for exactly 15 ms
      // could come out just below 15. The extra 0.1 ms keeps the difference above the whole
      // millisecond.
      ZEIT2 = ZEIT1 + (f.ms + 0.1) / 86400000.0;
    }
    const std::string text = DATEITEXT();
    EXPECT_EQ(text.substr(0, text.find("\r\n") + 2), f.kopf) << f.ms << " ms";
  }
  // Timed but not stopped yet: the header still names the time, 0.00.
  NEUSTART();
  ZEIT1 = 46000.25;
  // A ZEIT1 other than 0 is enough for the time to appear, and the negative span up to ZEIT2 = 0
  // is shown as 0.00.
  ZEIT2 = 0;
  EXPECT_EQ(DATEITEXT().substr(0, 40), "#TSP V4.01, letzte Rechenzeit: 0.00 s\r\n\r");
}

TEST(Eintraege, FieldWidthsAreNeverCut) {
  EXPECT_EQ(ENTFERNUNG_TEXT(0), "     0.000");
  EXPECT_EQ(ENTFERNUNG_TEXT(1599), "     1.599");
  EXPECT_EQ(ENTFERNUNG_TEXT(522398), "   522.398");
  EXPECT_EQ(ENTFERNUNG_TEXT(28633114), " 28633.114");
  EXPECT_EQ(ENTFERNUNG_TEXT(1234567890), " 1234567.890");
  EXPECT_EQ(ENTFERNUNG_TEXT(-5), "    -0.005");
  EXPECT_EQ(LAENGE_TEXT(0), "0.000");
  EXPECT_EQ(LAENGE_TEXT(1299706), "1299.706");
  EXPECT_EQ(LAENGE_TEXT(255LL * 28633114), "7301444.070");

  NEUSTART();
  NEUE_STADT_MODELL(1240, 999);
  NEUE_STADT_MODELL(0, 5);
  ENTFTABOK = true;
  const std::vector<std::string> z = Zeilen(DATEITEXT());
  EXPECT_EQ(z[z.size() - 2], "1240 999");
  EXPECT_EQ(z.back(), "   0   5");
}

// The table section for n cities with entries i.j (i*1000 + j): row label on
// its own line, at most 7 entries per line, an empty line after a row whose
// length is a multiple of 7.
TEST(Tabelle, RowsWrapAfterEverySeventhEntry) {
  // Sizes around the multiples of 7, where the line breaks change, and 75 as the largest instance.
  // Entry 2,3 is 2003 and prints as 2.003, so a misplaced entry can be recognised.
  for (const int n : {1, 6, 7, 8, 13, 14, 15, 75}) {
    NEUSTART();
    for (int i = 1; i <= n; ++i) NEUE_STADT_MODELL(0, 0);
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) ENTFTAB[i][j] = i * 1000 + j;
    ENTFTABOK = true;

    std::vector<std::string> erwartet = {"#Entfernungstabelle"};
    for (int i = 1; i <= n; ++i) {
      // With n = 14 a row ends on a seventh entry: the break after that entry and the row's own
      // break together leave an empty line.
      if (i > 1 && n % 7 == 0) erwartet.push_back("");
      erwartet.push_back('#' + std::to_string(i));
      std::string zeile;
      for (int j = 1; j <= n; ++j) {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %9.3f", (i * 1000 + j) / 1000.0);
        zeile += buf;
        if (j % 7 == 0 || j == n) {
          erwartet.push_back(zeile);
          zeile.clear();
        }
      }
    }
    erwartet.push_back("");
    if (n % 7 == 0) erwartet.push_back("");
    erwartet.push_back("#vorheriger Weg(-1: Ende), Laenge: 0.000");

    const std::vector<std::string> z = Zeilen(DATEITEXT());
    const auto von = std::find(z.begin(), z.end(), "#Entfernungstabelle");
    ASSERT_NE(von, z.end());
    const std::vector<std::string> teil(von, von + static_cast<long>(erwartet.size()));
    EXPECT_EQ(teil, erwartet) << n << " cities";
    // ENTFTAB_DATEITEXT is the same section without its heading. The heading's 19 characters are
    // skipped, so the expected text starts with the CR LF behind it and stops before the CR LF
    // pair in front of the next heading.
    EXPECT_EQ(ENTFTAB_DATEITEXT(),
              [&] {
                const std::string t = DATEITEXT();
                const std::size_t a = t.find("#Entfernungstabelle") + 19;
                return t.substr(a, t.find("\r\n\r\n#vorheriger") - a);
              }())
        << n;
  }
}

// Tours: width 4, a break after every 19th entry, the end mark -1 after the
// last entry (alone on a line for 0, 19, 38 entries); read back unchanged.
TEST(Touren, WrapAfterEveryNineteenthEntryAndReadBack) {
  for (const int laenge : {0, 1, 18, 19, 20, 38, 39, 255}) {
    NEUSTART();
    NEUE_STADT_MODELL(1, 2);
    NEUE_STADT_MODELL(3, 4);
    ENTFTABOK = true;
    WEG w;
    for (int k = 1; k <= laenge; ++k) w.push_back(static_cast<STADTNR>((k * 7) % 76));
    AKTUELL = w;
    VORHER = {2, 1};

    std::vector<std::string> erwartet = {"#aktueller Weg(-1: Ende), Laenge: " +
                                         LAENGE_TEXT(WEGLAENGE(w))};
    std::string zeile;
    for (int k = 1; k <= laenge; ++k) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "%4d", w[k]);
      zeile += buf;
      if (k % 19 == 0) {
        erwartet.push_back(zeile);
        zeile.clear();
      }
    }
    erwartet.push_back(zeile + "  -1");
    erwartet.push_back("");
    erwartet.push_back("#Staedtekoordinaten(Maxx: 1240, Maxy: 999)");

    const std::string text = DATEITEXT();
    const std::vector<std::string> z = Zeilen(text);
    const auto von = std::find_if(
        z.begin(), z.end(), [](const std::string& s) { return s.rfind("#aktueller", 0) == 0; });
    ASSERT_NE(von, z.end());
    EXPECT_EQ(std::vector<std::string>(von, von + static_cast<long>(erwartet.size())), erwartet)
        << laenge << " entries";
    EXPECT_EQ(*(von - 2), "#vorheriger Weg(-1: Ende), Laenge: " + LAENGE_TEXT(ENTFTAB[2][1]));
    EXPECT_EQ(*(von - 1), "   2   1  -1");

    ASSERT_EQ(LADEN_TEXT(text), LADE_STATUS::OK) << laenge;
    EXPECT_EQ(AKTUELL, w) << laenge;
    EXPECT_EQ(VORHER, (WEG{2, 1}));
  }
}

// --- reading: the scanner, refusals, cut files ------------------------------

// Minimal files: count, kind, table, two tours, coordinates, as free text.
struct LeseFall {
  const char* name;
  std::string text;
  int n = 0;                 // expected city count
  ENTFERNUNG d12 = 0;        // expected ENTFTAB[1][2]
  WEG aktuell = {};          // expected current tour
  STADT letzte = {};         // expected coordinates of city n
  ENTFTYP typ = KART;
};

std::string Nullen(int k) { return std::string(static_cast<std::size_t>(k), '0'); }

// What a hand-edited file may hold besides the writer's own layout.
TEST(Lesen, HandEditedFormsThatLoad) {
  const std::string rest2 = "0 1\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n";
  const std::vector<LeseFall> faelle = {
      {"plain", "2\n0\n" + rest2, 2, 1000, {1, 2, 1}, {30, 40}},
      {"comments, blank lines, tabs, lines of any length",
       "#TSP V9.99 whatever\r\n\r\n# 7 8 9\r\n\t2 # count\r\n0 \r\n\r\n#1\r\n0\t\t1\r\n#2\r\n1 0\r\n"
       "#vorheriger Weg(-1: Ende), Laenge: 77.5\r\n  -1\r\n  1 2 1 -1 \r\n10 20 30 40",
       2, 1000, {1, 2, 1}, {30, 40}},
      {"# right after a number ends it, the rest of its line is comment", "2#1\n1#x\n" + rest2, 2,
       1000, {1, 2, 1}, {30, 40}, SYMM},
      {"comment lines may end in a lone CR", "#x 9 9\r2\r0\r" + rest2, 2, 1000, {1, 2, 1}, {30, 40}},
      {"comments in another code page", "# St\x84" "dte, Stra\xc3\x9f" "e\n2\n0\n" + rest2, 2, 1000,
       {1, 2, 1}, {30, 40}},
      {"5 and a point reads 5.0", "2.\n0.\n0 1.\n1 0\n-1\n1 2 1 -1\n10 20\n30 40.", 2, 1000,
       {1, 2, 1}, {30, 40}},
      {"a point and 5 reads 0.5", "2\n0\n0 .5\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n", 2, 500,
       {1, 2, 1}, {30, 40}},
      {"a whole number with zeros after the point", "2.000\n0\n" + rest2, 2, 1000, {1, 2, 1}, {30, 40}},
      {"-0 is 0", "2\n-0\n0 -0\n1 0\n-1\n1 2 1 -1\n10 20\n30 -0.0\n", 2, 0, {1, 2, 1}, {30, 0}},
      {"distance 0.0004 reads 0", "2\n0\n0 0.0004\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n", 2, 0,
       {1, 2, 1}, {30, 40}},
      {"distance 0.0015 rounds to 2", "2\n0\n0 0.0015\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n", 2, 2,
       {1, 2, 1}, {30, 40}},
      {"largest distance", "2\n0\n0 28633.114\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n", 2, 28633114,
       {1, 2, 1}, {30, 40}},
      {"last coordinate without line break", "2\n0\n0 1\n1 0\n-1\n1 2 1 -1\n10 20\n30 999", 2, 1000,
       {1, 2, 1}, {30, 999}},
      {"all on one line", "1 0 0 -1 -1 5 999", 1, 0, {}, {5, 999}},
      {"tour entries up to 75 whatever the count, 0 allowed", "1 0 0 -1 75 0 1 -1 3 4", 1, 0,
       {75, 0, 1}, {3, 4}},
      {"5000 leading zeros", Nullen(5000) + "2\n0\n" + rest2, 2, 1000, {1, 2, 1}, {30, 40}},
      {"tiny distance with 3000 zeros after the point",
       "2\n0\n0 0." + Nullen(3000) + "1\n1 0\n-1\n1 2 1 -1\n10 20\n30 40\n", 2, 0, {1, 2, 1},
       {30, 40}},
      {"a byte order mark in front, Ctrl-Z at the end", "\xEF\xBB\xBF" "2\n0\n" + rest2 + "\x1a\x1a", 2,
       1000, {1, 2, 1}, {30, 40}},
      {"255 tour entries", "1 0 0 -1 " + [] {
         std::string s;
         for (int k = 0; k < 255; ++k) s += "1 ";
         return s;
       }() + "-1 3 4",
       1, 0, [] {
         WEG w;
         for (int k = 0; k < 255; ++k) w.push_back(1);
         return w;
       }(),
       {3, 4}},
  };
  for (const LeseFall& f : faelle) {
    Beispiel();
    ENTFTAB[75][75] = 4711;
    LADE_BERICHT bericht;
    ASSERT_EQ(LADEN_TEXT(f.text, &bericht), LADE_STATUS::OK) << f.name << ": " << bericht.fehler;
    EXPECT_EQ(STADTANZAHL, f.n) << f.name;
    EXPECT_EQ(ENTFTABTYP, f.typ) << f.name;
    EXPECT_EQ(ENTFTAB[1][2], f.n >= 2 ? f.d12 : ENTFTAB[1][2]) << f.name;
    EXPECT_EQ(AKTUELL, f.aktuell) << f.name;
    EXPECT_EQ(STADTKARTE[f.n].X, f.letzte.X) << f.name;
    EXPECT_EQ(STADTKARTE[f.n].Y, f.letzte.Y) << f.name;
    EXPECT_TRUE(ENTFTABOK) << f.name;
    EXPECT_EQ(ZEIT1, 0) << f.name;
    EXPECT_EQ(ENTFTAB[75][75], 4711) << f.name << ": only the n x n block is written";
    EXPECT_TRUE(bericht.fehler.empty() && !bericht.tsplib) << f.name;
  }
}

// Every malformed number, value out of range, cut file and file that is no
// text: refused with the reset state, the line and what is wrong. The same
// files seed the fuzzer.
TEST(Lesen, MisreadsAreRefusedWithLineAndReason) {
  for (const tsp_pruefung::Fehldatei& f : tsp_pruefung::Fehldateien()) {
    // A previous instance that a failed load must not leave behind.
    Beispiel();
    LADE_BERICHT bericht;
    EXPECT_EQ(LADEN_TEXT(f.text, &bericht), LADE_STATUS::FEHLER) << f.grund;
    EXPECT_EQ(bericht.fehler, f.grund);
    EXPECT_FALSE(bericht.tsplib) << f.grund;
    EXPECT_EQ(STADTANZAHL, 0) << f.grund;
    EXPECT_FALSE(ENTFTABOK) << f.grund;
    EXPECT_TRUE(AKTUELL.empty() && VORHER.empty()) << f.grund;
    EXPECT_EQ(ZEIT1, 0) << f.grund;
  }
}

// The reasons in English: the line as "line N: ", the pieces translated.
TEST(Lesen, ReasonsInEnglish) {
  ASSERT_TRUE(SPRACHE_WAEHLEN("en"));
  const std::pair<std::string, std::string> faelle[] = {
      {"3\n0\n0 500,5", "line 3: \"500,5\" is not a number"},
      {"76\n", "line 1: number of cities 76 outside 1..75"},
      {"2\n0\n0 1\n", "line 3: file ends before the end of the distance table"},
  };
  for (const auto& [text, grund] : faelle) {
    LADE_BERICHT bericht;
    EXPECT_EQ(LADEN_TEXT(text, &bericht), LADE_STATUS::FEHLER) << grund;
    EXPECT_EQ(bericht.fehler, grund);
  }
  ASSERT_TRUE(SPRACHE_WAEHLEN("de"));
}

// Every prefix of a valid file up to its last number fails, naming the last
// line it has (a cut inside the last number leaves a shorter number that
// cannot be told from a file without a final line break); from there on the
// instance is exact.
TEST(Lesen, FileCutAnywhere) {
  Beispiel();
  VORHER = {3, 0, 2};
  const std::string voll = DATEITEXT();
  const std::size_t letzte = voll.rfind(" 620");
  for (std::size_t schnitt = 0; schnitt <= voll.size(); ++schnitt) {
    const std::string_view teil = std::string_view(voll).substr(0, schnitt);
    LADE_BERICHT bericht;
    const LADE_STATUS s = LADEN_TEXT(teil, &bericht);
    if (schnitt <= letzte + 1) {
      const std::size_t zeilenenden = static_cast<std::size_t>(std::count(teil.begin(), teil.end(), '\n'));
      const std::size_t zeile = teil.ends_with('\n') ? zeilenenden : zeilenenden + 1;
      EXPECT_EQ(s, LADE_STATUS::FEHLER) << schnitt;
      EXPECT_EQ(STADTANZAHL, 0) << schnitt;
      EXPECT_TRUE(bericht.fehler.starts_with("Zeile " + std::to_string(std::max<std::size_t>(zeile, 1)) + ": "))
          << schnitt << ": " << bericht.fehler;
      continue;
    }
    if (schnitt < letzte + 4) continue;  // " 6", " 62": a shorter last number
    ASSERT_EQ(s, LADE_STATUS::OK) << schnitt;
    EXPECT_EQ(ENTFTAB[2][3], 277308);
    EXPECT_EQ(VORHER, (WEG{3, 0, 2}));
    EXPECT_EQ(AKTUELL, (WEG{1, 2, 3, 1}));
    EXPECT_EQ(STADTKARTE[3].X, 150);
    EXPECT_EQ(STADTKARTE[3].Y, 620);
  }
}

// --- write and read again, names, failed loads and saves -------------------

void Zufallsinstanz(std::mt19937& rng, int n, ENTFTYP typ) {
  NEUSTART();
  std::uniform_int_distribution<int> x(0, MAXX), y(0, MAXY), d(0, MAXSTRECKE - 1), c(0, MAXSTADT);
  for (int i = 1; i <= n; ++i) NEUE_STADT_MODELL(x(rng), y(rng));
  ENTFTABTYP = typ;
  for (int i = 1; i <= n; ++i) BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), typ);
  // Some entries as large as a file allows.
  for (int k = 0; k < n; ++k) ENTFTAB[1 + rng() % n][1 + rng() % n] = d(rng);
  ENTFTABOK = true;
  ZUFALLSWEG(AKTUELL);
  const int l = static_cast<int>(rng() % 256);
  VORHER.clear();
  for (int k = 0; k < l; ++k) VORHER.push_back(static_cast<STADTNR>(c(rng)));
  // About half the instances carry a time, so headers with and without one are read.
  if (rng() % 2) {
    ZEIT1 = 46000.0;
    ZEIT2 = ZEIT1 + static_cast<double>(rng() % 100000) / 86400000.0;
  }
}

TEST_F(Verzeichnis, WriteThenReadReproducesTheInstance) {
  std::mt19937 rng(20261215);
  const fs::path p = dir_ / "runde.tsp";
  for (const int n : {1, 2, 7, 8, 14, 19, 38, 75}) {
    for (const ENTFTYP typ : {KART, SYMM, ASYMM}) {
      Zufallsinstanz(rng, n, typ);
      const ENTFMATRIX tab = ENTFTAB;
      const WEG vorher = VORHER, aktuell = AKTUELL;
      STADT karte[MAXSTADT + 1];
      std::copy(std::begin(STADTKARTE), std::end(STADTKARTE), karte);
      ASSERT_EQ(SPEICHERN(p.string()).status, SPEICHER_STATUS::OK);

      // Scramble what the file must restore.
      NEUSTART();
      // -7 and -1 cannot come from a valid file, and the kind is set to a different one, so a
      // value that the load fails to write is noticed.
      for (auto& zeile : ENTFTAB) zeile.fill(-7);
      for (auto& s : STADTKARTE) s = {-1, -1};
      ENTFTABTYP = typ == KART ? ASYMM : KART;

      ASSERT_EQ(LADEN(p.string()), LADE_STATUS::OK) << n;
      EXPECT_EQ(STADTANZAHL, n);
      EXPECT_EQ(ENTFTABTYP, typ);
      for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
          ASSERT_EQ(ENTFTAB[i][j], tab[i][j]) << n << ": " << i << "," << j;
      EXPECT_EQ(VORHER, vorher);
      EXPECT_EQ(AKTUELL, aktuell);
      for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(STADTKARTE[i].X, karte[i].X);
        EXPECT_EQ(STADTKARTE[i].Y, karte[i].Y);
      }
      EXPECT_TRUE(ENTFTABOK);
      EXPECT_EQ(ZEIT1, 0);
      // Saved again, only the header loses the time (the tour lengths read
      // the scrambled entries outside the block, so those are put back).
      for (int i = 1; i <= MAXSTADT; ++i)
        for (int j = 1; j <= MAXSTADT; ++j)
          if (i > n || j > n) ENTFTAB[i][j] = tab[i][j];
      const std::string alt = LiesDatei(p);
      // Position 10 is the end of "#TSP V4.01", so both sides start at the first CR LF: the rest
      // must agree byte for byte whether or not the saved header named a time.
      EXPECT_EQ(DATEITEXT().substr(10), alt.substr(alt.find("\r\n")));
    }
  }
  EXPECT_TRUE(Fremde({"runde.tsp"}).empty());
}

TEST_F(Verzeichnis, EmptyNamesDoNothing) {
  Beispiel();
  const SPEICHER_ERGEBNIS r = SPEICHERN("");
  EXPECT_EQ(r.status, SPEICHER_STATUS::LEER);
  EXPECT_FALSE(r.tabelle_erstellt);
  EXPECT_EQ(LADEN(""), LADE_STATUS::LEER);
  // LEER is neither success nor failure: the load must stop before it resets anything, so cities,
  // tour and time survive.
  EXPECT_EQ(STADTANZAHL, 3);
  EXPECT_EQ(AKTUELL, (WEG{1, 2, 3, 1}));
  EXPECT_NE(ZEIT1, 0);
}

TEST_F(Verzeichnis, FailedLoadLeavesTheResetState) {
  SchreibeDatei(dir_ / "schlecht.tsp", "2\n3\n");
  // An invalid kind, a missing file and a directory. Beispiel is set up again before each load,
  // since otherwise the reset left by the previous failure would satisfy the checks.
  const std::vector<fs::path> namen = {dir_ / "schlecht.tsp", dir_ / "fehlt.tsp", dir_};
  for (const fs::path& p : namen) {
    Beispiel();
    EXPECT_EQ(LADEN(p.string()), LADE_STATUS::FEHLER) << p;
    EXPECT_EQ(STADTANZAHL, 0) << p;
    EXPECT_FALSE(ENTFTABOK) << p;
    EXPECT_TRUE(AKTUELL.empty() && VORHER.empty()) << p;
    EXPECT_EQ(ZEIT1, 0) << p;
  }
}

TEST_F(Verzeichnis, SavingWithoutTableMakesItFromTheMap) {
  NEUE_STADT_MODELL(0, 0);
  NEUE_STADT_MODELL(3, 4);
  // ENTFTABOK is still false, so SPEICHERN makes the table from the coordinates: 3 and 4 apart
  // gives 5.000. It also changes the kind to KART, and the file holds 0 instead of the 2 for
  // ASYMM.
  ENTFTABTYP = ASYMM;
  const fs::path p = dir_ / "karte.tsp";
  const SPEICHER_ERGEBNIS r = SPEICHERN(p.string());
  EXPECT_EQ(r.status, SPEICHER_STATUS::OK);
  EXPECT_TRUE(r.tabelle_erstellt);
  EXPECT_TRUE(ENTFTABOK);
  EXPECT_EQ(ENTFTABTYP, KART);
  EXPECT_EQ(ENTFTAB[1][2], 5000);
  const std::string text = LiesDatei(p);
  EXPECT_NE(text.find("asymmetrisch)\r\n0\r\n"), std::string::npos);
  EXPECT_NE(text.find("#1\r\n     0.000     5.000\r\n"), std::string::npos);

  // Without cities there is no table to make: it stays invalid, so no
  // method can run on an empty instance.
  NEUSTART();
  const SPEICHER_ERGEBNIS leer = SPEICHERN((dir_ / "leer.tsp").string());
  EXPECT_EQ(leer.status, SPEICHER_STATUS::OK);
  EXPECT_FALSE(leer.tabelle_erstellt);
  EXPECT_FALSE(ENTFTABOK);
  // The file was written, but its count 0 lies outside 1 to 75, so it cannot be loaded.
  EXPECT_EQ(LADEN((dir_ / "leer.tsp").string()), LADE_STATUS::FEHLER);
}

// A save that cannot be completed keeps the old file as it was and leaves no
// temporary file behind.
TEST_F(Verzeichnis, FailedSaveKeepsTheOldFile) {
  const fs::path p = dir_ / "alt.tsp";
  const std::string alt = "old contents\r\n";
  SchreibeDatei(p, alt);

  // The disk "fills up" half way: files may not grow beyond 1000 bytes.
  std::mt19937 rng(7);
  // 20 cities need 400 table entries of 10 characters, at least 4000 bytes, so the limit of 1000
  // strikes in the middle of the text.
  Zufallsinstanz(rng, 20, SYMM);
  struct rlimit vorher_limit;
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher_limit), 0);
  // Growing a file past the limit raises SIGXFSZ, which ends the process by default. With the
  // signal ignored the write fails with EFBIG instead, and SPEICHERN can report it.
  const auto alter_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit klein = vorher_limit;
  // Just the soft limit is lowered: the hard one stays, so the old value can be set again without
  // privileges.
  klein.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
  const SPEICHER_ERGEBNIS r = SPEICHERN(p.string());
  ::setrlimit(RLIMIT_FSIZE, &vorher_limit);
  // Limit and handler hold for the whole process, so both are put back before the checks and the
  // later saves.
  std::signal(SIGXFSZ, alter_handler);
  EXPECT_EQ(r.status, SPEICHER_STATUS::FEHLER);
  EXPECT_EQ(LiesDatei(p), alt);
  EXPECT_TRUE(Fremde({"alt.tsp"}).empty());

  // The target is a directory, or lies in a directory that does not exist.
  fs::create_directory(dir_ / "ordner.tsp");
  SchreibeDatei(dir_ / "ordner.tsp" / "drin", "x");
  EXPECT_EQ(SPEICHERN((dir_ / "ordner.tsp").string()).status, SPEICHER_STATUS::FEHLER);
  EXPECT_EQ(LiesDatei(dir_ / "ordner.tsp" / "drin"), "x");
  EXPECT_EQ(SPEICHERN((dir_ / "fehlt" / "x.tsp").string()).status, SPEICHER_STATUS::FEHLER);
  EXPECT_TRUE(Fremde({"alt.tsp", "ordner.tsp"}).empty());

  // A write-protected file stays as it is (root may write anyway).
  if (::geteuid() != 0) {
    ::chmod(p.c_str(), 0444);
    // The directory is still writable, so putting a new file in place by rename would work despite
    // mode 0444. The save has to heed the mode of the old file.
    EXPECT_EQ(SPEICHERN(p.string()).status, SPEICHER_STATUS::FEHLER);
    EXPECT_EQ(LiesDatei(p), alt);
  }

  // A successful save replaces the file and keeps its permissions.
  ::chmod(p.c_str(), 0640);
  ASSERT_EQ(SPEICHERN(p.string()).status, SPEICHER_STATUS::OK);
  EXPECT_EQ(LiesDatei(p), DATEITEXT());
  struct stat st;
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A rename onto link.tsp would replace the link by a plain file and leave echt.tsp with its old
// text. The save must follow the link to its target instead.
TEST_F(Verzeichnis, SavingThroughALinkKeepsTheLink) {
  const fs::path echt = dir_ / "echt.tsp";
  SchreibeDatei(echt, "old");
  fs::create_symlink(echt, dir_ / "link.tsp");
  Beispiel();
  ASSERT_EQ(SPEICHERN((dir_ / "link.tsp").string()).status, SPEICHER_STATUS::OK);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.tsp"));
  EXPECT_EQ(LiesDatei(echt), kBeispiel);
}

}  // namespace
}  // namespace tsp
