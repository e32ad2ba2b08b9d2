#include "workbench/kern/stoppuhr.h"

#include <cmath>

#include "platform/clock.h"
#include "workbench/kern/model.h"

namespace tsp {

void START0() { ZEIT1 = platform::NowDays(); }

void STOP() { ZEIT2 = platform::NowDays(); }

double ZEIT() {
  if (ZEIT1 == 0 || !(ZEIT1 < ZEIT2)) return 0;
  // Round the day fraction to the nearest millisecond first: the stamps are
  // whole milliseconds, so this only removes floating-point noise.
  const double ms = std::round((ZEIT2 - ZEIT1) * 86400000.0);
  return std::trunc(ms) / 1000.0;
}

double MILLISEKUNDEN(double sekunden) { return std::round(sekunden * 1e3) / 1e3; }

double MIKROSEKUNDEN(double sekunden) { return std::round(sekunden * 1e6) / 1e6; }

}  // namespace tsp
