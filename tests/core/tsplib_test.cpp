// TSPLIB import and export against an independent reading of the files.
//
// Sections:
//   an independent, straightforward reading of a TSPLIB file
//   the public instances
//   the format fixtures
//   details of the import
//   errors
//   recognising the format, loading
//   export
#include "workbench/kern/tsplib.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/suche.h"
#include "tests/dateien.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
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

// Holds the public instances directly; the rewritten fixtures sit in its subfolder formate, which
// a scan of this folder does not enter.
const fs::path kDaten = TSPLIB_DIR;

using datei_test::LiesDatei;

// Not recursive, and directory_iterator gives no fixed order. The sort makes runs repeatable and
// fixes which fixture of a group becomes its yardstick.
std::vector<fs::path> Dateien(const fs::path& dir) {
  std::vector<fs::path> v;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".tsp") v.push_back(e.path());
  std::sort(v.begin(), v.end());
  return v;
}

// Compares the size and the whole 1-based table, diagonal included. Kind, map and notes are left
// out on purpose: an ATSP rewriting may equal a symmetric table although its typ differs.
bool GleicheTabelle(const INSTANZ& a, const INSTANZ& b) {
  if (a.n != b.n) return false;
  for (int i = 1; i <= a.n; ++i)
    for (int j = 1; j <= a.n; ++j)
      if (a.tab[i][j] != b.tab[i][j]) return false;
  return true;
}

// --- an independent, straightforward reading of a TSPLIB file -----------------

struct Referenz {
  int n = 0;
  std::string ewt, ewf;
  // Coordinates by position in the file, 0-based, while INSTANZ counts cities from 1.
  std::vector<double> x, y;
  std::vector<long long> w;  // weights in file order
};

// Works line by line and checks nothing, so it suits only well-formed files: one node per line,
// nodes in ascending order, no data on the line of a section's name. The importer accepts more
// than that; keeping this reader plain is what makes it useful as a second opinion.
Referenz ReferenzLesen(const std::string& text) {
  Referenz r;
  std::istringstream in(text);
  std::string zeile, abschnitt;
  while (std::getline(in, zeile)) {
    // getline splits at \n only, so a CRLF file would leave the \r at the end of the line.
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    // A colon anywhere makes the line a keyword line; data lines must not contain one.
    const auto doppelpunkt = zeile.find(':');
    if (doppelpunkt != std::string::npos) {
      std::string k = zeile.substr(0, doppelpunkt);
      std::string v = zeile.substr(doppelpunkt + 1);
      // Turns "TYPE " from "TYPE : TSP" into "TYPE". For a key of blanks only, npos + 1 wraps to 0
      // and the whole key is erased.
      k.erase(k.find_last_not_of(' ') + 1);
      std::istringstream vs(v);
      // Keeps the first word of the value, without the blanks around it. The stream works on its
      // own copy, so writing back into v is fine.
      vs >> v;
      if (k == "DIMENSION") r.n = std::stoi(v);
      if (k == "EDGE_WEIGHT_TYPE") r.ewt = v;
      if (k == "EDGE_WEIGHT_FORMAT") r.ewf = v;
      // A keyword ends the running section, so later number lines are not added to it.
      abschnitt.clear();
      continue;
    }
    std::istringstream zs(zeile);
    std::string erstes;
    if (!(zs >> erstes)) continue;
    // EOF is stored like a section name; since it matches neither branch below, whatever follows
    // it is ignored.
    if (erstes.find("_SECTION") != std::string::npos || erstes == "EOF") {
      abschnitt = erstes;
      continue;
    }
    // The node number is already in erstes and is dropped: the k-th line becomes index k, whatever
    // number it carries.
    if (abschnitt == "NODE_COORD_SECTION") {
      double a = 0, b = 0;
      zs >> a >> b;
      r.x.push_back(a);
      r.y.push_back(b);
    } else if (abschnitt == "EDGE_WEIGHT_SECTION") {
      // The first weight of the line was consumed as a word by the test for blank lines, so it is
      // converted here and the rest is read from the stream.
      r.w.push_back(std::stoll(erstes));
      long long v = 0;
      while (zs >> v) r.w.push_back(v);
    }
  }
  return r;
}

// TSPLIB's distance functions written out as the format description gives
// them (GEO with the truncated degree, as its reference code has it).
long long ReferenzDistanz(const Referenz& r, int i, int j) {
  const double xd = r.x[i] - r.x[j], yd = r.y[i] - r.y[j];
  // Adding 0.5 and truncating rounds to nearest, which holds because a root is not negative: 3.16
  // + 0.5 = 3.66 gives 3.
  if (r.ewt == "EUC_2D") return static_cast<long long>(std::sqrt(xd * xd + yd * yd) + 0.5);
  if (r.ewt == "CEIL_2D") return static_cast<long long>(std::ceil(std::sqrt(xd * xd + yd * yd)));
  if (r.ewt == "ATT") {
    // The pseudo-Euclidean distance: round to nearest, then add 1 if that fell below the root. 3.2
    // gives 3 and then 4; 3.7 gives 4 and stays.
    const double rij = std::sqrt((xd * xd + yd * yd) / 10.0);
    const long long tij = static_cast<long long>(rij + 0.5);
    return tij < rij ? tij + 1 : tij;
  }
  // GEO
  const auto rad = [](double v) {
    // GEO coordinates are degrees and minutes written as DDD.MM. 38.24 means 38 degrees 24
    // minutes: 38 + 5 * 0.24 / 3 = 38.4 degrees.
    const int deg = static_cast<int>(v);
    // The short value of pi belongs to TSPLIB's definition, as does the radius below. A more exact
    // constant could move a distance across an integer and change the table.
    return 3.141592 * (deg + 5.0 * (v - deg) / 3.0) / 180.0;
  };
  // x is the latitude and y the longitude, so q1 takes the difference of the y values.
  const double q1 = std::cos(rad(r.y[i]) - rad(r.y[j]));
  const double q2 = std::cos(rad(r.x[i]) - rad(r.x[j]));
  const double q3 = std::cos(rad(r.x[i]) + rad(r.x[j]));
  // Adds 1.0 before truncating, not 0.5: 152.3 becomes 153. Even two cities at the same place get
  // 1 when the arc is 0, so the caller must leave out the diagonal itself.
  return static_cast<long long>(6378.388 * std::acos(0.5 * ((1.0 + q1) * q2 - (1.0 - q1) * q3)) + 1.0);
}

