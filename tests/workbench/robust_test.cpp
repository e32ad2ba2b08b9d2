// Clicks anywhere and keys at any time, in every command: the workbench
// neither crashes nor hangs, and the instance stays consistent.
#include "bildschirm.h"

#include <random>

using namespace wb_test;

namespace {

class Robust : public Werkbank {};

// A random input script of n steps. The file commands (Serie, Speichern,
// Laden) are left out: they would write files into the working directory.
std::string Zufallsskript(unsigned seed, int n) {
  std::mt19937 rng(seed);
  auto zahl = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const char* tasten[] = {"left", "right", "middle", "left right"};
  const char* sonder[] = {"enter", "backspace", "esc", "tab", "home", "end", "left", "right",
                          "ins", "del", "up", "0", "a", "q", "x", "5", "-"};
  std::string s;
  for (int i = 0; i < n; ++i) {
    const int art = zahl(0, 9);
    if (art <= 6) {
      // Mostly the menu column and the message bar, where the commands and
      // their questions are.
      const int wo = zahl(0, 9);
      int x = zahl(0, 799), y = zahl(0, 599);
      if (wo < 4) x = zahl(721, 799);
      else if (wo < 6) y = zahl(586, 599);
      // Keep away from Serie, Speichern and Laden in the main menu column.
      if (x > 720 && y >= 15 + 51 * 7 && y < 15 + 51 * 10) y = zahl(15, 15 + 51 * 7 - 1);
      s += "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
      s += std::string("press ") + tasten[zahl(0, art == 0 ? 3 : 1)] + "\n";
      s += "release\n";
    } else if (art <= 8) {
      s += std::string("key ") + sonder[zahl(0, 16)] + "\n";
    } else {
      s += "type " + std::to_string(zahl(0, 99)) + "\n";
    }
  }
  return s;
}

void PruefeInstanz() {
  ASSERT_LE(tsp::STADTANZAHL, tsp::MAXSTADT);
  if (tsp::ENTFTABOK) {
    EXPECT_GT(tsp::STADTANZAHL, 0);
  }
  for (const tsp::WEG* w : {&tsp::AKTUELL, &tsp::VORHER})
    for (const tsp::STADTNR c : *w) EXPECT_LE(c, tsp::STADTANZAHL);
}

TEST_F(Robust, RandomClicksAndKeys) {
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    Starte(seed % 2 == 1);
    // A few cities and a table, so that the commands have work to do.
    Staedte({{100, 100}, {600, 100}, {600, 600}, {100, 600}, {900, 300}});
    if (seed != 4) KartenTabelle();
    Skript(Zufallsskript(seed, 600));
    int runden = 0;
    bool ende = false;
    while (!ende) {
      try {
        tsp::TSPMENUE(tsp::AlleWegtypen());
        ++runden;
      } catch (const platform::ScriptEnded&) {
        ende = true;
      }
      PruefeInstanz();
      ASSERT_LT(runden, 10000);
    }
    EXPECT_TRUE(platform::ScriptDone()) << seed;
  }
}

TEST_F(Robust, KeysWhileTheMainMenuWaits) {
  // Keys typed while the loop waits for the mouse stay in the buffer; the
  // loop goes on with the next click.
  EXPECT_EQ(Menue("key a\nkey enter\ntype xyz\n" + Klick(300, 300) + EndeJa()), 0);
  EXPECT_EQ(tsp::STADTANZAHL, 1);
}

}  // namespace
