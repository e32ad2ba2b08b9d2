// tsp-batch generate as a user runs it: the same seed gives the same files,
// the window loads them as what they claim to be, the sizes and names, and
// no file is overwritten without --force.
#include <set>

#include "platform/random.h"
#include "tests/batch/batch_lauf.h"
#include "workbench/kern/zufallsinstanz.h"
#include "tests/modell_dateien.h"

namespace {

class Erzeugen : public Batch {
 protected:
  // A run that must succeed: its JSON lines.
  std::vector<Json> Erzeuge(const std::vector<std::string>& args) const {
    std::vector<std::string> a = {"generate"};
    a.insert(a.end(), args.begin(), args.end());
    const Ergebnis e = Starte(a);
    EXPECT_EQ(e.status, 0) << e.fehler;
    std::vector<Json> zeilen;
    std::istringstream aus(e.aus);
    for (std::string z; std::getline(aus, z);) zeilen.push_back(Json::parse(z));
    return zeilen;
  }
  std::string Ordner(const char* name) const { return (dir_ / name).string(); }
  std::set<std::string> Namen(const char* ordner) const {
    std::set<std::string> n;
    for (const auto& e : fs::directory_iterator(dir_ / ordner)) n.insert(e.path().filename().string());
    return n;
  }
};

TEST_F(Erzeugen, SameSeedSameBytesAndEachFilesSeedMakesItAlone) {
  const auto a = Erzeuge({Ordner("a"), "--kind", "symmetric", "--cities", "12", "--count", "3", "--seed", "7"});
  const auto b = Erzeuge({Ordner("b"), "--kind", "symmetric", "--cities", "12", "--count", "3", "--seed", "7"});
  const auto c = Erzeuge({Ordner("c"), "--kind", "symmetric", "--cities", "12", "--count", "3", "--seed", "8"});
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(a[0], Json::parse(R"({"file":")" + Ordner("a") + R"(/inst0.tsp","kind":"symmetric","cities":12,"seed":7,"code":"JCVHY84E4144"})"));
  std::set<std::string> inhalte;
  for (int k = 0; k < 3; ++k) {
    const std::string name = "/inst" + std::to_string(k) + ".tsp";
    const std::string datei = LiesDatei(Ordner("a") + name);
    EXPECT_EQ(datei, LiesDatei(Ordner("b") + name)) << k;
    EXPECT_NE(datei, LiesDatei(Ordner("c") + name)) << k;
    inhalte.insert(datei);
    inhalte.insert(LiesDatei(Ordner("c") + name));
  }
  EXPECT_EQ(inhalte.size(), 6u);  // no file of a set repeats one of either set

  // The seed of a JSON line makes that file on its own.
  const std::string saat = std::to_string(a[2]["seed"].get<std::uint64_t>());
  Erzeuge({Ordner("d"), "--kind", "symmetric", "--cities", "12", "--count", "1", "--seed", saat});
  EXPECT_EQ(LiesDatei(Ordner("d") + "/inst0.tsp"), LiesDatei(Ordner("a") + "/inst2.tsp"));

  // The file is the window's random instance as "Speichern" writes it.
  platform::Randomize(7);
  tsp::INSTANZ_SETZEN(tsp::ZUFALLSINSTANZ(tsp::SYMM, 12));
  EXPECT_EQ(LiesDatei(Ordner("a") + "/inst0.tsp"), tsp_test::DATEITEXT());

  // Without --seed the clock's seed is named, and it makes the set again.
  const Ergebnis uhr = Starte({"generate", Ordner("e"), "--kind", "map", "--cities", "9", "--count", "2"});
  ASSERT_EQ(uhr.status, 0) << uhr.fehler;
  const std::uint64_t s = Json::parse(uhr.aus.substr(0, uhr.aus.find('\n')))["seed"];
  EXPECT_EQ(uhr.fehler, "tsp-batch: seed " + std::to_string(s) + " from the clock (--seed " + std::to_string(s) +
                            " makes these files again)\n");
  Erzeuge({Ordner("f"), "--kind", "map", "--cities", "9", "--count", "2", "--seed", std::to_string(s)});
  EXPECT_EQ(LiesDatei(Ordner("f") + "/inst1.tsp"), LiesDatei(Ordner("e") + "/inst1.tsp"));
}

// Every file loads as the window loads it, as an instance of its kind and
// size with no tours; the names are the series of each size.
TEST_F(Erzeugen, TheWindowLoadsThemAsTheirKind) {
  for (const char* art : {"map", "symmetric", "asymmetric"}) {
    SCOPED_TRACE(art);
    const auto zeilen = Erzeuge({Ordner(art), "--kind", art, "--cities", "5,9", "--count", "2", "--seed", "3", "--name", "x"});
    EXPECT_EQ(Namen(art), (std::set<std::string>{"x5_0.tsp", "x5_1.tsp", "x9_0.tsp", "x9_1.tsp"}));
    ASSERT_EQ(zeilen.size(), 4u);
    for (const Json& z : zeilen) {
      ASSERT_EQ(tsp_test::LADEN(z["file"]), tsp::LADE_STATUS::OK);
      EXPECT_EQ(z["kind"], art);
      const int n = z["cities"];
      EXPECT_EQ(tsp::STADTANZAHL, n);
      EXPECT_TRUE(tsp::ENTFTABOK);
      EXPECT_TRUE(tsp::AKTUELL.empty() && tsp::VORHER.empty());
      EXPECT_EQ(tsp::ENTFTABTYP, art[0] == 'm' ? tsp::KART : art[0] == 's' ? tsp::SYMM : tsp::ASYMM);
      std::set<std::pair<int, int>> punkte;
      int ungleich = 0;
      for (int i = 1; i <= n; ++i) {
        punkte.insert({tsp::STADTKARTE[i].X, tsp::STADTKARTE[i].Y});
        EXPECT_EQ(tsp::ENTFTAB[i][i], 0);
        for (int j = 1; j <= n; ++j) {
          if (i == j) continue;
          ungleich += tsp::ENTFTAB[i][j] != tsp::ENTFTAB[j][i];
          if (tsp::ENTFTABTYP == tsp::KART) {
            EXPECT_EQ(tsp::ENTFTAB[i][j], tsp::KARTENENTFERNUNG(tsp::STADTKARTE[i], tsp::STADTKARTE[j]));
          } else {
            EXPECT_EQ(tsp::ENTFTAB[i][j] % 1000, 0);
            EXPECT_GE(tsp::ENTFTAB[i][j], 1000);
            EXPECT_LE(tsp::ENTFTAB[i][j], 1599000);
          }
        }
      }
      EXPECT_EQ(punkte.size(), static_cast<std::size_t>(n));  // scattered, not all at one point
      if (tsp::ENTFTABTYP == tsp::ASYMM) {
        EXPECT_GT(ungleich, 0);
      } else {
        EXPECT_EQ(ungleich, 0);
      }
    }
  }
  // One size: plain series names, past 9 on to the letters.
  Erzeuge({Ordner("serie"), "--kind", "map", "--cities", "3", "--count", "12", "--seed", "1"});
  std::set<std::string> erwartet = {"insta.tsp", "instb.tsp"};
  for (int k = 0; k < 10; ++k) erwartet.insert("inst" + std::to_string(k) + ".tsp");
  EXPECT_EQ(Namen("serie"), erwartet);
}

// The sizes --cities gives, in the order given, and the values refused with a
// message and exit 2 before anything is created.
TEST_F(Erzeugen, SizesAndRefusals) {
  const struct {
    const char* staedte;
    std::vector<int> groessen;
  } gut[] = {{"20", {20}},           {"20,30,50", {20, 30, 50}}, {"10-30:10,5", {10, 20, 30, 5}},
             {"3-5", {3, 4, 5}},     {"70-75:10", {70}},         {"75,3", {75, 3}},
             {"3-75:9223372036854775807", {3}}};
  int nr = 0;
  for (const auto& f : gut) {
    const std::string ordner = "gut" + std::to_string(nr++);
    std::vector<int> groessen;
    for (const Json& z : Erzeuge({Ordner(ordner.c_str()), "--kind", "map", "--cities", f.staedte, "--count", "1", "--seed", "1"}))
      groessen.push_back(z["cities"]);
    EXPECT_EQ(groessen, f.groessen) << f.staedte;
  }

  const std::string ziel = Ordner("nichts");
  const std::string bedarf = "--cities needs sizes 3..75, a list (20,30,50) or a range FROM-TO:STEP (10-70:10), not '";
  const struct {
    std::vector<std::string> args;
    std::string meldung;
  } schlecht[] = {
      {{"--cities", "2"}, bedarf + "2'"},
      {{"--cities", "76"}, bedarf + "76'"},
      {{"--cities", ""}, bedarf + "'"},
      {{"--cities", "20,"}, bedarf + "'"},
      {{"--cities", "1e1"}, bedarf + "1e1'"},
      {{"--cities", "+5"}, bedarf + "+5'"},
      {{"--cities", "30-10"}, bedarf + "30-10'"},
      {{"--cities", "10-70:0"}, bedarf + "10-70:0'"},
      {{"--cities", "10-70:-5"}, bedarf + "10-70:-5'"},
      {{"--cities", "10:5"}, bedarf + "10:5'"},
      {{"--cities", "10-99999999999999999999"}, bedarf + "10-99999999999999999999'"},
      {{"--cities", "10-30:10,20"}, "--cities gives the size 20 twice"},
      {{"--count", "0"}, "--count needs a whole number 1..36 (a series: 0-9, a-z), not '0'"},
      {{"--count", "37"}, "--count needs a whole number 1..36 (a series: 0-9, a-z), not '37'"},
      {{"--kind", "Map"}, "--kind must be map, symmetric or asymmetric, not 'Map'"},
      {{"--seed", "-1"}, "--seed needs a whole number >= 0, not '-1'"},
      {{"--seed", "18446744073709551616"}, "--seed is too large: 18446744073709551616"},
      {{"--name", "a*"}, "--name needs 1..20 letters, digits, - or _, not 'a*'"},
      {{"--name", "a/b"}, "--name needs 1..20 letters, digits, - or _, not 'a/b'"},
      {{"--name", ""}, "--name needs 1..20 letters, digits, - or _, not ''"},
      {{"--name", "abcdefghijklmnopqrstu"}, "--name needs 1..20 letters, digits, - or _, not 'abcdefghijklmnopqrstu'"},
  };
  for (const auto& f : schlecht) {
    std::vector<std::string> args = {"generate", ziel, "--kind", "map", "--cities", "5", "--count", "2"};
    args.insert(args.end(), f.args.begin(), f.args.end());  // the later value counts
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 2) << f.meldung;
    EXPECT_EQ(e.fehler, "tsp-batch: " + f.meldung + " (see tsp-batch --help)\n");
    EXPECT_EQ(e.aus, "");
  }
  for (const char* fehlt : {"--kind", "--cities", "--count"}) {
    std::vector<std::string> args = {"generate", ziel};
    for (const char* o : {"--kind", "--cities", "--count"})
      if (std::string(o) != fehlt) args.insert(args.end(), {o, std::string(o) == "--kind" ? "map" : "5"});
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 2);
    EXPECT_NE(e.fehler.find("generate needs " + std::string(fehlt)), std::string::npos) << e.fehler;
  }
  EXPECT_FALSE(fs::exists(ziel));
}