// The full table of the reference reading, file units, diagonal 0.
std::vector<std::vector<long long>> ReferenzTabelle(const Referenz& r) {
  const int n = r.n;
  // 0-based, and preset to 0 so that the skipped diagonal needs no further step.
  std::vector<std::vector<long long>> d(n, std::vector<long long>(n, 0));
  if (r.ewt != "EXPLICIT") {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j)
        if (i != j) d[i][j] = ReferenzDistanz(r, i, j);
    return d;
  }
  // Next unread weight. It runs through the file's list while i and j visit the matrix row by row.
  std::size_t k = 0;
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      // Tells whether the format stores a number for this cell. With n = 3, UPPER_ROW takes (0,1),
      // (0,2), (1,2) in that order. The column formats are not known here: no cell would match,
      // and the count after the loops would report the unread weights.
      const bool nimmt = r.ewf == "FULL_MATRIX" || (r.ewf == "UPPER_ROW" && j > i) ||
                         (r.ewf == "LOWER_DIAG_ROW" && j <= i) || (r.ewf == "UPPER_DIAG_ROW" && j >= i) ||
                         (r.ewf == "LOWER_ROW" && j < i);
      if (!nimmt) continue;
      // at() throws when the file has too few weights, instead of reading past the end.
      const long long v = r.w.at(k++);
      // A stored diagonal entry must still be consumed, or each later weight would land one cell
      // off. That is why the skip comes after k++.
      if (i == j) continue;
      d[i][j] = v;
      // A triangle stores each pair once, so the value is mirrored. FULL_MATRIX brings both
      // directions, and mirroring would overwrite one with the other.
      if (r.ewf != "FULL_MATRIX") d[j][i] = v;
    }
  }
  // Weights left over mean that format and dimension do not fit the data.
  EXPECT_EQ(k, r.w.size());
  return d;
}

// The limits are inclusive, so a city may lie exactly on a margin. wer names the file in a failure
// message.
void ErwarteImKartenbereich(const INSTANZ& I, const std::string& wer) {
  for (int i = 1; i <= I.n; ++i) {
    EXPECT_GE(I.karte[i].X, TSPLIB_RAND_LINKS) << wer << " city " << i;
    EXPECT_LE(I.karte[i].X, MAXX - TSPLIB_RAND_RECHTS) << wer << " city " << i;
    EXPECT_GE(I.karte[i].Y, TSPLIB_RAND_OBEN) << wer << " city " << i;
    EXPECT_LE(I.karte[i].Y, MAXY - TSPLIB_RAND_UNTEN) << wer << " city " << i;
  }
}

// --- the public instances -----------------------------------------------------------

TEST(TsplibImport, EveryPublicInstanceImportsToItsReferenceTable) {
  const std::vector<fs::path> dateien = Dateien(kDaten);
  // Without a minimum count, an empty folder would let the loop pass without testing anything.
  ASSERT_GE(dateien.size(), 18u);
  for (const fs::path& p : dateien) {
    const std::string text = LiesDatei(p);
    const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
    ASSERT_TRUE(r.ok) << p << ": " << r.fehler;
    const Referenz ref = ReferenzLesen(text);
    EXPECT_EQ(r.instanz.n, ref.n) << p;
    // Instances given by coordinates also come in as SYMM: their table follows TSPLIB's rounding,
    // not the workbench's map distances.
    EXPECT_EQ(r.instanz.typ, SYMM) << p;
    // No note means no scaling, which the exact factor of 1000 in the comparison below relies on.
    EXPECT_TRUE(r.instanz.hinweise.empty()) << p;
    // rfind with position 0 is a prefix test: the imported name has to start with the file's stem
    // but may go on after it.
    EXPECT_EQ(r.name.rfind(p.stem().string(), 0), 0u) << r.name;
    const auto d = ReferenzTabelle(ref);
    // The import counts cities from 1, the reference from 0, hence the shift by one.
    for (int i = 1; i <= ref.n; ++i)
      for (int j = 1; j <= ref.n; ++j)
        ASSERT_EQ(r.instanz.tab[i][j], d[i - 1][j - 1] * 1000) << p << " (" << i << "," << j << ")";
    ErwarteImKartenbereich(r.instanz, p.string());
  }
}

// The published optima of the smallest instances, found by branch and bound on
// the imported table: the rounding rules (GEO in particular) are TSPLIB's own.
TEST(TsplibImport, BranchAndBoundFindsThePublishedOptimumTimes1000) {
  const std::map<std::string, std::int64_t> optima = {{"burma14", 3323}, {"ulysses16", 6859}, {"gr17", 2085}};
  for (const auto& [name, optimum] : optima) {
    const TSPLIB_IMPORT r = TSPLIB_LESEN_DATEI((kDaten / (name + ".tsp")).string());
    ASSERT_TRUE(r.ok) << r.fehler;
    // WEGLAENGE gets only the route, not the instance, so the instance must be installed in the
    // workbench's state before the route is measured.
    INSTANZ_SETZEN(r.instanz);
    WEG route;
    tsp_alg::BAB(r.instanz, route);
    EXPECT_EQ(WEGTYP(route), 113) << name;
    // The table holds thousandths: burma14's 3323 must come out as 3323000.
    EXPECT_EQ(WEGLAENGE(route), optimum * 1000) << name;
  }
  // Takes the last instance out of the shared state again, so that later tests do not start with
  // its cities.
  NEUSTART();
}

// --- the format fixtures ------------------------------------------------------------

