// One computation beside the window. The method runs on a worker thread; the
// main thread meanwhile keeps the window alive (expose, resize, close
// button), shows the progress in the message bar and watches for Escape and
// the close button, which cancel the run. It draws; the worker never does.
#pragma once

#include <functional>

namespace tsp_alg {

// Shows "Lösung wird berechnet" at once, runs `arbeit` on a worker thread
// and polls the window about every 30 ms until it has ended: after half a
// second the progress text replaces the message, rewritten four times a
// second; Escape or a close request sets the cancel flag of the run's
// progress record (the close request stays for the main menu to ask).
// Afterwards every click made meanwhile is forgotten; typed keys stay in the
// buffer, Escape aside. The work's exceptions pass on.
void IM_FENSTER_RECHNEN(const std::function<void()>& arbeit);

}  // namespace tsp_alg
