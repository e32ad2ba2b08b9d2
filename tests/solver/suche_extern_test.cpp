// The external program: command line, answer reading and the process runner
// with helper programs of the test suite.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/process.h"
#include "solver/extern.h"
#include "solver/fortschritt.h"
#include "suche_hilfe.h"

namespace tsp_alg {
namespace {

using tsp_test::Tabelle;
using suche_test::Text;

// Cuts at each newline. A newline at the end adds no empty last piece and an empty text gives no
// lines, but an empty line in between is kept, so a stray blank line in an answer would show.
std::vector<std::string> Zeilen(const std::string& s) {
  std::vector<std::string> z;
  size_t a = 0;
  while (a < s.size()) {
    const size_t e = s.find('\n', a);
    z.push_back(s.substr(a, e == std::string::npos ? std::string::npos : e - a));
    if (e == std::string::npos) break;
    a = e + 1;
  }
  return z;
}

TEST(SucheExtern, CommandLineCarriesTableTourAndStart) {
  tsp::INSTANZ_SETZEN(Tabelle({{0, 5000}, {5000, 0}}));
  struct Fall {
    const char* kommando;
    tsp::WEG tour;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"solver", {1, 2, 1}, "solver 2 0 5000 5000 0 1 2 1"},
      {"", {1, 2, 1}, " 2 0 5000 5000 0 1 2 1"},
      {"solver -x", {}, "solver -x 2 0 5000 5000 0"},
      {"solver", {2, 0, 1}, "solver 2 0 5000 5000 0 2 0 1"},
  };
  for (const Fall& f : faelle) {
    std::string k = f.kommando;
    EXTERN_KOMMANDO(tsp_test::Geladen(), k, f.tour);
    EXPECT_EQ(k, f.erwartet);
  }
  std::string k = "p";
  ZAHLADD(k, -5);
  ZAHLADD(k, 0);
  ZAHLADD(k, 28633114);
  EXPECT_EQ(k, "p -5 0 28633114");
}

TEST(SucheExtern, AnswerLinesThatNameNoCityAreSkipped) {
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}}));
  struct Fall {
    const char* ausgabe;
    const char* erwartet;
  };
  const Fall faelle[] = {
      {"1\n2\n3\n4\n1\n", "1 2 3 4 1"},
      {"4\n3", "4 3"},
      {"", ""},
      {"\n\n0\n5\n-1\n", ""},
      {"x\n2 \n 2\n2\n", "2"},
      {"1\r\n2\r\n", "1 2"},
      {"+3\n003\n3.0\n3e0\n", "3 3"},
      {"99999999999999999999999999\n4\n", "4"},
  };
  for (const Fall& f : faelle) {
    tsp::WEG w{9};
    ANTWORT_LESEN(tsp_test::Geladen(), f.ausgabe, w);
    EXPECT_EQ(Text(w), f.erwartet) << "answer: " << f.ausgabe;
  }
}

TEST(SucheExtern, RunnerSplitsWordsAtBlanksAndNeverUsesAShell) {
  const std::string marke = testing::TempDir() + "tsp_shell_marke";
  // A marker left by an earlier run would look like a shell at work.
  std::remove(marke.c_str());
  std::string zeile = TSP_HELPER_ECHO;
  zeile += " ; touch " + marke + " $(touch " + marke + ") `touch " + marke + "` | > " + marke;
  // Quotes are ordinary characters here: "c  d" falls into two words that keep their quote marks,
  // and the pair of quotes stays a word of two characters. Several blanks or a tab in a row make
  // no empty word.
  zeile += " && * ~ $HOME 'a b' \"c  d\" \"\"\t 7";
  std::string ausgabe;
  ASSERT_TRUE(platform::RunProgram(zeile, ausgabe));
  const std::vector<std::string> erwartet = {
      ";", "touch", marke, "$(touch", marke + ")", "`touch", marke + "`", "|", ">", marke, "&&",
      "*", "~", "$HOME", "'a", "b'", "\"c", "d\"", "\"\"", "7"};
  EXPECT_EQ(Zeilen(ausgabe), erwartet);
  EXPECT_NE(access(marke.c_str(), F_OK), 0) << "a shell ran the line";
}

