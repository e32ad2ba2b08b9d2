// Runs the built tsp-batch program and checks exit status, stderr and the
// JSON line. Fixture files live in daten/; larger instances are written with
// the file writer into a temporary directory.
#include "tests/batch/batch_lauf.h"
#include "tests/modell_dateien.h"

namespace {

TEST_F(Batch, HelpNamesEveryOption) {
  for (const auto& args :
       {std::vector<std::string>{"--help"},
        std::vector<std::string>{"solve", kBeispiel, "--method", "6", "--help"}}) {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 0);
    for (const char* o : {"solve FILE", "--method", "--start", "--add", "--end", "--tries",
                          "--command", "--seed", "--save", "--threads", "--help"})
      EXPECT_NE(e.aus.find(o), std::string::npos) << o;
  }
  // A command's help is that command's part; -h and -V are the short forms.
  const std::string alles = Starte({"--help"}).aus;
  EXPECT_EQ(Starte({"-h"}).aus, alles);
  EXPECT_EQ(Starte({"-V"}).aus, Starte({"--version"}).aus);
  for (const char* befehl : {"solve", "trace", "animate", "import", "export", "optimum", "compare", "render", "generate"}) {
    for (const char* flagge : {"--help", "-h"}) {
      const Ergebnis e = Starte({befehl, flagge});
      EXPECT_EQ(e.status, 0);
      EXPECT_EQ(e.aus.rfind(std::string("Usage: tsp-batch ") + befehl + " ", 0), 0u) << e.aus;
      EXPECT_LT(e.aus.size(), alles.size() / 3) << befehl;
      for (const char* anderer : {"\nsolve ", "\nimport ", "\ngenerate ", "\nExit status"})
        if (std::string("\n") + befehl + " " != anderer) {
          EXPECT_EQ(e.aus.find(anderer), std::string::npos) << befehl;
        }
    }
  }
}

// Wrong usage: exit 2, nothing on stdout, one line on stderr pointing to
// --help. Checked before the file is read.
TEST_F(Batch, UsageErrors) {
  const std::string& F = kBeispiel;
  const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
      {{}, "missing command"},
      {{"frobnicate"}, "unknown command"},
      {{"-V", "extra"}, "-V takes nothing after it, not 'extra'"},
      {{"--version", "solve"}, "--version takes nothing after it, not 'solve'"},
      {{"--lang", "en", "--version"}, "--version stands alone"},
      {{"solve"}, "missing FILE"},
      {{"solve", F}, "missing --method"},
      {{"solve", F, F, "--method", "6"}, "more than one FILE"},
      {{"solve", F, "--method", "0"}, "1..40"},
      {{"solve", F, "--method", "41"}, "1..40"},
      {{"solve", "/nonexistent.tsp", "--method", "41"}, "1..40"},
      {{"solve", F, "--method", "six"}, "whole number"},
      {{"solve", F, "--method"}, "missing value after --method"},
      {{"solve", F, "--method", "6", "--strat", "1"}, "unknown option '--strat'"},
      {{"solve", F, "--method", "6", "--start"}, "missing value after --start"},
      {{"solve", F, "--method", "10", "--start", "1"}, "--start does not apply"},
      {{"solve", F, "--method", "6", "--end", "2"}, "--end applies to method 1"},
      {{"solve", F, "--method", "6", "--add", "2"}, "--add applies to method 3"},
      {{"solve", F, "--method", "6", "--tries", "2"}, "--tries applies to method 5"},
      {{"solve", F, "--method", "6", "--command", "x"}, "--command applies to method 40"},
      {{"solve", F, "--method", "6", "--threads", "2"}, "--threads applies to method 30 only"},
      {{"solve", F, "--method", "30", "--threads", "0"}, "--threads must be a whole number 1..256"},
      {{"solve", F, "--method", "30", "--threads", "257"}, "--threads must be a whole number 1..256"},
      {{"solve", F, "--method", "30", "--threads", "two"}, "--threads must be a whole number 1..256"},
      {{"solve", F, "--method", "1", "--start", "1"}, "method 1 needs"},
      {{"solve", F, "--method", "1", "--end", "1"}, "method 1 needs"},
      {{"solve", F, "--method", "3"}, "method 3 needs --add"},
      {{"solve", F, "--method", "5", "--tries", "1.5"}, "whole number"},
      {{"solve", F, "--method", "5", "--tries", "99999999999"}, "too large"},
      {{"solve", F, "--method", "6", "--seed", "-3"}, "--seed"},
      // Numbers are plain decimals everywhere; beyond the option's range
      // they are too large, never cut or misread.
      {{"solve", F, "--method", "6", "--time-limit", "1e5"}, "--time-limit needs"},
      {{"solve", F, "--method", "6", "--time-limit", "18446744073709551616"}, "--time-limit is too large"},
      {{"solve", F, "--method", "6", "--seed", "18446744073709551616"}, "--seed is too large"},
      {{"solve", F, "--method", "99999999999999999999"}, "--method is too large"},
      {{"solve", F, "--method", "+6"}, "whole number"},
      {{"solve", F, "-m", "6"}, "unknown option '-m'"},
      {{"solve", F, "--method=6", "--save="}, "empty --save"},
      // City numbers are checked against the loaded instance.
      {{"solve", F, "--method", "6", "--start", "4"}, "--start 4 is no city"},
      {{"solve", F, "--method", "6", "--start=0"}, "--start 0 is no city"},
      {{"solve", F, "--method", "6", "--start", "-1"}, "--start -1 is no city"},
      {{"solve", F, "--method", "1", "--start", "1", "--end", "9"}, "--end 9 is no city"},
      {{"solve", F, "--method", "3", "--add", "76"}, "--add 76 is no city"},
  };
  for (const auto& [args, text] : faelle) {
    std::string zeile;
    for (const auto& a : args) zeile += a + " ";
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 2) << zeile;
    EXPECT_EQ(e.aus, "") << zeile;
    EXPECT_NE(e.fehler.find(text), std::string::npos) << zeile << "-> " << e.fehler;
    EXPECT_EQ(std::count(e.fehler.begin(), e.fehler.end(), '\n'), 1) << zeile;
    EXPECT_NE(e.fehler.find("tsp-batch --help"), std::string::npos) << zeile;
  }
}