TEST(TsplibImport, EveryRewritingOfAnInstanceImportsToTheSameTable) {
  const std::vector<fs::path> dateien = Dateien(kDaten / "formate");
  std::map<std::string, std::vector<fs::path>> gruppen;
  for (const fs::path& p : dateien) {
    const std::string s = p.stem().string();
    // The part before the first hyphen names the group: eil51_12-euc_2d belongs to eil51_12.
    // eil51_12ceil is a group of its own because rounding up gives another table.
    gruppen[s.substr(0, s.find('-'))].push_back(p);
  }
  ASSERT_EQ(gruppen.size(), 5u);
  std::map<std::string, int> formate;
  for (const auto& [gruppe, liste] : gruppen) {
    // The first file of a group, by sorted name, sets the table the others must match. A fault
    // shared by the whole group would not show here; the comparison with the reference reading
    // covers that side.
    std::unique_ptr<TSPLIB_IMPORT> erste;
    for (const fs::path& p : liste) {
      const std::string text = LiesDatei(p);
      auto r = std::make_unique<TSPLIB_IMPORT>(TSPLIB_LESEN(text));
      ASSERT_TRUE(r->ok) << p << ": " << r->fehler;
      // Skips the group name and the hyphen, leaving the variant such as upper_row.
      const std::string variante = p.stem().string().substr(gruppe.size() + 1);
      ++formate[variante];
      // An ATSP file keeps the kind ASYMM even though its numbers are symmetric here, as the table
      // comparison below requires.
      EXPECT_EQ(r->instanz.typ, variante == "atsp" ? ASYMM : SYMM) << p;
      ErwarteImKartenbereich(r->instanz, p.string());
      if (!erste) {
        erste = std::move(r);
        continue;
      }
      EXPECT_TRUE(GleicheTabelle(r->instanz, erste->instanz)) << p << " differs from " << liste.front();
    }
  }
  // Every format and type is covered.
  for (const char* f : {"full_matrix", "upper_row", "lower_row", "upper_diag_row", "lower_diag_row", "upper_col",
                        "lower_col", "upper_diag_col", "lower_diag_col", "atsp"})
    EXPECT_EQ(formate[f], 5) << f;
  // Coordinate types cannot be rewritten into one another without changing the distances, so one
  // file of each is expected, against one per group for the matrix formats. A missing variant
  // counts as 0, because operator[] creates the entry.
  for (const char* f : {"geo", "euc_2d", "ceil_2d", "att"}) EXPECT_EQ(formate[f], 1) << f;
}

// CEIL_2D rounds up where EUC_2D rounds to nearest: the two groups made from
// the same coordinates must differ exactly there.
TEST(TsplibImport, CeilAndEuclideanDifferOnlyByTheirRounding) {
  const TSPLIB_IMPORT e = TSPLIB_LESEN_DATEI((kDaten / "formate" / "eil51_12-euc_2d.tsp").string());
  const TSPLIB_IMPORT c = TSPLIB_LESEN_DATEI((kDaten / "formate" / "eil51_12ceil-ceil_2d.tsp").string());
  ASSERT_TRUE(e.ok && c.ok);
  int verschieden = 0;
  for (int i = 1; i <= e.instanz.n; ++i)
    for (int j = 1; j <= e.instanz.n; ++j) {
      // One unit of the file is 1000 in the table, so rounding up can exceed rounding to nearest
      // by 0 or by 1000, nothing else.
      const ENTFERNUNG d = c.instanz.tab[i][j] - e.instanz.tab[i][j];
      EXPECT_TRUE(d == 0 || d == 1000) << i << "," << j;
      verschieden += d != 0;
    }
  // Without one real difference the test would also pass if both types used the same rounding.
  EXPECT_GT(verschieden, 0);
}

// --- details of the import ------------------------------------------------------------

std::string Kopf(const std::string& typ, int n, const std::string& ewt, const std::string& rest = "") {
  return "NAME : t\nTYPE : " + typ + "\nDIMENSION : " + std::to_string(n) + "\nEDGE_WEIGHT_TYPE : " + ewt + "\n" +
         rest;
}

// The line breaks do not follow the rows. Read as a stream, the rows are 9999 1 2, then 3 9999 4,
// then 5 6 100000000.
TEST(TsplibImport, AsymmetricTableKeepsDirectionAndIgnoresTheDiagonal) {
  const std::string text = Kopf("ATSP", 3, "EXPLICIT",
                                "EDGE_WEIGHT_FORMAT: FULL_MATRIX\nEDGE_WEIGHT_SECTION\n"
                                "9999 1 2\n3 9999\n4 5 6 100000000\nEOF\n");
  const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
  ASSERT_TRUE(r.ok) << r.fehler;
  EXPECT_EQ(r.instanz.typ, ASYMM);
  // Row and column 0 are padding, so that the indices match the 1-based table.
  const ENTFERNUNG soll[4][4] = {{}, {0, 0, 1000, 2000}, {0, 3000, 0, 4000}, {0, 5000, 6000, 0}};
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(r.instanz.tab[i][j], soll[i][j]) << i << "," << j;
  // The diagonal's 100000000 would force scaling if it counted towards the largest distance; no
  // note shows that it does not.
  EXPECT_TRUE(r.instanz.hinweise.empty());
}

