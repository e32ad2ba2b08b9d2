// The commands beside solve, run as a user runs them: import, export and
// render of files, the proved optimum and the comparison of methods.
#include <cmath>
#include <fstream>
#include <set>

#include "platform/png.h"
#include "tests/batch/batch_lauf.h"
#include "tests/modell_dateien.h"

namespace {

// The same program runs as the solve tests, in a suite of their own.
class Befehle : public Batch {};

const std::string kTsplib = std::string(TSP_BATCH_DATEN) + "/../../data/tsplib";

// The table of the loaded instance, cities 1..n.
std::vector<std::vector<int>> Tabelle(const std::string& datei) {
  std::vector<std::vector<int>> t;
  if (tsp_test::LADEN(datei) != tsp::LADE_STATUS::OK) return t;
  for (int i = 1; i <= tsp::STADTANZAHL; ++i) t.emplace_back(tsp::ENTFTAB[i].begin() + 1, tsp::ENTFTAB[i].begin() + 1 + tsp::STADTANZAHL);
  return t;
}

// A TSPLIB file imports into a workbench file whose optimum is the published
// one times 1000, and solve reads the TSPLIB file itself to the same result.
TEST_F(Befehle, ImportThenSolveAndOptimum) {
  const std::string ein = kTsplib + "/burma14.tsp";
  const std::string aus = (dir_ / "burma14.tsp").string();
  const Ergebnis imp = Starte({"import", ein, aus});
  ASSERT_EQ(imp.status, 0) << imp.fehler;
  EXPECT_EQ(imp.aus, "");
  EXPECT_EQ(Tabelle(aus), Tabelle(ein));

  const Json bab = Loese({"solve", aus, "--method", "30"});
  EXPECT_EQ(bab["length"], 3323000);
  EXPECT_EQ(Loese({"solve", ein, "--method", "30"})["length"], 3323000);

  for (const std::string& datei : {ein, aus}) {
    const Json opt = Loese({"optimum", datei});
    EXPECT_EQ(opt["length"], 3323000) << datei;
    EXPECT_EQ(opt["proved"], true);
    ASSERT_EQ(opt["tour"].size(), 15u);
    tsp_test::LADEN(datei);
    EXPECT_EQ(tsp::WEGLAENGE(Weg(opt["tour"])), 3323000);
    EXPECT_EQ(tsp::WEGTYP(Weg(opt["tour"])), 113);
  }
}

// Bad input: a clear message and exit 1 (refused) or 2 (usage); nothing written.
TEST_F(Befehle, FileCommandRefusals) {
  const std::string kaputt = (dir_ / "kaputt.tsp").string();
  std::ofstream(kaputt) << "NAME : x\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0 0\n2 3 x\n";
  const std::string aus = (dir_ / "aus.tsp").string();
  struct Fall {
    std::vector<std::string> args;
    int status;
    std::string meldung;
  };
  const std::vector<Fall> faelle = {
      {{"import", kaputt, aus}, 1, "Zeile 7"},
      {{"solve", kaputt, "--method", "6"}, 1, "Fehler beim Laden! " + kaputt + ": Zeile 7"},
      {{"optimum", kaputt}, 1, "Fehler beim Laden!"},
      {{"export", kaputt, aus}, 1, "Fehler beim Laden!"},
      {{"render", kaputt, aus}, 1, "Fehler beim Laden!"},
      {{"import", kaputt}, 2, "needs IN and OUT"},
      {{"export", kBeispiel, aus, "--tour", (dir_ / "t.tour").string(), "x"}, 2, "unexpected argument"},
      {{"export", kDaten + "/offen.tsp", aus, "--tour", (dir_ / "t.tour").string()}, 1, "no complete round trip"},
      {{"render", kBeispiel, aus, "--tour", "beide"}, 2, "--tour must be"},
      {{"render", kBeispiel, aus, "--scale", "9"}, 2, "--scale must be 1..8"},
      {{"optimum", kBeispiel, "--time-limit", "0"}, 2, "--time-limit needs seconds"},
      {{"optimum", kBeispiel, "--time-limit", "1e9"}, 2, "--time-limit needs seconds"},
      {{"optimum", kBeispiel, "--time-limit", "9999999999999"}, 2, "--time-limit is too large"},
      {{"compare", kBeispiel, "--tries", "5000000000"}, 2, "--tries is too large"},
      {{"compare", kBeispiel, "--from", "4294967302"}, 2, "--from needs"},
      {{"export", kBeispiel, aus, "-m", "6"}, 2, "unknown option '-m'"},
      {{"render", kBeispiel, aus, "--scale", "1e0"}, 2, "--scale must be 1..8"},
      {{"compare", kBeispiel, "--methods", "6,41"}, 2, "--methods needs"},
      {{"compare", kBeispiel, "--format", "xml"}, 2, "--format must be"},
      {{"compare", kBeispiel, "--from", "31"}, 2, "--from needs"},
      {{"compare", kBeispiel, "--threads", "0"}, 2, "--threads must be a whole number 1..256"},
      {{"compare", kBeispiel, "--threads", "257"}, 2, "--threads must be"},
      {{"compare", kBeispiel, "--report", ""}, 2, "empty --report file name"},
      {{"compare", kBeispiel, "--summary-csv", ""}, 2, "empty --summary-csv file name"},
      {{"compare", kBeispiel, "--chart-time"}, 2, "missing value after --chart-time"},
      {{"compare", kBeispiel, "--seeds", (dir_ / "fehlt.jsonl").string()}, 2, "--seeds "},
      {{"compare", kBeispiel, "--seeds", kBeispiel}, 2, "line 1 is not a line of generate"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.args[0] + " " + f.meldung);
    const Ergebnis e = Starte(f.args);
    EXPECT_EQ(e.status, f.status);
    EXPECT_NE(e.fehler.find(f.meldung), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists(aus));
    EXPECT_FALSE(fs::exists(dir_ / "t.tour"));
  }
}

// The report names the seeds of generate's lines: by the path given, or by
// the file name when compare runs elsewhere; "-" for a file not listed.
TEST_F(Befehle, ReportNamesTheSeedsOfGenerate) {
  const std::string ordner = (dir_ / "satz").string();
  const Ergebnis g = Starte({"generate", ordner, "--kind", "symmetric", "--cities", "6", "--count", "2", "--seed", "77"});
  ASSERT_EQ(g.status, 0) << g.fehler;
  const std::string zeilen = (dir_ / "saaten.jsonl").string();
  {
    std::ofstream aus(zeilen);
    aus << g.aus;
  }
  std::istringstream ein(g.aus);
  std::vector<std::string> saaten;
  for (std::string z; std::getline(ein, z);) saaten.push_back(std::to_string(Json::parse(z)["seed"].get<std::uint64_t>()));
  ASSERT_EQ(saaten.size(), 2u);
  ASSERT_EQ(saaten[0], "77");
  const std::string bericht = (dir_ / "r.html").string();
  // The second file by another path to the same name.
  const std::string anders = (fs::path(ordner) / ".." / "satz" / "inst1.tsp").string();
  const Ergebnis e = Starte({"compare", ordner + "/inst0.tsp", anders, kBeispiel, "--methods", "6", "--report", bericht,
                             "--seeds", zeilen});
  ASSERT_EQ(e.status, 0) << e.fehler;
  const std::string h = LiesDatei(bericht);
  for (const std::string& saat : saaten) EXPECT_NE(h.find(">" + saat + "</td>"), std::string::npos) << saat;
  const std::size_t beispiel = h.find(fs::path(kBeispiel).filename().string() + "</td>");
  ASSERT_NE(beispiel, std::string::npos);
  const std::size_t zeilenende = h.find("</tr>", beispiel);
  EXPECT_NE(h.substr(beispiel, zeilenende - beispiel).find(">-</td>"), std::string::npos);
}

// Export and import again give the same table for every kind of table, and
// the tour file lists the current tour.
TEST_F(Befehle, ExportImportRoundTrip) {
  const std::string acht = Acht();  // asymmetric, many equal entries
  for (const std::string& ein : {kBeispiel, acht}) {
    SCOPED_TRACE(ein);
    const std::string tsplib = (dir_ / "x.tsp").string();
    const std::string tour = (dir_ / "x.tour").string();
    const std::string zurueck = (dir_ / "zurueck.tsp").string();
    const Ergebnis ex = Starte({"export", ein, tsplib, "--tour", tour});
    ASSERT_EQ(ex.status, 0) << ex.fehler;
    ASSERT_EQ(Starte({"import", tsplib, zurueck}).status, 0);
    EXPECT_EQ(Tabelle(zurueck), Tabelle(ein));
    tsp_test::LADEN(ein);
    const tsp::WEG geladen = tsp::AKTUELL;
    std::ifstream t(tour);
    std::string zeile;
    while (std::getline(t, zeile) && zeile != "TOUR_SECTION") {
    }
    tsp::WEG gelesen;
    for (int c; t >> c && c != -1;) gelesen.push_back(static_cast<tsp::STADTNR>(c));
    gelesen.push_back(gelesen[1]);  // tours count from 1
    EXPECT_EQ(gelesen, geladen);
  }
}

TEST_F(Befehle, RenderWritesTheScreenAtTheScale) {
  for (const int k : {1, 2}) {
    const std::string png = (dir_ / (std::string("b") + std::to_string(k) + ".png")).string();
    const Ergebnis e = Starte({"render", kBeispiel, png, "--scale", std::to_string(k), "--tour", "both"});
    ASSERT_EQ(e.status, 0) << e.fehler;
    platform::RgbImage bild;
    ASSERT_TRUE(platform::ReadPngRgb(png, bild));
    EXPECT_EQ(bild.width, 800 * k);
    EXPECT_EQ(bild.height, 600 * k);
  }
  // The two scales show the same picture.
  platform::RgbImage a, b;
  ASSERT_TRUE(platform::ReadPngRgb((dir_ / "b1.png").string(), a));
  ASSERT_TRUE(platform::ReadPngRgb((dir_ / "b2.png").string(), b));
  int anders = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const platform::Rgb p = a.At(x, y), q = b.At(2 * x + 1, 2 * y + 1);
      anders += p.r != q.r || p.g != q.g || p.b != q.b;
    }
  EXPECT_EQ(anders, 0);
  // A name ending in .svg gets the SVG, as --svg writes it.
  const std::string svg = (dir_ / "b.svg").string(), zweit = (dir_ / "z.svg").string();
  ASSERT_EQ(Starte({"render", kBeispiel, svg}).status, 0);
  ASSERT_EQ(Starte({"render", kBeispiel, (dir_ / "x.png").string(), "--svg", zweit}).status, 0);
  EXPECT_EQ(LiesDatei(svg).rfind("<?xml", 0), 0u);
  EXPECT_EQ(LiesDatei(svg), LiesDatei(zweit));
}