// Refusals of the instance: exit 1 with the workbench's own text.
TEST_F(Batch, LoadAndSolveCheckRefusals) {
  // The worked example with a decimal comma in row 2 of the table: the line
  // and the token, whichever command loads it.
  std::string beispiel = LiesDatei(kBeispiel);
  const std::size_t zeile13 = beispiel.find("   500.000     0.000");
  ASSERT_NE(zeile13, std::string::npos);
  const std::string komma = (dir_ / "komma.tsp").string();
  std::ofstream(komma, std::ios::binary) << beispiel.replace(zeile13, 10, "   500,5");
  const std::string komma_grund = "Fehler beim Laden! " + komma + ": Zeile 13: \"500,5\" ist keine Zahl\n";
  const std::string kreis = (dir_ / "kreis.tsp").string();
  fs::create_symlink("kreis.tsp", kreis);
  const std::vector<std::pair<std::vector<std::string>, std::string>> faelle = {
      {{"solve", komma, "--method", "4"}, komma_grund},
      {{"optimum", komma}, komma_grund},
      {{"compare", komma, "--methods", "4"},
       komma_grund + "tsp-batch: no run to compare: every method was left out, cancelled or failed\n"},
      // Files loaded side by side say so in the order given.
      {{"compare", (dir_ / "fehlt.tsp").string(), komma, kreis, "--methods", "4", "--threads", "3"},
       "Fehler beim Laden! " + (dir_ / "fehlt.tsp").string() + ": Datei nicht vorhanden\n" + komma_grund +
           "Fehler beim Laden! " + kreis + ": zu viele symbolische Verweise\n" +
           "tsp-batch: no run to compare: every method was left out, cancelled or failed\n"},
      {{"solve", kreis, "--method", "6"}, "Fehler beim Laden! " + kreis + ": zu viele symbolische Verweise\n"},
      {{"solve", (dir_ / "fehlt.tsp").string(), "--method", "6"},
       "Fehler beim Laden! " + (dir_ / "fehlt.tsp").string() + ": Datei nicht vorhanden\n"},
      {{"solve", kDaten + "/kaputt.tsp", "--method", "6"},
       "Fehler beim Laden! " + kDaten + "/kaputt.tsp: Zeile 4: Städteanzahl 76 außerhalb 1..75\n"},
      {{"solve", dir_.string(), "--method", "6"}, "Fehler beim Laden! " + dir_.string() + ": Datei ist ein Ordner\n"},
      // The load comes before the city check.
      {{"solve", (dir_ / "fehlt.tsp").string(), "--method", "6", "--start", "9"},
       "Fehler beim Laden! " + (dir_ / "fehlt.tsp").string() + ": Datei nicht vorhanden\n"},
      // Method 33 takes only complete round trips (type 113); 1 2 3 is 112.
      {{"solve", kDaten + "/offen.tsp", "--method", "33"}, "tsp-batch: Falscher Wegtyp!\n"},
      {{"solve", kDaten + "/offen.tsp", "--method", "39"}, "tsp-batch: Falscher Wegtyp!\n"},
      // import loads too, and knows the workbench's own files.
      {{"import", (dir_ / "fehlt.tsp").string(), (dir_ / "aus.tsp").string()},
       "Fehler beim Laden! " + (dir_ / "fehlt.tsp").string() + ": Datei nicht vorhanden\n"},
      {{"import", kBeispiel, (dir_ / "aus.tsp").string()},
       "Fehler beim Laden! " + kBeispiel +
           ": schon eine Instanzdatei der Werkbank, kein TSPLIB (solve, export und render lesen sie direkt)\n"},
  };
  for (const auto& [args, text] : faelle) {
    const Ergebnis e = Starte(args);
    EXPECT_EQ(e.status, 1) << args[0] << " " << args[1];
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, text);
    EXPECT_FALSE(fs::exists(dir_ / "aus.tsp"));
  }
}