TEST(TsplibImport, LargeDistancesAreScaledByOnePowerOfTenWithANote) {
  struct Fall {
    std::string rest;
    // Only labels failure messages; the import gets its number from rest.
    std::int64_t d12;       // distance 1-2 in the file's units
    ENTFERNUNG erwartet12;  // its table entry
    // Divisor named in the note, applied after the factor of 1000; nullptr means that no note is
    // expected. 28633115 * 1000 / 10000 = 2863311.5 becomes 2863312, while 28633114 * 1000 / 1000
    // just stays below the limit.
    const char* teiler;
  };
  const Fall faelle[] = {
      // 28633 * 1000 stays below the limit: no scaling.
      {"EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n28633 1 2\n", 28633, 28633000, nullptr},
      // 28634 * 1000 does not: everything / 10, exactly.
      {"EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n28634 1 2\n", 28634, 2863400, "10"},
      {"EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n28633114 7 2\n", 28633114, 28633114, "1000"},
      {"EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n28633115 7 2\n", 28633115, 2863312, "10000"},
      // Beyond a factor of 1000 the entries are rounded (half up).
      {"EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n286331140 1545 2554\n", 286331140, 28633114, "10000"},
  };
  for (const Fall& f : faelle) {
    // With three cities UPPER_ROW lists the distances 1-2, 1-3 and 2-3, so the first number is the
    // one under test.
    const TSPLIB_IMPORT r = TSPLIB_LESEN(Kopf("TSP", 3, "EXPLICIT", f.rest));
    ASSERT_TRUE(r.ok) << r.fehler;
    EXPECT_EQ(r.instanz.tab[1][2], f.erwartet12) << f.d12;
    EXPECT_EQ(r.instanz.tab[2][1], f.erwartet12) << f.d12;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_LT(r.instanz.tab[i][j], MAXSTRECKE);
    if (!f.teiler) {
      EXPECT_TRUE(r.instanz.hinweise.empty()) << f.d12;
      continue;
    }
    // Must stop the test here: front() on an empty list is undefined.
    ASSERT_FALSE(r.instanz.hinweise.empty()) << f.d12;
    // The word after the number is part of the search, otherwise a divisor of 10 would also be
    // found in "durch 1000".
    EXPECT_NE(r.instanz.hinweise.front().find(std::string("durch ") + f.teiler + " geteilt"), std::string::npos)
        << r.instanz.hinweise.front();
  }
  // The smaller entries follow the same factor: 1545 / 10 -> 155 (half up),
  // 2554 / 10 -> 255.
  const TSPLIB_IMPORT r = TSPLIB_LESEN(Kopf("TSP", 3, "EXPLICIT", faelle[4].rest));
  EXPECT_EQ(r.instanz.tab[1][3], 155);
  EXPECT_EQ(r.instanz.tab[2][3], 255);
}

TEST(TsplibImport, NoteWhenEveryRoundTripIsBeyondBranchAndBound) {
  // Four cities, every distance 9000: every round trip is 36000 * 1000.
  const std::string text = Kopf("TSP", 4, "EXPLICIT", "EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n" +
                                                          std::string("9000 9000 9000 9000 9000 9000\n"));
  const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
  ASSERT_TRUE(r.ok) << r.fehler;
  // Exactly one note: 9000 * 1000 still fits the table, so no scaling note may join the one about
  // the round trips.
  ASSERT_EQ(r.instanz.hinweise.size(), 1u);
  EXPECT_NE(r.instanz.hinweise[0].find("Branch and Bound"), std::string::npos);
  EXPECT_EQ(r.instanz.tab[1][2], 9000000);
}

// Text b holds the same cities as a, in another order and broken anywhere: 3 (6,8), 1 (0,0), 4
// (0,5), 2 (3,4). It also has CRLF line ends, a blank line within the data, numbers on the
// section's own line and no EOF.
TEST(TsplibImport, NumbersWrapAnyWayAndKeywordsTakeEitherColonStyle) {
  const std::string a = "NAME: a\nTYPE: TSP\nDIMENSION: 4\nEDGE_WEIGHT_TYPE: EUC_2D\nNODE_COORD_SECTION\n"
                        "1 0 0\n2 3 4\n3 6 8\n4 0 5\nEOF\n";
  const std::string b = "NAME :a\r\nTYPE :TSP\r\nDIMENSION:4\r\nEDGE_WEIGHT_TYPE   :   EUC_2D  \r\n"
                        "NODE_COORD_SECTION 3 6 8 1\r\n0\r\n0 4 0 5 2 3\r\n\r\n4\r\n";
  const TSPLIB_IMPORT ra = TSPLIB_LESEN(a), rb = TSPLIB_LESEN(b);
  ASSERT_TRUE(ra.ok) << ra.fehler;
  ASSERT_TRUE(rb.ok) << rb.fehler;
  EXPECT_TRUE(GleicheTabelle(ra.instanz, rb.instanz));
  EXPECT_EQ(ra.instanz.tab[1][2], 5000);
  EXPECT_EQ(ra.instanz.tab[1][3], 10000);
  EXPECT_EQ(ra.instanz.tab[2][4], 3000);  // sqrt(9 + 1) = 3.16 -> 3
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(ra.instanz.karte[i].X, rb.instanz.karte[i].X);
    EXPECT_EQ(ra.instanz.karte[i].Y, rb.instanz.karte[i].Y);
  }
}

// The map: one factor for both axes, y turned over (TSPLIB's y points up),
// the drawing centred in the area within the margins.
TEST(TsplibImport, CoordinatesAreScaledIntoTheMapWithYUp) {
  const std::string text = Kopf("TSP", 3, "EUC_2D", "NODE_COORD_SECTION\n1 0 0\n2 100 0\n3 0 50\n");
  const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
  ASSERT_TRUE(r.ok) << r.fehler;
  const auto& k = r.instanz.karte;
  // Width 100 limits the scale: (1240 - 20 - 40) / 100 = 11.8 units per unit.
  EXPECT_EQ(k[1].X, TSPLIB_RAND_LINKS);
  EXPECT_EQ(k[2].X, MAXX - TSPLIB_RAND_RECHTS);
  EXPECT_EQ(k[3].X, TSPLIB_RAND_LINKS);
  EXPECT_EQ(k[1].Y, k[2].Y);
  EXPECT_LT(k[3].Y, k[1].Y);  // higher y is further up on the map
  // 50 units of height at 11.8 per unit are 590.
  EXPECT_EQ(k[1].Y - k[3].Y, 590);
  // Centred vertically: equal space above and below.
  const int oben = k[3].Y - TSPLIB_RAND_OBEN;
  const int unten = (MAXY - TSPLIB_RAND_UNTEN) - k[1].Y;
  // Map coordinates are integers, so an odd remainder cannot be split evenly.
  EXPECT_LE(std::abs(oben - unten), 1);
}

