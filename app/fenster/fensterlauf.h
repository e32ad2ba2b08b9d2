// The waiting policy of the window around one computation. The method runs
// beside the window through the one run routine (IM_HINTERGRUND); the window
// thread meanwhile keeps the window alive (expose, resize), shows the
// progress in the message bar, and answers Escape and both close controls.
// It draws; the worker never does. It reads nothing of the instance while
// the run goes on: what it shows is read before the run starts.
#pragma once

#include <functional>
#include <optional>

#include "workbench/bildschirm/bild.h"

namespace fenster {

// What came of the waiting besides the run itself.
struct LAUF_ENDE {
  bool beenden = false;                   // "Ja" to "Wirklich beenden?" during the run
  std::optional<tsp::BILD_MELDUNG_T> bild;  // the picture key was pressed during the run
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
LAUF_ENDE IM_FENSTER_RECHNEN(const std::function<void()>& arbeit);

}  // namespace fenster