// Branch and bound looks only below its length limit; a table whose round
// trips all reach it (distances scaled by 1000, still about 37 million in
// thousandths) has no result: a message and status 1, no result line.
TEST_F(Batch, BranchAndBoundWithoutARoundTripBelowItsLimitFails) {
  for (const char* faeden : {"1", "2"}) {
    const Ergebnis e = Starte({"solve", kDaten + "/gross20.tsp", "--method", "30", "--threads", faeden});
    EXPECT_EQ(e.status, 1);
    EXPECT_EQ(e.aus, "");
    EXPECT_NE(e.fehler.find("tsp-batch: Branch and Bound fand keine Rundreise unter seiner L\xC3\xA4ngengrenze!\n"),
              std::string::npos)
        << e.fehler;
  }
  // The same file with a method that has no limit gives its round trip.
  const Ergebnis nn = Starte({"solve", kDaten + "/gross20.tsp", "--method", "6", "--start", "1"});
  ASSERT_EQ(nn.status, 0) << nn.fehler;
  EXPECT_EQ(Json::parse(nn.aus)["type"], 113);
}

// The number of threads changes nothing but the seconds.
TEST_F(Batch, BranchAndBoundGivesTheSameLineOnAnyNumberOfThreads) {
  const std::string tsplib = std::string(TSP_BATCH_DATEN) + "/../../data/tsplib/";
  for (const char* datei : {"gr17.tsp", "ulysses16.tsp", "fri26.tsp"}) {
    std::string eins;
    for (const char* faeden : {"1", "2", "3", "8"}) {
      const Ergebnis e = Starte({"solve", tsplib + datei, "--method", "30", "--threads", faeden});
      ASSERT_EQ(e.status, 0) << datei << " " << e.fehler;
      Json j = Json::parse(e.aus);
      j.erase("seconds");
      if (eins.empty()) {
        eins = j.dump();
      } else {
        EXPECT_EQ(j.dump(), eins) << datei << " on " << faeden << " threads";
      }
    }
  }
}