// The message a failing run of the program throws; "" when it gave a tour.
std::string Scheitern(const std::string& kommando, tsp::WEG& w) {
  try {
    EXTERN(tsp_test::Geladen(), kommando, 1, w);
  } catch (const GESCHEITERT& g) {
    // The text is held in code page 437, while the expected literals with umlauts are UTF-8.
    return platform::Cp437ToUtf8(g.text);
  }
  return {};
}

// A program that gives no answer is a failure with its reason, never an
// empty tour; the tour handed in is the dispatch's to restore.
TEST(SucheExtern, ProgramsWithoutAnAnswerFailWithTheReason) {
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1}, {1, 0}}));
  const std::string datei = testing::TempDir() + "tsp_nicht_ausfuehrbar";
  {
    std::ofstream f(datei);
    f << "#!/bin/sh\necho 1\n";
  }
  chmod(datei.c_str(), 0644);
  const std::string stumm = TSP_HELPER_STUMM;
  const std::pair<std::string, std::string> faelle[] = {
      {"tsp-kein-solches-programm-4711", "Externes Programm nicht gefunden!"},
      {"/nirgends/solver", "Externes Programm nicht gefunden!"},
      {datei, "Externes Programm nicht ausführbar!"},
      {"", "Kein externes Programm angegeben!"},
      {" \t ", "Kein externes Programm angegeben!"},
      {TSP_HELPER_ABSTURZ, "Externes Programm durch Signal 9 (SIGKILL) beendet!"},
      {stumm + " 0", "Externes Programm gab keinen Weg aus!"},
      {stumm + " 3", "Externes Programm endete mit Status 3 ohne Weg!"},
      {TSP_HELPER_ENDLOS, "Externes Programm gab mehr als 32 MiB aus und wurde beendet!"},
  };
  for (const auto& [k, text] : faelle) {
    tsp::WEG w{1, 2, 1};
    EXPECT_EQ(Scheitern(k, w), text) << k;
    EXPECT_LE(platform::Utf8ToCp437(text).size(), 96u);
  }
  for (const std::string k : {"tsp-kein-solches-programm-4711", "", "   "}) {
    std::string ausgabe = "alt";
    EXPECT_FALSE(platform::RunProgram(k + " 1 2", ausgabe)) << k;
    EXPECT_EQ(ausgabe, "");
  }
  std::remove(datei.c_str());
}

// The output bound stops the program as a cancel does and keeps nothing.
TEST(SucheExtern, EndlessOutputStopsAtTheBound) {
  std::atomic<bool> abbruch{false};
  std::string ausgabe;
  platform::RunDetails d;
  // The bound passed here is 1048576 bytes, so the run ends well before the 32 MiB named in
  // EXTERN's message.
  EXPECT_EQ(platform::RunProgramCancellable(TSP_HELPER_ENDLOS, ausgabe, abbruch, &d, 1 << 20),
            platform::RunStatus::OutputTooLarge);
  EXPECT_EQ(ausgabe, "");
  // Unlike output beyond the bound, output written before a signal is kept; it is EXTERN that
  // turns this status into a failure.
  EXPECT_EQ(platform::RunProgramCancellable(TSP_HELPER_ABSTURZ, ausgabe, abbruch, &d),
            platform::RunStatus::Signalled);
  EXPECT_EQ(d.signal, 9);
  EXPECT_EQ(ausgabe, "1\n2\n");
  // For the runner a nonzero exit status is still a normal end, with the status left in the
  // details.
  EXPECT_EQ(platform::RunProgramCancellable(std::string(TSP_HELPER_STUMM) + " 7", ausgabe, abbruch, &d),
            platform::RunStatus::Ended);
  EXPECT_EQ(d.exitCode, 7);
}

