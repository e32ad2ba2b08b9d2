// The exercise in the window (and so in the page, which runs the same
// program): the grader (solver/uebung.h) has run the method and posed its
// questions; here each one stands in the message bar over the map as it was
// before the method's step, the answer is clicked on the map, judged, marked
// (green right, red wrong, the method's own choice beside it in light cyan,
// the colour of a step's city in the step view) and explained in the bar,
// white on green or on red as the screen's prompts and refusals; Space goes
// on, Escape ends the exercise.
//
// How an answer is given: a city is the city nearest to the click; an edge
// is the edge of the drawn tour whose line passes nearest to the click (best
// near its middle, away from the cities where two edges meet); two cities
// are two clicks, two or three edges as many, the first ones drawn white
// until the last; "none" (no exchange shortens the tour) is the key 0.
// Branch and bound's questions stand over the node's matrix, without what
// they ask: its zero is clicked there, whether the node is cut is j or y
// and n, the root's bound is typed after the question in the bar.
//
// Usage (hauptprogramm.cpp):
//   tsp_alg::UEBUNG u = tsp_alg::UEBUNG_ANLEGEN(inst, verfahren, start, anfang);
//   if (u.moeglich && fenster::UEBUNG_FRAGEN(u) == fenster::UEBUNG_AUSGANG::FERTIG) {
//     ... the method's normal run, its result drawn ...
//     fenster::UEBUNG_SCHLUSS(u);
//     ... the rest of a normal run's end (length and time, end cities, tree views) ...
//   }
#pragma once

#include <string>

#include "solver/uebung.h"
#include "workbench/kern/model.h"
#include "workbench/bildschirm/matrixbild.h"
#include "workbench/kern/schritt.h"

namespace fenster {

enum class UEBUNG_AUSGANG {
  FERTIG,      // every question answered
  ABGEBROCHEN  // Escape, or the window was asked to close (the main menu asks then)
};

// Poses the open questions of `u` one after the other (UEBUNG_ANTWORTEN
// records and counts each answer).
UEBUNG_AUSGANG UEBUNG_FRAGEN(tsp_alg::UEBUNG& u);

// The end of a finished exercise, the method's result on the map: the
// bar's end text ("Übung beendet: 11 von 13 Schritten richtig") with its
// keys; S saves the record beside the instance (UEBUNG_DATEINAME; the page
// hands it out as a download as well), Space, Enter or Escape go on.
void UEBUNG_SCHLUSS(const tsp_alg::UEBUNG& u);

// Waits for Space or Enter (true) or Escape (false; also when the window
// was asked to close). Clicks and other keys are dropped.
bool UEBUNG_WEITER();

// The edge of `w` (consecutive cities, 0 between pieces) whose drawn line
// passes nearest to the map window's pixel (x, y); of lines equally near,
// the one whose middle is nearer, then the first. {0, 0} when `w` has none.
// Where `w` runs both ways between two cities (a tour of two), the question
// draws each direction 4 pixels to its right, so each has a line of its own.
tsp::KANTE KANTE_BEI(const tsp::WEG& w, int x, int y);
// The middle of the line edge k of `w` is drawn on, in map window pixels.
struct PUNKT {
  int x, y;
};
PUNKT KANTEN_MITTE(const tsp::WEG& w, tsp::KANTE k);

// Where question `f` of branch and bound draws the cell (row city `zeile`,
// column city `spalte`) of its node's matrix, in map window pixels; all 0
// for a cell the matrix lacks.
tsp::ZELLENRAHMEN ZELLE_IN_FRAGE(const tsp_alg::UEBUNGSFRAGE& f, tsp::STADTNR zeile, tsp::STADTNR spalte);

// The record's name beside the instance `instanz` (its name as saved or
// loaded, UTF-8; empty when it is saved nowhere) in the folder
// `verzeichnis` ("" the current one): NAME-uebung.jsonl, "uebung.jsonl"
// without a name, and never over an existing file (NAME-uebung-2.jsonl, ...).
std::string UEBUNG_DATEINAME(const std::string& verzeichnis, const std::string& instanz);

}  // namespace fenster
