// The window with instance codes and --seed, driven by the scripted backend
// and held against tsp-batch: "Laden" takes a code typed bare, --code opens
// with one, and with --seed every run of a random method gives the tour
// `tsp-batch solve --seed` gives.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "app/fenster/hauptprogramm.h"
#include "platform/graphics.h"
#include "platform/skript/script.h"
#include "tests/dateien.h"
#include "workbench/bildschirm/dateien.h"
#include "workbench/kern/model.h"
#include "workbench/kern/tspdatei.h"
#include "tests/modell_dateien.h"

namespace {

using Json = nlohmann::json;

// The program against a script; the state it leaves stays for the checks.
void Lauf(const std::string& script, const std::string& dir) {
  platform::ScriptOptions o;
  o.dir = dir;
  platform::UseScriptedBackend(script, o);
  try {
    fenster::HAUPTPROGRAMM();
  } catch (const platform::ScriptEnded&) {
    platform::CloseGraph();
  }
}

std::string Menue(int k) { return "click 760 " + std::to_string(15 + 51 * (k - 1) + 25) + "\n"; }
std::string Antwort(int eintrag, int n) {
  const int breite = 798 / n;
  return "click " + std::to_string(1 + breite * (eintrag - 1) + breite / 2) + " 592\n";
}
std::string Verfahren(int k) {
  const int spalte = (k - 1) % 5, zeile = (k - 1) / 5;
  return "click " + std::to_string(10 + 140 * spalte + 70) + " " + std::to_string(24 + 69 * zeile + 34) + "\n";
}
std::string Laden(const std::string& name) { return Menue(10) + "key backspace\ntype " + name + "\nkey enter\n"; }
std::string Speichern(const std::string& name) { return Menue(9) + "key backspace\ntype " + name + "\nkey enter\n"; }
// After "Berechnen": the next step waits for the run's end, however long it
// takes. A key typed as the run starts stays unread until the main menu
// takes it; F5 is the one key the menu takes, so it comes twice (the step
// view on and off again).
const std::string kLaufende = "key f5\nkey f5\n";

// tsp-batch's standard output.
std::string Batch(const std::string& args) {
  std::string aus;
  FILE* p = ::popen((std::string("'") + TSP_BATCH + "' " + args).c_str(), "r");
  if (p == nullptr) return aus;
  char puffer[4096];
  for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, p)) > 0;) aus.append(puffer, n);
  EXPECT_EQ(::pclose(p), 0) << args;
  return aus;
}

tsp::WEG Tour(const Json& j) {
  tsp::WEG w;
  for (const int c : j["tour"]) w.push_back(static_cast<tsp::STADTNR>(c));
  return w;
}

tsp::WEG AktuellerWeg(const std::string& datei) {
  EXPECT_EQ(tsp_test::LADEN(datei), tsp::LADE_STATUS::OK) << datei;
  return tsp::AKTUELL;
}

class CodeFenster : public datei_test::MitOrdner {
 protected:
  CodeFenster() : MitOrdner("tsp_code_fenster") {}
  void SetUp() override {
    MitOrdner::SetUp();
    const std::string aus = Batch("generate '" + Pfad("satz") + "' --kind symmetric --cities 40 --count 2 --seed 77");
    const std::size_t zeile = aus.find('\n');
    ASSERT_NE(zeile, std::string::npos) << aus;
    const Json zweite = Json::parse(aus.substr(zeile + 1));
    code_ = zweite["code"];
    datei_ = zweite["file"];
    fenster::SAAT.reset();
    fenster::STARTCODE.clear();
  }
  void TearDown() override {
    fenster::SAAT.reset();
    fenster::STARTCODE.clear();
    MitOrdner::TearDown();
  }
  std::string Pfad(const std::string& name) const { return (dir_ / name).string(); }

  std::string code_, datei_;
};

TEST_F(CodeFenster, LadenTakesACodeTypedBareAndRefusesAMistypedOne) {
  std::string klein = code_;
  for (char& c : klein) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  Lauf(Laden(klein), dir_.string());
  ASSERT_EQ(tsp::STADTANZAHL, 40);
  EXPECT_EQ(tsp_test::DATEITEXT(), datei_test::LiesDatei(datei_));
  EXPECT_EQ(tsp::INSTANZ_DATEINAME(), code_ + ".tsp");  // named as generate --code names it

  std::string falsch = code_;
  falsch[5] = falsch[5] == 'X' ? 'Y' : 'X';
  Lauf(Laden(falsch), dir_.string());
  EXPECT_EQ(tsp::STADTANZAHL, 0);

  fenster::STARTCODE = code_;
  Lauf("", dir_.string());
  ASSERT_EQ(tsp::STADTANZAHL, 40);
  EXPECT_EQ(tsp_test::DATEITEXT(), datei_test::LiesDatei(datei_));
}

// Roulette twice (each run starts from the seed again), then simulated
// annealing on the nearest neighbour's tour, against tsp-batch on the code.
TEST_F(CodeFenster, SeededRunsGiveTheToursOfSolveSeed) {
  fenster::SAAT = 4242;
  std::string s = Laden(code_);
  s += Menue(6) + Verfahren(5) + Menue(7) + "type 3\nkey enter\n" + kLaufende + Speichern(Pfad("r1.tsp"));
  s += Menue(7) + "type 3\nkey enter\n" + kLaufende + Speichern(Pfad("r2.tsp"));
  s += Menue(6) + Verfahren(6) + Antwort(2, 3) + Menue(7) + kLaufende;
  s += Menue(6) + Verfahren(35) + Menue(7) + kLaufende + Speichern(Pfad("r3.tsp"));
  Lauf(s, dir_.string());

  const tsp::WEG roulette = Tour(Json::parse(Batch("solve " + code_ + " --method 5 --tries 3 --seed 4242")));
  ASSERT_EQ(roulette.size(), 41u);
  EXPECT_TRUE(AktuellerWeg(Pfad("r1.tsp")) == roulette);
  EXPECT_TRUE(AktuellerWeg(Pfad("r2.tsp")) == roulette);

  Batch("solve " + code_ + " --method 6 --save '" + Pfad("nn.tsp") + "'");
  const tsp::WEG annealing = Tour(Json::parse(Batch("solve '" + Pfad("nn.tsp") + "' --method 35 --seed 4242")));
  ASSERT_EQ(annealing.size(), 41u);
  EXPECT_TRUE(AktuellerWeg(Pfad("r3.tsp")) == annealing);
  // Another seed gives other tours here: the comparisons can fail.
  EXPECT_FALSE(Tour(Json::parse(Batch("solve " + code_ + " --method 5 --tries 3 --seed 4243"))) == roulette);
  EXPECT_FALSE(Tour(Json::parse(Batch("solve '" + Pfad("nn.tsp") + "' --method 35 --seed 4243"))) == annealing);
}

}  // namespace
