// tsp-batch sheet and grade: a class set's files against solve and optimum,
// the refusals that write nothing, and grade over the kinds of answers a
// class hands in.
#include <regex>
#include <set>

#include "tests/batch/batch_lauf.h"

namespace {

// Helper names are relative to dir_, so a name such as k/ben.answers reaches straight into a set's
// folder. That needs the folder to exist already: Schreibe creates none and reports no failed
// open.
class Klasse : public Batch {
 protected:
  std::string Pfad(const std::string& n) const { return (dir_ / n).string(); }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next Starte reads it. An existing file is replaced.
  void Schreibe(const std::string& n, const std::string& text) const { std::ofstream(dir_ / n) << text; }
  // The method's answers of an exercise, one a line, from its record.
  std::string Loesung(const std::string& tsp) {
    // With no answers given, the record still carries the method's own answer to each question.
    // The file stays in dir_ under this name, and the method 13 run further down relies on it.
    Schreibe("leer", "");
    const Ergebnis e = Starte({"exercise", tsp, "--method", "12", "--start", "1", "--answers", Pfad("leer")});
    EXPECT_EQ(e.status, 0) << e.fehler;
    std::istringstream ein(e.aus);
    std::string z, aus;
    while (std::getline(ein, z)) {
      const Json j = Json::parse(z);
      // Record lines without a question are skipped. Each answer ends in a newline, which lets a
      // caller swap the first one by cutting at the first newline.
      if (j.contains("question")) aus += j["method_answer"].get<std::string>() + "\n";
    }
    return aus;
  }
};

TEST_F(Klasse, DreiSchuelerGegenSolveUndOptimumUndBewertung) {
  Schreibe("namen.txt", "anna\nben\ncem\ndora\n");
  const std::string k = Pfad("k");
  Ergebnis e = Starte({"sheet", k, "--method", "12", "--students", Pfad("namen.txt"), "--kind", "map", "--cities", "10",
                       "--seed", "7"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::istringstream ueb(LiesDatei(k + "/uebersicht.csv"));
  std::string zeile;
  // Takes the header off the stream, so that each pass of the loop below reads one row, in the
  // order of namen.txt.
  std::getline(ueb, zeile);
  EXPECT_EQ(zeile, "name,code,method_length,optimum");
  for (const std::string n : {"anna", "ben", "cem", "dora"}) {
    for (const std::string f : {".tsp", "-aufgabe.html", "-loesung.html"}) EXPECT_TRUE(fs::exists(k + "/" + n + f)) << n + f;
    ASSERT_TRUE(std::getline(ueb, zeile));
    // Group 1 is the instance code, group 2 the method's length, group 3 the optimum; the checks
    // below use them by these numbers.
    const std::regex r(n + ",([0-9A-Z]{12}),([0-9]+),([0-9]+)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(zeile, m, r)) << zeile;
    const Ergebnis s = Starte({"solve", k + "/" + n + ".tsp", "--method", "12", "--start", "1"});
    const Json sj = Json::parse(s.aus);
    EXPECT_EQ(m[2].str(), std::to_string(sj["length"].get<std::int64_t>()));
    const Ergebnis o = Starte({"optimum", k + "/" + n + ".tsp"});
    EXPECT_EQ(m[3].str(), std::to_string(Json::parse(o.aus)["length"].get<std::int64_t>()));
    // The code is the same instance; the key names the method's length, the
    // task sheet neither it nor the tour.
    EXPECT_EQ(Json::parse(Starte({"solve", m[1].str(), "--method", "12", "--start", "1"}).aus)["length"], sj["length"]);
    EXPECT_NE(LiesDatei(k + "/" + n + "-loesung.html").find("data-laenge=\"" + m[2].str() + "\""), std::string::npos);
    const std::string aufgabe = LiesDatei(k + "/" + n + "-aufgabe.html");
    EXPECT_NE(aufgabe.find(m[1].str()), std::string::npos);
    // Joins the cities as the page would write them, 1&ndash;4&ndash;2 for 1, 4, 2. An empty tour
    // could not pass unnoticed: find would return 0, not npos.
    std::string tour;
    for (const auto& c : sj["tour"]) tour += (tour.empty() ? "" : "&ndash;") + std::to_string(c.get<int>());
    EXPECT_EQ(aufgabe.find(tour), std::string::npos);
    EXPECT_EQ(aufgabe.find("Ergebnis"), std::string::npos);
  }
  // A second sheet into the same folder: refused, nothing changed.
  const std::string vorher = LiesDatei(k + "/anna.tsp");
  // With --count the files are numbered, 01.tsp here, so of the new set's names only
  // uebersicht.csv meets a file already there.
  e = Starte({"sheet", k, "--method", "12", "--count", "1", "--kind", "map", "--cities", "10", "--seed", "8"});
  EXPECT_EQ(e.status, 2);
  EXPECT_FALSE(fs::exists(k + "/01.tsp"));
  EXPECT_EQ(LiesDatei(k + "/anna.tsp"), vorher);

  // anna all right, ben one wrong, cem a record of anna's instance, dora none.
  const std::string richtig = Loesung(k + "/anna.tsp");
  Schreibe("k/anna.answers", richtig);
  std::string ben = Loesung(k + "/ben.tsp");
  // Replaces the first answer only: a 2 becomes 3, anything else becomes 2, so it is wrong
  // whatever the method says. The newline stays, so the other answers keep their places and 16 of
  // 17 are right.
  ben.replace(0, ben.find('\n'), ben.substr(0, ben.find('\n')) == "2" ? "3" : "2");
  Schreibe("k/ben.answers", ben);
  Schreibe("antw", richtig);
  e = Starte({"exercise", k + "/anna.tsp", "--method", "12", "--start", "1", "--answers", Pfad("antw")});
  // The record is complete and correct, but it belongs to anna's instance and lies under cem's
  // name.
  Schreibe("k/cem-uebung.jsonl", e.aus);
  e = Starte({"grade", k, "--method", "12"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::istringstream g(e.aus);
  std::vector<std::string> z;
  while (std::getline(g, zeile)) z.push_back(zeile);
  // The header and one row for each of the four names, including dora, who handed in nothing.
  ASSERT_EQ(z.size(), 5u) << e.aus;
  EXPECT_EQ(z[0], "name,code,right,questions,length,gap_method,gap_optimum,note");
  // Every answer is the method's, hence a gap of 0.00 to it. In the rows below, one wrong answer
  // leaves length and both gaps empty; a foreign record also leaves right empty, while a missing
  // one counts as 0.
  EXPECT_TRUE(std::regex_match(z[1], std::regex("anna,[0-9A-Z]{12},17,17,[0-9]+,0.00,[0-9.]+,"))) << z[1];
  EXPECT_TRUE(std::regex_match(z[2], std::regex("ben,[0-9A-Z]{12},16,17,,,,"))) << z[2];
  EXPECT_TRUE(std::regex_match(z[3], std::regex("cem,[0-9A-Z]{12},,17,,,,foreign record"))) << z[3];
  EXPECT_TRUE(std::regex_match(z[4], std::regex("dora,[0-9A-Z]{12},0,17,,,,missing"))) << z[4];
  // A record of another method is foreign too.
  Schreibe("k/anna.answers", "");
  // Leaves the record written next as anna's only hand-in.
  fs::remove(k + "/anna.answers");
  e = Starte({"exercise", k + "/anna.tsp", "--method", "13", "--start", "1", "--answers", Pfad("leer")});
  Schreibe("k/anna-uebung.jsonl", e.aus);
  e = Starte({"grade", k, "--method", "12"});
  EXPECT_NE(e.aus.find("\nanna,"), std::string::npos);
  EXPECT_TRUE(std::regex_search(e.aus, std::regex("anna,[0-9A-Z]{12},,17,,,,foreign record"))) << e.aus;
}

TEST_F(Klasse, UnsichererNameMitZeileUndNichtsGeschrieben) {
  for (const std::string& n : std::vector<std::string>{"b/en", ".x", "-x", "jos\xc3\xa9", std::string(65, 'a')}) {
    Schreibe("namen.txt", "anna\n" + n + "\n");
    const Ergebnis e = Starte({"sheet", Pfad("k"), "--method", "12", "--students", Pfad("namen.txt"), "--kind", "map",
                               "--cities", "10", "--seed", "7"});
    EXPECT_EQ(e.status, 2) << n;
    EXPECT_NE(e.fehler.find("Zeile 2"), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists(Pfad("k"))) << n;
  }
  // The list of names as one of the set's files, even with --force.
  fs::create_directory(Pfad("k"));
  // The list bears the name of the overview that the set would write, so --force would destroy its
  // own input.
  Schreibe("k/uebersicht.csv", "anna\nben\n");
  const Ergebnis klash = Starte({"sheet", Pfad("k"), "--method", "12", "--students", Pfad("k/uebersicht.csv"),
                                 "--kind", "map", "--cities", "8", "--force"});
  EXPECT_EQ(klash.status, 2);
  EXPECT_NE(klash.fehler.find("--students"), std::string::npos) << klash.fehler;
  EXPECT_EQ(LiesDatei(Pfad("k/uebersicht.csv")), "anna\nben\n");
  EXPECT_FALSE(fs::exists(Pfad("k/anna.tsp")));
  // The loop below takes a missing folder as proof that nothing was written, so it must start
  // without one.
  fs::remove_all(Pfad("k"));
  // Methods without a task in a set: no exercise, or a tour to improve.
  for (const char* m : {"4", "33", "36"}) {
    const Ergebnis e = Starte({"sheet", Pfad("k"), "--method", m, "--count", "2", "--kind", "map", "--cities", "8"});
    EXPECT_EQ(e.status, 2) << m;
    EXPECT_NE(e.fehler.find("method " + std::string(m)), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists(Pfad("k"))) << m;
  }
}

TEST_F(Klasse, EnglischeNamen) {
  const Ergebnis e = Starte({"--lang", "en", "sheet", Pfad("k"), "--method", "12", "--count", "2", "--kind", "symmetric",
                             "--cities", "8", "--seed", "3"});
  ASSERT_EQ(e.status, 0) << e.fehler;
  std::set<std::string> namen;
  for (const auto& d : fs::directory_iterator(Pfad("k"))) namen.insert(d.path().filename().string());
  // Comparing whole sets also catches a surplus file, and does not depend on the order in which
  // the directory is read.
  EXPECT_EQ(namen, (std::set<std::string>{"01.tsp", "01-task.html", "01-key.html", "02.tsp", "02-task.html",
                                          "02-key.html", "overview.csv"}));
  EXPECT_NE(LiesDatei(Pfad("k/01-task.html")).find("step by step"), std::string::npos);
}

}  // namespace