TEST_F(Batch, KeysInOrderAndTitleInUtf8) {
  const Json j = Loese({"solve", kBeispiel, "--method", "1", "--start", "1", "--end", "3"});
  std::vector<std::string> keys;
  for (const auto& [k, v] : j.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"method", "title", "start", "tour", "length", "type",
                                            "seconds"}));
  EXPECT_EQ(j["method"], 1);
  EXPECT_EQ(j["title"], "Dijkstra: K\xC3\xBCrzeste Wege");
  EXPECT_TRUE(j["seconds"].is_number());
  EXPECT_GE(j["seconds"].get<double>(), 0.0);
}

// Method 1: the shortest path from --start to --end and its length. In the
// example 1 -> 3 directly (522.398) beats 1 -> 2 -> 3 (777.706).
TEST_F(Batch, ShortestPathToTheEndCity) {
  Json j = Loese({"solve", kBeispiel, "--method", "1", "--start", "1", "--end", "3"});
  EXPECT_EQ(j["start"], 1);
  EXPECT_EQ(j["tour"], Json({1, 3}));
  EXPECT_EQ(j["length"], 522398);
  EXPECT_EQ(j["type"], 12);
  // The path to the source itself is the two bytes source, source.
  j = Loese({"solve", kBeispiel, "--method", "1", "--start", "2", "--end", "2"});
  EXPECT_EQ(j["tour"], Json({2, 2}));
  EXPECT_EQ(j["length"], 0);
}

// Method 3: the one-tree for the added city, which is reported as start.
TEST_F(Batch, OneTreeForTheAddedCity) {
  const Json j = Loese({"solve", kBeispiel, "--method", "3", "--add", "2"});
  EXPECT_EQ(j["start"], 2);
  EXPECT_EQ(j["tour"], Json({1, 3, 0, 1, 2, 3}));
  EXPECT_EQ(j["length"], 1299706);
  EXPECT_EQ(j["type"], 101);
}

// Method 29 adds the tree in edge-list form: root 1 takes 2 (500.000), then 3
// joins through 2 (277.308 < 522.398).
TEST_F(Batch, SpanningTreeRoundTripAddsTheTree) {
  const Json j = Loese({"solve", kBeispiel, "--method", "29", "--start", "3"});
  EXPECT_EQ(j["tree"], Json({0, 1, 2, 0, 2, 3}));
  EXPECT_EQ(j["start"], 3);
  EXPECT_EQ(j["tour"].front(), 3);
  EXPECT_EQ(j["tour"].back(), 3);
  EXPECT_EQ(j["type"], 113);
  EXPECT_EQ((--j.end()).key(), "tree");
}

// "+" methods: with --start K the tour runs from K; without it every start
// is tried and the lowest start among the shortest tours is reported.
TEST_F(Batch, AutomaticStartIsTheBestManualStart) {
  const std::string datei = Acht();
  const int n = 8;
  for (const char* methode : {"6", "7", "11"}) {
    std::int64_t bestes = -1;
    int beste_start = 0;
    for (int k = 1; k <= n; ++k) {
      const Json j = Loese({"solve", datei, "--method", methode, "--start", std::to_string(k)});
      ASSERT_FALSE(j.empty());
      EXPECT_EQ(j["start"], k);
      EXPECT_EQ(j["tour"].front(), k) << methode;
      EXPECT_EQ(j["type"], 113) << methode;
      // The reported length is that of the printed tour.
      EXPECT_EQ(j["length"], tsp::WEGLAENGE(Weg(j["tour"]))) << methode;
      const std::int64_t l = j["length"];
      if (bestes < 0 || l < bestes) {
        bestes = l;
        beste_start = k;
      }
    }
    const Json a = Loese({"solve", datei, "--method", methode});
    EXPECT_EQ(a["start"], beste_start) << methode;
    EXPECT_EQ(a["length"], bestes) << methode;
    EXPECT_EQ(a["tour"].front(), beste_start) << methode;
  }
}