// Names in the way stop the whole set unless --force; DIR is made one level
// deep, a file as DIR is refused.
TEST_F(Erzeugen, NoOverwriteWithoutForce) {
  const std::vector<std::string> args = {"generate", Ordner("x"), "--kind", "asymmetric", "--cities", "6",
                                         "--count", "3", "--seed", "5"};
  ASSERT_EQ(Starte(args).status, 0);
  const std::string eins = Ordner("x") + "/inst1.tsp", zwei = Ordner("x") + "/inst2.tsp";
  const std::string alt = LiesDatei(eins);
  std::ofstream(eins) << "mein";
  fs::remove(Ordner("x") + "/inst0.tsp");
  fs::remove(zwei);
  fs::create_symlink("nirgends", zwei);  // a link to nothing is in the way too

  const Ergebnis e = Starte(args);
  EXPECT_EQ(e.status, 2);
  EXPECT_EQ(e.fehler, "tsp-batch: " + eins + " exists (and 1 more); --force overwrites (see tsp-batch --help)\n");
  EXPECT_EQ(e.aus, "");
  EXPECT_EQ(LiesDatei(eins), "mein");
  EXPECT_FALSE(fs::exists(Ordner("x") + "/inst0.tsp"));  // nothing written, not even the free name

  std::vector<std::string> erzwungen = args;
  erzwungen.push_back("--force");
  const Ergebnis f = Starte(erzwungen);
  EXPECT_EQ(f.status, 0) << f.fehler;
  EXPECT_EQ(LiesDatei(eins), alt);
  EXPECT_TRUE(fs::exists(Ordner("x") + "/inst0.tsp"));

  EXPECT_EQ(Starte({"generate", eins, "--kind", "map", "--cities", "5", "--count", "1"}).status, 2);
  const Ergebnis tief = Starte({"generate", Ordner("p/q"), "--kind", "map", "--cities", "5", "--count", "1"});
  EXPECT_EQ(tief.status, 1);
  EXPECT_EQ(tief.fehler.rfind("Fehler beim Speichern! " + Ordner("p/q") + ": ", 0), 0u) << tief.fehler;
}

