// The window-free half of the stopwatch: time stamps and the elapsed time,
// and the one clock every run's seconds are read from. START (with its
// message) lives with the screen code.
#pragma once

#include <chrono>

namespace tsp {

// The clock of a run's seconds: monotonic, so that a clock set forward or
// back during a run changes no time shown. The method's run (BERECHNE), the
// optimum's search and the command's watch (time limit, progress line) all
// read it; a day stamp (ZEIT1, ZEIT2) is only made from its seconds.
using LAUFTAKT = std::chrono::steady_clock;

// Seconds since it was made (or since `beginn`), at the clock's full
// resolution.
class LAUFUHR {
 public:
  LAUFUHR() : beginn_(LAUFTAKT::now()) {}
  LAUFTAKT::time_point Beginn() const { return beginn_; }
  double Sekunden() const { return std::chrono::duration<double>(LAUFTAKT::now() - beginn_).count(); }

 private:
  LAUFTAKT::time_point beginn_;
};

// A run's seconds as the stopwatch shows them (ZEIT, solve): whole
// milliseconds, to the nearest.
double MILLISEKUNDEN(double sekunden);
// As compare times its runs: whole microseconds, to the nearest.
double MIKROSEKUNDEN(double sekunden);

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