// --save writes the state after the run: previous tour = the loaded one,
// current tour = the result, with the computing time in the header.
TEST_F(Batch, SaveWritesInputAndResult) {
  const std::string ziel = (dir_ / "nachher.tsp").string();
  const Json j = Loese({"solve", kBeispiel, "--method", "10", "--save", ziel});
  const std::string text = LiesDatei(ziel);
  EXPECT_EQ(text.rfind("#TSP V4.01, letzte Rechenzeit: ", 0), 0u) << text.substr(0, 50);
  ASSERT_EQ(tsp_test::LADEN(ziel), tsp::LADE_STATUS::OK);
  EXPECT_EQ(tsp::VORHER, (tsp::WEG{1, 2, 3, 1}));
  const tsp::WEG ergebnis = Weg(j["tour"]);
  EXPECT_EQ(tsp::AKTUELL, ergebnis);
  EXPECT_EQ(ergebnis.size(), 4);
  EXPECT_EQ(tsp::ENTFTAB[1][3], 522398);
  EXPECT_EQ(tsp::STADTKARTE[2].Y, 500);

  // A save that fails is reported, with exit 1 and no result line.
  const Ergebnis e =
      Starte({"solve", kBeispiel, "--method", "10", "--save", (dir_ / "fehlt" / "x.tsp").string()});
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.aus, "");
  EXPECT_EQ(e.fehler, "Fehler beim Speichern! " + (dir_ / "fehlt" / "x.tsp").string() + ": Ordner nicht vorhanden\n");
}

// Method 5: without tries (none given, 0, negative) the tour stays as
// loaded; with a seed the random search repeats exactly.
TEST_F(Batch, RandomSearchTriesAndSeed) {
  const std::string datei = Acht();
  const Json eingabe = Json({1, 2, 3, 4, 5, 6, 7, 8, 1});
  for (const auto& extra : {std::vector<std::string>{}, std::vector<std::string>{"--tries", "0"},
                            std::vector<std::string>{"--tries=-3"}}) {
    std::vector<std::string> args = {"solve", datei, "--method", "5"};
    args.insert(args.end(), extra.begin(), extra.end());
    const Json j = Loese(args);
    EXPECT_EQ(j["tour"], eingabe);
    EXPECT_EQ(j["start"], 0);
  }
  const std::vector<std::string> args = {"solve",   datei, "--method", "5",
                                         "--tries", "300", "--seed",   "42"};
  const Json a = Loese(args);
  const Json b = Loese(args);
  EXPECT_EQ(a["tour"], b["tour"]);
  EXPECT_EQ(a["type"], 113);
  EXPECT_LE(a["length"].get<std::int64_t>(), tsp::WEGLAENGE(Weg(eingabe)));
}

// Method 40: the command gets the instance and the start city appended; this
// script answers start, 1, start. Without --start every city is tried, and the
// answer 1 1 1 (length 0) wins.
TEST_F(Batch, ExternalProgramGetsCommandAndStart) {
  const fs::path kommando = dir_ / "antwort.sh";
  {
    std::ofstream skript(kommando);
    skript << "#!/bin/sh\nfor a; do l=$a; done\necho $l\necho 1\necho $l\n";
  }
  fs::permissions(kommando, fs::perms::owner_all);
  Json j =
      Loese({"solve", kBeispiel, "--method", "40", "--start", "3", "--command", kommando.string()});
  EXPECT_EQ(j["tour"], Json({3, 1, 3}));
  EXPECT_EQ(j["start"], 3);
  EXPECT_EQ(j["length"], 522398 * 2);
  j = Loese({"solve", kBeispiel, "--method", "40", "--command", kommando.string()});
  EXPECT_EQ(j["tour"], Json({1, 1, 1}));
  EXPECT_EQ(j["start"], 1);
  EXPECT_EQ(j["length"], 0);
}

// An improvement method starts from the loaded round trip and never makes it
// longer.
TEST_F(Batch, ImprovementStartsFromTheLoadedTour) {
  const std::string datei = Acht();
  const std::int64_t vorher = tsp::WEGLAENGE(tsp::AKTUELL);
  for (const char* methode : {"31", "33", "34", "37"}) {
    const Json j = Loese({"solve", datei, "--method", methode});
    EXPECT_EQ(j["type"], 113) << methode;
    EXPECT_EQ(j["start"], 0) << methode;
    EXPECT_LE(j["length"].get<std::int64_t>(), vorher) << methode;
    EXPECT_EQ(j["length"], tsp::WEGLAENGE(Weg(j["tour"]))) << methode;
  }
}

}  // namespace