TEST(SucheExtern, FixedAnswerGivesACompleteRoundTrip) {
  tsp::INSTANZ_SETZEN(
      Tabelle({{0, 1000, 2000, 3000}, {1000, 0, 1500, 2500}, {2000, 1500, 0, 700}, {3000, 2500, 700, 0}}));
  tsp::WEG w{4, 3};
  EXTERN(tsp_test::Geladen(), TSP_HELPER_ANTWORT, 3, w);
  EXPECT_EQ(Text(w), "3 1 2 4 3");
  EXPECT_EQ(tsp::WEGTYP(w), 113);

  // The whole command line arrives: n, the table, the tour and the start.
  tsp::INSTANZ_SETZEN(Tabelle({{0, 5000}, {5000, 0}}));
  std::string ausgabe;
  std::string zeile = TSP_HELPER_ECHO;
  EXTERN_KOMMANDO(tsp_test::Geladen(), zeile, tsp::WEG{1, 2, 1});
  ZAHLADD(zeile, 2);
  ASSERT_TRUE(platform::RunProgram(zeile, ausgabe));
  EXPECT_EQ(ausgabe, "2\n0\n5000\n5000\n0\n1\n2\n1\n2\n");
}

TEST(SucheExtern, JunkLinesAndStandardErrorDoNotCount) {
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}}));
  tsp::WEG w;
  EXTERN(tsp_test::Geladen(), TSP_HELPER_MUELL, 1, w);
  EXPECT_EQ(Text(w), "3 1 2 2 4 3 1");
}

TEST(SucheExtern, MegabytesOfOutputAreReadToTheEnd) {
  tsp::INSTANZ_SETZEN(Tabelle({{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}));
  std::string ausgabe;
  ASSERT_TRUE(platform::RunProgram(TSP_HELPER_VIEL, ausgabe));
  EXPECT_GT(ausgabe.size(), 16u * 1024 * 1024);
  tsp::WEG w;
  EXTERN(tsp_test::Geladen(), TSP_HELPER_VIEL, 1, w);
  EXPECT_EQ(Text(w), "1 3 2 1");
}

TEST(SucheExtern, AutomaticStartRunsOncePerCityAndKeepsTheFirstShortest) {
  // Asymmetric, so that the answers of the different starts differ in
  // length: the helper answers start, the other cities ascending, start.
  const std::vector<std::vector<std::int32_t>> t = {
      {0, 1000, 9000, 9000, 1000},
      {9000, 0, 1000, 9000, 9000},
      {9000, 9000, 0, 1000, 9000},
      {1000, 9000, 9000, 0, 9000},
      {9000, 1000, 9000, 1000, 0}};
  tsp::INSTANZ_SETZEN(Tabelle(t));
  tsp::STADTNR besterStart = 0;
  std::int64_t besteLaenge = INT64_MAX;
  std::string besterWeg;
  for (int s = 1; s <= 5; ++s) {
    tsp::WEG w{static_cast<tsp::STADTNR>(s)};
    for (int c = 1; c <= 5; ++c) {
      if (c != s) w.push_back(static_cast<tsp::STADTNR>(c));
    }
    w.push_back(static_cast<tsp::STADTNR>(s));
    if (tsp::WEGLAENGE(w) < besteLaenge) {
      besteLaenge = tsp::WEGLAENGE(w);
      besterStart = static_cast<tsp::STADTNR>(s);
      besterWeg = Text(w);
    }
  }
  ASSERT_NE(besterStart, 1);  // the table is made so that start 1 is not best
  tsp::WEG w{1, 2, 3, 4, 5, 1};
  EXPECT_EQ(AUTO_EXTERN(tsp_test::Geladen(), TSP_HELPER_ANTWORT, w), besterStart);
  EXPECT_EQ(Text(w), besterWeg);

  // One start without an answer fails the whole sweep.
  tsp::WEG leer{1, 2, 3, 4, 5, 1};
  EXPECT_THROW(AUTO_EXTERN(tsp_test::Geladen(), "tsp-kein-solches-programm-4711", leer), GESCHEITERT);
  EXPECT_THROW(AUTO_EXTERN(tsp_test::Geladen(), "", leer), GESCHEITERT);
}

}  // namespace
}  // namespace tsp_alg