// Without coordinates the layout shows the structure: the distances of points
// in a plane come back up to one factor (rotation and mirroring aside).
TEST(TsplibImport, LayoutWithoutCoordinatesReproducesPlanarDistances) {
  // Four corners of a 4000 by 3000 rectangle, its centre and one point off both axes of symmetry.
  const double px[] = {0, 4000, 4000, 0, 2000, 1000};
  const double py[] = {0, 0, 3000, 3000, 1500, 2500};
  const int n = 6;
  std::string w;
  // Writes the pairs in UPPER_ROW order, rounded to integers because the weights have to be whole
  // numbers.
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      w += std::to_string(std::lround(std::hypot(px[i] - px[j], py[i] - py[j]))) + " ";
  const TSPLIB_IMPORT r =
      TSPLIB_LESEN(Kopf("TSP", n, "EXPLICIT", "EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n" + w + "\n"));
  ASSERT_TRUE(r.ok) << r.fehler;
  const auto& k = r.instanz.karte;
  // The layout's scale is not known beforehand, so it is measured on cities 1 and 2, which are
  // 4000 apart.
  const double faktor = std::hypot(k[1].X - k[2].X, k[1].Y - k[2].Y) / 4000.0;
  // If the layout collapsed to nearly one point, the factor would be close to 0 and every
  // comparison below would pass.
  ASSERT_GT(faktor, 0.1);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      const double karte = std::hypot(k[i].X - k[j].X, k[i].Y - k[j].Y);
      const double soll = faktor * std::hypot(px[i - 1] - px[j - 1], py[i - 1] - py[j - 1]);
      // Leaves room for the rounding of the map positions and of the weights.
      EXPECT_NEAR(karte, soll, 2.0) << i << "," << j;
    }
  ErwarteImKartenbereich(r.instanz, "planar");
}

TEST(TsplibImport, LayoutFallsBackToACircleWhenDistancesSpanNoPlane) {
  // All distances 0: nothing to scale.
  const TSPLIB_IMPORT r = TSPLIB_LESEN(
      Kopf("TSP", 5, "EXPLICIT", "EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n0 0 0 0 0 0 0 0 0 0\n"));
  ASSERT_TRUE(r.ok) << r.fehler;
  const auto& k = r.instanz.karte;
  // The centre is taken as the mean of the five placed cities, since the test does not know where
  // the import puts it.
  double cx = 0, cy = 0;
  for (int i = 1; i <= 5; ++i) {
    cx += k[i].X / 5.0;
    cy += k[i].Y / 5.0;
  }
  const double r1 = std::hypot(k[1].X - cx, k[1].Y - cy);
  // Rules out a layout with the cities heaped in one spot, where equal radii would prove nothing.
  EXPECT_GT(r1, 100);
  for (int i = 2; i <= 5; ++i) EXPECT_NEAR(std::hypot(k[i].X - cx, k[i].Y - cy), r1, 40) << i;
  // City 1 at the top.
  for (int i = 2; i <= 5; ++i) EXPECT_LT(k[1].Y, k[i].Y);
  ErwarteImKartenbereich(r.instanz, "circle");
}

// The expected table comes from the workbench's own distance routine, run for each city after the
// import is installed. The import's table must then agree with ENTFTAB entry by entry, and the
// option must not move a city.
TEST(TsplibImport, AsMapGivesTheWorkbenchMapDistancesOfThePlacedCities) {
  for (const char* datei : {"berlin52.tsp", "bayg29.tsp", "burma14.tsp"}) {
    const TSPLIB_IMPORT r = TSPLIB_LESEN_DATEI((kDaten / datei).string(), true);
    ASSERT_TRUE(r.ok) << datei << ": " << r.fehler;
    EXPECT_EQ(r.instanz.typ, KART);
    // The same placement as without the option.
    const TSPLIB_IMPORT t = TSPLIB_LESEN_DATEI((kDaten / datei).string());
    INSTANZ_SETZEN(r.instanz);
    for (int i = 1; i <= r.instanz.n; ++i) {
      EXPECT_EQ(r.instanz.karte[i].X, t.instanz.karte[i].X);
      EXPECT_EQ(r.instanz.karte[i].Y, t.instanz.karte[i].Y);
      BESTIMME_ENTFERNUNG(static_cast<STADTNR>(i), KART);
    }
    for (int i = 1; i <= r.instanz.n; ++i)
      for (int j = 1; j <= r.instanz.n; ++j) ASSERT_EQ(r.instanz.tab[i][j], ENTFTAB[i][j]) << datei;
  }
  NEUSTART();
}

// --- errors -------------------------------------------------------------------------

