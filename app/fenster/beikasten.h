// What the step view and the exercise show beside a step: the method's code
// with the step's line lit (key C) and the legend of the picture (key L),
// each in a box over the map where it hides least; the page shows both
// beside its canvas instead, as text. And a word in the title bar.
//
// Usage:
//   fenster::BEIKASTEN kasten = fenster::BEIKASTEN::CODE;
//   fenster::BEIKASTEN_ZEIGEN(kasten, tsp::VERFAHREN, schritt, zeile, legende);
//   fenster::BEIWERK_MELDEN(tsp::VERFAHREN, zeile, legende);   // the page's panel
//   fenster::BEIWERK_MELDEN_WEG();                             // the steps are over
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workbench/bildschirm/schrittbild.h"
#include "workbench/kern/schritt.h"

namespace fenster {

// Which box the map carries: C and L switch between none and their own.
enum class BEIKASTEN : std::uint8_t { KEINER, CODE, LEGENDE };
// C or L typed (either case): the box it asks for after `jetzt`.
BEIKASTEN BEIKASTEN_TASTE(BEIKASTEN jetzt, int taste);

// Draws the box over the map of step `s` (whose drawing lies under it):
// the code of method `verfahren` with line `zeile` lit (1-based, 0 none),
// or the legend's lines.
void BEIKASTEN_ZEIGEN(BEIKASTEN k, int verfahren, const tsp::SCHRITT& s, int zeile,
                      const std::vector<tsp::LEGENDENZEILE>& legende);

// The page's panel beside the canvas (nothing on the desktop).
void BEIWERK_MELDEN(int verfahren, int zeile, const std::vector<tsp::LEGENDENZEILE>& legende);
void BEIWERK_MELDEN_WEG();

// A word in the title bar, left of the close box ("Pause", the pace, where
// in the history): the message bar and the map belong to the step, and the
// title bar is the one place the class looks at that the step does not
// redraw. What it covers is kept and put back, so the screen ends as it was.
class TITELMARKE {
 public:
  void Zeige(const std::string& text);
  void Weg();

 private:
  static constexpr int kY1 = 2;
  static constexpr int kY2 = 12;
  std::string text_;
  int x1_ = 0;
  std::vector<std::uint8_t> unter_;
};

}  // namespace fenster
