#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/fenster/hauptprogramm.h"
#include "platform/graphics.h"
#include "platform/skript/script.h"
#include "solver/nachbar.h"
#include "workbench/bildschirm/tsp.h"

namespace {

std::string Dir() { return testing::TempDir(); }

// Runs the whole program against a script; true when it ended on its own
// (the user confirmed the end), false when the script ran out first.
bool Lauf(const std::string& script) {
  platform::ScriptOptions o;
  o.dir = Dir();
  platform::UseScriptedBackend(script, o);
  try {
    fenster::HAUPTPROGRAMM();
    return true;
  } catch (const platform::ScriptEnded&) {
    platform::CloseGraph();
    return false;
  }
}

TEST(Szenario, StartScreen) {
  EXPECT_FALSE(Lauf("snapshot start.png\n"));
}

}  // namespace

namespace {

// Centre of main menu entry k (1..11) in the right-hand column.
std::string Menue(int k) {
  return "click 760 " + std::to_string(15 + 51 * (k - 1) + 25) + "\n";
}
// Centre of answer `eintrag` of an n-entry question in the message bar.
std::string Antwort(int eintrag, int n) {
  const int breite = 798 / n;
  return "click " + std::to_string(1 + breite * (eintrag - 1) + breite / 2) + " 592\n";
}
// Centre of method k in the 5 x 8 method grid.
std::string Verfahren(int k) {
  const int spalte = (k - 1) % 5, zeile = (k - 1) / 5;
  return "click " + std::to_string(10 + 140 * spalte + 70) + " " +
         std::to_string(24 + 69 * zeile + 34) + "\n";
}

TEST(Szenario, WholeWayAsANewUser) {
  const std::string datei = Dir() + "szenario_rundweg.tsp";
  std::remove(datei.c_str());
  std::string s;
  s += Menue(2) + "key backspace backspace\ntype 12\nkey enter\n";  // scatter 12 cities
  s += Menue(4) + Antwort(1, 4);                                     // table from the map
  s += Menue(6) + Verfahren(6) + Antwort(2, 3);  // nearest neighbour, automatic start
  s += Menue(7);                                 // compute
  s += Menue(6) + Verfahren(33);                 // 2-opt, steepest descent
  s += Menue(7);
  s += Menue(9) + "key backspace\ntype " + datei + "\nkey enter\n";
  s += Menue(11) + Antwort(2, 3);  // end, "Ja"
  ASSERT_TRUE(Lauf(s));
  ASSERT_EQ(tsp::STADTANZAHL, 12);
  ASSERT_EQ(tsp::WEGTYP(tsp::AKTUELL), 113);
  const tsp::WEG gespeichert = tsp::AKTUELL;
  // The 2-opt result is no longer than the nearest-neighbour trip it started from.
  tsp::WEG nn;
  tsp_alg::AUTO_NNEIGHBOUR(tsp::INSTANZ_HOLEN(), nn);
  EXPECT_LE(tsp::WEGLAENGE(gespeichert), tsp::WEGLAENGE(nn));

  // Start again empty, load, and find the same tour.
  s = Menue(1) + Antwort(2, 3);
  s += "snapshot szenario_leer.png\n";
  s += Menue(10) + "key backspace\ntype " + datei + "\nkey enter\n";
  s += "snapshot szenario_geladen.png\n";
  s += Menue(11) + Antwort(2, 3);
  ASSERT_TRUE(Lauf(s));
  EXPECT_EQ(tsp::STADTANZAHL, 12);
  EXPECT_TRUE(tsp::AKTUELL == gespeichert);
  EXPECT_TRUE(tsp::ENTFTABOK);
}

}  // namespace