TEST(TsplibImport, BadFilesAreRefusedNamingTheLine) {
  struct Fall {
    std::string text;
    const char* zeile;  // the message starts with this
    const char* worum;  // and contains this
    // Passed to the pure reader as its request for map distances; the last case needs it, being
    // valid otherwise but without coordinates.
    bool als_karte = false;
  };
  const std::string gut_kopf = "NAME : t\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EXPLICIT\n";
  const std::vector<Fall> faelle = {
      {"NAME : t\nTYPE : TSP\nDIMENSION : 76\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n", "Zeile 3:", "75"},
      {"NAME : t\nTYPE : CVRP\nDIMENSION : 3\n", "Zeile 2:", "CVRP"},
      {"NAME : t\nTYPE : TOUR\nDIMENSION : 3\n", "Zeile 2:", "TOUR"},
      {"NAME : t\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_3D\nNODE_COORD_SECTION\n1 0 0 0\n", "Zeile 3:", "EUC_3D"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_TRIANGLE\nEDGE_WEIGHT_SECTION\n1 2 3\n", "Zeile 5:",
       "UPPER_TRIANGLE"},
      {gut_kopf + "EDGE_WEIGHT_SECTION\n1 2 3\n", "Zeile 4:", "EDGE_WEIGHT_FORMAT"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1\n2\n", "Zeile 8:", "zu kurz"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n", "Zeile 6:", "zu kurz"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1 2\n3 4\n", "Zeile 8:", "zu lang"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1 2\n-3\n", "Zeile 8:", "negativ"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1\n2 x3\n", "Zeile 8:", "keine Zahl"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1 2.5 3\n", "Zeile 7:", "ganze Zahl"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\n", "Zeile 5:", "EDGE_WEIGHT_SECTION fehlt"},
      {"NAME : t\nTYPE : TSP\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n", "Zeile 4:",
       "DIMENSION fehlt"},
      {"NAME : t\nTYPE : TSP\nEDGE_WEIGHT_TYPE : EUC_2D\n", "Zeile 3:", "DIMENSION fehlt"},
      {"NAME : t\nDIMENSION : drei\n", "Zeile 2:", "drei"},
      {"NAME : t\nDIMENSION : 0\n", "Zeile 2:", "DIMENSION"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n1 5 5\n", "Zeile 6:",
       "zum zweiten Mal"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n3 5 5\n", "Zeile 6:",
       "1..2"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n2 nan 5\n", "Zeile 6:",
       "keine Zahl"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : GEO\nNODE_COORD_SECTION\n1 0 0\n", "Zeile 5:", "zu kurz"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\n", "Zeile 3:", "NODE_COORD_SECTION fehlt"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : FULL_MATRIX\nEDGE_WEIGHT_SECTION\n0 1 2\n1 0 3\n2 4 0\n", "Zeile 9:",
       "nicht symmetrisch"},
      {"NAME : t\nFOO : bar\n", "Zeile 2:", "FOO"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n2 1 1\n"
       "FIXED_EDGES_SECTION\n1 2\n-1\n",
       "Zeile 7:", "FIXED_EDGES_SECTION"},
      {"NAME : t\nDIMENSION : 2\nNODE_COORD_TYPE : THREED_COORDS\nEDGE_WEIGHT_TYPE : EUC_2D\n", "Zeile 3:",
       "THREED_COORDS"},
      {"NAME : t\nNAME : u\n", "Zeile 2:", "NAME"},
      {"NAME : t\nDIMENSION : 2\nEDGE_WEIGHT_TYPE : EUC_2D\nhallo\n", "Zeile 4:", "hallo"},
      {gut_kopf + "EDGE_WEIGHT_FORMAT : UPPER_ROW\nEDGE_WEIGHT_SECTION\n1 2 3\n", "Zeile 4:", "Koordinaten",
       true},
  };
  for (const Fall& f : faelle) {
    // The pure reader changes nothing; loading leaves the reset state.
    INSTANZ_SETZEN(TSPLIB_LESEN(Kopf("TSP", 2, "EUC_2D", "NODE_COORD_SECTION\n1 0 0\n2 3 4\n")).instanz);
    ASSERT_EQ(STADTANZAHL, 2);
    const TSPLIB_IMPORT r = TSPLIB_LESEN(f.text, f.als_karte);
    EXPECT_FALSE(r.ok) << f.text;
    EXPECT_EQ(r.fehler.rfind(f.zeile, 0), 0u) << f.text << "\n -> " << r.fehler;
    EXPECT_NE(r.fehler.find(f.worum), std::string::npos) << f.text << "\n -> " << r.fehler;
    // A refused text must leave the installed instance alone; the pure reader returns its result
    // and touches no shared state.
    EXPECT_EQ(STADTANZAHL, 2);
    EXPECT_EQ(ENTFTAB[1][2], 5000);
    // LADEN_TEXT takes no map option, so such a case would load without error. A text not
    // recognised as TSPLIB would be read as the workbench's own format and give another message.
    if (f.als_karte || !IST_TSPLIB(f.text)) continue;
    LADE_BERICHT b;
    // Unlike the reader, a failed load gives up the old instance: no cities and no valid table
    // remain, and the report carries the reader's message unchanged.
    EXPECT_EQ(LADEN_TEXT(f.text, &b), LADE_STATUS::FEHLER) << f.text;
    EXPECT_TRUE(b.tsplib);
    EXPECT_EQ(b.fehler, r.fehler);
    EXPECT_EQ(STADTANZAHL, 0);
    EXPECT_FALSE(ENTFTABOK);
  }
  NEUSTART();
}

// --- recognising the format, loading ------------------------------------------------------

TEST(TsplibLaden, RecognisesTsplibByItsFirstKeywordLineOnly) {
  // The first line that is not blank decides, after a byte order mark and leading blanks are
  // passed over. Header keywords need their colon, section names do not; case counts, and the
  // whole word must match, so NAMEN is not NAME.
  const std::pair<std::string, bool> faelle[] = {
      {"#TSP V4.01, letzte Rechenzeit: 0.02 s\r\n\r\n#Staedteanzahl\r\n3\r\n", false},
      {"NAME : burma14\nTYPE: TSP\n", true},
      {"NAME: x", true},
      {"\n  \r\n\tDIMENSION:5\n", true},
      {"\xEF\xBB\xBFNAME : x\n", true},
      {"COMMENT : nur ein Kommentar\n", true},
      {"NODE_COORD_SECTION\n1 0 0\n", true},
      {"EDGE_WEIGHT_SECTION 1 2 3\n", true},
      {"NAME des Autors\n3\n0\n", false},  // no colon: the workbench's own lenient format
      {"name : x\n", false},
      {"NAMEN : x\n", false},
      {"3\n0\n 0.000\n", false},
      {"#NAME : x\n", false},
      {"", false},
      {"\n\n", false},
  };
  for (const auto& [text, tsplib] : faelle) EXPECT_EQ(IST_TSPLIB(text), tsplib) << text;
}

// For tests that load into the workbench's shared state: it is reset before and after each one, so
// no test sees another's cities. The base class supplies the folder dir_.
class TsplibDatei : public datei_test::MitOrdner {
 protected:
  TsplibDatei() : MitOrdner("tsplib_test") {}
  void SetUp() override {
    MitOrdner::SetUp();
    NEUSTART();
  }
  void TearDown() override {
    MitOrdner::TearDown();
    NEUSTART();
  }
};

TEST_F(TsplibDatei, LoadingATsplibFileInstallsTheImportWithEmptyTours) {
  const fs::path p = kDaten / "ulysses16.tsp";
  const TSPLIB_IMPORT r = TSPLIB_LESEN_DATEI(p.string());
  ASSERT_TRUE(r.ok);
  // A tour left over from before, so that the check for an empty AKTUELL after loading proves
  // something.
  AKTUELL = WEG{1, 2, 1};
  LADE_BERICHT b;
  ASSERT_EQ(LADEN(p.string(), &b), LADE_STATUS::OK);
  EXPECT_TRUE(b.tsplib);
  EXPECT_TRUE(b.fehler.empty());
  EXPECT_EQ(STADTANZAHL, 16);
  EXPECT_EQ(ENTFTABTYP, SYMM);
  EXPECT_TRUE(ENTFTABOK);
  EXPECT_TRUE(AKTUELL.empty());
  EXPECT_TRUE(VORHER.empty());
  EXPECT_EQ(ZEIT1, 0);
  for (int i = 1; i <= 16; ++i) {
    EXPECT_EQ(STADTKARTE[i].X, r.instanz.karte[i].X);
    EXPECT_EQ(STADTKARTE[i].Y, r.instanz.karte[i].Y);
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(ENTFTAB[i][j], r.instanz.tab[i][j]);
  }
  // Saved and loaded again in the workbench's own format: the same instance.
  const std::string eigen = DATEITEXT();
  // The table must survive the change of format, and writing the reloaded state must give the same
  // text character by character.
  ASSERT_EQ(LADEN_TEXT(eigen), LADE_STATUS::OK);
  EXPECT_EQ(DATEITEXT(), eigen);
  for (int i = 1; i <= 16; ++i)
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(ENTFTAB[i][j], r.instanz.tab[i][j]);
}

TEST_F(TsplibDatei, FileAndMemoryLoadAlikeAndReportTheScalingNote) {
  // 50000 * 1000 exceeds the table's limit, so everything is divided by 10: 5000000, with one
  // note.
  const std::string text = Kopf("TSP", 3, "EXPLICIT", "EDGE_WEIGHT_FORMAT: UPPER_ROW\nEDGE_WEIGHT_SECTION\n50000 1 2\n");
  const fs::path p = dir_ / "gross.tsp";
  // The temporary stream is closed at the end of the statement, so the file is complete before
  // LADEN opens it. Binary mode keeps the line ends as they are.
  std::ofstream(p, std::ios::binary) << text;
  LADE_BERICHT bd, bt;
  ASSERT_EQ(LADEN(p.string(), &bd), LADE_STATUS::OK);
  EXPECT_EQ(ENTFTAB[1][2], 5000000);
  ASSERT_EQ(LADEN_TEXT(text, &bt), LADE_STATUS::OK);
  EXPECT_EQ(ENTFTAB[1][2], 5000000);
  ASSERT_EQ(bd.hinweise.size(), 1u);
  EXPECT_EQ(bd.hinweise, bt.hinweise);
  // A workbench file tells nothing.
  LADE_BERICHT be;
  // The scaled instance in the workbench's own format: its entries already fit, so loading it must
  // not repeat the note.
  const std::string eigen = DATEITEXT();
  ASSERT_EQ(LADEN_TEXT(eigen, &be), LADE_STATUS::OK);
  EXPECT_FALSE(be.tsplib);
  EXPECT_TRUE(be.hinweise.empty());
}

// --- export ------------------------------------------------------------------------------

INSTANZ Zufallsinstanz(int n, ENTFTYP typ, std::uint32_t saat) {
  // mt19937's sequence is fixed by the standard, and % is used in place of a library distribution,
  // whose results may differ between implementations. A seed therefore gives the same instance
  // everywhere.
  std::mt19937 rng(saat);
  INSTANZ I;
  I.n = n;
  I.typ = typ;
  // Both map limits are included. Within braces the operands are evaluated from left to right, so
  // X is drawn before Y.
  for (int i = 1; i <= n; ++i) I.karte[i] = {static_cast<std::int32_t>(rng() % (MAXX + 1)),
                                             static_cast<std::int32_t>(rng() % (MAXY + 1))};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      if (typ == KART) {
        // A map instance must agree with its own map, so its table is computed and not drawn.
        I.tab[i][j] = KARTENENTFERNUNG(I.karte[i], I.karte[j]);
      } else if (typ == ASYMM || j > i) {
        I.tab[i][j] = static_cast<ENTFERNUNG>(rng() % MAXSTRECKE);
      } else {
        // Below the diagonal the mirrored cell lies in an earlier row and is already filled.
        I.tab[i][j] = I.tab[j][i];
      }
    }
  return I;
}