// Two generate into one empty folder at once, without --force: one writes
// its set, the other fails as if the names had been there before it began
// (exit 2, a message, no line) and leaves nothing of its own; the folder
// holds exactly the set the winner's lines name, byte for byte.
TEST_F(Erzeugen, TwoAtOnceIntoOneFolderOneWins) {
  for (int runde = 0; runde < 3; ++runde) {
    SCOPED_TRACE(runde);
    const fs::path ordner = dir_ / ("beide" + std::to_string(runde));
    fs::create_directory(ordner);
    std::string befehl;
    for (const std::string k : {"1", "2"}) {
      const std::string p = (dir_ / k).string();
      befehl.append("(").append(Quote(TSP_BATCH)).append(" generate ").append(Quote(ordner.string()));
      befehl.append(" --kind map --cities 75 --count 36 --seed ").append(k);
      befehl.append(" >").append(Quote(p + ".aus")).append(" 2>").append(Quote(p + ".fehler"));
      befehl.append("; echo $? >").append(Quote(p + ".status")).append(") & ");
    }
    ASSERT_EQ(std::system((befehl + "wait").c_str()), 0);
    const auto lies = [&](const char* k, const char* was) { return LiesDatei(dir_ / (std::string(k) + "." + was)); };
    const bool erster = lies("1", "status") == "0\n";
    const char* sieger = erster ? "1" : "2";
    const char* verlierer = erster ? "2" : "1";
    EXPECT_EQ(lies(sieger, "status"), "0\n") << lies(sieger, "fehler");
    EXPECT_EQ(lies(verlierer, "status"), "2\n");
    EXPECT_EQ(lies(verlierer, "aus"), "");
    const std::string meldung = lies(verlierer, "fehler");
    EXPECT_EQ(meldung.rfind("tsp-batch: " + ordner.string() + "/inst", 0), 0u) << meldung;
    EXPECT_NE(meldung.find(" exists"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("--force overwrites"), std::string::npos) << meldung;
    // The winner's set made again elsewhere: the same files, nothing else.
    const auto wieder = Erzeuge({Ordner(("wieder" + std::to_string(runde)).c_str()), "--kind", "map", "--cities", "75",
                                 "--count", "36", "--seed", sieger});
    std::istringstream zeilen(lies(sieger, "aus"));
    std::size_t n = 0;
    for (std::string z; std::getline(zeilen, z); ++n) {
      const fs::path datei = Json::parse(z)["file"].get<std::string>();
      ASSERT_LT(n, wieder.size());
      EXPECT_EQ(LiesDatei(datei), LiesDatei(wieder[n]["file"].get<std::string>())) << datei;
    }
    EXPECT_EQ(n, 36u);
    EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(ordner), fs::directory_iterator())), 36u);
  }
}

}  // namespace
