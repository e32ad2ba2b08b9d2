// The waiting policy of the window around one computation. The method runs
// beside the window through the one run routine (IM_HINTERGRUND); the window
// thread meanwhile keeps the window alive (expose, resize), shows the
// progress in the message bar, and answers Escape and both close controls.
// It draws; the worker never does. It reads nothing the method writes while
// the run goes on: what it shows is read before the run starts, and the
// tours of the step view come with the steps. Only the cities, which no
// method moves, are read to draw a step.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "solver/schritt.h"
#include "workbench/bildschirm/bild.h"

namespace fenster {

// The bound of the step view's history (Left, Home): the memory its steps
// and nodes take. A step is about 2 KB (its tours are inline), a node of
// method 30 its matrix besides (22 KB on 75 cities); so some 8,000 steps of
// a construction, fewer of branch and bound on many cities. Past it the
// oldest steps are dropped. A variable so that a test can make it small.
inline std::size_t VERLAUF_BYTES = std::size_t{16} << 20;

// What came of the waiting besides the run itself.
struct LAUF_ENDE {
  bool beenden = false;                   // "Ja" to "Wirklich beenden?" during the run
  std::optional<tsp::BILD_MELDUNG_T> bild;  // the picture key was pressed during the run
  // Seconds the method stood still between its steps for the step view: the
  // stopwatch takes them off, so that it shows the method's own time.
  double gewartet = 0;
};

// Shows "Lösung wird berechnet" at once, runs `arbeit` beside the window and
// polls about every 30 ms until it has ended: after half a second the
// progress text replaces the message, rewritten four times a second. Escape
// cancels the run. The desktop's close button and the close box in the
// title bar ask "Wirklich beenden?" while the run goes on: "Ja" cancels it
// and asks the program to end, "Nein" lets it go on. The picture key saves
// the picture at once; the caller says so after the run. Afterwards every
// click and every key made meanwhile is forgotten (keys typed before the run
// stay). The work's exceptions pass on.
//
// With `schritte` the run is watched step by step (the step view): the work
// reports to an observer that hands each step to the window and stands
// still until the window has drawn it (tsp::ZEICHNE_SCHRITT, its text in the
// message bar) and the pace lets it go on. Keys meanwhile: Space pauses and
// resumes ("Pause" stands in the title bar meanwhile), the right arrow key
// takes one step while paused, + and - change the pace (one step a second up
// to one per polling tick; the new pace is named there a moment), End lets the run
// go to its end without showing further steps (the progress text returns),
// Escape cancels as above. Left and Backspace go back through the steps
// shown (pausing), Home to the oldest kept (VERLAUF_BYTES), Right forward
// again; the title bar names the step ("Schritt 12", "Schritt 12 von 40").
// Every other key and click is forgotten as above;
// the close question holds the steps until it is answered.
// Around the map the screen stays what it showed before the run.
//
// `mit`, when given, watches the run besides (on the method's thread, as
// the step view does): the browser's collector of method 30's worked page.
LAUF_ENDE IM_FENSTER_RECHNEN(const std::function<void()>& arbeit, bool schritte = false,
                             tsp_alg::BEOBACHTER* mit = nullptr);

}  // namespace fenster