TEST(TsplibExport, ImportOfAnExportGivesBackTableKindAndMap) {
  struct Fall {
    int n;
    ENTFTYP typ;
    const char* type_zeile;
  };
  // TYPE cannot tell KART from SYMM, and a single ASYMM city is written as TSP too; the kind still
  // has to come back through the Art number in the COMMENT line.
  const Fall faelle[] = {{7, KART, "TYPE : TSP"}, {75, SYMM, "TYPE : TSP"}, {12, ASYMM, "TYPE : ATSP"},
                         {1, KART, "TYPE : TSP"}, {1, ASYMM, "TYPE : TSP"}, {2, SYMM, "TYPE : TSP"}};
  std::uint32_t saat = 1;
  for (const Fall& f : faelle) {
    const INSTANZ I = Zufallsinstanz(f.n, f.typ, saat++);
    const std::string text = TSPLIB_TEXT(I, "probe");
    // The line ends on both sides make sure that a whole line matches.
    EXPECT_NE(text.find(std::string("\n") + f.type_zeile + "\n"), std::string::npos) << text.substr(0, 200);
    const TSPLIB_IMPORT r = TSPLIB_LESEN(text);
    ASSERT_TRUE(r.ok) << r.fehler;
    EXPECT_EQ(r.name, "probe");
    EXPECT_EQ(r.instanz.typ, f.typ) << f.n;
    EXPECT_TRUE(GleicheTabelle(r.instanz, I)) << f.n << " " << f.typ;
    for (int i = 1; i <= f.n; ++i) {
      EXPECT_EQ(r.instanz.karte[i].X, I.karte[i].X);
      EXPECT_EQ(r.instanz.karte[i].Y, I.karte[i].Y);
    }
    // Without the unit mark the entries are read as file units: times 1000,
    // then divided by the one power of ten the note names, exactly while that
    // divides 1000.
    std::string ohne = text;
    // Cuts the COMMENT line including its line end, and with it the unit mark and the kind.
    const auto a = ohne.find("COMMENT");
    ohne.erase(a, ohne.find('\n', a) + 1 - a);
    const TSPLIB_IMPORT o = TSPLIB_LESEN(ohne);
    ASSERT_TRUE(o.ok) << o.fehler;
    // Stays 1 when no note names a divisor.
    std::int64_t teiler = 1;
    for (const std::string& h : o.instanz.hinweise) {
      // Skips the six characters of "durch "; stoll then reads the digits and stops at the blank.
      const auto p = h.find("durch ");
      if (p != std::string::npos) teiler = std::stoll(h.substr(p + 6));
    }
    // From 10000 on the entries were rounded, so no exact comparison is possible.
    if (teiler > 1000) continue;
    // An entry of 1500 with divisor 100 must come back as 1500 * (1000 / 100) = 15000. The
    // comparison runs in 64 bits because the product with 1000 can exceed 32.
    for (int i = 1; i <= f.n; ++i)
      for (int j = 1; j <= f.n; ++j)
        ASSERT_EQ(std::int64_t{o.instanz.tab[i][j]}, std::int64_t{I.tab[i][j]} * (1000 / teiler))
            << f.n << " " << f.typ << " (" << i << "," << j << ")";
  }
}

