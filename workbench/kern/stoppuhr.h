// The window-free half of the stopwatch: time stamps and the elapsed time.
// START (with its message) lives with the screen code.
#pragma once

namespace tsp {

// ZEIT1 := now.
void START0();
// ZEIT2 := now.
void STOP();
// Seconds between the stamps: whole milliseconds (truncated) / 1000; 0 when
// nothing was timed or the clock went backwards.
double ZEIT();
// The same for the stamps Z1 (start) and Z2 (stop) of a value (TSPDATEI).
double ZEIT(double Z1, double Z2);

}  // namespace tsp