// compare: every run against the proved optimum; no method beats it, the
// exact ones reach it, the methods that need a hand-picked city are left out.
TEST_F(Befehle, CompareAgainstTheOptimum) {
  const std::string acht = Acht();
  const Ergebnis e = Starte({"compare", kBeispiel, acht, "--format", "json", "--seed", "3", "--tries", "50"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  for (const char* weg : {"method 1 left out", "method 3 left out", "method 40 left out", "method 2 left out"})
    EXPECT_NE(e.fehler.find(weg), std::string::npos) << weg << "\n" << e.fehler;
  std::istringstream ein(e.aus);
  std::set<int> methoden;
  int laeufe = 0;
  int unter_einer_ms = 0;  // runs timed between two whole milliseconds
  for (std::string z; std::getline(ein, z);) {
    const Json j = Json::parse(z);
    if (j.contains("summary")) continue;
    ++laeufe;
    methoden.insert(j["method"].get<int>());
    const double us = j["seconds"].get<double>() * 1e6;
    EXPECT_NEAR(us, std::round(us), 1e-6) << "timed to the microsecond: " << z;
    unter_einer_ms += std::lround(us) % 1000 != 0;
    EXPECT_GE(j["length"].get<std::int64_t>(), j["optimum"].get<std::int64_t>()) << z;
    EXPECT_TRUE(j["optimum_proved"].get<bool>());
    const int m = j["method"];
    if (m == 4 || m == 30) {
      EXPECT_EQ(j["gap_percent"], 0.0) << z;
    }
  }
  // beispiel.tsp's current tour is a round trip, acht.tsp's too, so the
  // improvement methods take part on both.
  for (const int m : {4, 5, 6, 10, 22, 29, 30, 31, 35, 39}) EXPECT_TRUE(methoden.count(m)) << m;
  EXPECT_EQ(laeufe, 2 * static_cast<int>(methoden.size()));
  // The stopwatch of the window counts whole milliseconds; compare's clock
  // is finer, or the time chart could not show the fast methods grow.
  EXPECT_GT(unter_einer_ms, 0);

  // The same runs as CSV: the header and one line per run.
  const Ergebnis csv = Starte({"compare", kBeispiel, "--format", "csv", "--methods", "6,30", "--from", "10"});
  ASSERT_EQ(csv.status, 0) << csv.fehler;
  EXPECT_EQ(csv.aus.substr(0, csv.aus.find('\n')), "file,method,title,start,length,optimum,gap_percent,seconds");
  EXPECT_EQ(std::count(csv.aus.begin(), csv.aus.end(), '\n'), 3);
}

// Runs side by side give the rows, summaries and notes of one run after the
// other, in the same order; only the seconds differ. The random methods (5,
// 35) draw each from a generator of their own seeded alike, and the notes of
// left-out methods stay between the runs they were between.
TEST_F(Befehle, CompareOnFourThreadsAsOnOne) {
  const std::string acht = Acht();
  const auto ohne_sekunden = [](const std::string& aus) {
    std::vector<Json> zeilen;
    std::istringstream ein(aus);
    for (std::string z; std::getline(ein, z);) {
      Json j = Json::parse(z);
      for (const char* feld : {"seconds", "mean_seconds"}) j.erase(feld);
      zeilen.push_back(j);
    }
    return zeilen;
  };
  std::vector<Ergebnis> e;
  for (const char* faeden : {"1", "4"}) {
    e.push_back(Starte({"compare", acht, kTsplib + "/burma14.tsp", "--methods", "4,5,6,30,31,35,36,7", "--from", "6",
                        "--tries", "300", "--seed", "11", "--format", "json", "--threads", faeden}));
    ASSERT_EQ(e.back().status, 0) << e.back().fehler;
  }
  const std::vector<Json> eins = ohne_sekunden(e[0].aus), vier = ohne_sekunden(e[1].aus);
  EXPECT_EQ(vier, eins);
  EXPECT_EQ(e[1].fehler, e[0].fehler);
  EXPECT_NE(e[0].fehler.find("burma14.tsp: method 4 left out"), std::string::npos) << e[0].fehler;
  std::set<std::pair<std::string, int>> gelaufen;
  for (const Json& j : eins)
    if (!j.contains("summary")) gelaufen.insert({j["file"].get<std::string>(), j["method"].get<int>()});
  for (const std::string& datei : {acht, kTsplib + "/burma14.tsp"})
    for (const int m : {5, 6, 30, 35, 36}) EXPECT_TRUE(gelaufen.count({datei, m})) << datei << " " << m;
}

// compare over files of two sizes and kinds, with every file it writes: the
// spread in the summaries, one summary per size, the summary CSV, the charts
// (SVG by the ending, PNG otherwise) and the report, and nothing else beside
// them. A file name from outside is escaped in the report.
TEST_F(Befehle, CompareWritesStatisticsChartsAndReport) {
  const std::string acht = Acht();
  fs::create_directory(dir_ / "ziele");
  const std::string boese = (dir_ / "x<&y.tsp").string();
  fs::copy_file(kBeispiel, boese);
  const auto aus = [&](const char* name) { return (dir_ / "ziele" / name).string(); };
  const Ergebnis e = Starte({"compare", boese, acht, "--methods", "6,30", "--format", "json", "--chart", aus("c.svg"),
                             "--chart-time", aus("t.png"), "--summary-csv", aus("s.csv"), "--report", aus("r.html")});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::vector<Json> zeilen;
  std::istringstream ein(e.aus);
  for (std::string z; std::getline(ein, z);) zeilen.push_back(Json::parse(z));
  ASSERT_EQ(zeilen.size(), 4u + 2u + 4u) << e.aus;
  std::vector<int> groessen;
  for (std::size_t i = 4; i < zeilen.size(); ++i) {
    const Json& j = zeilen[i];
    for (const char* feld : {"mean_gap_percent", "worst_gap_percent", "median_gap_percent", "stddev_gap_percent",
                             "ci95_low_percent", "ci95_high_percent"})
      EXPECT_TRUE(j.contains(feld)) << feld << " in " << j.dump();
    EXPECT_EQ(j["summary"], true);
    if (i < 6) {
      EXPECT_FALSE(j.contains("cities"));
      EXPECT_EQ(j["runs"], 2);
      EXPECT_TRUE(j["stddev_gap_percent"].is_number());
    } else {
      groessen.push_back(j["cities"]);
      EXPECT_TRUE(j["ci95_low_percent"].is_null());
    }
  }
  EXPECT_EQ(groessen, (std::vector<int>{3, 3, 8, 8}));

  std::set<std::string> geschrieben;
  for (const auto& d : fs::directory_iterator(dir_ / "ziele")) geschrieben.insert(d.path().filename().string());
  EXPECT_EQ(geschrieben, (std::set<std::string>{"c.svg", "r.html", "s.csv", "t.png"}));
  const std::string csv = LiesDatei(aus("s.csv"));
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "cities,method,title,runs,optimal,mean_gap_percent,worst_gap_percent,mean_seconds,"
            "median_gap_percent,stddev_gap_percent,ci95_low_percent,ci95_high_percent");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 2 + 4);
  EXPECT_EQ(LiesDatei(aus("c.svg")).rfind("<?xml", 0), 0u);
  platform::RgbImage bild;
  ASSERT_TRUE(platform::ReadPngRgb(aus("t.png"), bild));
  EXPECT_EQ(bild.width, 800);

  const std::string h = LiesDatei(aus("r.html"));
  EXPECT_EQ(h.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(h.find("x&lt;&amp;y.tsp"), std::string::npos);
  EXPECT_EQ(h.find("x<&y"), std::string::npos);
  EXPECT_NE(h.find("<td>map</td>"), std::string::npos);
  EXPECT_NE(h.find("<td>asymmetric</td>"), std::string::npos);
  EXPECT_NE(h.find("--report"), std::string::npos);
  EXPECT_NE(h.find("<svg "), h.rfind("<svg "));
  for (const char* nicht : {"<script", "src=", "href="}) EXPECT_EQ(h.find(nicht), std::string::npos) << nicht;
}

}  // namespace
