// One step of a method on the map, as the window's step view and the
// animation show it: the map cleared, the best tour so far in grey under the
// current or partial tour, the edges the step removed in red and those it
// added in light green, the step's city highlighted, its text in the message
// bar, and for the annealing methods a small chart of the current and the
// best length over the levels where it hides nothing of the map.
//
// Usage:
//   tsp::SCHRITTVERLAUF verlauf;            // one per run
//   verlauf.Merke(schritt);                 // every step, shown or not
//   tsp::ZEICHNE_SCHRITT(schritt, verlauf);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "workbench/kern/schritt.h"
#include "workbench/kern/schrittkarte.h"

namespace tsp {

// What the chart needs from the steps before: the current and the best
// length at each level of an annealing run.
struct SCHRITTVERLAUF {
  std::vector<std::int64_t> laengen;
  std::vector<std::int64_t> besten;
  void Merke(const SCHRITT& s) {
    if (s.art != SCHRITTTYP::STUFE) return;
    laengen.push_back(s.laenge);
    besten.push_back(s.bestlaenge);
  }
};

void ZEICHNE_SCHRITT(const SCHRITT& s, const SCHRITTVERLAUF& verlauf);

// Where the chart of step `s` goes, in the map's viewport pixels: a place
// that hides no city (nor its number) and no edge the step draws, the
// lower right corner first; where the map has no such place, the one that
// hides least.
struct DIAGRAMMFELD {
  int x1, y1, x2, y2;
};
inline constexpr int kDiagrammBreite = 200;
inline constexpr int kDiagrammHoehe = 90;
DIAGRAMMFELD DIAGRAMM_PLATZ(const SCHRITT& s);
// The same search for a field of any size (the step view's code box and
// legend): it hides the annealing chart of a level step least of all.
DIAGRAMMFELD FREIER_PLATZ(const SCHRITT& s, int breite, int hoehe);

// The legend: what each colour of the picture means, one line per colour
// the picture shows, in the order the map draws them. An edge is drawn as
// a short line, a city as a dot; the text is code page 437.
struct LEGENDENZEILE {
  std::uint16_t farbe = 0;
  bool stadt = false;
  std::string text;
};
// The roles a picture shows (the exercise draws its question from its own
// parts, the step view from SCHRITT_KARTE).
struct BILDROLLEN {
  bool strich[5] = {};  // by KARTENROLLE
  bool stadt[4] = {};   // by STADTROLLE
  bool diagramm = false;  // the annealing chart
};
BILDROLLEN SCHRITT_ROLLEN(const SCHRITT& s);
std::vector<LEGENDENZEILE> LEGENDE(const BILDROLLEN& r);

}  // namespace tsp