// Distances are written as thousandths, unchanged. An asymmetric table gets a huge diagonal, so
// that a solver will not choose a city's way to itself. The display turns y over: 0 becomes 999
// and 999 becomes 0.
TEST(TsplibExport, WritesTheDiagonalAndTheMapAsOtherSolversReadThem) {
  INSTANZ I;
  I.n = 2;
  I.typ = ASYMM;
  I.tab[1][2] = 1500;
  I.tab[2][1] = 2500;
  I.karte[1] = {100, 0};
  I.karte[2] = {1240, 999};
  const std::string erwartet =
      "NAME : zwei\n"
      "TYPE : ATSP\n"
      "COMMENT : Tausendstel, Art 2 (Entfernungen in Tausendsteln; Art 0: aus Karte, 1: symmetrisch, 2: "
      "asymmetrisch)\n"
      "DIMENSION : 2\n"
      "EDGE_WEIGHT_TYPE : EXPLICIT\n"
      "EDGE_WEIGHT_FORMAT : FULL_MATRIX\n"
      "DISPLAY_DATA_TYPE : TWOD_DISPLAY\n"
      "EDGE_WEIGHT_SECTION\n"
      "28633115 1500\n"
      "2500 28633115\n"
      "DISPLAY_DATA_SECTION\n"
      "1 100 999\n"
      "2 1240 0\n"
      "EOF\n";
  EXPECT_EQ(TSPLIB_TEXT(I, "zwei"), erwartet);
  // typ is still ASYMM, but both directions are now equal: the table decides, giving TYPE TSP and
  // a diagonal of 0.
  I.tab[2][1] = 1500;
  const std::string sym = TSPLIB_TEXT(I, "zwei");
  EXPECT_NE(sym.find("TYPE : TSP\n"), std::string::npos);
  EXPECT_NE(sym.find("EDGE_WEIGHT_SECTION\n0 1500\n1500 0\n"), std::string::npos);
}

TEST(TsplibExport, InstanceOfTheWorkbenchWithoutTableGetsTheMapTable) {
  NEUSTART();
  NEUE_STADT_MODELL(100, 100);
  NEUE_STADT_MODELL(400, 500);
  NEUE_STADT_MODELL(150, 620);
  // The three cities have no table yet, so the copy gets one from the map in thousandths: 300 and
  // 400 apart on the axes gives 500000. The check of ENTFTABOK shows that only the copy was
  // filled.
  const INSTANZ I = INSTANZ_HOLEN();
  EXPECT_FALSE(ENTFTABOK);  // the workbench keeps its state
  EXPECT_EQ(I.typ, KART);
  EXPECT_EQ(I.tab[1][2], 500000);
  EXPECT_EQ(I.tab[1][3], 522398);
  EXPECT_EQ(I.tab[2][3], 277308);
  NEUSTART();
}

// A WEG repeats its first city at the end; the file lists it once and closes with -1, keeping the
// starting city. The refused routes are empty, open, missing a city, visiting one twice, or using
// 0 or 4 with three cities. {1, 2, 3, 2} has the right length but does not return to its start.
TEST(TsplibExport, TourFileListsTheRoundTripOnce) {
  // value_or makes a refused tour fail as an ordinary mismatch instead of throwing.
  EXPECT_EQ(TOUR_TEXT(WEG{2, 3, 1, 2}, 3, "t").value_or("-"),
            "NAME : t\nTYPE : TOUR\nDIMENSION : 3\nTOUR_SECTION\n2\n3\n1\n-1\nEOF\n");
  EXPECT_EQ(TOUR_TEXT(WEG{1, 1}, 1, "eins").value_or("-"),
            "NAME : eins\nTYPE : TOUR\nDIMENSION : 1\nTOUR_SECTION\n1\n-1\nEOF\n");
  // Not complete round trips over all cities.
  for (const WEG& w : {WEG{}, WEG{1, 2, 3}, WEG{1, 2, 1}, WEG{1, 2, 2, 1}, WEG{1, 0, 3, 1}, WEG{1, 2, 4, 1},
                       WEG{1, 2, 3, 2}})
    EXPECT_FALSE(TOUR_TEXT(w, 3, "t").has_value()) << w.size();
}

}  // namespace
}  // namespace tsp
